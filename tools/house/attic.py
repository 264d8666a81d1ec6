"""The attic (the top storey) under the gable roof, whose ridge runs east to west over the middle
of the house. Knee walls close off the low eaves; between them a flat board ceiling hangs as low
as a standing player allows (3.4 m), and the stair from the store room comes up near the east
gable."""

import math

import furniture as F
import paints as P
from kit import ATTIC, box, floor, group, lamp, obj, pieces, railing, renderer, wall
from upper import ATTIC_HOLE

L = ATTIC
BASE = "House/Attic"
# The roof stands high enough over the attic floor that the standing capsule (2.76 m), stepping
# up, clears the roof at the knee walls and the flat ceiling everywhere between them.
EAVE = 2.0  # roof height above the attic floor at the outer walls
RIDGE = 5.0  # and at the ridge (z = 7)
KNEE = (2.8, 11.2)  # z of the knee walls (the roof 3.2 m up there)
FLAT = (3.3, 10.7, 3.4)  # the flat ceiling: from z, to z, height


def roof_height(z):
    return EAVE + (RIDGE - EAVE) * (7 - abs(z - 7)) / 7


def structure(reg):
    s = []
    ax0, ax1, az0, az1 = ATTIC_HOLE
    for i, (a, b) in enumerate(pieces(0, ax0, 7.5)):
        s.append(floor(f"AtticFloorW{i}", a, b, 0, 14, L, *P.ATTIC_FLOOR))
    s.append(floor("AtticFloorE", ax1, 20, 0, 14, L, *P.ATTIC_FLOOR))
    s.append(floor("AtticFloorS", ax0, ax1, 0, az0, L, *P.ATTIC_FLOOR))
    s.append(floor("AtticFloorN", ax0, ax1, az1, 14, L, *P.ATTIC_FLOOR))
    s.extend(railing("AtticRailW", az0, az1, "z", ax0 - 0.03, L))
    # The side rails stop short of the head of the stair, where the flight is barely below the
    # floor, so that one coming up can step off to either side.
    s.extend(railing("AtticRailN", ax0, ax1 - 1.1, "x", az1 + 0.03, L))
    s.extend(railing("AtticRailS", ax0, ax1 - 1.1, "x", az0 - 0.03, L))
    # Knee walls, low enough to stand under the rafters where they meet.
    for i, z in enumerate(KNEE):
        h = roof_height(z)
        for k, (a, b) in enumerate(pieces(0.15, 19.85, 5.0)):
            s.extend(wall(f"KneeWall{i}{k}", "x", z, a, b, L, h, 0.1, [], P.ATTIC_PLANKS, P.ATTIC_PLANKS))
    # The outer walls up to the eaves.
    s.extend(wall("EaveWallS", "x", 0, 0, 20, L, EAVE, 0.3, [], P.SIDING, P.ATTIC_PLANKS))
    s.extend(wall("EaveWallN", "x", 14, 0, 20, L, EAVE, 0.3, [], P.ATTIC_PLANKS, P.SIDING))
    # The gables, in strips that follow the roof's slope.
    strips = 14
    for gi, x in enumerate((0, 20)):
        for k in range(strips):
            z0, z1 = 14 * k / strips, 14 * (k + 1) / strips
            # Up to the roof at the strip's lower edge, so no strip shows through the shingles.
            h = min(roof_height(z0), roof_height(z1)) + 0.16
            outside, inside = (P.SIDING, P.ATTIC_PLANKS) if x == 0 else (P.ATTIC_PLANKS, P.SIDING)
            s.extend(wall(f"Gable{gi}_{k}", "z", x, z0, z1, L, h, 0.3, [], outside, inside))
    # The low flat ceiling between the knee walls, boarded.
    z0, z1, h = FLAT
    for k, (a, b) in enumerate(pieces(0.15, 19.85, 5.0)):
        s.append(box(f"FlatCeiling{k}", ((a + b) / 2, L + h + 0.03, (z0 + z1) / 2), (b - a, 0.06, z1 - z0), *P.ROOF_BOARDS))
    # The roof: two pitched planes, shingles outside, boards under them.
    run, rise = 7.0, RIDGE - EAVE
    angle = math.degrees(math.atan2(rise, run))
    over = 0.6
    length = math.hypot(run + over, rise + over * rise / run)
    for name, sign in (("RoofS", 1), ("RoofN", -1)):
        zc = 7 - sign * (run + over) / 2
        yc = L + EAVE + rise - (rise + over * rise / run) / 2
        t = 0.16
        nz = -sign * math.sin(math.radians(angle))
        ny = math.cos(math.radians(angle))
        for k, (a, b) in enumerate(pieces(-0.6, 20.6, 5.5)):
            s.append(obj(f"{name}{k}", pos=((a + b) / 2, yc + ny * t / 2, zc + nz * t / 2), rot=(-sign * angle, 0, 0),
                         scale=(b - a, t, length), comps={"Renderer": renderer(*P.ROOF), "BoxCollider": {}}))
        for k, (a, b) in enumerate(pieces(0.0, 20.0, 5.0)):
            s.append(obj(f"{name}Boards{k}", pos=((a + b) / 2, yc - ny * 0.02, zc - nz * 0.02), rot=(-sign * angle, 0, 0),
                         scale=(b - a, 0.02, length - 0.6), comps={"Renderer": renderer(*P.ROOF_BOARDS)}))
    s.append(box("RidgeCap", (10, L + RIDGE + 0.12, 7), (21.2, 0.12, 0.3), "ridgeCapMetal", (0.16, 0.15, 0.15)))
    # The breast rises to the flat ceiling; the stack goes on through the roof and 1.5 m above it.
    flat_h = FLAT[2]
    stack0, stack1 = flat_h - 0.4, roof_height(5.2) + 1.5
    s.append(box("Chimney", (2.0, L + (stack0 + stack1) / 2, 5.2), (0.7, stack1 - stack0, 0.7), "chimneyBrick",
                 (0.3, 0.2, 0.16)))
    s.append(box("ChimneyBreast", (2.0, L + flat_h / 2, 5.2), (0.8, flat_h, 0.8), "chimneyBrick", (0.3, 0.2, 0.16)))
    return group("Structure", s)


