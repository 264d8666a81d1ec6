"""The ground floor (level 0): the hall with the front door and the main stair, the living room,
the kitchen, the dining room, the study, the back room with the back door and the stair down,
and the corridor that joins them.

    z=14 +---------+---------+---------+
         | kitchen | dining  |back room|   (stair to the cellar in the back room)
    z=9  +--  -----+---  ----+-  ------+
         |            corridor          |-- small door to the garage (x=20)
    z=7  +-----  --+--  -----+---  ----+
         | living  |  hall   |  study  |   (main stair along the hall's east wall)
    z=0  +---------+--exit---+---------+
        x=0       x=7       x=13      x=20
"""

import math

import doors
import furniture as F
import paints as P
from kit import (CEILING, GROUND, INNER_WALL, STOREY, UPPER, OUTER_WALL, arch_at, box, ceiling, door_at, floor,
                 group, instance, lamp, obj, railing, renderer, stairs, trigger, wall, window, window_at, SMALL_DOOR_W,
                 SMALL_DOOR_H)

L = GROUND
H = STOREY  # walls reach the upper floor's top
BASE = "House/Ground"

# The hole in the back room's floor over the stair to the cellar.
CELLAR_HOLE = (14.8, 19.8, 9.15, 11.15)
# The flight under it, from its head (x, the ground floor) to its foot (x, the cellar): long
# enough for the cellar's depth to make a pitch of about 37 degrees (Wendra's mesh loses the
# lower steps of a flight at 40). The hole runs on past
# the foot so that a walker's head clears the floor's edge as it comes off the last steps.
CELLAR_STAIR = (14.8, 19.3)
# How much higher the landing's ceiling is than the 5.8 m the hanging shape was first hung under.
HANG = UPPER + CEILING - 5.8
# The hole in the hall's ceiling over the main stair. It runs on south of the flight's foot so that
# the standing capsule coming off the lowest steps is already clear of the landing's edge.
STAIRWELL = (11.2, 12.9, 1.0, 6.1)


