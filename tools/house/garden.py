"""Outside: the lawn round the house a step below the thresholds, the gravel path from the gate to
the porch and the drive to the garage, the backyard with its path to the pond, old trees, a
hedge all round that nobody gets through, and the moon.

The lawn is tagged as terrain; gravel is tagged "grus" and the pond "water", which the footsteps
and the noise of a dropped thing go by."""

import furniture as F
import paints as P
from kit import LAMP_GAIN, OUTDOOR, box, color, group, instance, lamp, obj, pieces, trigger

L = OUTDOOR
# x0, x1, z0, z1 inside the hedge.
PLOT = (-6.525, 41.5, -14.1, 39.5)
# Two corner stones stand a little outside the hedge, at the scene's lowest and highest corners:
# the navigation mesh finds floor inside a box that reaches the very edge of its grid, and the
# stones keep the hedge off that edge.
CORNER_LOW = (-8.225, -15.8)
CORNER_HIGH = (43.7, 41.7)
TURF = 0.1  # the lawn's thickness over the cellar's alcove
LAWN_PATCH = 6.0  # the longest side of one piece of lawn
# The old well in the backyard: its middle, the half width of its open shaft, and how deep the
# shaft goes under the lawn. A fall kills once it has lasted half a second, about 6.1 m at the
# controller's fall speed; the shaft is deeper, so that falling in kills.
WELL = (24.0, 26.0)
WELL_HALF = 0.8
WELL_DEPTH = 8.0
WELL_LINING = 0.3


def cut(a, b, c, d, hole):
    """The rectangle a..b by c..d with the rectangle `hole` (x0, x1, z0, z1) taken out of it: the
    strips round the hole, or the whole rectangle when the two do not meet."""
    x0, x1, z0, z1 = hole
    if x1 <= a or x0 >= b or z1 <= c or z0 >= d:
        return [(a, b, c, d)]
    x0, x1, z0, z1 = max(a, x0), min(b, x1), max(c, z0), min(d, z1)
    out = [(a, b, c, z0), (a, b, z1, d), (a, x0, z0, z1), (x1, b, z0, z1)]
    return [r for r in out if r[1] - r[0] > 1e-6 and r[3] - r[2] > 1e-6]