def trunk(reg, name, pos, yaw):
    F.add_spot(reg, "attic.trunk", pos, yaw, (0, 0.56, 0), 0.85)
    return F.piece(name, pos, yaw, [
        box("Chest", (0, 0.25, 0), (1.0, 0.5, 0.55), "travelTrunkWood", (0.3, 0.22, 0.15)),
        box("Lid", (0, 0.53, 0), (1.02, 0.06, 0.57), "travelTrunkWood", (0.28, 0.2, 0.13), collider=False),
        box("BandL", (-0.3, 0.28, 0), (0.05, 0.56, 0.58), "rustIron", (0.3, 0.2, 0.14), collider=False),
        box("BandR", (0.3, 0.28, 0), (0.05, 0.56, 0.58), "rustIron", (0.3, 0.2, 0.14), collider=False),
    ])


def contents(reg):
    parts = [
        trunk(reg, "OldTrunk", (4.5, L, 9.6), 180),
        F.crate("AtticCrate1", (8.0, L, 10.3), 12, (0.7, 0.6, 0.7)),
        F.crate("AtticCrate2", (8.8, L, 10.4), -8, (0.6, 0.5, 0.6)),
        F.crate("AtticCrate3", (12.5, L, 3.8), 40, (0.6, 0.45, 0.5)),
        F.piece("ManikinDoll", (6.0, L, 4.2), 150, [
            box("Stand", (0, 0.45, 0), (0.05, 0.9, 0.05), "blackIron", (0.1, 0.1, 0.1), mesh="cylinder"),
            box("Torso", (0, 1.2, 0), (0.38, 0.6, 0.26), "tailorDummyFabric", (0.45, 0.4, 0.32), mesh="capsule"),
            box("Dress", (0, 0.95, 0), (0.5, 0.6, 0.4), "moldyDressFabric", (0.22, 0.2, 0.24), mesh="cylinder",
                collider=False),
        ]),
        F.piece("RockingHorse", (14.0, L, 5.0), 70, [
            box("Body", (0, 0.55, 0), (0.25, 0.3, 0.8), "paintedHorseWood", (0.45, 0.3, 0.22)),
            box("Head", (0, 0.85, 0.4), (0.18, 0.35, 0.25), "paintedHorseWood", (0.45, 0.3, 0.22), collider=False),
            box("Rockers", (0, 0.06, 0), (0.4, 0.06, 1.1), "paintedHorseWood", (0.3, 0.2, 0.15), collider=False),
        ]),
        F.painting("OldPortraitLeaning", (10.5, L + 0.45, 3.0), 10, 0.7, 0.9, (0.12, 0.1, 0.1)),
        F.chair("BrokenChair", (16.5, L, 4.0), 200),
        box("Cobweb1", (3.0, L + FLAT[2] - 0.1, 7.0), (1.2, 0.01, 1.0), "cobwebFabric", (0.5, 0.5, 0.48),
            collider=False,
            rot=(0, 0, 30)),
        box("Cobweb2", (17.0, L + FLAT[2] - 0.1, 6.0), (1.0, 0.01, 1.2), "cobwebFabric", (0.5, 0.5, 0.48),
            collider=False,
            rot=(20, 0, 0)),
        # Three bulbs on long cords down the length of the attic, each its own pool on the boards
        # with the dark of the eaves between them; the one at the west end is weak, short of the
        # nest.
        lamp("AtticBulb", (10.0, L + FLAT[2] - 0.7, 7.0), 1.6, 9.0, (0.95, 0.75, 0.5), hanging=0.65),
        lamp("AtticBulbWest", (4.5, L + FLAT[2] - 0.7, 6.4), 1.3, 8.0, (0.95, 0.72, 0.48), hanging=0.65),
        lamp("AtticBulbEast", (14.8, L + FLAT[2] - 0.7, 7.4), 1.6, 9.0, (0.95, 0.75, 0.5), hanging=0.65),
    ]
    return group("Contents", parts)