def structure(reg):
    s = []
    # Floors, tagged "golv". The hall's floor, at the foot of the main stair, carries the name the
    # enemy's ground ray knows the floor below the stairs by (and the main stair's ramp the name it
    # knows stairs by).
    s.append(floor("Golv", 7, 13, 0, 7, L, *P.HALL_FLOOR))
    s.append(floor("LivingFloor", 0, 7, 0, 7, L, *P.LIVING_FLOOR))
    for i, (a, b) in enumerate(((0, 7), (7, 13), (13, 20))):
        s.append(floor(f"CorridorFloor{i}", a, b, 7, 9, L, *P.CORRIDOR_FLOOR))
    s.append(floor("KitchenFloor", 0, 7, 9, 14, L, *P.KITCHEN_FLOOR))
    s.append(floor("DiningFloor", 7, 13, 9, 14, L, *P.DINING_FLOOR))
    s.append(floor("StudyFloor", 13, 20, 0, 7, L, *P.STUDY_FLOOR))
    x0, x1, z0, z1 = CELLAR_HOLE
    back = P.BACKROOM_FLOOR
    s.append(floor("BackRoomGolv", 13, x0, 9, 14, L, *back))
    s.append(floor("BackRoomFloorE", x1, 20, 9, 14, L, *back))
    s.append(floor("BackRoomFloorS", x0, x1, 9, z0, L, *back))
    s.append(floor("BackRoomFloorN", x0, x1, z1, 14, L, *back))
    # Ceilings (the floor above carries the collider).
    sx0, sx1, sz0, sz1 = STAIRWELL
    s.append(ceiling("HallCeilingW", 7, sx0, 0, 7, L, *P.CEILING_PLASTER))
    s.append(ceiling("HallCeilingS", sx0, 13, 0, sz0, L, *P.CEILING_PLASTER))
    s.append(ceiling("HallCeilingN", sx0, 13, sz1, 7, L, *P.CEILING_PLASTER))
    for name, x0_, x1_, z0_, z1_ in (("Living", 0, 7, 0, 7), ("Corridor", 0, 20, 7, 9), ("Kitchen", 0, 7, 9, 14),
                                      ("Dining", 7, 13, 9, 14), ("Study", 13, 20, 0, 7),
                                      ("BackRoom", 13, 20, 9, 14)):
        s.append(ceiling(f"{name}Ceiling", x0_, x1_, z0_, z1_, L, *P.CEILING_PLASTER))
    # The stone foundation shows a hand's breadth above the lawn.
    for name, c, size in (("FoundationS", (10, -0.15, 0), (20.34, 0.3, 0.34)),
                          ("FoundationN", (10, -0.15, 14), (20.34, 0.3, 0.34)),
                          ("FoundationW", (0, -0.15, 7), (0.34, 0.3, 14)),
                          ("FoundationE", (20, -0.15, 11.5), (0.34, 0.3, 5))):
        s.append(box(name, c, size, *P.FOUNDATION))

    def w(name, axis, at, a, b, openings, sa, sb, thick=INNER_WALL):
        s.extend(wall(name, axis, at, a, b, L, H, thick, openings, sa, sb))

    # Outer walls: siding outside, the room's paper inside.
    w("SouthLiving", "x", 0, 0, 7, [window_at(1.9), window_at(5.1)], P.SIDING, P.LIVING_PAPER, OUTER_WALL)
    w("SouthHall", "x", 0, 7, 13, [door_at(10.0)], P.SIDING, P.HALL_PAPER, OUTER_WALL)
    w("SouthStudy", "x", 0, 13, 20, [window_at(15.0), window_at(18.0)], P.SIDING, P.STUDY_PAPER, OUTER_WALL)
    w("NorthKitchen", "x", 14, 0, 7, [window_at(2.5), window_at(5.0)], P.KITCHEN_PAINT, P.SIDING, OUTER_WALL)
    w("NorthDining", "x", 14, 7, 13, [window_at(10.0)], P.DINING_PAPER, P.SIDING, OUTER_WALL)
    w("NorthBackRoom", "x", 14, 13, 20, [window_at(15.0), door_at(18.0)], P.BACKROOM_PLASTER, P.SIDING, OUTER_WALL)
    w("WestLiving", "z", 0, 0, 7, [window_at(1.8)], P.SIDING, P.LIVING_PAPER, OUTER_WALL)
    w("WestCorridor", "z", 0, 7, 9, [window_at(8.0)], P.SIDING, P.CORRIDOR_PAPER, OUTER_WALL)
    w("WestKitchen", "z", 0, 9, 14, [], P.SIDING, P.KITCHEN_PAINT, OUTER_WALL)
    w("EastStudy", "z", 20, 0, 7, [], P.STUDY_PAPER, P.GARAGE_BRICK, OUTER_WALL)
    w("EastCorridor", "z", 20, 7, 9, [door_at(8.0, SMALL_DOOR_W, SMALL_DOOR_H)], P.CORRIDOR_PAPER, P.GARAGE_BRICK,
      OUTER_WALL)
    w("EastBackRoom", "z", 20, 9, 14, [window_at(12.0)], P.BACKROOM_PLASTER, P.SIDING, OUTER_WALL)
    # Inner walls.
    w("LivingCorridor", "x", 7, 0, 7, [arch_at(5.2, 1.8)], P.LIVING_PAPER, P.CORRIDOR_PAPER)
    w("HallCorridor", "x", 7, 7, 13, [arch_at(9.1, 2.2)], P.HALL_PAPER, P.CORRIDOR_PAPER)
    w("StudyCorridor", "x", 7, 13, 20, [door_at(15.15)], P.STUDY_PAPER, P.CORRIDOR_PAPER)
    w("CorridorKitchen", "x", 9, 0, 7, [door_at(2.65)], P.CORRIDOR_PAPER, P.KITCHEN_PAINT)
    w("CorridorDining", "x", 9, 7, 13, [arch_at(10.0, 2.4)], P.CORRIDOR_PAPER, P.DINING_PAPER)
    w("CorridorBackRoom", "x", 9, 13, 20, [arch_at(13.95, 1.6)], P.CORRIDOR_PAPER, P.BACKROOM_PLASTER)
    w("LivingHall", "z", 7, 0, 7, [door_at(3.5)], P.LIVING_PAPER, P.HALL_PAPER)
    w("KitchenDining", "z", 7, 9, 14, [arch_at(11.65, 1.6)], P.KITCHEN_PAINT, P.DINING_PAPER)
    w("HallStudy", "z", 13, 0, 7, [], P.HALL_PAPER, P.STUDY_PAPER)
    w("DiningBackRoom", "z", 13, 9, 14, [], P.DINING_PAPER, P.BACKROOM_PLASTER)

    # Windows in the outer walls.
    for name, axis, at, c in (("WinLiving1", "x", 0, 1.9), ("WinLiving2", "x", 0, 5.1), ("WinStudy1", "x", 0, 15.0),
                              ("WinStudy2", "x", 0, 18.0), ("WinKitchen1", "x", 14, 2.5),
                              ("WinKitchen2", "x", 14, 5.0), ("WinDining", "x", 14, 10.0),
                              ("WinBackRoom", "x", 14, 15.0), ("WinLivingW", "z", 0, 1.8),
                              ("WinCorridorW", "z", 0, 8.0), ("WinBackRoomE", "z", 20, 12.0)):
        s.append(window(name, axis, at, c, L))

    # The main stair up from the hall along its east wall, with its banister.
    # A metre and a half of floor before the first step, so the foot of the stair is easily come
    # at; the flight is long enough for a pitch of about 36 degrees (Wendra's mesh loses a
    # flight of this kind that is much steeper).
    foot, run, rise = 1.5, 4.6, UPPER - L
    s.extend(stairs("HallStair", "z", +1, 11.25, 12.88, foot, run, L, rise, 15))
    pitch = math.degrees(math.atan2(rise, run))
    s.append(obj("Banister", pos=(11.22, L + rise / 2 + 0.55, foot + run / 2), rot=(-pitch, 0, 0),
                 scale=(0.07, 0.08, math.hypot(run, rise) + 0.01),
                 comps={"Renderer": renderer("railingDarkWood", (0.3, 0.2, 0.13))}))
    # The guard keeps the climber on the upper part of the flight, where a fall would hurt; the
    # lowest steps stay open at the side, so the foot of the stair can be walked on to from the
    # hall.
    guard_z = 4.35
    s.append(obj("BanisterGuard", pos=(11.22, L + rise * (guard_z - foot) / run + 0.55, guard_z), rot=(-pitch, 0, 0),
                 scale=(0.06, 1.0, 2.58),
                 comps={"BoxCollider": {}}))
    s.append(box("NewelPost", (11.22, L + 0.55, foot), (0.12, 1.1, 0.12), "railingDarkWood", (0.28, 0.19, 0.12),
                 collider=False))
    # Round the hole of the cellar stair.
    s.extend(railing("CellarRailN", x0, x1, "x", z1 + 0.04, L))
    s.extend(railing("CellarRailE", z0, z1, "z", x1 + 0.04, L))
    return group("Structure", s)


