"""The furniture that the end of a day puts back: the 27 pieces a knock or a fall may replace
with a loose copy of itself ("<name>(Clone)"). Each piece keeps a home beside it (an empty object
with the piece's own place and turn) and a template of itself among the hidden templates, named
as the piece so that its copies carry the copy's name the clean-up looks for."""

import copy

import furniture as F
from kit import ATTIC, BASEMENT, GROUND, box

# The pieces in the order the clean-up takes them, by their names in the house and the
# furnitureControlls fields of their template and their home.
PIECES = [
    ("LitetBordVR", "bordVR", "bordVRPos"), ("LampaVR", "lampaVR", "lampaVRPos"),
    ("TavlaVR", "TavlaVR", "TavlaVRPos"), ("RumBVTavla", "TavlaRumBV", "TavlaRumBVPos"),
    ("RumBVLampa", "LampaRumBV", "LampaRumBVPos"), ("LjusstakeHall", "LjusstakeHall", "LjusstakeHallPos"),
    ("LjusstakeHall2", "LjusstakeHall2", "LjusstakeHallPos2"),
    ("LjusstakeCellar", "LjusstakeCellar", "LjusstakeCellarPos"),
    ("LitenTavla1", "LitenTavla1", "LitenTavla1Pos"), ("LitenTavla2", "LitenTavla2", "LitenTavla2Pos"),
    ("LitenTavla3", "LitenTavla3", "LitenTavla3Pos"), ("TavlaSR1", "TavlaSR1", "TavlaSR1Pos"),
    ("ChairSR1", "ChairSR1", "ChairSR1Pos"), ("Galge", "Galge", "GalgePos"), ("LampaSR2", "LampaSR2", "LampaSR2Pos"),
    ("LitetBordSR3", "LitetBordSR3", "LitetBordSR3Pos"), ("TavlaSR3", "TavlaSR3", "TavlaSR3Pos"),
    ("TavlaKitchen", "TavlaKitchen", "TavlaKitchenPos"), ("Tallrik1", "Tallrik1", "Tallrik1Pos"),
    ("Tallrik2", "Tallrik2", "Tallrik2Pos"), ("Tallrik3", "Tallrik3", "Tallrik3Pos"),
    ("GallerDoor", "GallerDoor", "GallerDoorPos"), ("WoodenBox", "WoodenBox", "WoodenBoxPos"),
    ("Pedistal", "Pedistal", "PedistalPos"), ("ManikinDoll", "Manikin", "ManikinPos"),
    ("MetalCanOuthouse", "BurkOH", "BurkOHPos"), ("OldHouseTavla", "TavlaOH", "TavlaOHPos"),
]

CELLAR = BASEMENT


def candlestick(name, pos):
    return F.piece(name, pos, 0, [
        box("Foot", (0, 0.015, 0), (0.12, 0.03, 0.12), "brassCandlestick", (0.45, 0.35, 0.15), mesh="cylinder",
            collider=False),
        box("Stem", (0, 0.12, 0), (0.03, 0.2, 0.03), "brassCandlestick", (0.45, 0.35, 0.15), mesh="cylinder",
            collider=False),
        box("Candle", (0, 0.29, 0), (0.04, 0.14, 0.04), "waxCandle", (0.6, 0.56, 0.45), mesh="cylinder",
            collider=False)])


# The pieces the rooms did not have yet, by the room they stand in. They are light things that a
# knock sends down, so none stands in the way of anyone walking.
NEW_PIECES = {
    "House/Ground/Study": lambda: [
        F.painting("RumBVTavla", (16.5, GROUND + 1.7, 0.16), 0, 0.8, 0.6, (0.18, 0.2, 0.22)),
        F.piece("RumBVLampa", (19.3, GROUND, 6.4), 0, [
            box("Foot", (0, 0.02, 0), (0.3, 0.04, 0.3), "blackIron", (0.1, 0.1, 0.1), mesh="cylinder",
                collider=False),
            box("Stem", (0, 0.75, 0), (0.04, 1.45, 0.04), "blackIron", (0.1, 0.1, 0.1), mesh="cylinder",
                collider=False),
            box("Shade", (0, 1.5, 0), (0.4, 0.3, 0.4), "yellowedLampShade", (0.6, 0.5, 0.32), mesh="cylinder",
                collider=False)]),
    ],
    "House/Ground/Hall": lambda: [
        candlestick("LjusstakeHall", (7.35, GROUND + 0.81, 6.72)),
        candlestick("LjusstakeHall2", (7.8, GROUND + 0.81, 6.72)),
    ],
    "House/Basement/Cellar": lambda: [
        F.piece("GallerDoor", (19.75, CELLAR, 10.0), -90, [
            box(f"Bar{i}", (-0.4 + 0.16 * i, 0.9, 0), (0.03, 1.8, 0.03), "rustyIron", (0.2, 0.12, 0.08),
                mesh="cylinder", collider=False) for i in range(6)] + [
            box("Rail", (0, 1.6, 0), (0.9, 0.05, 0.04), "rustyIron", (0.2, 0.12, 0.08), collider=False)]),
    ],
    "House/Attic/Contents": lambda: [
        F.piece("Pedistal", (7.2, ATTIC, 4.2), 0, [
            box("Column", (0, 0.5, 0), (0.35, 1.0, 0.35), "crackedMarbleStone", (0.6, 0.58, 0.55), mesh="cylinder",
                collider=False)]),
    ],
    "House/Garage/Contents": lambda: [
        F.piece("MetalCanOuthouse", (21.4, GROUND, 0.7), 0, [
            box("Can", (0, 0.2, 0), (0.3, 0.4, 0.3), "dentedTinMetal", (0.35, 0.36, 0.34), mesh="cylinder",
                collider=False)]),
        F.painting("OldHouseTavla", (26.84, GROUND + 1.7, 2.5), -90, 0.6, 0.45, (0.2, 0.16, 0.12)),
    ],
}


def place_new(objects, find):
    for room, pieces in NEW_PIECES.items():
        node = find(objects, room)
        if node is None:
            raise ValueError(f"no room at {room} for {', '.join(p['name'] for p in pieces())}")
        node.setdefault("children", []).extend(pieces())


def homes_and_templates(objects, find, walk):
    """Gives every piece its home beside it and its template among the templates; returns the
    furnitureControlls wiring."""
    where = {}
    for path, o in walk(objects):
        if o.get("name") in {p[0] for p in PIECES} and not path.startswith("Templates/"):
            where.setdefault(o["name"], []).append(path)
    templates = find(objects, "Templates")
    wiring = {}
    for name, field, home_field in PIECES:
        paths = where.get(name, [])
        if len(paths) != 1:
            raise ValueError(f"{name}: {len(paths)} pieces carry this name")
        path = paths[0]
        parent_path, _, _ = path.rpartition("/")
        node = find(objects, path)
        parent = find(objects, parent_path)
        home = {"name": name + "Home"}
        for key in ("position", "rotation"):
            if key in node:
                home[key] = node[key]
        parent["children"].append(home)
        template = copy.deepcopy(node)
        template.pop("position", None)
        template.pop("rotation", None)
        templates["children"].append(template)
        wiring[field] = f"Templates/{name}"
        wiring[home_field] = f"{parent_path}/{name}Home"
    return wiring
