"""Furniture of the greybox: each piece is a group placed at a point on a floor and turned by a
multiple of a quarter; its parts are boxes in the group's own axes (+z is the piece's front).
A piece is solid as one or two colliders rather than part by part, which keeps the physics world
and the navigation mesh simple. Pieces that items may lie on register a spot with the registry."""

import math

from kit import box, color, group, instance, obj, renderer, GLASS, UNLIT

DARK_WOOD = ("darkOakWood", (0.3, 0.21, 0.14))
MID_WOOD = ("oldPineWood", (0.45, 0.34, 0.24))
PAINTED = ("paintedBoardWood", (0.46, 0.44, 0.38))


def turn(local, yaw):
    """A point of a piece in the house's axes, for a piece turned by yaw degrees."""
    x, y, z = local
    a = math.radians(yaw)
    return (x * math.cos(a) + z * math.sin(a), y, -x * math.sin(a) + z * math.cos(a))


def world_point(pos, yaw, local):
    dx, dy, dz = turn(local, yaw)
    return (pos[0] + dx, pos[1] + dy, pos[2] + dz)


# Items are laid this far above the surface they lie on, and settle onto it.
LIFT = 0.02


def add_spot(reg, name, pos, yaw, local, room, along=(1, 0, 0)):
    """A spot on a piece: `local` is the surface's middle in the piece's axes, `room` the length
    along `along` (the piece's own axis) that can hold items."""
    x, y, z = local
    reg.spots.add(name, world_point(pos, yaw, (x, y + LIFT, z)), turn(along, yaw), room)


def piece(name, pos, yaw, parts):
    return group(name, parts, pos=pos, rot=(0, yaw, 0))


def table(reg, name, pos, yaw=0, w=1.4, d=0.8, h=0.78, wood=MID_WOOD, spot=None, cloth=None):
    tex, col = wood
    parts = [box("Top", (0, h - 0.025, 0), (w, 0.05, d), tex, col)]
    for i, (sx, sz) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1))):
        parts.append(box(f"Leg{i}", (sx * (w / 2 - 0.06), (h - 0.05) / 2, sz * (d / 2 - 0.06)),
                         (0.06, h - 0.05, 0.06), tex, col, collider=False))
    if cloth:
        parts.append(box("Cloth", (0, h + 0.003, 0), (w * 0.7, 0.006, d * 1.05), cloth[0], cloth[1], collider=False))
    if spot:
        add_spot(reg, spot, pos, yaw, (0, h, 0), w - 0.2)
    return piece(name, pos, yaw, parts)


def chair(name, pos, yaw=0, wood=DARK_WOOD, seat=None):
    tex, col = wood
    parts = [
        box("Seat", (0, 0.45, 0), (0.44, 0.05, 0.44), seat[0] if seat else tex, seat[1] if seat else col,
            collider=False),
        box("Back", (0, 0.75, -0.2), (0.44, 0.55, 0.04), tex, col, collider=False),
        obj("Solid", pos=(0, 0.5, -0.02), scale=(0.44, 1.0, 0.44), comps={"BoxCollider": {}}),
    ]
    for i, (sx, sz) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1))):
        parts.append(box(f"Leg{i}", (sx * 0.19, 0.21, sz * 0.19), (0.04, 0.42, 0.04), tex, col, collider=False))
    return piece(name, pos, yaw, parts)


def sofa(name, pos, yaw=0, w=2.0, fabric=("sofaVelvetFabric", (0.32, 0.14, 0.12)), spot=None, reg=None):
    tex, col = fabric
    parts = [
        box("Base", (0, 0.22, 0), (w, 0.44, 0.9), tex, col),
        box("Back", (0, 0.62, -0.35), (w, 0.5, 0.2), tex, col),
        box("ArmL", (-w / 2 + 0.1, 0.5, 0), (0.2, 0.3, 0.9), tex, col),
        box("ArmR", (w / 2 - 0.1, 0.5, 0), (0.2, 0.3, 0.9), tex, col),
        box("Cushion", (0, 0.47, 0.05), (w - 0.45, 0.08, 0.7), tex, (col[0] * 1.1, col[1] * 1.1, col[2] * 1.1),
            collider=False),
    ]
    if spot:
        add_spot(reg, spot, pos, yaw, (0, 0.51, 0.05), w - 0.6)
    return piece(name, pos, yaw, parts)