def exit_door(reg):
    """The front door: it does not swing. It is worked only through its locks, and opening it ends
    the game, so it is a fixed leaf with the tag the interaction ray knows it by."""
    wood = ("exitDoorOakWood", (0.3, 0.2, 0.13))
    frame = ("doorFrameWood", (0.3, 0.22, 0.15))
    return group("FrontDoor", [
        box("JambL", (-0.725, 1.275, 0), (0.05, 2.55, 0.34), *frame, collider=False),
        box("JambR", (0.725, 1.275, 0), (0.05, 2.55, 0.34), *frame, collider=False),
        box("Head", (0, 2.5, 0), (1.5, 0.1, 0.34), *frame, collider=False),
        box("exitdoor", (0, 1.225, 0.02), (1.4, 2.45, 0.08), *wood, tag="exitdoor"),
        box("Studs", (0, 1.45, 0.07), (1.2, 1.1, 0.02), "ironStudsMetal", (0.2, 0.18, 0.16), collider=False),
        box("Knocker", (0, 1.6, 0.09), (0.12, 0.12, 0.03), "blackIron", (0.1, 0.1, 0.1), mesh="cylinder",
            collider=False),
        box("Handle", (0.55, 1.05, 0.1), (0.14, 0.04, 0.04), "blackIron", (0.12, 0.12, 0.12), collider=False),
        box("Threshold", (0, 0.01, 0), (1.5, 0.02, 0.34), "thresholdOakWood", (0.25, 0.18, 0.12), collider=False),
    ], pos=(10.0, L, 0))