def ground(reg):
    x0, x1, z0, z1 = PLOT
    s = []

    wx, wz = WELL
    well_mouth = (wx - WELL_HALF, wx + WELL_HALF, wz - WELL_HALF, wz + WELL_HALF)

    def lawn(name, a, b, c, d, thick=0.3):
        # In patches small enough that each takes the light of the lamp that stands on it.
        for i, (a0, a1) in enumerate(pieces(a, b, LAWN_PATCH)):
            for j, (c0, c1) in enumerate(pieces(c, d, LAWN_PATCH)):
                parts = cut(a0, a1, c0, c1, well_mouth)
                for k, (p0, p1, q0, q1) in enumerate(parts):
                    suffix = "" if len(parts) == 1 else "abcd"[k]
                    s.append(box(f"{name}{i}{j}{suffix}", ((p0 + p1) / 2, L - thick / 2, (q0 + q1) / 2),
                                 (p1 - p0, thick, q1 - q0), *P.LAWN, tag="Terrain"))

    # Round the house and the garage (x 0..27, z 0..14, the garage only to z 9).
    lawn("LawnSouth", x0, x1, z0, 0)
    lawn("LawnNorth", x0, x1, 14, z1)
    lawn("LawnWest", x0, 0, 0, 14)
    lawn("LawnEast", 27, x1, 0, 14)
    # Only turf over the cellar's alcove, so that it stands as high as a room.
    lawn("LawnBehindGarage", 20, 27, 9, 14, TURF)

    def gravel(name, a, b, c, d):
        s.append(box(name, ((a + b) / 2, L - 0.015, (c + d) / 2), (b - a, 0.05, d - c), *P.GRAVEL, tag="grus"))

    gravel("FrontPath", 9.0, 11.0, z0 + 0.5, -1.6)
    gravel("Drive", 21.0, 26.0, z0 + 0.5, 0.0)
    gravel("BackPath1", 17.2, 18.8, 14.8, 22.4)
    gravel("BackPath2", 9.0, 18.8, 22.4, 24.0)
    # The porch: two shallow steps up to the front door, and the stoop at the back door.
    s.append(box("PorchStep", (10.0, -0.1, -1.3), (3.0, 0.1, 0.6), "porchStone", (0.3, 0.3, 0.28), tag="golv"))
    s.append(box("Porch", (10.0, -0.05, -0.5), (3.0, 0.1, 1.0), "porchStone", (0.32, 0.31, 0.29), tag="golv"))
    # The porch roof stands as high as a room, so the standing player walks under it.
    roof = 3.3
    s.append(box("PorchPostL", (8.7, roof / 2 - 0.05, -0.9), (0.14, roof, 0.14), "porchPostWood", (0.3, 0.27, 0.24)))
    s.append(box("PorchPostR", (11.3, roof / 2 - 0.05, -0.9), (0.14, roof, 0.14), "porchPostWood", (0.3, 0.27, 0.24)))
    s.append(box("PorchRoof", (10.0, roof + 0.05, -0.5), (3.2, 0.12, 1.4), "roofShingles", (0.2, 0.18, 0.18)))
    s.append(box("BackStoop", (18.0, -0.05, 14.45), (1.8, 0.1, 0.7), "porchStone", (0.3, 0.3, 0.28), tag="golv"))
    # The hedge, too thick and tall to get through or over, and the locked gate in it.
    # Taller than anything inside the grounds one could climb: the garage roof, the porch roof.
    hedge_h = 6.0
    for name, c, size in (("HedgeW", (x0 - 0.6, hedge_h / 2 + L, (z0 + z1) / 2), (1.2, hedge_h, z1 - z0 + 2.4)),
                          ("HedgeE", (x1 + 0.6, hedge_h / 2 + L, (z0 + z1) / 2), (1.2, hedge_h, z1 - z0 + 2.4)),
                          ("HedgeN", ((x0 + x1) / 2, hedge_h / 2 + L, z1 + 0.6), (x1 - x0, hedge_h, 1.2)),
                          ("HedgeSW", ((x0 + 8.8) / 2, hedge_h / 2 + L, z0 - 0.6), (8.8 - x0, hedge_h, 1.2)),
                          ("HedgeSE", ((11.2 + x1) / 2, hedge_h / 2 + L, z0 - 0.6), (x1 - 11.2, hedge_h, 1.2))):
        s.append(box(name, c, size, *P.HEDGE))
    # Its collider stands as tall as the hedge: nothing thrown from the garage roof goes over it.
    gate = [box("GateSolid", (10.0, L + hedge_h / 2, z0 - 0.6), (2.4, hedge_h, 0.1), collider=True)]
    for i in range(9):
        gate.append(box(f"GateBar{i}", (8.9 + i * 0.275, L + 1.1, z0 - 0.6), (0.04, 2.2, 0.04), "wroughtIron",
                        (0.1, 0.1, 0.1), mesh="cylinder", collider=False))
    gate.append(box("GateRail", (10.0, L + 2.1, z0 - 0.6), (2.4, 0.06, 0.06), "wroughtIron", (0.1, 0.1, 0.1),
                    collider=False))
    gate.append(box("GateChain", (10.0, L + 1.1, z0 - 0.52), (0.3, 0.25, 0.05), "rustChainMetal", (0.25, 0.18, 0.14),
                    collider=False))
    s.append(group("Gate", gate))
    for name, (x, z), d in (("CornerStoneLow", CORNER_LOW, 1), ("CornerStoneHigh", CORNER_HIGH, -1)):
        s.append(obj(name, pos=(x + d * 0.05, L - 0.05, z + d * 0.05), scale=(0.1, 0.1, 0.1), comps={"BoxCollider": {}}))
    return group("Grounds", s)


def pond(reg):
    x0, x1, z0, z1 = 5.0, 13.0, 25.0, 31.0
    s = [box("Pond", ((x0 + x1) / 2, L + 0.02, (z0 + z1) / 2), (x1 - x0, 0.04, z1 - z0), *P.WATER, tag="water")]
    for name, c, size in (("RimS", ((x0 + x1) / 2, L + 0.06, z0 - 0.2), (x1 - x0 + 0.8, 0.12, 0.4)),
                          ("RimN", ((x0 + x1) / 2, L + 0.06, z1 + 0.2), (x1 - x0 + 0.8, 0.12, 0.4)),
                          ("RimW", (x0 - 0.2, L + 0.06, (z0 + z1) / 2), (0.4, 0.12, z1 - z0)),
                          ("RimE", (x1 + 0.2, L + 0.06, (z0 + z1) / 2), (0.4, 0.12, z1 - z0))):
        s.append(box(name, c, size, *P.STONE, tag="grus"))
    for i, (x, z) in enumerate(((5.6, 30.3), (6.2, 30.5), (12.4, 25.6), (12.0, 30.4), (5.4, 26.0))):
        s.append(box(f"Reeds{i}", (x, L + 0.45, z), (0.3, 0.9, 0.3), "reedsGrass", (0.14, 0.16, 0.08),
                     mesh="cylinder", collider=False))
    return group("PondArea", s)


