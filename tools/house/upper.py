"""The upper floor (a storey up): the bedroom where each day starts, two more bedrooms (three beds in
all, the hiding places), the bathroom, the landing at the head of the main stair, the store room
with the stair to the attic behind the attic door, and the corridor.

    z=14 +---------+---------+---------+
         |bedroom 2|bathroom |  store  |   (stair to the attic in the store)
    z=9  +-----  --+---  ----+-  ------+
         |            corridor          |
    z=7  +-----  --+---   ---+--  -----+
         |bedroom 1| landing |bedroom 3|   (stairwell from the hall in the landing)
    z=0  +---------+---------+---------+
        x=0       x=7       x=13      x=20
"""

import doors
import furniture as F
import paints as P
from ground import STAIRWELL
from kit import (ATTIC, CEILING, STOREY, OUTER_WALL, SMALL_DOOR_H, SMALL_DOOR_W, UPPER, arch_at, box, ceiling,
                 door_at, floor, group, instance, lamp, obj, railing, stairs, trigger, wall, window, window_at)

L = UPPER
H = STOREY
BASE = "House/Upper"

# Where the three beds stand (the middle of the bed on the floor) and which way their heads lie.
BED1 = ((1.25, L, 3.3), 90)
BED2 = ((1.25, L, 12.2), 90)
BED3 = ((18.75, L, 5.2), -90)
# The hole in the store room's ceiling over the attic stair, and the flight's foot and head (x). The
# hole runs on west of the foot so that the standing capsule setting off up the flight is already
# clear of the attic floor's edge; the flight is as long as the main stair, whose pitch the
# capsule climbs (at 42 degrees it slides back off the treads).
ATTIC_HOLE = (14.0, 19.0, 9.15, 10.8)
ATTIC_STAIR = (14.8, 19.0)