def hall(reg):
    p = f"{BASE}/Hall"
    parts = [exit_door(reg)]
    chest, _ = F.chest(reg, "HallChest", (7.4, L, 5.7), 90, [("loda1", 1), ("loda2", 1), ("loda3", 2)],
                       spot="hall.chest")
    parts.append(chest)
    for i in (1, 2, 3):
        reg.path(f"loda{i}", f"{p}/HallChest/loda{i}/Loda")
    parts.append(F.glass_cabinet(reg, "HallCabinet", (7.35, L, 1.3), 90,
                                 (("vitrinDoorL", None), ("vitrinDoorR", None)), spot="hall.cabinet"))
    reg.path("vitrinDoor3", f"{p}/HallCabinet/vitrinDoorL/Leaf")
    reg.path("vitrinDoor4", f"{p}/HallCabinet/vitrinDoorR/Leaf")
    parts.append(F.clock("HallClock", (10.9, L, 6.65), 180))
    parts.append(F.table(reg, "Console", (7.55, L, 6.72), 180, 0.85, 0.32, 0.8, F.DARK_WOOD, spot="hall.console"))
    parts.append(F.piece("CoatRack", (8.1, L, 0.45), 0, [
        box("Pole", (0, 0.9, 0), (0.06, 1.8, 0.06), "coatRackDarkWood", (0.25, 0.17, 0.11), mesh="cylinder"),
        box("Coat", (0.05, 1.25, 0.1), (0.45, 0.8, 0.2), "oldCoatFabric", (0.14, 0.13, 0.12), collider=False),
        box("Hat", (-0.05, 1.75, 0), (0.3, 0.1, 0.3), "feltHatFabric", (0.1, 0.09, 0.08), mesh="cylinder",
            collider=False),
    ]))
    parts.append(F.rug("HallRug", (9.3, L, 3.4), (1.8, 3.8), "hallRunnerCarpet", (0.3, 0.12, 0.1)))
    parts.append(F.mirror("HallMirror", (8.6, L + 1.6, 6.9), 180))
    parts.append(F.painting("HallPortrait", (10.0, L + 1.7, 0.16), 0, 0.6, 0.8, (0.16, 0.14, 0.13)))
    parts.append(lamp("HallLamp", (9.4, L + CEILING - 0.45, 3.5)))
    # Nightmare decoration: blood run down the walls and a shape hanging in the stairwell.
    parts.append(group("bloodHanging", [
        box("Smear1", (7.12, L + 1.4, 4.6), (0.01, 1.6, 0.5), "bloodSmearPaint", (0.3, 0.02, 0.02),
            collider=False),
        box("Smear2", (12.88, L + 1.0, 0.8), (0.01, 1.2, 0.4), "bloodSmearPaint", (0.28, 0.02, 0.02),
            collider=False),
        box("Rope", (12.1, L + HANG + 4.7, 3.4), (0.03, 1.2, 0.03), "ropeFabric", (0.3, 0.26, 0.18), collider=False),
        box("Shape", (12.1, L + HANG + 3.55, 3.4), (0.45, 1.2, 0.35), "sackclothFabric", (0.2, 0.14, 0.11),
            mesh="capsule", collider=False),
        box("Pool", (12.1, L + 0.005, 6.2), (0.8, 0.01, 0.6), "bloodPoolPaint", (0.2, 0.01, 0.01),
            mesh="cylinder", collider=False),
    ], active=False))
    reg.path("bloodHanging", f"{p}/bloodHanging")
    return group("Hall", parts)


