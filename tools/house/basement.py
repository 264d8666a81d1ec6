"""The cellar (below the ground floor) under the eastern two thirds of the house: the big cellar with the
stair down from the back room, the prison room with its barred cell, and the boiler room. The
western third stands on the ground.

    z=14 +---------+---------+
         | prison  |         |
         |  (cell) | cellar  |   (stair down along z 9.15..11.15 from the back room,
         |         |         |    an alcove in the east wall at its foot)
    z=4  +---------+         |
         | boiler  |         |
    z=0  +---------+---------+
        x=7       x=13      x=20
"""

import furniture as F
import paints as P
from garden import TURF
from ground import CELLAR_HOLE, CELLAR_STAIR
from kit import (BASEMENT, CEILING, GROUND, OUTDOOR, SMALL_DOOR_H, SMALL_DOOR_W, UNLIT, arch_at, box, ceiling,
                 door_at, floor, group, instance, lamp, obj, stairs, trigger, wall)

L = BASEMENT
H = GROUND - BASEMENT  # walls reach the ground floor's top
BASE = "House/Basement"
CELL = (7.0, 9.6, 8.0, 14.0)  # x0, x1, z0, z1 of the barred cell
CELL_DOOR_Z = 11.0
BARS = CEILING  # the cell's bars run up to the ceiling
ALCOVE = (7.0, 13.2, 21.5)  # z0, z1 and the far wall's x of the alcove at the stair's foot
# The alcove's painted ceiling, its top against the underside of the turf over it.
ALCOVE_CEILING = OUTDOOR - TURF - BASEMENT - 0.1


def structure(reg):
    s = []
    x0, x1, z0, z1 = CELLAR_HOLE
    head, foot = CELLAR_STAIR
    s.append(floor("CellarFloorE", foot, 20, 0, 14, L, *P.CELLAR_FLOOR))
    s.append(floor("CellarFloor", 13, foot, 0, 14, L, *P.CELLAR_FLOOR))
    s.append(floor("PrisonFloor", 7, 13, 4, 14, L, *P.CELLAR_FLOOR))
    s.append(floor("BoilerFloor", 7, 13, 0, 4, L, *P.CELLAR_FLOOR))
    s.append(ceiling("CellarCeilingW", 13, x0, 0, 14, L, *P.CELLAR_CEILING))
    s.append(ceiling("CellarCeilingE", x1, 20, 0, 14, L, *P.CELLAR_CEILING))
    s.append(ceiling("CellarCeilingS", x0, x1, 0, z0, L, *P.CELLAR_CEILING))
    s.append(ceiling("CellarCeilingN", x0, x1, z1, 14, L, *P.CELLAR_CEILING))
    s.append(ceiling("PrisonCeiling", 7, 13, 4, 14, L, *P.CELLAR_CEILING))
    s.append(ceiling("BoilerCeiling", 7, 13, 0, 4, L, *P.CELLAR_CEILING))

    def w(name, axis, at, a, b, openings, sa, sb, thick=0.3):
        s.extend(wall(name, axis, at, a, b, L, H, thick, openings, sa, sb))

    w("SouthBoiler", "x", 0, 7, 13, [], P.FOUNDATION, P.CELLAR_STONE)
    w("SouthCellar", "x", 0, 13, 20, [], P.FOUNDATION, P.CELLAR_STONE)
    w("NorthPrison", "x", 14, 7, 13, [], P.PRISON_STONE, P.FOUNDATION)
    w("NorthCellar", "x", 14, 13, 20, [], P.CELLAR_STONE, P.FOUNDATION)
    w("West", "z", 7, 0, 14, [], P.FOUNDATION, P.PRISON_STONE)
    # The east wall stands back in an alcove at the foot of the cellar stair, so that one coming
    # off the last step has room to turn; its ceiling sits under the lawn outside.
    a0, a1, ax = ALCOVE
    w("East", "z", 20, 0, 14, [arch_at((a0 + a1) / 2, a1 - a0)], P.CELLAR_STONE, P.FOUNDATION)
    w("AlcoveSouth", "x", a0, 20, ax, [], P.FOUNDATION, P.CELLAR_STONE)
    w("AlcoveNorth", "x", a1, 20, ax, [], P.CELLAR_STONE, P.FOUNDATION)
    w("AlcoveEast", "z", ax, a0, a1, [], P.CELLAR_STONE, P.FOUNDATION)
    s.append(floor("AlcoveFloor", 19.85, ax, a0, a1, L, *P.CELLAR_FLOOR))
    s.append(ceiling("AlcoveCeiling", 19.85, ax, a0, a1, L, *P.CELLAR_CEILING, height=ALCOVE_CEILING))
    w("PrisonCellar", "z", 13, 0, 14, [arch_at(2.0, 1.6), door_at(9.0, SMALL_DOOR_W, SMALL_DOOR_H)],
      P.PRISON_STONE, P.CELLAR_STONE, 0.2)
    w("BoilerPrison", "x", 4, 7, 13, [], P.CELLAR_STONE, P.PRISON_STONE, 0.2)
    s.extend(stairs("CellarStair", "x", -1, z0, z1, foot, foot - head, L, GROUND - L, 15, "cellarStairPlankWood",
                    (0.36, 0.3, 0.22), ramp_name="CellarStairCollider"))
    # Side boards along the lowest steps, waist high over each tread: steps that low are climbed
    # from the side as well as from the front, and the boards keep the walk to the flight's foot.
    tread, riser = (foot - head) / 15, (GROUND - L) / 15
    for i in range(7):
        top = L + riser * (i + 1) + 0.9
        xa = foot - tread * (i + 1)
        for side, zc in (("S", z0 - 0.05), ("N", z1 + 0.05)):
            s.append(box(f"CellarStairBoard{side}{i + 1}", (xa + tread / 2, (L + top) / 2, zc),
                         (tread + 0.001, top - L, 0.1), "cellarStairPlankWood", (0.33, 0.27, 0.2)))
    return group("Structure", s)