def structure(reg):
    s = []
    sx0, sx1, sz0, sz1 = STAIRWELL
    ax0, ax1, az0, az1 = ATTIC_HOLE
    s.append(floor("LandingFloorW", 7, sx0, 0, 7, L, *P.HALL_FLOOR))
    s.append(floor("LandingFloorS", sx0, 13, 0, sz0, L, *P.HALL_FLOOR))
    s.append(floor("LandingFloorN", sx0, 13, sz1, 7, L, *P.HALL_FLOOR))
    s.append(floor("Bedroom1Floor", 0, 7, 0, 7, L, *P.BEDROOM_FLOOR))
    s.append(floor("Bedroom3Floor", 13, 20, 0, 7, L, *P.BEDROOM_FLOOR))
    for i, (a, b) in enumerate(((0, 7), (7, 13), (13, 20))):
        s.append(floor(f"UpperCorridorFloor{i}", a, b, 7, 9, L, *P.CORRIDOR_FLOOR))
    s.append(floor("Bedroom2Floor", 0, 7, 9, 14, L, *P.BEDROOM_FLOOR))
    s.append(floor("BathFloor", 7, 13, 9, 14, L, *P.BATH_FLOOR))
    s.append(floor("StoreFloor", 13, 20, 9, 14, L, *P.STORAGE_FLOOR))
    for name, x0, x1, z0, z1 in (("Landing", 7, 13, 0, 7), ("Bedroom1", 0, 7, 0, 7), ("Bedroom3", 13, 20, 0, 7),
                                 ("UpperCorridor", 0, 20, 7, 9), ("Bedroom2", 0, 7, 9, 14), ("Bath", 7, 13, 9, 14)):
        s.append(ceiling(f"{name}Ceiling", x0, x1, z0, z1, L, *P.CEILING_PLASTER))
    s.append(ceiling("StoreCeilingW", 13, ax0, 9, 14, L, *P.ROOF_BOARDS))
    s.append(ceiling("StoreCeilingE", ax1, 20, 9, 14, L, *P.ROOF_BOARDS))
    s.append(ceiling("StoreCeilingS", ax0, ax1, 9, az0, L, *P.ROOF_BOARDS))
    s.append(ceiling("StoreCeilingN", ax0, ax1, az1, 14, L, *P.ROOF_BOARDS))

    def w(name, axis, at, a, b, openings, sa, sb, thick=0.2):
        s.extend(wall(name, axis, at, a, b, L, H, thick, openings, sa, sb))

    w("SouthBedroom1", "x", 0, 0, 7, [window_at(3.5)], P.SIDING, P.BEDROOM1_PAPER, OUTER_WALL)
    w("SouthLanding", "x", 0, 7, 13, [window_at(10.0)], P.SIDING, P.HALL_PAPER, OUTER_WALL)
    w("SouthBedroom3", "x", 0, 13, 20, [window_at(16.5)], P.SIDING, P.BEDROOM3_PAPER, OUTER_WALL)
    w("NorthBedroom2", "x", 14, 0, 7, [window_at(3.5)], P.BEDROOM2_PAPER, P.SIDING, OUTER_WALL)
    w("NorthBath", "x", 14, 7, 13, [window_at(10.0)], P.BATH_TILES, P.SIDING, OUTER_WALL)
    w("NorthStore", "x", 14, 13, 20, [window_at(17.0)], P.STORAGE_PLANKS, P.SIDING, OUTER_WALL)
    w("WestBedroom1", "z", 0, 0, 7, [window_at(5.5)], P.SIDING, P.BEDROOM1_PAPER, OUTER_WALL)
    w("WestCorridor", "z", 0, 7, 9, [window_at(8.0)], P.SIDING, P.CORRIDOR_PAPER, OUTER_WALL)
    w("WestBedroom2", "z", 0, 9, 14, [window_at(10.2)], P.SIDING, P.BEDROOM2_PAPER, OUTER_WALL)
    w("EastBedroom3", "z", 20, 0, 7, [window_at(3.5)], P.BEDROOM3_PAPER, P.SIDING, OUTER_WALL)
    w("EastCorridor", "z", 20, 7, 9, [window_at(8.0)], P.CORRIDOR_PAPER, P.SIDING, OUTER_WALL)
    w("EastStore", "z", 20, 9, 14, [], P.STORAGE_PLANKS, P.SIDING, OUTER_WALL)
    w("Bedroom1Corridor", "x", 7, 0, 7, [door_at(5.25)], P.BEDROOM1_PAPER, P.CORRIDOR_PAPER)
    # The landing opens on to the corridor all along, as a gallery: the head of the stair is close
    # to the wall.
    w("LandingCorridor", "x", 7, 7, 13, [arch_at(10.05, 5.7)], P.HALL_PAPER, P.CORRIDOR_PAPER)
    w("Bedroom3Corridor", "x", 7, 13, 20, [door_at(14.65)], P.BEDROOM3_PAPER, P.CORRIDOR_PAPER)
    w("CorridorBedroom2", "x", 9, 0, 7, [door_at(5.25)], P.CORRIDOR_PAPER, P.BEDROOM2_PAPER)
    w("CorridorBath", "x", 9, 7, 13, [door_at(10.0, SMALL_DOOR_W, SMALL_DOOR_H)], P.CORRIDOR_PAPER, P.BATH_TILES)
    w("CorridorStore", "x", 9, 13, 20, [door_at(13.9)], P.CORRIDOR_PAPER, P.STORAGE_PLANKS)
    w("Bedroom1Landing", "z", 7, 0, 7, [], P.BEDROOM1_PAPER, P.HALL_PAPER)
    w("Bedroom2Bath", "z", 7, 9, 14, [], P.BEDROOM2_PAPER, P.BATH_TILES)
    w("LandingBedroom3", "z", 13, 0, 7, [], P.HALL_PAPER, P.BEDROOM3_PAPER)
    w("BathStore", "z", 13, 9, 14, [], P.BATH_TILES, P.STORAGE_PLANKS)

    for name, axis, at, c in (("WinBedroom1", "x", 0, 3.5), ("WinLanding", "x", 0, 10.0),
                              ("WinBedroom3", "x", 0, 16.5), ("WinBedroom2", "x", 14, 3.5), ("WinBath", "x", 14, 10.0),
                              ("WinStore", "x", 14, 17.0), ("WinBedroom1W", "z", 0, 5.5),
                              ("WinCorridorW", "z", 0, 8.0), ("WinBedroom2W", "z", 0, 10.2),
                              ("WinBedroom3E", "z", 20, 3.5), ("WinCorridorE", "z", 20, 8.0)):
        s.append(window(name, axis, at, c, L))
    # Round the stairwell.
    # The rail stops short of the head of the stair, where the flight is barely below the floor,
    # to leave the landing wide there.
    s.extend(railing("StairwellRailW", sz0, sz1 - 1.1, "z", sx0 - 0.03, L))
    s.extend(railing("StairwellRailS", sx0, sx1, "x", sz0 - 0.03, L))
    return group("Structure", s)


