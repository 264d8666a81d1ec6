#!/usr/bin/env python3
"""Writes scenes/Rooms.json: one storey of a house as the game shows it, for the desktop benchmark.
Six lit rooms joined by doorways, furnished down to the books on the shelves (over 300 boxes), a
night garden behind the windows, steam, the torch on the camera, and the interface the game scene
puts over it: the pause button, the stick, the crouch and difficulty buttons, the bed and car
controls (hidden), and the full-screen black image the game fades in, here at alpha 0. Run it
again after changing it; the output is committed."""
import json
import os

count = {"renderers": 0, "lights": 0}


def box(name, centre, size, texture="", color=None, mesh="cube", shader=None, rotation=None):
    r = {"mesh": mesh}
    if texture:
        r["mainTexture"] = texture
    if color:
        r["color"] = color
    if shader:
        r["shader"] = shader
    o = {"name": name, "position": [round(v, 3) for v in centre], "scale": [round(v, 3) for v in size],
         "components": {"Renderer": r}}
    if rotation:
        o["rotation"] = rotation
    count["renderers"] += 1
    return o


def lamp(name, pos, color):
    count["lights"] += 1
    count["renderers"] += 1
    return {"name": name, "position": pos, "scale": [0.22, 0.22, 0.22], "components": {
        "Renderer": {"mesh": "sphere", "shader": "Unlit/Color", "color": [1, 0.86, 0.62, 1]},
        "Light": {"kind": "point", "range": 6.5, "intensity": 1.1, "color": color}}}


COLS, ROWS = 3, 2
RW, RD, H, T, DOOR = 6.0, 6.0, 3.0, 0.15, 1.2
W, D = COLS * RW, ROWS * RD
floors = ["oakFloor", "kitchenTiles", "oakParkett", "carpetBedroom", "pineFloor", "carpetLibrary"]
papers = ["wallpaperHall", "wallpaperKitchen", "wallpaperRose", "wallpaperGreen", "plasterWall", "wallpaperStudy"]
lampColors = [[1, 0.72, 0.42, 1], [1, 0.8, 0.55, 1], [0.9, 0.75, 0.6, 1], [1, 0.65, 0.35, 1]]


def wall(prefix, a, b, fixed, along_x, paper, door=True, window=False):
    parts = []
    mid = (a + b) / 2
    gap = DOOR / 2 if door or window else 0
    for i, (s, e) in enumerate([(a, mid - gap), (mid + gap, b)] if gap else [(a, b)]):
        c, length = (s + e) / 2, e - s
        parts.append(box(f"{prefix}{i}", [c, H / 2, fixed] if along_x else [fixed, H / 2, c],
                         [length, H, T] if along_x else [T, H, length], paper))
    if door:
        parts.append(box(f"{prefix}Lintel", [mid, H - 0.4, fixed] if along_x else [fixed, H - 0.4, mid],
                         [DOOR, 0.8, T] if along_x else [T, 0.8, DOOR], paper))
    if window:
        for part, y, h in (("Sill", 0.5, 1.0), ("Head", H - 0.4, 0.8)):
            parts.append(box(f"{prefix}{part}", [mid, y, fixed] if along_x else [fixed, y, mid],
                             [DOOR, h, T] if along_x else [T, h, DOOR], paper))
        pane = box(f"{prefix}Pane", [mid, 1.6, fixed] if along_x else [fixed, 1.6, mid], [DOOR, 1.2, 1], "",
                   [0.3, 0.4, 0.5, 0.35], mesh="quad", shader="Legacy Shaders/Transparent/Diffuse",
                   rotation=None if along_x else [0, 90, 0])
        parts.append(pane)
    return parts


def furnish(prefix, x0, z0, k):
    cx, cz = x0 + RW / 2, z0 + RD / 2
    items = [
        box(f"{prefix}Table", [cx + 0.8, 0.4, cz + 0.6], [1.4, 0.8, 0.8], "pineTable", [0.85, 0.75, 0.62, 1]),
        box(f"{prefix}Vase", [cx + 0.5, 0.95, cz + 0.6], [0.22, 0.15, 0.22], "", [0.5, 0.15, 0.1, 1], mesh="cylinder"),
        box(f"{prefix}Rug", [cx - 0.8, 0.02, cz], [0.25, 1, 0.18], "carpetRug", [0.6, 0.28, 0.22, 1], mesh="plane"),
        lamp(f"{prefix}Lamp", [cx, H - 0.35, cz], lampColors[k % len(lampColors)]),
    ]
    for i in range(2):
        items.append(box(f"{prefix}ChairSeat{i}", [cx + 0.4 + 0.8 * i, 0.45, cz - 0.1], [0.45, 0.08, 0.45], "oakChair"))
        items.append(box(f"{prefix}ChairBack{i}", [cx + 0.4 + 0.8 * i, 0.8, cz - 0.32], [0.45, 0.7, 0.06], "oakChair"))
    # A bookcase against the back wall: its boards and the books on them.
    bx, bz = x0 + 0.9, z0 + RD - 0.35
    items.append(box(f"{prefix}CaseBack", [bx, 1.0, bz + 0.12], [1.4, 2.0, 0.04], "oakCupboard"))
    for shelf in range(4):
        y = 0.1 + shelf * 0.5
        items.append(box(f"{prefix}Shelf{shelf}", [bx, y, bz], [1.4, 0.04, 0.28], "oakCupboard"))
        for b in range(9):
            h = 0.26 + 0.05 * ((b * 7 + shelf * 3 + k) % 4)
            items.append(box(f"{prefix}Book{shelf}_{b}", [bx - 0.62 + b * 0.15, y + 0.02 + h / 2, bz], [0.11, h, 0.22], "",
                             [0.35 + 0.1 * (b % 3), 0.18 + 0.06 * (shelf % 2), 0.12 + 0.05 * (b % 2), 1]))
    return items


