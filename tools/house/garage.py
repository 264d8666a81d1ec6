"""The garage, built on to the east side of the house (x 20..27, z 0..9) under a flat roof: room
for a car in the middle, a bench and shelves along the walls, the small door into the house's
corridor and the up-and-over door to the drive, "garageport"."""

import doors
import furniture as F
import paints as P
from kit import GROUND, Opening, box, floor, group, lamp, obj, wall, window, window_at

L = GROUND
H = 3.3
BASE = "House/Garage"
# Centre x, width, height of the garage door opening: high enough for the standing capsule with
# its step and skin, under the roof (3.3 m).
PORT = (23.5, 5.0, 3.25)


def structure(reg):
    s = [floor("GarageFloor", 20, 27, 0, 9, L, *P.GARAGE_FLOOR)]
    s.append(box("GarageCeiling", (23.5, L + 3.25, 4.5), (7.2, 0.1, 9.2), "garageCeilingPlankWood", (0.3, 0.25, 0.2),
                 collider=False))
    s.append(box("GarageRoof", (23.5, L + 3.37, 4.5), (7.6, 0.14, 9.6), "roofFeltTarpaper", (0.12, 0.12, 0.12)))
    s.append(box("FoundationS", (23.5, -0.15, 0), (7.3, 0.3, 0.34), *P.FOUNDATION))
    s.append(box("FoundationE", (27, -0.15, 4.5), (0.34, 0.3, 9.3), *P.FOUNDATION))
    s.append(box("FoundationN", (23.5, -0.15, 9), (7.3, 0.3, 0.34), *P.FOUNDATION))
    cx, width, height = PORT
    port = Opening(cx - width / 2, cx + width / 2, 0.0, height)
    s.extend(wall("South", "x", 0, 20, 27, L, H, 0.3, [port], P.SIDING, P.GARAGE_BRICK))
    s.extend(wall("North", "x", 9, 20, 27, L, H, 0.3, [], P.GARAGE_BRICK, P.SIDING))
    s.extend(wall("East", "z", 27, 0, 9, L, H, 0.3, [window_at(4.5)], P.GARAGE_BRICK, P.SIDING))
    s.append(window("WinGarage", "z", 27, 4.5, L))
    return group("Structure", s)


def port(reg):
    """The garage door: the volume the door button finds by its tag (removed once the door is
    open) and, apart from it, the holder of the door's clip, whose panel swings up under the
    ceiling."""
    cx, width, height = PORT
    panel = [
        box("Panel", (0, 0, 0), (width - 0.05, height - 0.05, 0.06), "garagePortPaintedWood", (0.28, 0.3, 0.27),
            collider=False),
    ]
    for i in range(4):
        panel.append(box(f"Rib{i}", (0, -height / 2 + 0.35 + i * 0.65, 0.04), (width - 0.1, 0.06, 0.03),
                         "garagePortPaintedWood", (0.24, 0.26, 0.23), collider=False))
    panel.append(box("Handle", (0, -height / 2 + 0.5, 0.06), (0.3, 0.05, 0.05), "blackIron", (0.12, 0.12, 0.12),
                     collider=False))
    reg.path("garageport", f"{BASE}/GaragePort/garageport")
    reg.path("garageportAnimHolder", f"{BASE}/GaragePort/garageportAnimHolder")
    return group("GaragePort", [
        obj("garageport", pos=(0, height / 2, 0), tag="garageport",
            comps={"BoxCollider": {"size": [width, height, 0.12]}}),
        obj("garageportAnimHolder", comps={
            "Animation": {"clips": ["garageportOpen"], "playAutomatically": False},
            "AudioSource": {"spatialBlend": 1, "minDistance": 2, "maxDistance": 25}},
            children=[obj("Door", pos=(0, height / 2, -0.02), children=panel)]),
    ], pos=(cx, L, 0))


def contents(reg):
    parts = [
        F.workbench(reg, "GarageBench", (23.5, L, 8.5), 180, spot="garage.bench", w=2.4),
        F.shelf_unit(reg, "GarageShelf", (26.6, L, 7.4), -90, 1.6, 0.45, 1.9, spot="garage.shelf", jars=False),
        box("Tires", (26.4, L + 0.5, 1.0), (0.7, 1.0, 0.7), "oldTyreRubber", (0.07, 0.07, 0.07), mesh="cylinder"),
        box("OilDrum", (20.6, L + 0.45, 0.8), (0.6, 0.9, 0.6), "oilDrumRustMetal", (0.3, 0.12, 0.08), mesh="cylinder"),
        box("OilStain", (23.5, L + 0.003, 4.2), (2.0, 0.006, 3.2), "oilStainDark", (0.06, 0.06, 0.06), mesh="cylinder",
            collider=False),
        box("Jerrycans", (20.5, L + 0.25, 2.4), (0.5, 0.5, 0.8), "greenPaintMetal", (0.12, 0.18, 0.12)),
        doors.locker(reg, L, f"{BASE}/Contents"),
        lamp("GarageBulb", (23.5, L + 2.75, 3.5), 1.3, 8.0, (0.85, 0.8, 0.65), hanging=0.4),
        # A second bare bulb over the bench at the back, where the tools are.
        lamp("BenchBulb", (23.5, L + 2.75, 7.6), 1.2, 6.5, (0.9, 0.8, 0.6), hanging=0.4),
    ]
    return group("Contents", parts)


def build(reg):
    return group("Garage", [structure(reg), port(reg), contents(reg)])