def under_bed(index):
    """What the player sees hiding under bed n: the camera lies on the floor under the slats,
    looking out along the floor; the hiding place turns it on entering."""
    return obj(f"underBed{index}", active=False, children=[
        box("Slats", (0, 0.24, 0), (1.0, 0.02, 1.9), "bedSlatsWood", (0.22, 0.16, 0.11), collider=False),
        obj(f"BedCam{index}", pos=(0, 0.14, 0), comps={
            "Camera": {"fieldOfView": 70, "nearClipPlane": 0.05, "farClipPlane": 30, "depth": 1}}),
    ])


def bed(reg, room, index, place):
    """Bed n in the room at path `room`, with what is under it, registered for the hiding place."""
    pos, yaw = place
    bed_path = f"{room}/Bed{index}"
    reg.path(f"underBed{index}", f"{bed_path}/underBed{index}")
    reg.path(f"BedCam{index}", f"{bed_path}/underBed{index}/BedCam{index}")
    reg.path(f"bedZone{index}", f"{bed_path}/BedZone")
    return F.bed(f"Bed{index}", pos, yaw, [under_bed(index)])


def bedroom1(reg):
    p = f"{BASE}/Bedroom1"
    stand, _ = F.nightstand(reg, "Nightstand", (0.5, L, 4.35), 90, "loda10", 2, spot="bedroom1.nightstand")
    parts = [
        instance("door3", "InnerDoor", (5.25, L, 7), (0, 180, 0)),
        bed(reg, p, 1, BED1),
        # From the fourth morning on the sheets of the player's bed are stained.
        box("bloodOnBed", (BED1[0][0] + 0.1, L + 0.62, BED1[0][2]), (0.9, 0.01, 1.3), "bloodPoolPaint",
            (0.25, 0.01, 0.01), mesh="cylinder", collider=False, active=False),
        F.wardrobe("Wardrobe1", (2.3, L, 6.55), 180),
        stand,
        F.chair("ChairSR1", (4.6, L, 1.0), 0),
        F.table(reg, "LitetBordSR1", (5.9, L, 1.0), 0, 0.7, 0.6, 0.7, F.MID_WOOD, spot="bedroom1.table"),
        F.rug("Bedroom1Rug", (2.9, L, 3.3), (1.6, 2.4), "braidedRugCarpet", (0.3, 0.22, 0.16)),
        F.painting("TavlaSR1", (6.88, L + 1.7, 3.5), -90, 0.6, 0.8, (0.22, 0.18, 0.14)),
        box("Candle", (0.5, L + 0.78, 4.2), (0.05, 0.14, 0.05), "waxCandle", (0.6, 0.56, 0.45), mesh="cylinder",
            collider=False),
        lamp("Bedroom1Lamp", (3.5, L + CEILING - 0.45, 3.5), 0.7, 6.5, (1.0, 0.62, 0.36)),
    ]
    reg.path("door3", f"{p}/door3/Leaf")
    reg.path("door7", f"{p}/Wardrobe1/Garde1")
    reg.path("bloodOnBed", f"{p}/bloodOnBed")
    reg.path("loda10", f"{p}/Nightstand/loda10/Loda")
    return group("Bedroom1", parts)


def bedroom2(reg):
    p = f"{BASE}/Bedroom2"
    stand, _ = F.nightstand(reg, "Nightstand", (0.5, L, 13.25), 90, "loda11", 1, spot="bedroom2.nightstand")
    parts = [
        instance("doorRoom2", "InnerDoor", (5.25, L, 9), (0, 0, 0)),
        bed(reg, p, 2, BED2),
        F.wardrobe("Wardrobe2", (6.55, L, 12.4), -90),
        stand,
        F.chair("ChairSR2", (4.0, L, 12.9), 0),
        F.table(reg, "DressingTable", (4.0, L, 13.6), 180, 1.0, 0.45, 0.75, F.DARK_WOOD, spot="bedroom2.dresser"),
        F.mirror("DressingMirror", (4.0, L + 1.35, 13.84), 180, 0.6, 0.7),
        F.rug("Bedroom2Rug", (3.0, L, 11.6), (1.8, 2.2), "blueRugCarpet", (0.16, 0.18, 0.26)),
        lamp("Bedroom2Lamp", (3.5, L + CEILING - 0.45, 11.5), 0.8, 6.5),
    ]
    reg.path("doorRoom2", f"{p}/doorRoom2/Leaf")
    reg.path("door8", f"{p}/Wardrobe2/Garde1")
    reg.path("loda11", f"{p}/Nightstand/loda11/Loda")
    return group("Bedroom2", parts)


