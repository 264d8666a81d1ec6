"""The surfaces of the house, as (texture name, colour). The desktop makes each texture from the
words in its name (wallpaper, oak, tile, brick, concrete...), so the names say what they are;
the colours keep everything dark and a little faded, as an old house is at night."""

# Walls
HALL_PAPER = ("wallpaperHallDamask", (0.4, 0.34, 0.28))
LIVING_PAPER = ("wallpaperLivingStripes", (0.33, 0.36, 0.28))
KITCHEN_PAINT = ("wallpaperKitchenLinen", (0.5, 0.46, 0.36))
DINING_PAPER = ("wallpaperDiningRed", (0.42, 0.2, 0.18))
CORRIDOR_PAPER = ("wallpaperCorridorFaded", (0.38, 0.35, 0.29))
STUDY_PAPER = ("wallpaperStudyGreen", (0.2, 0.28, 0.22))
BACKROOM_PLASTER = ("limewashPlasterWall", (0.46, 0.44, 0.38))
BEDROOM1_PAPER = ("wallpaperBedroomRoses", (0.46, 0.38, 0.34))
BEDROOM2_PAPER = ("wallpaperBedroomBlue", (0.28, 0.32, 0.4))
BEDROOM3_PAPER = ("wallpaperNurseryYellow", (0.46, 0.42, 0.28))
BATH_TILES = ("bathroomWallTiles", (0.5, 0.53, 0.5))
STORAGE_PLANKS = ("rawPlankWall", (0.4, 0.32, 0.23))
ATTIC_PLANKS = ("atticPlankWall", (0.36, 0.28, 0.2))
CELLAR_STONE = ("cellarStoneWall", (0.33, 0.31, 0.28))
PRISON_STONE = ("prisonDampStoneWall", (0.27, 0.27, 0.25))
GARAGE_BRICK = ("garageBrickWall", (0.38, 0.26, 0.2))
SIDING = ("paintedBoardSiding", (0.3, 0.29, 0.27))
FOUNDATION = ("stoneFoundationWall", (0.3, 0.29, 0.27))

# Floors
HALL_FLOOR = ("hallOakFloor", (0.4, 0.29, 0.2))
LIVING_FLOOR = ("livingParkettFloor", (0.43, 0.31, 0.21))
KITCHEN_FLOOR = ("kitchenTileFloor", (0.44, 0.42, 0.38))
DINING_FLOOR = ("diningOakFloor", (0.38, 0.27, 0.19))
CORRIDOR_FLOOR = ("corridorPineFloor", (0.42, 0.32, 0.22))
STUDY_FLOOR = ("studyOakFloor", (0.36, 0.26, 0.18))
BACKROOM_FLOOR = ("backroomStoneFloor", (0.36, 0.35, 0.33))
BEDROOM_FLOOR = ("bedroomPineFloor", (0.4, 0.3, 0.21))
BATH_FLOOR = ("bathroomTileFloor", (0.42, 0.44, 0.44))
STORAGE_FLOOR = ("storagePlankFloor", (0.38, 0.3, 0.22))
ATTIC_FLOOR = ("atticBoardFloor", (0.36, 0.28, 0.2))
CELLAR_FLOOR = ("cellarConcreteFloor", (0.3, 0.3, 0.29))
GARAGE_FLOOR = ("garageConcreteFloor", (0.33, 0.33, 0.32))

# Ceilings and outside
CEILING_PLASTER = ("ceilingPlaster", (0.4, 0.38, 0.35))
CELLAR_CEILING = ("cellarCeilingConcrete", (0.27, 0.27, 0.26))
ROOF = ("roofShingles", (0.2, 0.18, 0.18))
ROOF_BOARDS = ("atticRoofBoards", (0.32, 0.25, 0.18))
LAWN = ("nightLawnGrass", (0.55, 0.6, 0.5))
GRAVEL = ("gravelPath", (0.32, 0.31, 0.29))
HEDGE = ("tallHedge", (0.07, 0.11, 0.07))
WATER = ("pondWater", (0.08, 0.12, 0.14))
STONE = ("mossyStone", (0.28, 0.28, 0.26))


# The desktop draws together what shares a texture, so the house uses few: each surface above
# is named for what it is, and drawn with the texture of its family. Colours keep them apart.
FAMILIES = [
    # (words in the name, texture) - the first family whose word the name holds wins.
    (("wallpaper",), None),  # each room keeps its own paper
    (("floor",), "floor"),
    (("tile", "porcelain", "enamel"), "glazedTiles"),
    (("brick",), "oldBrick"),
    (("metal", "iron", "steel", "rust", "brass", "chrome", "chain"), "oldIronMetal"),
    (("fabric", "cloth", "carpet", "blanket", "sheet", "pillow", "velvet", "felt", "shawl", "apron", "rope"),
     "wornFabric"),
    (("paper", "canvas", "letter", "note", "book"), "oldPaper"),
    (("grass", "hedge", "leaves", "reeds"), "nightGrass"),
    (("gravel",), "gravelPath"),
    (("water", "pond"), "pondWater"),
    (("roof", "shingle", "tarpaper", "felt"), "roofShingles"),
    (("plank", "rough", "crate", "pine", "board", "siding", "stringer", "pallet", "trestle", "cot"), "paleWood"),
    (("wood", "oak", "door", "bark", "log"), "darkWood"),
    (("stone", "plaster", "concrete", "wall", "ceiling", "foundation", "hearth", "porch"), "plasterWall"),
]
FLOORS = {"wood": "oakFloor", "tile": "tileFloor", "stone": "concreteFloor"}


def texture(name):
    """The texture a surface named `name` is drawn with."""
    if not name:
        return name
    low = name.lower()
    for words, family in FAMILIES:
        if any(w in low for w in words):
            if family is None:
                return name
            if family == "floor":
                if "tile" in low:
                    return FLOORS["tile"]
                if any(w in low for w in ("stone", "concrete")):
                    return FLOORS["stone"]
                return FLOORS["wood"]
            return family
    return "plainSurface"


# In nightmare mode the plain floors the steps sound sticky on look it: caked with filth.
NIGHTMARE_FLOOR = "mudCrustedFloor"


def nightmare_floors(objects, walk):
    """Gives the wooden floors of the two storeys lived in their nightmare look, which their
    changeTextureNightmare picks when the scene starts."""
    for path, o in walk(objects):
        if not path.startswith(("House/Ground/Structure/", "House/Upper/Structure/")) or o.get("tag") != "golv":
            continue
        renderer = o.get("components", {}).get("Renderer", {})
        if renderer.get("mainTexture") == FLOORS["wood"]:
            o["components"]["changeTextureNightmare"] = {"normalTexture": renderer["mainTexture"],
                                                         "nightmareTexture": NIGHTMARE_FLOOR}
