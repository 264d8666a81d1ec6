"""The puzzles of the house that are not locks: the well's winch, which brings a bucket up out of the
shaft; the box of sliding tiles in the garage, with a compartment under one tile; the table in the
garage where the old shotgun is put together from its three parts; the pressure plate before the
backyard's sliding panel; the two screw plates, over a vent in the garage and over the fuse box on
its outer wall; and a painting hung loose in the garage that falls when it is brushed.

The shotgun's parts lie where the puzzles keep them: the barrel in the well's bucket, the trigger
guard in the tile box's compartment, the stock in the store room (items.py). The whole gun and its
extra shells are on the table, hidden until the third part is laid down.

Everything here is in world coordinates under one root, "Puzzles"; build.py wires the hand's ray
and the canvas to it."""

import furniture as F
import garden
import items
import math

from kit import GROUND, LAYER_RAY_IGNORED, OUTDOOR, box, obj, trigger

ROOT = "Puzzles"

CLIPS = {
    "well-winch-creak": (1.6, "creak"),
    "tile-slide-scrape": (0.45, "stone"),
    "pressure-plate-clunk": (0.35, "click"),
    "gun-part-lay": (0.4, "click"),
    "handle-fit-clank": (0.5, "lock"),
    "screw-turn-out": (0.6, "creak"),
}

# The well's drum, at the height of its axle, and the bucket's way up the shaft: from deep in it to
# just over the rim, where the hand reaches into it.
DRUM_Y = 1.9
BUCKET_LOW = -5.2
BUCKET_UP = 0.45
BUCKET_X = -0.6  # off the shaft's middle, toward its west wall
ROPE_ABOVE_BUCKET = 1.0

# The tile box in the garage: its middle, and its grid of 0.5 m cells (a tile slides one cell).
TILE_BOX = (25.55, GROUND, 8.25)  # in the corner between the workbench and the shelf
CELL = 0.5
BOX_TOP = 0.6

GUN_TABLE = (20.6, GROUND, 5.4)
PLATE = (21.4, OUTDOOR, 25.7)  # on the lawn before the sliding panel, which runs away toward -x


def path(*parts):
    return "/".join((ROOT,) + parts)


def item_copy(tag, name, pos, rot=None, kinematic=False, active=None):
    """A world copy of an item laid by a puzzle rather than a placement set."""
    o = items.shape(name, tag, items.item_row(tag)[3], active=active)
    o["position"] = [round(v, 4) for v in pos]
    if rot:
        o["rotation"] = list(rot)
    if kinematic:
        o["components"]["Rigidbody"] = {**o["components"]["Rigidbody"], "isKinematic": True}
    return o


# ---------------------------------------------------------------- the well