def crib(reg):
    pos, yaw = (16.6, L, 2.6), 30
    F.add_spot(reg, "bedroom3.crib", pos, yaw, (0, 0.65, -0.3), 0.5, along=(0, 0, 1))
    return F.piece("Crib", pos, yaw, [
        box("Base", (0, 0.55, 0), (0.7, 0.2, 1.2), "cribPaintedWood", (0.45, 0.43, 0.36)),
        box("SideL", (-0.33, 0.8, 0), (0.04, 0.5, 1.2), "cribPaintedWood", (0.45, 0.43, 0.36), collider=False),
        box("SideR", (0.33, 0.8, 0), (0.04, 0.5, 1.2), "cribPaintedWood", (0.45, 0.43, 0.36), collider=False),
        box("Doll", (0, 0.72, 0.2), (0.14, 0.14, 0.3), "porcelainDollFabric", (0.55, 0.5, 0.45),
            mesh="capsule", rot=(90, 0, 0), collider=False),
    ])


def bedroom3(reg):
    p = f"{BASE}/Bedroom3"
    chest, _ = F.chest(reg, "ChestSR3", (15.2, L, 0.42), 0, [("loda12", 1)], w=0.8, d=0.5, spot="bedroom3.chest")
    parts = [
        doors.two_wing_wardrobe(reg, L, p),
        instance("door4", "InnerDoor", (14.65, L, 7), (0, 180, 0)),
        bed(reg, p, 3, BED3),
        F.wardrobe("Wardrobe3", (13.45, L, 3.0), 90),
        chest,
        crib(reg),
        # By the crib, leaving the walk-in wardrobe its way in.
        F.piece("RockingChair", (15.6, L, 3.9), 200, [
            box("Seat", (0, 0.45, 0), (0.5, 0.05, 0.5), "rockingChairWood", (0.35, 0.25, 0.16)),
            box("Back", (0, 0.85, -0.25), (0.5, 0.8, 0.04), "rockingChairWood", (0.35, 0.25, 0.16), rot=(-12, 0, 0),
                collider=False),
            box("Rocker", (0, 0.05, 0), (0.5, 0.04, 0.8), "rockingChairWood", (0.3, 0.22, 0.14), collider=False),
        ]),
        F.table(reg, "LitetBordSR3", (18.9, L, 6.55), 0, 0.6, 0.5, 0.7, F.MID_WOOD, spot="bedroom3.table"),
        F.painting("TavlaSR3", (13.12, L + 1.7, 5.4), 90, 0.7, 0.5, (0.16, 0.2, 0.16)),
        lamp("Bedroom3Lamp", (16.5, L + CEILING - 0.45, 3.5), 0.8, 6.5),
    ]
    reg.path("door4", f"{p}/door4/Leaf")
    reg.path("door9", f"{p}/Wardrobe3/Garde1")
    reg.path("loda12", f"{p}/ChestSR3/loda12/Loda")
    return group("Bedroom3", parts)


def landing(reg):
    p = f"{BASE}/Landing"
    chest, _ = F.chest(reg, "LandingChest", (7.42, L, 3.5), 90, [("loda8", 2), ("loda9", 2)], w=0.9, d=0.5,
                       spot="landing.chest")
    parts = [
        chest,
        F.table(reg, "LandingTable", (9.6, L, 0.5), 0, 0.8, 0.4, 0.8, F.DARK_WOOD, spot="landing.table"),
        F.table(reg, "UpperConsole", (7.35, L, 1.6), 90, 0.9, 0.32, 0.8, F.DARK_WOOD, spot="upper.console"),
        F.painting("Galge", (7.12, L + 1.8, 5.6), 90, 0.5, 0.7, (0.2, 0.14, 0.12)),
        F.rug("LandingRug", (9.3, L, 4.0), (2.0, 3.0), "hallRunnerCarpet", (0.28, 0.12, 0.1)),
        lamp("LandingLamp", (9.4, L + CEILING - 0.45, 3.5), 0.8, 6.5),
    ]
    reg.path("loda8", f"{p}/LandingChest/loda8/Loda")
    reg.path("loda9", f"{p}/LandingChest/loda9/Loda")
    return group("Landing", parts)