def bars(name, axis, at, a, b, gap=None):
    """A wall of iron bars on the line x = at (axis "z") or z = at (axis "x"), from a to b along
    it, leaving an opening at `gap` (a, b) for the cell door. One thin collider per stretch."""
    out = []
    stretches = [(a, b)] if gap is None else [(a, gap[0]), (gap[1], b)]
    for si, (s0, s1) in enumerate(stretches):
        length = s1 - s0
        mid = (s0 + s1) / 2
        if axis == "z":
            out.append(obj(f"{name}Solid{si}", pos=(at, L + BARS / 2, mid), scale=(0.06, BARS, length),
                           comps={"BoxCollider": {}}))
            out.append(box(f"{name}Top{si}", (at, L + BARS - 0.05, mid), (0.08, 0.06, length), "rustIron",
                           (0.26, 0.19, 0.14), collider=False))
            out.append(box(f"{name}Foot{si}", (at, L + 0.05, mid), (0.08, 0.06, length), "rustIron",
                           (0.26, 0.19, 0.14), collider=False))
        else:
            out.append(obj(f"{name}Solid{si}", pos=(mid, L + BARS / 2, at), scale=(length, BARS, 0.06),
                           comps={"BoxCollider": {}}))
            out.append(box(f"{name}Top{si}", (mid, L + BARS - 0.05, at), (length, 0.06, 0.08), "rustIron",
                           (0.26, 0.19, 0.14), collider=False))
            out.append(box(f"{name}Foot{si}", (mid, L + 0.05, at), (length, 0.06, 0.08), "rustIron",
                           (0.26, 0.19, 0.14), collider=False))
        n = max(2, int(length / 0.28))
        for i in range(n):
            t = s0 + length * (i + 0.5) / n
            pos = (at, L + BARS / 2, t) if axis == "z" else (t, L + BARS / 2, at)
            out.append(box(f"{name}Bar{si}_{i}", pos, (0.035, BARS, 0.035), "rustIron", (0.24, 0.18, 0.13),
                           mesh="cylinder", collider=False))
    return out


