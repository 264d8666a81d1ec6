#!/usr/bin/env python3
"""Writes scenes/House.json: a greybox house of the size the game's is (three storeys of rooms
joined by doorways and stairs, furnished, lit room by room, a garden around it), for the desktop
benchmark and for looking at. Run it again after changing it; the output is committed."""
import json
import os

objects = []
count = {"renderers": 0, "lights": 0}


def box(name, centre, size, texture="", color=None, collider=True, tag=None, mesh="cube", shader=None):
    o = {"name": name, "position": [round(v, 3) for v in centre], "scale": [round(v, 3) for v in size]}
    r = {"mesh": mesh}
    if texture:
        r["mainTexture"] = texture
    if color:
        r["color"] = color
    if shader:
        r["shader"] = shader
    o["components"] = {"Renderer": r}
    if collider:
        o["components"]["BoxCollider"] = {"size": [1, 1, 1]}
    if tag:
        o["tag"] = tag
    count["renderers"] += 1
    return o


def lamp(name, pos, color, rng=7, intensity=1.1):
    count["lights"] += 1
    count["renderers"] += 1
    return {"name": name, "position": pos, "scale": [0.22, 0.22, 0.22], "components": {
        "Renderer": {"mesh": "sphere", "shader": "Unlit/Color", "color": [1, 0.86, 0.62, 1]},
        "Light": {"kind": "point", "range": rng, "intensity": intensity, "color": color}}}


W, D, H = 24.0, 18.0, 3.0        # footprint and storey height
COLS, ROWS = 4, 3                # rooms per storey
RW, RD = W / COLS, D / ROWS
T = 0.15                          # wall thickness
DOOR = 1.2                        # doorway width
STOREYS = 3
rooms = ["hall", "kitchen", "living", "bedroom", "bath", "study", "nursery", "storage", "dining", "library", "attic", "sauna"]
floors = {"hall": "oakFloor", "kitchen": "kitchenTiles", "living": "oakParkett", "bedroom": "carpetBedroom",
          "bath": "bathTiles", "study": "pineFloor", "nursery": "carpetNursery", "storage": "concreteFloor",
          "dining": "oakFloorDining", "library": "carpetLibrary", "attic": "pineBoards", "sauna": "pineSauna"}
papers = ["wallpaperHall", "wallpaperKitchen", "wallpaperRose", "wallpaperGreen", "plasterWall", "wallpaperStudy"]
lampColors = [[1, 0.72, 0.42, 1], [1, 0.8, 0.55, 1], [0.9, 0.75, 0.6, 1], [1, 0.65, 0.35, 1]]


def wall_with_door(prefix, a, b, fixed, along_x, y0, paper, door=True):
    """A wall from a to b along x (or z) at `fixed`, with a doorway in the middle."""
    parts = []
    mid = (a + b) / 2
    spans = [(a, mid - DOOR / 2), (mid + DOOR / 2, b)] if door else [(a, b)]
    for i, (s, e) in enumerate(spans):
        c = (s + e) / 2
        length = e - s
        centre = [c, y0 + H / 2, fixed] if along_x else [fixed, y0 + H / 2, c]
        size = [length, H, T] if along_x else [T, H, length]
        parts.append(box(f"{prefix}{i}", centre, size, paper))
    if door:
        centre = [mid, y0 + H - 0.4, fixed] if along_x else [fixed, y0 + H - 0.4, mid]
        size = [DOOR, 0.8, T] if along_x else [T, 0.8, DOOR]
        parts.append(box(f"{prefix}Lintel", centre, size, paper))
    return parts


def furnish(prefix, x0, z0, y0, kind, k):
    items = []
    cx, cz = x0 + RW / 2, z0 + RD / 2
    items.append(box(f"{prefix}Table", [cx + 0.8, y0 + 0.4, cz + 0.6], [1.4, 0.8, 0.8], "pineTable", [0.85, 0.75, 0.62, 1]))
    items.append(box(f"{prefix}ChairSeat", [cx + 0.8, y0 + 0.45, cz - 0.2], [0.45, 0.08, 0.45], "oakChair"))
    items.append(box(f"{prefix}ChairBack", [cx + 0.8, y0 + 0.8, cz - 0.42], [0.45, 0.7, 0.06], "oakChair"))
    if kind in ("bedroom", "nursery", "attic"):
        items.append(box(f"{prefix}Bed", [x0 + 1.2, y0 + 0.3, z0 + RD - 1.3], [1.6, 0.6, 2.2], "bedSheet", [0.7, 0.68, 0.62, 1]))
    else:
        items.append(box(f"{prefix}Cupboard", [x0 + 0.5, y0 + 1.0, z0 + RD - 1.2], [0.8, 2.0, 1.4], "oakCupboard"))
    items.append(box(f"{prefix}Vase", [cx + 0.5, y0 + 0.95, cz + 0.6], [0.22, 0.15, 0.22], "", [0.5, 0.15 + 0.05 * (k % 3), 0.1, 1],
                     collider=False, mesh="cylinder"))
    # Clear of the room floor, whose top is 1 cm up: level with it the two would flicker.
    items.append(box(f"{prefix}Rug", [cx - 0.8, y0 + 0.02, cz], [0.25, 1, 0.18], "carpetRug", [0.6, 0.28, 0.22, 1],
                     collider=False, mesh="plane"))
    items.append(lamp(f"{prefix}Lamp", [cx, y0 + H - 0.35, cz], lampColors[k % len(lampColors)]))
    return items