def armchair(name, pos, yaw=0, fabric=("armchairWornFabric", (0.28, 0.24, 0.16))):
    return sofa(name, pos, yaw, w=0.95, fabric=fabric)


def bookshelf(name, pos, yaw=0, w=1.2, d=0.35, h=2.0, wood=DARK_WOOD, shelves=4, seed=0, spot=None, reg=None):
    tex, col = wood
    parts = [
        obj("Solid", pos=(0, h / 2, 0), scale=(w, h, d), comps={"BoxCollider": {}}),
        box("Back", (0, h / 2, -d / 2 + 0.01), (w, h, 0.02), tex, col, collider=False),
        box("SideL", (-w / 2 + 0.015, h / 2, 0), (0.03, h, d), tex, col, collider=False),
        box("SideR", (w / 2 - 0.015, h / 2, 0), (0.03, h, d), tex, col, collider=False),
        box("Top", (0, h - 0.015, 0), (w, 0.03, d), tex, col, collider=False),
    ]
    book_cols = [(0.35, 0.12, 0.1), (0.15, 0.2, 0.3), (0.3, 0.28, 0.15), (0.18, 0.25, 0.15), (0.4, 0.35, 0.28)]
    for s in range(shelves):
        y = 0.05 + s * (h - 0.1) / shelves
        parts.append(box(f"Shelf{s}", (0, y, 0), (w - 0.06, 0.025, d - 0.02), tex, col, collider=False))
        # A row of books on each shelf but the lowest; the gaps vary by shelf.
        if s > 0 or shelves < 3:
            x = -w / 2 + 0.06
            k = seed + s * 3
            row = 0
            while x < w / 2 - 0.12 and row < 3:
                run = 0.18 + 0.08 * ((k + row) % 3)
                bh = 0.2 + 0.03 * ((k + row * 2) % 3)
                bc = book_cols[(k + row) % len(book_cols)]
                parts.append(box(f"Books{s}_{row}", (x + run / 2, y + 0.0125 + bh / 2, 0.02), (run, bh, d - 0.1),
                                 "bookSpinesPaper", bc, collider=False))
                x += run + 0.05 + 0.04 * ((k + row) % 2)
                row += 1
    if spot:
        add_spot(reg, spot, pos, yaw, (0, 0.05 + (h - 0.1) / shelves + 0.0125, 0.05), w - 0.2)
    return piece(name, pos, yaw, parts)


def chest(reg, name, pos, yaw, drawers, w=0.8, d=0.5, wood=DARK_WOOD, spot=None, top_items=None):
    """A chest of drawers: one solid body and a drawer instance per entry of `drawers`, the top
    one first. Each entry is (instance name, kind 1 or 2)."""
    tex, col = wood
    n = len(drawers)
    h = 0.12 + 0.25 * n
    parts = [
        box("Body", (0, h / 2, -0.03), (w, h, d - 0.06), tex, col),
        box("Top", (0, h + 0.015, 0), (w + 0.04, 0.03, d + 0.02), tex, (col[0] * 0.9, col[1] * 0.9, col[2] * 0.9)),
    ]
    for i, (dname, kind) in enumerate(drawers):
        y = h - 0.16 - 0.25 * i
        patch = None
        if kind == 2:
            patch = {"Loda": {"tag": "loda2Closed",
                              "components": {"Animation": {"clips": ["Loda2Open", "Loda2Close"]}}}}
        parts.append(instance(dname, "Drawer", (0, y, d / 2 - 0.24), patch=patch))
    if spot:
        add_spot(reg, spot, pos, yaw, (0, h + 0.03, 0), w - 0.1)
    return piece(name, pos, yaw, parts), h


def nightstand(reg, name, pos, yaw, drawer, kind, spot=None):
    return chest(reg, name, pos, yaw, [(drawer, kind)], w=0.75, d=0.5, spot=spot)


def rug(name, center, size, tex="oldRugCarpet", col=(0.35, 0.16, 0.12)):
    x, y, z = center
    return box(name, (x, y + 0.004, z), (size[0], 0.008, size[1]), tex, col, collider=False)


def painting(name, center, yaw, w=0.7, h=0.5, col=(0.25, 0.22, 0.16), frame=(0.35, 0.26, 0.12)):
    """A picture hung on a wall; center is the middle of its face, yaw turns its face toward +z."""
    return piece(name, center, yaw, [
        box("Frame", (0, 0, 0.015), (w, h, 0.03), "giltFrameWood", frame, collider=False),
        box("Canvas", (0, 0, 0.032), (w - 0.1, h - 0.1, 0.005), "oldPaintingCanvas", col, collider=False),
    ])