def prison(reg):
    p = f"{BASE}/Prison"
    cx0, cx1, cz0, cz1 = CELL
    parts = [
        instance("door10", "SmallDoor", (13, L, 9.0), (0, -90, 0)),
        *bars("CellFront", "z", cx1, cz0, cz1, (CELL_DOOR_Z - 0.75, CELL_DOOR_Z + 0.75)),
        *bars("CellSide", "x", cz0, cx0, cx1),
        instance("prisonDoor", "PrisonDoor", (cx1, L, CELL_DOOR_Z), (0, 90, 0)),
        F.table(reg, "Cot", (7.6, L, 12.6), 90, 1.9, 0.8, 0.45, ("cotPlankWood", (0.3, 0.24, 0.17)),
                spot="cell.cot", cloth=("strawBlanketFabric", (0.35, 0.3, 0.2))),
        box("Bucket", (9.0, L + 0.17, 13.4), (0.3, 0.34, 0.3), "galvanisedBucketMetal", (0.3, 0.3, 0.28),
            mesh="cylinder"),
        box("Chains", (7.18, L + 1.2, 10.0), (0.04, 0.9, 0.5), "rustChainMetal", (0.25, 0.18, 0.14), collider=False),
        box("Straw", (8.2, L + 0.01, 9.5), (1.4, 0.02, 1.0), "strawFloorFabric", (0.35, 0.3, 0.18), collider=False),
        F.chair("GuardChair", (11.8, L, 6.0), 230),
        F.table(reg, "GuardTable", (11.9, L, 5.0), 0, 0.9, 0.6, 0.75, F.MID_WOOD, spot="prison.table"),
        box("Camera", CAMERA, (0.2, 0.15, 0.3), "securityCameraMetal", (0.2, 0.2, 0.2),
            rot=(30, -40, 0), collider=False),
        *alarm(reg, p),
        lamp("PrisonLamp", (10.5, L + CEILING - 0.4, 9.0), 0.9, 7.5, (0.8, 0.75, 0.6)),
    ]
    reg.path("door10", f"{p}/door10/Leaf")
    reg.path("prisonDoor", f"{p}/prisonDoor/Leaf")
    leaf = f"{p}/prisonDoor/Leaf"
    door = next(o for o in parts if o["name"] == "prisonDoor")
    door["patch"] = {"Leaf": {"components": {"prisonDoorOpenClose": {
        "doorOpen": "prison-door-creak", "doorClose": "prison-door-clang", "doorLockedLjud": "prison-door-rattle",
        "sprint1": f"{leaf}/Sprint1", "sprint2": f"{leaf}/Sprint2", "sparcle1": f"{leaf}/Sparkle1",
        "sparcle2": f"{leaf}/Sparkle2", "galler": f"{leaf}/Grating", "gallerColliders": f"{p}/CellHinges",
        "doorTrigger": f"{p}/CellZone", "camSeeTrigger": f"{p}/CamSeeTrigger", "camSound": f"{p}/Kameralampa",
        "wendra": "WendraParent"}}}}
    return group("Prison", parts)


# The camera over the cell, high in the prison room's corner, and its lamp beside the lens.
CAMERA = (12.8, L + CEILING - 0.25, 4.3)


def alarm(reg, p):
    """The cell's camera trap: the camera's view of the cell, the cell as a hiding place while the
    player is locked in, the lamp, the four alarms that call Wendra down one after another, and
    the floor outside the cell door where she stops."""
    cx0, cx1, cz0, cz1 = CELL
    cell_mid = ((cx0 + cx1) / 2, L + 1.2, (cz0 + cz1) / 2)
    cell_size = (cx1 - cx0 - 0.2, 2.4, cz1 - cz0 - 0.2)
    alarms = [obj(f"CamAlarm{i}", pos=(12.6, L + 2.6, 4.6 + 0.1 * i), active=False, comps={
        "AudioSource": {"clip": "camera-alarm-siren", "playOnAwake": True, "spatialBlend": 1, "minDistance": 2,
                        "maxDistance": 40}}) for i in range(1, 5)]
    alarm_paths = [f"{p}/CamAlarms/CamAlarm{i}" for i in range(1, 5)]
    lamp_path = f"{p}/Kameralampa"
    door = f"{p}/prisonDoor/Leaf"
    reg.path("prison.camSee", f"{p}/CamSeeTrigger")
    reg.path("prison.trap", f"{p}/PrisonTrap")
    return [
        obj("Kameralampa", pos=(CAMERA[0] - 0.08, CAMERA[1] + 0.1, CAMERA[2] + 0.12), scale=(0.04, 0.04, 0.04), comps={
            "Renderer": {"mesh": "sphere", "shader": UNLIT, "color": [0.9, 0.08, 0.06, 1], "mainTexture": "lampGlassOff"},
            "AudioSource": {"spatialBlend": 1, "minDistance": 1, "maxDistance": 15},
            "camLampBlink": {"red": "lampSolid", "grey": "lampGlassOff", "pipljud": "camera-alarm-beep"}}),
        obj("CamAlarms", children=alarms),
        # What held the door in its frame, gone when the loose bars are out.
        obj("CellHinges"),
        trigger("CamSeeTrigger", cell_mid, cell_size, {"cameraSeeTrigger": {
            **{f"noiceObject{i}": alarm_paths[i - 1] for i in range(1, 5)},
            "Wendra": "WendraParent", "doorTrigger": f"{p}/CellZone",
            "cameraAlarm": lamp_path, "galler": f"{door}/Grating", "gallerColliders": f"{p}/CellHinges",
            "prisonDoor": door}}),
        trigger("CellZone", cell_mid, cell_size, {"closePrisonDoorSimple": {"wendra": "WendraParent",
                                                                            "prisonDoor": door}}, active=False),
        trigger("PrisonTrap", (cx1 + 1.0, L + 1.2, CELL_DOOR_Z), (1.2, 2.4, 2.0), {"wendraClosePrisondoor": {
            "prisonDoor": door, "wendra": "WendraParent",
            "noiceObjects": f"{p}/CamAlarms", "camSound": lamp_path}}),
    ]