def bath(reg):
    p = f"{BASE}/Bath"
    parts = [
        instance("door6", "SmallDoor", (10.0, L, 9), (0, 0, 0)),
        F.bathtub("Bathtub", (12.45, L, 12.0), 0),
        F.toilet("Toilet", (7.5, L, 13.2), 90),
        F.basin("Basin", (7.4, L, 11.2), 90),
        F.mirror("BathMirror", (7.12, L + 1.6, 11.2), 90, 0.45, 0.6),
        F.table(reg, "BathStool", (9.3, L, 13.5), 0, 0.5, 0.4, 0.5, ("bathStoolPaintedWood", (0.5, 0.5, 0.46)),
                spot="bath.stool"),
        box("Towel", (12.86, L + 1.2, 10.3), (0.04, 0.6, 0.4), "towelFabric", (0.45, 0.43, 0.38), collider=False),
        lamp("BathLamp", (10.0, L + CEILING - 0.35, 11.5), 0.5, 5.5, (0.9, 0.85, 0.7)),
    ]
    reg.path("door6", f"{p}/door6/Leaf")
    return group("Bath", parts)


def upper_corridor(reg):
    parts = [
        F.rug("UpperRunner", (10.0, L, 8.0), (17.0, 1.0), "corridorRunnerCarpet", (0.24, 0.12, 0.1)),
        F.painting("LitenTavla3", (8.5, L + 1.6, 8.88), 180, 0.4, 0.5, (0.18, 0.16, 0.14)),
        F.painting("LampaSR2", (17.5, L + 1.6, 7.12), 0, 0.5, 0.4, (0.14, 0.12, 0.12)),
        lamp("UpperCorridorLamp", (5.0, L + CEILING - 0.4, 8.0), 0.7, 6.0),
        lamp("UpperCorridorLamp2", (16.5, L + CEILING - 0.4, 8.0), 0.65, 6.0),
    ]
    return group("UpperCorridor", parts)


def creaking_floors(reg):
    """The boards that give the player away: volumes on the corridor and landing floors. The
    first set creaks in ordinary play; the denser second set replaces it on Extreme."""
    def zone(name, x, z, sx=1.2, sz=1.2):
        return trigger(name, (x, L + 0.5, z), (sx, 1.0, sz),
                       {"AudioSource": {"spatialBlend": 1, "minDistance": 1, "maxDistance": 12}})
    normal = [zone("Creak1", 3.0, 8.0), zone("Creak2", 9.3, 6.2), zone("Creak3", 15.8, 8.0)]
    extreme = [zone("Creak1", 3.0, 8.0), zone("Creak2", 9.3, 6.2), zone("Creak3", 15.8, 8.0),
               zone("Creak4", 11.0, 8.0), zone("Creak5", 9.0, 2.5), zone("Creak6", 18.5, 8.0)]
    reg.path("KnarrandeGolv", f"{BASE}/KnarrandeGolv")
    reg.path("KnarrandeGolvExtreme", f"{BASE}/KnarrandeGolvExtreme")
    return [group("KnarrandeGolv", normal, active=False), group("KnarrandeGolvExtreme", extreme, active=False)]


def store(reg):
    p = f"{BASE}/Store"
    ax0, ax1, az0, az1 = ATTIC_HOLE
    foot, head = ATTIC_STAIR
    parts = [
        instance("AtticDoor", "InnerDoor", (13.9, L, 9), (0, 0, 0), patch={"Leaf": {"tag": "innerdoorLocked"}}),
        *stairs("AtticStair", "x", +1, az0, az1, foot, head - foot, L, ATTIC - L, 15, "atticStairPineWood",
                (0.4, 0.32, 0.22), ramp_name="AtticStairCollider"),
        F.crate("Crate1", (14.2, L, 13.3), 0, (0.8, 0.6, 0.8)),
        F.crate("Crate2", (15.2, L, 13.4), 10, (0.6, 0.5, 0.6)),
        F.crate("Crate3", (14.3, L + 0.6, 13.3), 5, (0.5, 0.4, 0.5)),
        F.piece("SheetedFurniture", (17.5, L, 12.9), 0, [
            box("Shape", (0, 0.55, 0), (1.6, 1.1, 0.8), "dustSheetFabric", (0.45, 0.44, 0.4)),
            box("Top", (0.3, 1.25, 0), (0.6, 0.3, 0.5), "dustSheetFabric", (0.43, 0.42, 0.38), collider=False),
        ]),
        F.table(reg, "StoreTable", (19.35, L, 12.8), 90, 0.9, 0.6, 0.75, F.MID_WOOD, spot="store.table"),
        lamp("StoreLamp", (16.5, L + CEILING - 0.35, 11.8), 0.9, 6.5),
    ]
    reg.path("atticDoor", f"{p}/AtticDoor/Leaf")
    return group("Store", parts)


def build(reg):
    return group("Upper", [structure(reg), bedroom1(reg), bedroom2(reg), bedroom3(reg), landing(reg), bath(reg),
                           upper_corridor(reg), store(reg), *creaking_floors(reg)])