def mirror(name, center, yaw, w=0.5, h=0.8):
    return piece(name, center, yaw, [
        box("Frame", (0, 0, 0.015), (w, h, 0.03), "giltFrameWood", (0.4, 0.3, 0.14), collider=False),
        box("Glass", (0, 0, 0.032), (w - 0.08, h - 0.08, 0.005), "tarnishedMirrorMetal", (0.3, 0.32, 0.34),
            collider=False),
    ])


def clock(name, pos, yaw):
    return piece(name, pos, yaw, [
        box("Case", (0, 0.95, 0), (0.5, 1.9, 0.32), "clockCaseDarkWood", (0.27, 0.17, 0.1)),
        box("Face", (0, 1.55, 0.165), (0.34, 0.34, 0.01), "clockFacePaper", (0.6, 0.55, 0.42), collider=False),
        box("Pendulum", (0, 0.9, 0.165), (0.06, 0.5, 0.01), "brassMetal", (0.55, 0.45, 0.22), collider=False),
    ])


def wardrobe(name, pos, yaw):
    return instance(name, "Wardrobe", pos, (0, yaw, 0))


def bed(name, pos, yaw, children=None):
    return instance(name, "Bed", pos, (0, yaw, 0), children=children)


def glass_cabinet(reg, name, pos, yaw, doors, spot=None):
    """A display cabinet with two glass doors: doors is ((left name, patch), (right name, patch))."""
    (lname, lpatch), (rname, rpatch) = doors
    parts = [
        box("Body", (0, 1.0, -0.02), (1.0, 2.0, 0.4), "cabinetDarkWood", (0.28, 0.19, 0.12)),
        box("Base", (0, 0.15, 0.2), (1.0, 0.3, 0.04), "cabinetDarkWood", (0.25, 0.17, 0.11), collider=False),
        box("Shelf1", (0, 0.9, 0.1), (0.9, 0.02, 0.2), "cabinetDarkWood", (0.25, 0.17, 0.11), collider=False),
        box("Shelf2", (0, 1.35, 0.1), (0.9, 0.02, 0.2), "cabinetDarkWood", (0.25, 0.17, 0.11), collider=False),
        box("Plates", (0, 1.5, 0.12), (0.7, 0.25, 0.04), "porcelainPlateTile", (0.6, 0.6, 0.58), collider=False),
        box("Cups", (0, 1.0, 0.14), (0.6, 0.1, 0.1), "porcelainCupTile", (0.58, 0.56, 0.5), collider=False),
        instance(lname, "GlassDoorL", (-0.24, 0.32, 0.2), patch=lpatch),
        instance(rname, "GlassDoorR", (0.24, 0.32, 0.2), patch=rpatch),
    ]
    if spot:
        add_spot(reg, spot, pos, yaw, (0, 2.0, -0.02), 0.8)
    return piece(name, pos, yaw, parts)


def kitchen_run(reg, name, pos, yaw, doors, kinds, spot=None):
    """Base cupboards along a wall with a worktop, each cupboard two doors: doors lists the
    instance names pairwise, left door first, and kinds each door's kind (1 hinged on its left,
    2 on its right), by which the end of a day closes it."""
    n = len(doors) // 2
    w = 1.0 * n
    parts = [
        box("Cabinets", (0, 0.43, -0.05), (w, 0.86, 0.5), "paintedCupboardWood", (0.5, 0.48, 0.4)),
        box("Worktop", (0, 0.885, 0), (w + 0.04, 0.05, 0.62), "worktopOakWood", (0.4, 0.3, 0.2)),
        box("Splash", (0, 1.2, -0.29), (w, 0.6, 0.02), "kitchenWallTiles", (0.55, 0.55, 0.5), collider=False),
        box("Plinth", (0, 0.05, 0.2), (w, 0.1, 0.02), "paintedCupboardWood", (0.3, 0.28, 0.24), collider=False),
    ]
    for i in range(n):
        cx = -w / 2 + 0.5 + i
        for j, dx in ((2 * i, -0.25), (2 * i + 1, 0.25)):
            prefab = "CupboardDoorL" if kinds[j] == 1 else "CupboardDoorR"
            parts.append(instance(doors[j], prefab, (cx + dx, 0.12, 0.22)))
    if spot:
        add_spot(reg, spot, pos, yaw, (0, 0.91, 0), w - 0.2)
    return piece(name, pos, yaw, parts), w