def cellar(reg):
    parts = [
        F.shelf_unit(reg, "CellarShelf1", (13.35, L, 5.5), 90, 1.6, 0.4, 1.9, spot="cellar.shelf"),
        F.shelf_unit(reg, "CellarShelf2", (13.35, L, 12.3), 90, 1.6, 0.4, 1.9),
        F.barrel("Barrel1", (19.4, L, 1.0)),
        F.barrel("Barrel2", (18.7, L, 0.7)),
        F.barrel("Barrel3", (19.4, L, 1.8)),
        instance("Coffin", "Coffin", (16.2, L, 3.2), (0, 90, 0)),
        F.workbench(reg, "CellarBench", (16.5, L, 13.5), 180, spot="cellar.bench", w=2.2),
        F.crate("CellarCrate1", (19.3, L, 5.5), 20, (0.7, 0.6, 0.7)),
        F.crate("CellarCrate2", (19.4, L, 4.5), -10, (0.6, 0.5, 0.6)),
        F.piece("LjusstakeCellar", (16.5, L + 0.01, 1.0), 0, [
            box("Candle", (0, 0.12, 0), (0.07, 0.24, 0.07), "waxCandle", (0.55, 0.52, 0.42), mesh="cylinder")]),
        lamp("CellarLamp", (16.5, L + CEILING - 0.4, 6.5), 1.25, 8.5, (0.9, 0.72, 0.5)),
    ]
    reg.path("coffinLock", f"{BASE}/Cellar/Coffin/Lid")
    return group("Cellar", parts)


def boiler(reg):
    parts = [
        box("Boiler", (9.0, L + 1.0, 1.6), (1.4, 2.0, 1.4), "rustyBoilerMetal", (0.22, 0.16, 0.12), mesh="cylinder"),
        box("Flue", (9.0, L + 2.0 + (CEILING - 2.0) / 2, 1.6), (0.3, CEILING - 2.0, 0.3), "blackIron", (0.1, 0.1, 0.1),
            mesh="cylinder",
            collider=False),
        box("PipeRun", (10.5, L + CEILING - 0.25, 2.0), (3.0, 0.12, 0.12), "rustIron", (0.24, 0.16, 0.12), collider=False),
        box("CoalHeap", (11.8, L + 0.25, 0.9), (1.4, 0.5, 1.2), "coalDark", (0.05, 0.05, 0.05), mesh="sphere"),
        F.table(reg, "CoalBench", (7.8, L, 3.3), 90, 1.0, 0.5, 0.7, F.MID_WOOD, spot="boiler.bench"),
        lamp("BoilerLamp", (10.0, L + CEILING - 0.4, 2.0), 0.75, 6.0, (0.9, 0.55, 0.3)),
    ]
    return group("Boiler", parts)


def build(reg):
    return group("Basement", [structure(reg), prison(reg), cellar(reg), boiler(reg)])