def well(reg):
    """The winch at the well's head. The handle is fitted on the square end of the axle by the
    east post; once it is there, looking at it shows the winch button, and holding that turns
    the drum and the handle and draws the rope up, the bucket on it. The bucket stops at the rim."""
    wx, wz = garden.WELL
    L = OUTDOOR
    y = L + DRUM_Y
    end_x = wx + garden.WELL_HALF + garden.WELL_LINING / 2 + 0.22
    iron = ("winchHandleIron", (0.2, 0.18, 0.16))
    # Turned a quarter about y, a part's own z runs along the axle (east): it turns about that.
    drum = obj("Winch", pos=(wx, y, wz), rot=(0, 90, 0), children=[
        box("Drum", (0, 0, 0), (0.22, 1.5, 0.22), "wellPostWood", (0.27, 0.21, 0.15), mesh="cylinder",
            collider=False, rot=(90, 0, 0)),
        box("Spoke", (0, 0, 0.4), (0.5, 0.04, 0.04), "wellPostWood", (0.22, 0.17, 0.12), collider=False),
    ])
    socket = box("HandlePlace", (end_x, y, wz), (0.16, 0.16, 0.16), *iron, tag="brunn")
    handle = obj("Vev", pos=(end_x, y, wz), rot=(0, 90, 0), tag="brunnsvev", active=False, comps={
        "BoxCollider": {"size": [0.3, 0.6, 0.3], "center": [0, 0.16, 0.06]}}, children=[
        box("Arm", (0, 0.17, 0), (0.05, 0.38, 0.05), *iron, collider=False),
        box("Grip", (0, 0.34, 0.12), (0.05, 0.22, 0.05), *iron, mesh="cylinder", collider=False, rot=(90, 0, 0)),
    ])
    # The rope's own forward points down the shaft, so drawing it back along that axis lifts it.
    bucket_y = L + BUCKET_LOW
    # Upright in the bucket, which hangs by the west wall: the middle of the shaft stays clear
    # for a player who falls down it.
    part = item_copy("shotgunp1", "gunDel1", (0, 0.34, 0), rot=(0, 0, 90), kinematic=True)
    bucket = obj("Bucket", pos=(0, 0, 0), rot=(-90, 0, 0), comps={
        "brunnsHink": {"winch": path("Well", "WinchHolder"), "topY": round(L + BUCKET_UP, 4)}}, children=[
        box("Pail", (0, 0.17, 0), (0.32, 0.34, 0.32), "oldBucketIron", (0.3, 0.28, 0.25), mesh="cylinder",
            collider=False),
        # Nothing of the bucket is solid but the part in it, kinematic, so that a player who falls
        # down the shaft falls past it.
        box("PailBottom", (0, 0.03, 0), (0.3, 0.04, 0.3), "oldBucketIron", (0.25, 0.23, 0.2), collider=False),
        box("Bail", (0, 0.5, 0), (0.32, 0.02, 0.02), *iron, collider=False),
        part,
    ])
    rope = obj("Rope", pos=(wx + BUCKET_X, bucket_y, wz), rot=(90, 0, 0), children=[
        obj("Line", pos=(0, 0, -ROPE_ABOVE_BUCKET / 2 - 0.5), rot=(-90, 0, 0), scale=(0.025, ROPE_ABOVE_BUCKET, 0.025),
            comps={"Renderer": {"mainTexture": "wornFabric", "color": [0.3, 0.26, 0.18]}}),
        bucket,
    ])
    holder = obj("WinchHolder", comps={"playerVevar": {
        "layerMask": 1 << LAYER_RAY_IGNORED, "brunnsVevButton": reg["ui.brunnsVevButton"], "doorRay": reg["DoorRay"],
        "rope": path("Well", "Rope"), "winch": path("Well", "Winch"), "brunnsLjud": path("Well", "WinchSound")}})
    sound = obj("WinchSound", pos=(wx, y, wz), comps={
        "AudioSource": {"clip": "well-winch-creak", "loop": True, "spatialBlend": 1, "minDistance": 1.5,
                        "maxDistance": 20},
        "vevarBrunnLjud": {"vevLjud": "well-winch-creak"}})
    for key, name in (("well.handlePlace", "HandlePlace"), ("well.vev", "Vev"), ("well.holder", "WinchHolder"),
                      ("well.rope", "Rope"), ("well.bucket", "Rope/Bucket"), ("well.sound", "WinchSound")):
        reg.path(key, path("Well", name))
    return obj("Well", children=[drum, socket, handle, rope, holder, sound])


def winch_button(reg, canvas):
    """The winch button, held to crank; beside the door button, where the hand button is not."""
    import ui
    return ui.button("brunnsVevButton", (0.6, 0.3), (120, 120), "icon-crank-cog", extra={
        "vevaBrunnsVev": {"brunnsVevScriptHolder": path("Well", "WinchHolder"),
                          "brunnsLjud": path("Well", "WinchSound")}})


# ---------------------------------------------------------------- the tile box