def stove(name, pos, yaw):
    return piece(name, pos, yaw, [
        box("Body", (0, 0.45, 0), (0.7, 0.9, 0.6), "castIronStoveMetal", (0.16, 0.15, 0.14)),
        box("Plates", (0, 0.91, 0), (0.6, 0.02, 0.5), "blackIron", (0.08, 0.08, 0.08), collider=False),
        box("Pipe", (0, 1.8, -0.2), (0.14, 1.8, 0.14), "blackIron", (0.1, 0.1, 0.1), mesh="cylinder"),
        box("Door", (0, 0.4, 0.305), (0.4, 0.3, 0.01), "rustIron", (0.25, 0.16, 0.1), collider=False),
    ])


def sink(name, pos, yaw):
    return piece(name, pos, yaw, [
        box("Cabinet", (0, 0.43, 0), (0.8, 0.86, 0.55), "paintedCupboardWood", (0.48, 0.46, 0.4)),
        box("Basin", (0, 0.9, 0), (0.6, 0.08, 0.45), "enamelSinkMetal", (0.6, 0.6, 0.58), collider=False),
        box("Tap", (0, 1.05, -0.2), (0.04, 0.22, 0.04), "chromeMetal", (0.6, 0.6, 0.6), mesh="cylinder",
            collider=False),
    ])


def fireplace(name, pos, yaw):
    return piece(name, pos, yaw, [
        box("Surround", (0, 0.6, 0), (1.6, 1.2, 0.4), "fireplaceBrick", (0.36, 0.22, 0.17)),
        box("Mantel", (0, 1.23, 0.04), (1.8, 0.06, 0.5), "mantelDarkWood", (0.25, 0.17, 0.11)),
        box("Hearth", (0, 0.02, 0.35), (1.6, 0.04, 0.4), "hearthStone", (0.25, 0.24, 0.23), collider=False),
        box("Opening", (0, 0.42, 0.201), (0.8, 0.7, 0.01), "sootDark", (0.03, 0.03, 0.03), collider=False),
        box("Embers", (0, 0.12, 0.15), (0.5, 0.06, 0.2), None, (0.4, 0.12, 0.03), shader=UNLIT, collider=False),
    ])


def crate(name, pos, yaw=0, size=(0.6, 0.5, 0.6), col=(0.4, 0.32, 0.22)):
    return piece(name, pos, yaw, [box("Box", (0, size[1] / 2, 0), size, "crateRoughWood", col)])


def barrel(name, pos):
    return piece(name, pos, 0, [box("Barrel", (0, 0.45, 0), (0.6, 0.9, 0.6), "barrelOakWood", (0.32, 0.22, 0.14),
                                    mesh="cylinder")])


def shelf_unit(reg, name, pos, yaw, w=1.5, d=0.45, h=1.9, spot=None, jars=True):
    """Open shelves of rough boards, with jars and tins."""
    parts = [obj("Solid", pos=(0, h / 2, 0), scale=(w, h, d), comps={"BoxCollider": {}})]
    for i, x in enumerate((-w / 2 + 0.03, w / 2 - 0.03)):
        parts.append(box(f"Post{i}", (x, h / 2, 0), (0.05, h, d), "roughShelfWood", (0.36, 0.3, 0.22),
                         collider=False))
    for s in range(4):
        y = 0.1 + s * (h - 0.15) / 3
        parts.append(box(f"Board{s}", (0, y, 0), (w, 0.03, d), "roughShelfWood", (0.38, 0.31, 0.22), collider=False))
        if jars and s > 0:
            for j in range(3):
                jc = [(0.35, 0.3, 0.12), (0.22, 0.26, 0.18), (0.4, 0.2, 0.15)][(j + s) % 3]
                parts.append(box(f"Jar{s}_{j}", (-w / 3 + j * w / 3, y + 0.12, 0.02), (0.14, 0.2, 0.14),
                                 "dustyGlassJar", jc, mesh="cylinder", collider=False))
    if spot:
        add_spot(reg, spot, pos, yaw, (0, 0.1 + (h - 0.15) / 3 + 0.015, 0.05), w - 0.2)
    return piece(name, pos, yaw, parts)