def backyard(reg):
    parts = [
        F.tree("DeadTree", (15.0, L, 28.5), 7.0, dead=True),
        F.tree("OakNW", (-2.5, L, 32.0), 9.0, 5.0),
        F.tree("OakNE", (32.0, L, 28.0), 8.5, 4.6),
        F.tree("OakSW", (-2.5, L, -8.0), 8.0, 4.4),
        F.tree("OakSE", (34.0, L, -9.0), 9.0, 5.0),
        F.tree("Birch", (3.0, L, 20.0), 7.5, 3.0),
        instance("CoffinBackyard", "Coffin", (16.8, L, 31.5), (0, 15, 0)),
        F.piece("Bench", (9.0, L, 22.0), 180, [
            box("Seat", (0, 0.45, 0), (1.6, 0.06, 0.45), "gardenBenchWood", (0.3, 0.26, 0.2)),
            box("Back", (0, 0.8, -0.2), (1.6, 0.45, 0.05), "gardenBenchWood", (0.3, 0.26, 0.2), collider=False),
            box("Legs", (0, 0.21, 0), (1.5, 0.42, 0.4), "wroughtIron", (0.1, 0.1, 0.1), collider=False),
        ]),
        well(reg),
        F.piece("WoodPile", (28.5, L, 10.5), 0, [
            box("Logs", (0, 0.5, 0), (2.4, 1.0, 0.8), "splitLogsWood", (0.3, 0.22, 0.15)),
            box("Cover", (0, 1.05, 0), (2.6, 0.05, 1.0), "tarpaulinFabric", (0.12, 0.14, 0.1), collider=False),
        ]),
        F.crate("OldTub", (-3.0, L, 12.0), 30, (1.2, 0.5, 0.7), (0.3, 0.3, 0.28)),
    ]
    F.add_spot(reg, "garden.bench", (9.0, L, 22.0), 180, (0, 0.48, 0), 1.3)
    F.add_spot(reg, "garden.well", (WELL[0], L, WELL[1]), 0, (0, 0.9, WELL_HALF + WELL_LINING / 2), 1.2)
    F.add_spot(reg, "garden.woodpile", (28.5, L, 10.5), 0, (0, 1.075, 0), 2.0)
    reg.path("coffinLockBY", "Garden/Backyard/CoffinBackyard/Lid")
    return group("Backyard", parts)


def well(reg):
    """The old well: its head has fallen in on the side toward the house, so the open shaft is
    walked into from the lawn. Crossing the mouth arms a deadly fall and turns the garden's
    ambience into the shaft's; the bottom thuds once when the player lands there."""
    h, t, d = WELL_HALF, WELL_LINING, WELL_DEPTH
    stone = ("wellStone", (0.3, 0.3, 0.28))
    wood = ("wellPostWood", (0.25, 0.2, 0.15))
    outer = 2 * (h + t)
    parts = [
        # The head: three sides standing waist high, the fourth a few stones in the grass.
        box("WallN", (0, 0.45, h + t / 2), (outer, 0.9, t), *stone),
        box("WallW", (-h - t / 2, 0.45, 0), (t, 0.9, 2 * h), *stone),
        box("WallE", (h + t / 2, 0.45, 0), (t, 0.9, 2 * h), *stone),
        box("Rubble0", (-0.7, 0.08, -h - 0.25), (0.5, 0.16, 0.35), *stone, collider=False, rot=(0, 20, 8)),
        box("Rubble1", (0.1, 0.06, -h - 0.45), (0.4, 0.12, 0.3), *stone, collider=False, rot=(0, -35, 0)),
        box("Rubble2", (0.8, 0.1, -h - 0.3), (0.45, 0.2, 0.4), *stone, collider=False, rot=(5, 50, 0)),
        box("PostL", (-h - t / 2, 1.6, 0), (0.1, 1.4, 0.1), *wood, collider=False),
        box("PostR", (h + t / 2, 1.6, 0), (0.1, 1.4, 0.1), *wood, collider=False),
        box("Roof", (0, 2.4, 0), (outer + 0.1, 0.3, 1.2), "roofShingles", (0.2, 0.18, 0.18), collider=False),
        box("Axle", (0, 1.9, 0), (0.08, outer, 0.08), *wood, mesh="cylinder", collider=False, rot=(0, 0, 90)),
        box("Rope", (0, 1.2, 0), (0.02, 1.4, 0.02), "ropeFabric", (0.3, 0.26, 0.18), collider=False),
    ]
    # The lining, from under the lawn's turf down past the bottom, and the bottom.
    top, foot = -0.3, -d - 0.2
    for name, c, size in (("ShaftN", (0, 0, h + t / 2), (outer, t)), ("ShaftS", (0, 0, -h - t / 2), (outer, t)),
                          ("ShaftW", (-h - t / 2, 0, 0), (t, 2 * h)), ("ShaftE", (h + t / 2, 0, 0), (t, 2 * h))):
        parts.append(box(name, (c[0], (top + foot) / 2, c[2]), (size[0], top - foot, size[1]), *stone))
    parts.append(box("ShaftBottom", (0, -d - 0.1, 0), (2 * h, 0.2, 2 * h), "wellDark", (0.05, 0.05, 0.05),
                     tag="Terrain"))
    # The deadly edge: a capsule overlaps this once its middle is past the rim, so the fall is
    # armed only by stepping out over the shaft.
    parts.append(trigger("FallEdge", (0, -0.3, 0), (h, 1.8, h), {
        "stratFallTimer": {"player": "Player", "Sound1": "Sounds/GardenAmbience",
                           "Sound2": "Sounds/CellarAmbience"}}))
    parts.append(trigger("FallBottom", (0, -d + 0.75, 0), (2 * h, 1.5, 2 * h),
                         {"playerLandBR": {"soundHolder": "Player/CameraShakeAnim/Main Camera/SoundEffects"}}))
    reg.path("wellFallEdge", "Garden/Backyard/Well/FallEdge")
    reg.path("wellFallBottom", "Garden/Backyard/Well/FallBottom")
    return F.piece("Well", (WELL[0], L, WELL[1]), 0, parts)