def living(reg):
    p = f"{BASE}/Living"
    parts = [
        instance("door1", "InnerDoor", (7, L, 3.5), (0, -90, 0)),
        F.fireplace("Fireplace", (0.35, L, 4.6), 90),
        F.sofa("Sofa", (3.4, L, 4.6), -90),
        F.armchair("Armchair", (1.5, L, 2.3), 45),
        F.table(reg, "LitetBordVR", (2.1, L, 4.6), 0, 0.6, 0.8, 0.5, F.DARK_WOOD, spot="living.smalltable"),
        F.bookshelf("LivingShelf", (3.5, L, 0.35), 0, 1.4, 0.35, 2.0, seed=2, spot="living.shelf", reg=reg),
        F.glass_cabinet(reg, "LivingCabinet", (2.0, L, 6.65), 180,
                        (("vitrinDoorVRL", {"Leaf": {"tag": "vitrindoorVRLclosed", "components": {"Animation": {
                            "clips": ["VitrindoorVRLOpen", "VitrindoorVRLClose"]}}}}),
                         ("vitrinDoorVRR", {"Leaf": {"tag": "vitrindoorVRRclosed", "components": {"Animation": {
                             "clips": ["VitrindoorVRROpen", "VitrindoorVRRClose"]}}}})),
                        spot="living.cabinet"),
        F.rug("LivingRug", (3.0, L, 4.0), (3.2, 2.4)),
        F.painting("TavlaVR", (6.88, L + 1.7, 5.5), -90, 0.9, 0.65, (0.2, 0.22, 0.16)),
        F.piece("LampaVR", (5.9, L, 6.3), 0, [
            box("Stand", (0, 0.75, 0), (0.05, 1.5, 0.05), "brassMetal", (0.4, 0.33, 0.2), mesh="cylinder",
                collider=False),
            box("Foot", (0, 0.02, 0), (0.35, 0.04, 0.35), "brassMetal", (0.35, 0.3, 0.2), mesh="cylinder"),
            box("Shade", (0, 1.55, 0), (0.45, 0.3, 0.45), "lampShadeFabric", (0.5, 0.38, 0.25), mesh="cylinder",
                collider=False),
        ]),
        lamp("LivingLamp", (3.5, L + CEILING - 0.45, 3.5), 0.9, 6.5),
    ]
    reg.path("door1", f"{p}/door1/Leaf")
    reg.path("vitrinDoor1", f"{p}/LivingCabinet/vitrinDoorVRL/Leaf")
    reg.path("vitrinDoor2", f"{p}/LivingCabinet/vitrinDoorVRR/Leaf")
    parts.append(picture_frame(reg, p))
    return group("Living", parts)


def picture_frame(reg, p):
    """The frame of the picture puzzle on the living room's east wall, with a place for each of the
    four pieces and the volume where a carried piece goes in. Hidden until the day's start shows
    it on the difficulties that have the puzzle."""
    pieces = []
    for i, (dx, dy) in enumerate(((-0.2, 0.15), (0.2, 0.15), (-0.2, -0.15), (0.2, -0.15)), start=1):
        pieces.append(box(f"tb{i}Ram", (dx, dy, 0.035), (0.38, 0.28, 0.01), "puzzlePaintingCanvas",
                          [(0.3, 0.2, 0.16), (0.22, 0.2, 0.25), (0.28, 0.25, 0.14), (0.2, 0.24, 0.18)][i - 1],
                          collider=False, active=False))
    frame = F.piece("tavla", (6.87, L + 1.6, 1.7), -90, [
        box("Frame", (0, 0, 0.015), (0.96, 0.76, 0.03), "giltFrameWood", (0.42, 0.32, 0.14), collider=False),
        box("Backing", (0, 0, 0.031), (0.82, 0.62, 0.005), "emptyFrameDark", (0.06, 0.05, 0.05), collider=False),
        *pieces,
        trigger("PictureTrigger", (0, -0.6, 0.9), (1.6, 2.0, 1.4)),
    ])
    frame["active"] = False
    reg.path("tavla", f"{p}/tavla")
    reg.path("tavelbitTrigger", f"{p}/tavla/PictureTrigger")
    for i in range(1, 5):
        reg.path(f"tb{i}Ram", f"{p}/tavla/tb{i}Ram")
    return frame


