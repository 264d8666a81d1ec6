"""Where the house's sound changes as the player walks: the volumes that cross-fade one place's
bed of ambience into the next, raise the night outside and lower it indoors, and start the
forest at the far end of the backyard.

Each way between two places has a volume on either side: the one on the far side fades the bed
behind down and the one ahead up, the near one the other way round, so that stepping back
through the threshold puts the sound back with the player. The window's jump fades the beds
itself (window.py); here it only gets the night's volumes where the player lands. The well's
shaft has a volume just under its mouth, where anyone in it is already falling."""

import garden
import ground
import rig
import window
from kit import BASEMENT, GROUND, OUTDOOR, UPPER, find, group, trigger

# The back door stands in the back room's north wall (z = 14), 18 m along; the stoop and the
# path to the backyard lie north of it.
BACK_DOOR_X = 18.0
BACK_WALL_Z = 14.0
# The cellar stair runs east under the back room's hole, from its head on the ground floor to
# its foot in the cellar.
STAIR_HEAD, STAIR_FOOT = ground.CELLAR_STAIR
STAIR_Z0, STAIR_Z1 = ground.CELLAR_HOLE[2] + 0.1, ground.CELLAR_HOLE[3] - 0.1
# Tall enough for the standing capsule wherever its foot is in the volume.
HIGH = rig.PLAYER_HEIGHT + 0.1


def _box(name, x0, x1, y0, y1, z0, z1, comps):
    return trigger(name, ((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2), (x1 - x0, y1 - y0, z1 - z0), comps)


def _fade(away, to):
    return {"fadeBGsounds": {"Sound1": away, "Sound2": to}}


def build(reg, objects):
    house, garden_bed, cellar = reg["ambience.house"], reg["ambience.garden"], reg["ambience.cellar"]
    night = {"nightSoundHolder": reg["NightAmbience"]}
    out, inside = {"TriggerNightSoundHigh": night}, {"TriggerNightSoundLow": night}
    x = BACK_DOOR_X
    parts = [
        # The back door: the back room before it, the stoop and the path beyond.
        _box("BackDoorInside", x - 0.9, x + 0.9, GROUND, GROUND + HIGH, BACK_WALL_Z - 1.3, BACK_WALL_Z - 0.3,
             {**_fade(garden_bed, house), **inside}),
        _box("BackDoorOutside", x - 1.1, x + 1.1, OUTDOOR, OUTDOOR + HIGH, BACK_WALL_Z + 0.8, BACK_WALL_Z + 1.8,
             {**_fade(house, garden_bed), **out}),
        # The cellar stair: its upper steps belong to the house, its foot to the cellar.
        _box("CellarStairTop", STAIR_HEAD + 0.1, STAIR_HEAD + 1.6, GROUND - 1.5, GROUND + HIGH, STAIR_Z0, STAIR_Z1,
             _fade(cellar, house)),
        _box("CellarStairFoot", STAIR_FOOT - 0.4, STAIR_FOOT + 1.3, BASEMENT, BASEMENT + HIGH, STAIR_Z0, STAIR_Z1,
             _fade(house, cellar)),
        # Where the window's jump sets the player down, outside and in.
        _box("WindowOutside", window.X - 1.0, window.X + 1.0, OUTDOOR, OUTDOOR + HIGH,
             window.OUT_POS[2] - 0.8, window.OUT_POS[2] + 0.8, out),
        _box("WindowInside", window.X - 1.0, window.X + 1.0, GROUND, GROUND + HIGH,
             window.IN_POS[2] - 0.7, window.IN_POS[2] + 0.7, inside),
        # Where the player gets up each morning, after a night heard from bed.
        _box("Bedside", rig.PLAYER_START[0] - 0.8, rig.PLAYER_START[0] + 0.8, UPPER, UPPER + HIGH,
             rig.PLAYER_START[2] - 0.8, rig.PLAYER_START[2] + 0.8, inside),
    ]
    # Under the well's mouth: the garden gives way to the shaft, and the bottom's thud is armed.
    wx, wz = garden.WELL
    h = garden.WELL_HALF
    parts.append(_box("IntoTheWell", wx - h, wx + h, OUTDOOR - 3.2, OUTDOOR - 2.0, wz - h, wz + h, {
        "fadeBGsoundsBR": {"Sound1": garden_bed, "Sound2": cellar, "landSoundTrigger": reg["wellFallBottom"]}}))
    bottom = find(objects, reg["wellFallBottom"])
    bottom["active"] = False
    # The backyard's far end, along the north hedge with the forest beyond it.
    x0, x1, _, z1 = garden.PLOT
    parts.append(_box("TowardsTheForest", x0, x1, OUTDOOR, OUTDOOR + HIGH, z1 - 6.0, z1,
                      {"triggerForestSound": {"soundHolder": reg["ambience.forest"]}}))
    for p in parts:
        reg.path(f"ambience.{p['name']}", f"Ambience/{p['name']}")
    return group("Ambience", parts)