def tile_box(reg):
    """A low box with a lid of three tiles in a grid of four, one cell empty. The tile by the
    empty cell slides into it; then the tile over the compartment can slide up into the cell it
    left, and the trigger guard of the shotgun lies under it. Tapped out of turn, a tile slides
    over its neighbour: it goes where its way says, not where there is room."""
    x, L, z = TILE_BOX
    half = CELL
    wood = ("tileBoxOakWood", (0.32, 0.24, 0.16))
    walls = [
        box("WallN", (0, BOX_TOP / 2, half + 0.03), (2 * half + 0.12, BOX_TOP, 0.06), *wood),
        box("WallS", (0, BOX_TOP / 2, -half - 0.03), (2 * half + 0.12, BOX_TOP, 0.06), *wood),
        box("WallW", (-half - 0.03, BOX_TOP / 2, 0), (0.06, BOX_TOP, 2 * half), *wood),
        box("WallE", (half + 0.03, BOX_TOP / 2, 0), (0.06, BOX_TOP, 2 * half), *wood),
        box("Bottom", (0, 0.28, 0), (2 * half, 0.04, 2 * half), "darkBoxInside", (0.07, 0.06, 0.05)),
    ]
    # Cells by (column, row): column 0 west, row 0 at -z ("up" the board). The empty cell is (1, 0).
    def cell(c, r):
        return (-half / 2 + c * half, BOX_TOP - 0.025, -half / 2 + r * half)

    tiles = []
    for name, (c, r), way in (("Tile1", (0, 0), "V"), ("Tile2", (0, 1), "Upp"), ("Tile3", (1, 1), None)):
        comps = {"plattaflyttas": {"flyttaPlatta": "tile-slide-scrape", **({way: True} if way else {})}}
        tiles.append(box(name, cell(c, r), (half - 0.02, 0.05, half - 0.02), "tileBoxLidTile",
                         (0.42, 0.36, 0.28) if way else (0.3, 0.27, 0.22), tag="platta", extra=comps))
    gx, _, gz = cell(0, 1)
    guard = item_copy("shotgunp3", "gunDel3", (gx, 0.3 + 0.04, gz))
    reg.path("tiles.box", path("TileBox"))
    for t in ("Tile1", "Tile2", "Tile3"):
        reg.path(f"tiles.{t}", path("TileBox", t))
    return obj("TileBox", pos=(x, L, z), comps={"movePlatta": {}}, children=walls + tiles + [guard])


# ---------------------------------------------------------------- the gun table


def gun_table(reg):
    """A table by the garage's west wall: each part of the shotgun carried up to it is laid on it
    in its place; with the third, the parts are the gun, and a few shells lie beside it."""
    x, L, z = GUN_TABLE
    top = L + 0.86
    table = F.table(reg, "GunTable", (x, L, z), 90, 1.4, 0.7, 0.86, F.DARK_WOOD)
    parts = []
    for i, (tag, dz) in enumerate((("shotgunp1", -0.4), ("shotgunp2", 0.05), ("shotgunp3", 0.45)), start=1):
        look = items.item_row(tag)[3]
        p = items.shape(f"Part{i}", tag, look, physical=False, active=False)
        p.pop("tag", None)
        p["position"] = [x, round(top + look[1][1] / 2, 4), round(z + dz, 4)]
        p["rotation"] = [0, 90, 0]
        parts.append(p)
    gun = item_copy("shotgun", "oldShotgun", (x, top + 0.06, z), rot=(0, 90, 0), active=False)
    shells = obj("MoreAmmo", active=False, children=[
        item_copy("ammo", "ammo", (x + 0.15, top + 0.04, z + 0.5 + 0.1 * k)) for k in range(2)])
    hand = reg["Hand"]
    table_trigger = trigger("GunTableTrigger", (x + 1.0, L + 1.2, z), (1.6, 2.4, 2.0), {
        "AudioSource": {"spatialBlend": 1, "minDistance": 1.5, "maxDistance": 15},
        "DeliverShotgunParts": {
            "gameController": "GameController",
            **{f"shotgunPart{i}Table": path("GunTable", f"Part{i}") for i in (1, 2, 3)},
            **{f"shotgunPart{i}Hand": f"{hand}/gunDel{i}" for i in (1, 2, 3)},
            "dropObjectButton": reg["ui.dropObjectButton"], "Shotgun": path("GunTable", "oldShotgun"),
            "moreAmmo": path("GunTable", "MoreAmmo"), "placeObjectSound": "gun-part-lay"}})
    reg.path("gunTable.trigger", path("GunTable", "GunTableTrigger"))
    reg.path("gunTable.gun", path("GunTable", "oldShotgun"))
    table["name"] = "Table"
    return obj("GunTable", children=[table, *parts, gun, shells, table_trigger])