def kitchen(reg):
    p = f"{BASE}/Kitchen"
    doors = [f"kitchenDoor{i}" for i in range(1, 7)]
    run, _ = F.kitchen_run(reg, "Cupboards", (0.47, L, 11.4), 90, doors, [1, 1, 1, 1, 2, 2], spot="kitchen.worktop")
    parts = [
        instance("door2", "InnerDoor", (2.65, L, 9), (0, 0, 0)),
        run,
        instance("Fridge", "Fridge", (0.5, L, 13.35), (0, 90, 0)),
        F.stove("Stove", (3.7, L, 13.5), 180),
        F.sink("Sink", (2.5, L, 13.55), 180),
        F.table(reg, "KitchenTable", (4.6, L, 11.4), 0, 1.4, 0.9, 0.78, F.MID_WOOD, spot="kitchen.table",
                cloth=("checkedTableCloth", (0.4, 0.36, 0.3))),
        F.chair("KitchenChair1", (4.6, L, 10.6), 0),
        F.chair("KitchenChair2", (4.6, L, 12.2), 180),
        F.chair("KitchenChair3", (5.6, L, 11.4), -90),
        F.painting("TavlaKitchen", (6.88, L + 1.7, 13.2), -90, 0.5, 0.4, (0.25, 0.2, 0.12)),
        F.piece("Shelf", (5.5, L + 1.6, 13.75), 180, [
            box("Board", (0, 0, 0), (1.2, 0.03, 0.25), "kitchenShelfPine", (0.42, 0.33, 0.23), collider=False),
            box("Tallrik1", (-0.4, 0.12, 0), (0.22, 0.22, 0.02), "porcelainPlateTile", (0.55, 0.55, 0.52),
                mesh="cylinder", rot=(90, 0, 0), collider=False),
            box("Tallrik2", (0.0, 0.12, 0), (0.22, 0.22, 0.02), "porcelainPlateTile", (0.55, 0.55, 0.52),
                mesh="cylinder", rot=(90, 0, 0), collider=False),
            box("Tallrik3", (0.4, 0.12, 0), (0.22, 0.22, 0.02), "porcelainPlateTile", (0.55, 0.55, 0.52),
                mesh="cylinder", rot=(90, 0, 0), collider=False),
        ]),
        lamp("KitchenLamp", (3.8, L + CEILING - 0.45, 11.5), 0.8, 6.5),
    ]
    reg.path("door2", f"{p}/door2/Leaf")
    reg.path("kylDoor", f"{p}/Fridge/KylDoor")
    for i, d in enumerate(doors, start=1):
        reg.path(f"kitchenDoor{i}", f"{p}/Cupboards/{d}/Leaf")
    return group("Kitchen", parts)


def dining(reg):
    p = f"{BASE}/Dining"
    parts = [
        doors.double_door(reg, L, p),
        F.table(reg, "DiningTable", (10.0, L, 11.8), 0, 2.4, 1.0, 0.78, F.DARK_WOOD, spot="dining.table",
                cloth=("laceTableCloth", (0.5, 0.48, 0.44))),
        box("Candlestick1", (9.4, L + 0.92, 11.8), (0.08, 0.26, 0.08), "brassMetal", (0.45, 0.36, 0.18),
            mesh="cylinder", collider=False),
        box("Candlestick2", (10.6, L + 0.92, 11.8), (0.08, 0.26, 0.08), "brassMetal", (0.45, 0.36, 0.18),
            mesh="cylinder", collider=False),
    ]
    for i, (x, z, yaw) in enumerate(((9.2, 11.05, 0), (10.0, 11.05, 0), (10.8, 11.05, 0), (9.2, 12.55, 180),
                                     (10.0, 12.55, 180), (10.8, 12.55, 180)), start=1):
        parts.append(F.chair(f"DiningChair{i}", (x, L, z), yaw, seat=("chairSeatFabric", (0.35, 0.15, 0.13))))
    side, _ = F.chest(reg, "Sideboard", (12.62, L, 11.6), -90, [("loda4", 2), ("loda5", 2)], w=1.0, d=0.5,
                      spot="dining.sideboard")
    parts.append(side)
    reg.path("loda4", f"{p}/Sideboard/loda4/Loda")
    reg.path("loda5", f"{p}/Sideboard/loda5/Loda")
    parts.append(F.painting("DiningPainting", (7.12, L + 1.7, 13.0), 90, 1.0, 0.7, (0.18, 0.16, 0.2)))
    parts.append(lamp("DiningLamp", (10.0, L + CEILING - 0.5, 11.8), 0.8, 6.5))
    return group("Dining", parts)


def corridor(reg):
    reg.path("door5", f"{BASE}/Corridor/door5/Leaf")
    parts = [
        # The small door into the garage, opening into it.
        instance("door5", "SmallDoor", (20, L, 8.0), (0, 90, 0)),
        F.rug("CorridorRunner", (10.0, L, 8.0), (17.0, 1.0), "corridorRunnerCarpet", (0.26, 0.12, 0.1)),
        F.painting("LitenTavla1", (3.5, L + 1.6, 7.12), 0, 0.4, 0.5, (0.2, 0.16, 0.12)),
        F.painting("LitenTavla2", (16.5, L + 1.6, 8.88), 180, 0.4, 0.5, (0.15, 0.17, 0.2)),
        lamp("CorridorLamp1", (4.5, L + CEILING - 0.4, 8.0), 0.75, 6.0),
        lamp("CorridorLamp2", (16.0, L + CEILING - 0.4, 8.0), 0.7, 6.0),
    ]
    return group("Corridor", parts)