# The spider's nest: the west end, under the cobwebs behind the chimney, facing the stair it
# watches for the player.
SPIDER_NEST = (2.6, L, 8.6)
SPIDER_YAW = 90


def spider(reg):
    """The spider at rest in its nest, as each day finds it. It has no body yet: only the object
    its controller lives on, tagged for the food plate's volume and the shots."""
    reg.path("Spider", f"{BASE}/Spider")
    return obj("Spider", tag="Spider", pos=SPIDER_NEST, rot=(0, SPIDER_YAW, 0))


def spider_wiring(reg):
    """spiderControll's references and tuning."""
    return {
        "gameController": "GameController",
        # The object moved back to the nest, and the one switched off after its death, is the
        # spider itself.
        "spiderParent": reg["Spider"],
        "inactivateSpider": reg["Spider"],
        "spiderInNest": True,
        "PlayerPos": reg["Player"],
        "Player": reg["Player"],
        "Wendra": reg["Wendra"],
        # Slower than the player's 5 m/s: a player who runs at once gets away.
        "spiderSpeed": 3.5,
        # The share of what is left of its turn toward where it walks that it makes in a second:
        # nearly round in half a second.
        "damping": 4,
        # Long enough for its dying to be seen before it goes.
        "spiderDeadTimer": 5,
        "playerHukaKnapp": reg["ui.PlayerHukarSigButton"],
        "playerHukaKnappParent": reg["ui.CrouchButtonParent"],
    }


def build(reg):
    return group("Attic", [structure(reg), contents(reg), spider(reg)])