def bathtub(name, pos, yaw):
    return piece(name, pos, yaw, [
        box("Tub", (0, 0.3, 0), (0.75, 0.6, 1.7), "enamelTubMetal", (0.58, 0.58, 0.55)),
        box("Water", (0, 0.52, 0), (0.62, 0.02, 1.55), None, (0.12, 0.14, 0.12), collider=False),
        box("Tap", (0, 0.75, -0.8), (0.05, 0.3, 0.05), "brassMetal", (0.5, 0.4, 0.2), mesh="cylinder",
            collider=False),
    ])


def toilet(name, pos, yaw):
    return piece(name, pos, yaw, [
        box("Bowl", (0, 0.22, 0.05), (0.4, 0.44, 0.55), "porcelainToiletTile", (0.62, 0.62, 0.6), mesh="cylinder"),
        box("Cistern", (0, 0.7, -0.22), (0.42, 0.5, 0.18), "porcelainToiletTile", (0.6, 0.6, 0.58)),
    ])


def basin(name, pos, yaw):
    return piece(name, pos, yaw, [
        box("Pedestal", (0, 0.4, 0), (0.18, 0.8, 0.18), "porcelainBasinTile", (0.62, 0.62, 0.6), mesh="cylinder"),
        box("Bowl", (0, 0.85, 0.05), (0.55, 0.14, 0.42), "porcelainBasinTile", (0.62, 0.62, 0.6)),
    ])


def workbench(reg, name, pos, yaw, spot=None, w=2.0):
    parts = [
        box("Top", (0, 0.88, 0), (w, 0.08, 0.7), "workbenchOakWood", (0.38, 0.3, 0.2)),
        box("Shelf", (0, 0.25, 0), (w - 0.1, 0.04, 0.6), "workbenchOakWood", (0.32, 0.25, 0.17), collider=False),
        box("Vice", (w / 2 - 0.2, 0.98, 0.3), (0.2, 0.12, 0.15), "blackIron", (0.15, 0.15, 0.15), collider=False),
        box("Board", (0, 1.6, -0.33), (w, 1.0, 0.03), "pegBoardWood", (0.4, 0.34, 0.24), collider=False),
        box("Saw", (-0.4, 1.6, -0.3), (0.6, 0.15, 0.01), "rustySawMetal", (0.4, 0.35, 0.3), collider=False),
        box("Pliers", (0.3, 1.7, -0.3), (0.05, 0.2, 0.02), "blackIron", (0.2, 0.2, 0.2), collider=False),
    ]
    for i, sx in enumerate((-1, 1)):
        for j, sz in enumerate((-1, 1)):
            parts.append(box(f"Leg{i}{j}", (sx * (w / 2 - 0.06), 0.42, sz * 0.29), (0.08, 0.84, 0.08),
                             "workbenchOakWood", (0.3, 0.24, 0.16), collider=False))
    if spot:
        add_spot(reg, spot, pos, yaw, (0, 0.92, 0.05), w - 0.5)
    return piece(name, pos, yaw, parts)


def tree(name, pos, height=6.0, crown=3.2, dead=False):
    x, y, z = pos
    parts = [box("Trunk", (0, height * 0.35, 0), (0.45, height * 0.7, 0.45), "oakBarkWood", (0.2, 0.16, 0.12),
                 mesh="cylinder")]
    if dead:
        for i, (yaw, tilt) in enumerate(((30, 40), (150, 35), (260, 45))):
            parts.append(obj(f"Branch{i}", pos=(0, height * 0.6, 0), rot=(tilt, yaw, 0), children=[
                box("Limb", (0, height * 0.15, 0), (0.15, height * 0.3, 0.15), "oakBarkWood", (0.18, 0.15, 0.12),
                    mesh="cylinder", collider=False)]))
    else:
        parts.append(box("Crown", (0, height * 0.75, 0), (crown, crown * 0.85, crown), "leavesHedge",
                         (0.07, 0.1, 0.07), mesh="sphere", collider=False))
        parts.append(box("CrownTop", (0.3, height * 0.95, -0.2), (crown * 0.7, crown * 0.6, crown * 0.7),
                         "leavesHedge", (0.06, 0.09, 0.06), mesh="sphere", collider=False))
    return group(name, parts, pos=pos)