# ---------------------------------------------------------------- the pressure plate


def pressure_plate(reg):
    """An iron plate let into the lawn before the sliding panel: the panel stands open while the
    plate is stood on and shows green, and runs shut when the player steps off."""
    x, L, z = PLATE
    plate = obj("Tryckplatta", pos=(x, L + 0.01, z), scale=(1.1, 0.04, 1.1), comps={
        "Renderer": {"mainTexture": "pressurePlateIron", "color": [0.3, 0.3, 0.3]},
        # Scaled with the plate: a volume a metre high over it, which the capsule's foot is in.
        "BoxCollider": {"isTrigger": True, "size": [0.9, 25, 0.9], "center": [0, 12.5, 0]},
        "tryckplatta": {"slideDoor": reg["slidingDoor"], "bildVit": "pressurePlateIron",
                        "bildGreen": "pressurePlateGreenMetal", "tryckplattaLjud": "pressure-plate-clunk",
                        "soundHolder": reg["slidingDoor"]}}, layer=LAYER_RAY_IGNORED)
    reg.path("pressurePlate", path("Tryckplatta"))
    return plate


# ---------------------------------------------------------------- the screw plates


def screw(name, tag, pos, clip, facing):
    """A screw on a plate: the tagged body the hand's ray meets, its head the part that turns out."""
    return obj(name, pos=pos, rot=(0, facing, 0), tag=tag, comps={
        "BoxCollider": {"size": [0.08, 0.08, 0.08]},
        "Animation": {"clips": [clip], "playAutomatically": False}}, children=[
        box("Head", (0, 0, 0), (0.035, 0.035, 0.02), "screwHeadSteelMetal", (0.55, 0.55, 0.55), collider=False,
            children=[box("Slot", (0, 0, 0.55), (0.8, 0.15, 0.2), "blackIron", (0.05, 0.05, 0.05), collider=False)])])


def screw_plate(reg, name, component, pos, facing, size, screws, clip_for, behind):
    """A plate on a wall face, facing `facing` degrees about y (0: +z), held by its screws; what
    lies behind it shows once it falls."""
    x, y, z = pos
    w, h = size
    # Offsets along the wall's face and out of it, turned to the facing.
    a = math.radians(facing)
    right, out = (math.cos(a), -math.sin(a)), (math.sin(a), math.cos(a))

    def at(u, v, d):
        return (x + right[0] * u + out[0] * d, y + v, z + right[1] * u + out[1] * d)

    holders = []
    refs = {}
    for i, (u, v) in enumerate(screws, start=1):
        tag = clip_for(i)[0]
        holders.append(screw(f"Screw{i}", tag, at(u, v, 0.03), clip_for(i)[1], facing))
        refs[f"Screw{i}"] = path(name, f"Screw{i}")
    plate = obj("Plate", pos=at(0, 0, 0.012), rot=(0, facing, 0), scale=(w, h, 0.02), comps={
        "Renderer": {"mainTexture": "screwPlateSteelMetal", "color": [0.42, 0.43, 0.44]},
        "BoxCollider": {},
        "Rigidbody": {"isKinematic": True, "mass": 1.5},
        component: refs})
    hole = obj("Behind", pos=at(0, 0, 0.003), rot=(0, facing, 0), scale=(w * 0.8, h * 0.8, 0.004),
               comps={"Renderer": {"mainTexture": behind[0], "color": list(behind[1])}})
    return obj(name, children=[hole, plate, *holders])