def lights(reg):
    return group("Lights", [
        obj("Moon", rot=(38, -35, 0), comps={"Light": {"kind": "directional", "intensity": 0.28,
                                                       "color": color(0.42, 0.48, 0.68)}}),
        lantern("PorchLantern", (9.15, 2.0, -0.3), 1.5),
        lantern("BackDoorLantern", (17.15, 2.0, 14.3), 1.2),
        # Lanterns on the front of the house, between its windows.
        lantern("FrontLanternWest", (3.2, 2.0, -0.3), 1.2),
        lantern("FrontLanternEast", (16.8, 2.0, -0.3), 1.2),
        # Old lamps on posts along the path from the gate and in the backyard: pools of light a
        # long way apart, with the lawn dark between them.
        post_lamp("PathLamp", (8.3, -3.2), 1.2, 9.0),
        post_lamp("GateLamp", (11.7, -10.0), 1.0, 9.0),
        post_lamp("YardLamp", (21.0, 19.0), 1.5, 13.0, (0.75, 0.8, 0.95)),
        post_lamp("WellLamp", (22.0, 24.0), 1.2, 12.0, (0.75, 0.8, 0.95)),
        post_lamp("PondLamp", (13.0, 25.0), 1.2, 12.0, (0.75, 0.8, 0.95)),
    ])


def lantern(name, pos, intensity):
    """An iron lantern on an outside wall, its flame the light. Its reach is short: it lights the
    wall round it and the ground in front, and little of the room behind the wall."""
    return obj(name, pos=pos, children=[
        box("Lantern", (0, 0, 0), (0.18, 0.28, 0.18), "lanternBlackIron", (0.1, 0.1, 0.1), collider=False),
        obj("Flame", pos=(0, -0.02, 0), scale=(0.06, 0.1, 0.06), comps={
            "Renderer": {"mesh": "sphere", "shader": "Unlit/Color", "color": color(1.0, 0.75, 0.4)},
            "Light": {"kind": "point", "range": 6.0, "intensity": intensity * LAMP_GAIN,
                      "color": color(1.0, 0.65, 0.35)}}),
    ])


def post_lamp(name, at, intensity, rng, col=(1.0, 0.7, 0.42)):
    """A lamp on an iron post, in the lamps' own terms (see kit.lamp)."""
    x, z = at
    return group(name + "Post", [
        # Above the head of one standing under it.
        lamp(name, (x, 3.6, z), intensity, rng, col, hanging=0.2),
        box(name + "Iron", (x, 1.75, z), (0.1, 3.8, 0.1), "lampPostIron", (0.1, 0.1, 0.1), mesh="cylinder"),
    ])


def build(reg):
    return group("Garden", [ground(reg), pond(reg), backyard(reg), lights(reg)])