house = []
for s in range(STOREYS):
    y0 = s * H
    storey = []
    # The floor of this storey is the ceiling of the one below.
    storey.append(box(f"Floor{s}", [W / 2, y0 - 0.1, D / 2], [W, 0.2, D], "oakFloor" if s == 0 else "pineBoards", tag="golv"))
    for r in range(ROWS):
        for c in range(COLS):
            k = s * COLS * ROWS + r * COLS + c
            kind = rooms[(k + s) % len(rooms)]
            x0, z0 = c * RW, r * RD
            prefix = f"S{s}R{r}C{c}"
            storey.append(box(f"{prefix}Floor", [x0 + RW / 2, y0 + 0.005, z0 + RD / 2], [RW - T, 0.01, RD - T],
                              floors[kind], collider=False))
            storey += furnish(prefix, x0, z0, y0, kind, k)
            paper = papers[k % len(papers)]
            if c > 0:
                storey += wall_with_door(f"{prefix}WallW", z0, z0 + RD, x0, False, y0, paper)
            if r > 0:
                storey += wall_with_door(f"{prefix}WallS", x0, x0 + RW, z0, True, y0, paper)
    # Outer walls with windows: a pane between wall pieces on every room's outside.
    for side, (along_x, fixed, n, step) in enumerate([(True, 0, COLS, RW), (True, D, COLS, RW),
                                                      (False, 0, ROWS, RD), (False, W, ROWS, RD)]):
        for i in range(n):
            a, b = i * step, (i + 1) * step
            prefix = f"S{s}Out{side}_{i}"
            storey += wall_with_door(prefix, a, b, fixed, along_x, y0, "plasterOuter")
            mid = (a + b) / 2
            centre = [mid, y0 + 1.6, fixed] if along_x else [fixed, y0 + 1.6, mid]
            pane = box(f"{prefix}Pane", centre, [DOOR, 1.2, 1] if along_x else [1, 1.2, DOOR], "", [0.3, 0.4, 0.5, 0.35],
                       collider=False, mesh="quad", shader="Legacy Shaders/Transparent/Diffuse")
            if not along_x:
                pane["rotation"] = [0, 90, 0]
                pane["scale"] = [DOOR, 1.2, 1]
            storey.append(pane)
    # Stairs up from this storey in the hall corner.
    if s + 1 < STOREYS:
        for i in range(10):
            storey.append(box(f"S{s}Step{i}", [0.8, y0 + (i + 1) * 0.15, 2 + i * 0.3], [1.2, (i + 1) * 0.3, 0.3],
                              "oakStairs"))
    house.append({"name": f"Storey{s}", "children": storey})
house.append(box("Roof", [W / 2, STOREYS * H + 0.1, D / 2], [W + 0.6, 0.2, D + 0.6], "roofShingles"))

garden = [
    box("Lawn", [W / 2, -0.25, D / 2], [6, 1, 5], "grassLawn", collider=False, mesh="plane"),
    box("Path", [W / 2, -0.19, -6], [1.6, 0.02, 12], "gravelPath", tag="grus"),
    box("Pond", [-6, -0.18, 6], [4, 0.02, 3], "pondWater", [0.6, 0.7, 0.75, 0.8], collider=False, tag="water"),
]
for i in range(12):
    garden.append(box(f"Fence{i}", [-10 + i * 4.0, 0.5, -14], [3.8, 1.0, 0.1], "pineFence"))
for i in range(8):
    x, z = [-9, 30, -8, 31, -10, 33, 12, 6][i], [-8, -6, 24, 22, 10, 12, 28, -12][i]
    garden.append(box(f"Trunk{i}", [x, 2, z], [0.5, 2, 0.5], "barkTree", [0.4, 0.32, 0.25, 1], mesh="cylinder"))
    garden.append(box(f"Crown{i}", [x, 5, z], [3.5, 3.5, 3.5], "leavesTree", [0.2, 0.3, 0.18, 1], collider=False, mesh="sphere"))

scene = {
    "comment": "A greybox house for the desktop benchmark, written by make_house.py.",
    "world": {"fog": True, "fogEndDistance": 18},
    "objects": [
        {"name": "Player", "tag": "Player", "position": [2.6, 0.0, 0.9], "rotation": [0, 58, 0], "children": [
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.6, 0], "rotation": [6, 0, 0],
             "components": {"Camera": {"fieldOfView": 60, "farClipPlane": 18}},
             "children": [{"name": "Torch", "position": [0.25, -0.2, 0], "components": {
                 "Light": {"kind": "spot", "spotAngle": 46, "range": 14, "intensity": 1.4, "color": [1, 0.92, 0.78, 1]}}}]}]},
        {"name": "House", "children": house},
        {"name": "Garden", "position": [0, 0, 0], "children": garden},
        {"name": "Steam", "position": [9, 0.1, 7], "rotation": [-90, 0, 0], "components": {
            "Particles": {"rate": 30, "lifetime": 2, "startSize": 0.35, "startSpeed": 0.6, "color": [0.85, 0.85, 0.9, 0.3]}}},
    ],
}
count["lights"] += 1
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "scenes", "House.json")
with open(out, "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")
print(f"{out}: {count['renderers']} renderers, {count['lights']} lights")