house = [box("Floor", [W / 2, -0.1, D / 2], [W, 0.2, D], "oakFloor"),
         box("Ceiling", [W / 2, H + 0.1, D / 2], [W, 0.2, D], "plasterCeiling", [0.6, 0.58, 0.55, 1])]
for r in range(ROWS):
    for c in range(COLS):
        k = r * COLS + c
        x0, z0 = c * RW, r * RD
        prefix = f"R{r}C{c}"
        house.append(box(f"{prefix}Floor", [x0 + RW / 2, 0.005, z0 + RD / 2], [RW - T, 0.01, RD - T], floors[k]))
        house += furnish(prefix, x0, z0, k)
        if c > 0:
            house += wall(f"{prefix}WallW", z0, z0 + RD, x0, False, papers[k])
        if r > 0:
            house += wall(f"{prefix}WallS", x0, x0 + RW, z0, True, papers[k])
for i in range(COLS):
    house += wall(f"OutS{i}", i * RW, (i + 1) * RW, 0, True, "plasterOuter", door=False, window=True)
    house += wall(f"OutN{i}", i * RW, (i + 1) * RW, D, True, "plasterOuter", door=False, window=True)
for i in range(ROWS):
    house += wall(f"OutW{i}", i * RD, (i + 1) * RD, 0, False, "plasterOuter", door=False, window=True)
    house += wall(f"OutE{i}", i * RD, (i + 1) * RD, W, False, "plasterOuter", door=False, window=True)

garden = [box("Lawn", [W / 2, -0.25, D / 2], [8, 1, 6], "grassLawn", mesh="plane")]
for i in range(10):
    garden.append(box(f"Fence{i}", [-6 + i * 3.8, 0.5, -8], [3.6, 1.0, 0.1], "pineFence"))
for i, (x, z) in enumerate([(-5, -4), (22, -5), (-6, 16), (24, 17), (9, -6), (9, 19)]):
    garden.append(box(f"Trunk{i}", [x, 2, z], [0.5, 2, 0.5], "barkTree", [0.4, 0.32, 0.25, 1], mesh="cylinder"))
    garden.append(box(f"Crown{i}", [x, 5, z], [3.5, 3.5, 3.5], "leavesTree", [0.2, 0.3, 0.18, 1], mesh="sphere"))


def ui(name, anchor, size, sprite, active=True, extra=None, color=None):
    image = {"sprite": sprite}
    if color:
        image["color"] = color
    o = {"name": name, "components": {
        "RectTransform": {"anchorMin": anchor, "anchorMax": anchor, "sizeDelta": size}, "Image": image}}
    if not active:
        o["active"] = False
    if extra:
        o["components"].update(extra)
    return o


canvas = {"name": "Canvas", "children": [
    ui("OptionButton", [0.95, 0.92], [72, 72], "icon-pause-cog", extra={"Button": {}}),
    ui("Joystick", [0.12, 0.2], [220, 220], "stick-ring", color=[1, 1, 1, 0.6]),
    ui("JoystickKnob", [0.12, 0.2], [90, 90], "stick-knob", color=[1, 1, 1, 0.7]),
    ui("CrouchButton", [0.9, 0.2], [110, 110], "icon-crouch", extra={"Button": {}}),
    ui("BedButtons", [0.5, 0.15], [300, 100], "icon-leave-bed", active=False),
    ui("CarControls", [0.5, 0.15], [600, 120], "car-pedals", active=False),
    ui("DiffButtons", [0.9, 0.45], [110, 220], "icon-column"),
    {"name": "DayText", "components": {
        "RectTransform": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -20],
                          "sizeDelta": [600, 40]},
        "Text": {"text": "Day 1", "fontSize": 30, "alignment": "middleCenter", "color": [0.9, 0.85, 0.75, 1]}}},
    {"name": "BlackScreen", "components": {
        "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "Image": {"sprite": "", "color": [0, 0, 0, 0]}}},
]}

scene = {
    "comment": "One storey of the house as the game shows it, with the game's interface over it, for the desktop benchmark; written by make_rooms.py.",
    "world": {"fog": True, "fogEndDistance": 16, "fogColor": [0.02, 0.025, 0.035]},
    "objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [2.2, 1.6, 0.8], "rotation": [6, 28, 0],
         "components": {"Camera": {"fieldOfView": 60, "farClipPlane": 18}},
         "children": [{"name": "Torch", "position": [0.25, -0.2, 0], "components": {
             "Light": {"kind": "spot", "spotAngle": 46, "range": 14, "intensity": 1.4, "color": [1, 0.92, 0.78, 1]}}}]},
        {"name": "House", "children": house},
        {"name": "Garden", "children": garden},
        {"name": "Steam", "position": [9, 0.1, 3.5], "rotation": [-90, 0, 0], "components": {
            "Particles": {"rate": 30, "lifetime": 2, "startSize": 0.35, "startSpeed": 0.6, "color": [0.85, 0.85, 0.9, 0.3]}}},
        canvas,
    ],
}
count["lights"] += 1
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "scenes", "Rooms.json")
with open(out, "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")
print(f"{out}: {count['renderers']} renderers, {count['lights']} lights")