def study(reg):
    p = f"{BASE}/Study"
    chest, _ = F.chest(reg, "StudyChest", (13.42, L, 2.0), 90, [("loda6", 2), ("loda7", 2)], spot="study.chest")
    parts = [
        instance("StudyDoor", "InnerDoor", (15.15, L, 7), (0, 180, 0)),
        F.table(reg, "Desk", (17.4, L, 5.6), 180, 1.5, 0.75, 0.78, F.DARK_WOOD, spot="study.desk"),
        F.chair("DeskChair", (17.4, L, 4.9), 180),
        F.bookshelf("StudyShelf1", (19.65, L, 2.6), -90, 1.2, 0.35, 2.2, seed=5, spot="study.shelf", reg=reg),
        F.bookshelf("StudyShelf2", (19.65, L, 4.0), -90, 1.2, 0.35, 2.2, seed=8),
        chest,
        F.armchair("StudyArmchair", (14.6, L, 4.8), 90, ("leatherArmchairFabric", (0.22, 0.14, 0.1))),
        F.rug("StudyRug", (16.5, L, 3.5), (3.0, 2.2), "persianRugCarpet", (0.28, 0.1, 0.1)),
        box("DeskLamp", (17.9, L + 0.95, 5.75), (0.18, 0.3, 0.18), "greenGlassLamp", (0.1, 0.25, 0.12),
            mesh="cylinder", collider=False),
        lamp("StudyLamp", (16.5, L + CEILING - 0.45, 3.5), 0.9, 6.5, (1.0, 0.65, 0.38)),
    ]
    reg.path("loda6", f"{p}/StudyChest/loda6/Loda")
    reg.path("loda7", f"{p}/StudyChest/loda7/Loda")
    return group("Study", parts)


def back_room(reg):
    p = f"{BASE}/BackRoom"
    parts = [
        instance("BackDoor", "BackDoor", (18.0, L, 14), (0, 180, 0)),
        F.shelf_unit(reg, "BackShelf", (13.35, L, 13.05), 90, 1.4, 0.4, 1.9, spot="backroom.shelf"),
        F.crate("WoodenBox", (15.6, L, 13.3), 15),
        box("WashTub", (19.45, L + 0.4, 12.0), (0.7, 0.8, 1.1), "galvanisedTubMetal", (0.4, 0.4, 0.38)),
        box("Boots", (16.9, L + 0.12, 13.6), (0.35, 0.24, 0.3), "rubberBootsDark", (0.1, 0.1, 0.09),
            collider=False),
        box("CoatHooks", (19.84, L + 1.7, 13.0), (0.04, 0.1, 1.0), "coatRackDarkWood", (0.25, 0.17, 0.11),
            collider=False),
        box("Raincoat", (19.7, L + 1.3, 13.2), (0.2, 0.9, 0.5), "oilclothFabric", (0.2, 0.22, 0.14),
            collider=False),
        lamp("BackRoomLamp", (16.5, L + CEILING - 0.45, 12.4), 0.3, 6.0),
    ]
    reg.path("backDoor", f"{p}/BackDoor/Leaf")
    return group("BackRoom", parts)


def rats(reg):
    """Nightmare decoration: rats along the kitchen and corridor walls."""
    bodies = []
    for i, (x, z, yaw) in enumerate(((1.0, 9.5, 20), (6.4, 13.4, 200), (12.4, 7.4, 90), (6.2, 8.6, 260),
                                     (19.4, 8.4, 180))):
        bodies.append(F.piece(f"Rat{i + 1}", (x, L, z), yaw, [
            box("Body", (0, 0.06, 0), (0.1, 0.1, 0.22), "ratFurFabric", (0.12, 0.1, 0.09), mesh="capsule",
                rot=(90, 0, 0), collider=False),
            box("Tail", (0, 0.02, -0.2), (0.015, 0.015, 0.22), "ratTail", (0.3, 0.22, 0.2), collider=False),
        ]))
    reg.path("rats", f"{BASE}/rats")
    return group("rats", bodies, active=False)


def build(reg):
    return group("Ground", [structure(reg), hall(reg), living(reg), kitchen(reg), dining(reg), corridor(reg),
                            study(reg), back_room(reg), rats(reg)])