def screw_plates(reg):
    # Indoors: a vent in the garage's east wall, above the floor, two screws on its diagonal.
    vent = screw_plate(reg, "VentPlate", "skruvplatta", (26.84, GROUND + 1.2, 2.6), -90, (0.5, 0.4),
                       [(-0.19, 0.14), (0.19, -0.14)], lambda i: (f"screw{i}", f"Screw{i}Open"),
                       ("ventGrilleDark", (0.05, 0.05, 0.05)))
    # Outdoors: the fuse box on the garage's east face, four screws in its corners.
    fuse = screw_plate(reg, "FuseBoxPlate", "skruvplattaOutside", (27.16, GROUND + 1.4, 6.8), 90, (0.5, 0.6),
                       [(-0.2, 0.25), (0.2, 0.25), (-0.2, -0.25), (0.2, -0.25)], lambda i: (f"screwout{i}", "ELscrew"),
                       ("fuseBoxInsideDark", (0.08, 0.07, 0.06)))
    reg.path("skruvPlatta", path("VentPlate", "Plate"))
    reg.path("skruvPlattaOutside", path("FuseBoxPlate", "Plate"))
    return [vent, fuse]


# ---------------------------------------------------------------- one-shot


def loose_painting(reg):
    """A painting in the garage hung on one nail: brushing past it, or a dart, brings it down."""
    return obj("LoosePainting", pos=(21.9, GROUND + 1.9, 8.82), rot=(0, 180, 0), comps={
        "Renderer": {"mainTexture": "oldPaintingCanvas", "color": [0.3, 0.24, 0.18]},
        "BoxCollider": [{"size": [1, 1, 1]}, {"isTrigger": True, "size": [1.6, 3.0, 60], "center": [0, -0.6, 0]}],
        "Rigidbody": {"isKinematic": True, "mass": 2},
        "rivNerTavla": {}}, scale=(0.7, 0.5, 0.03))


def frame_face(reg):
    """The picture frame's face, which the hand's ray meets: looked at before every piece is in,
    a tap says pieces are missing. Laid over the frame's backing, inside its gilt edge."""
    return box("FrameFace", (0, 0, 0.02), (0.84, 0.64, 0.02), tag="tavelbitar", layer=None)


def build(reg):
    return obj(ROOT, children=[well(reg), tile_box(reg), gun_table(reg), pressure_plate(reg), *screw_plates(reg),
                               loose_painting(reg)])


def pick_up_wiring(reg):
    """What the hand's ray names of the puzzles it works."""
    return {"skruvPlatta": reg["skruvPlatta"], "skruvPlattaOutside": reg["skruvPlattaOutside"],
            "brunnsvevInPlace": reg["well.vev"], "brunnsvevsHolder": reg["well.holder"],
            "placebrunnsvev": "handle-fit-clank"}


def catalogue():
    return {name: {"length": length, "kind": kind} for name, (length, kind) in CLIPS.items()}


def clips():
    """The screws turning out of their plates: a few turns backing the head out of the hole."""
    from clips import clip, curve
    turn = [curve("Head", "localPosition", [(0.0, (0, 0, 0)), (0.6, (0, 0, 0.05))]),
            curve("Head", "localEulerAngles", [(0.0, (0, 0, 0)), (0.3, (0, 0, 360)), (0.6, (0, 0, 720))])]
    return {"Screw1Open": clip(0.6, turn), "Screw2Open": clip(0.6, turn), "ELscrew": clip(0.6, turn)}
