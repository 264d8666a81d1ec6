"""Every door, drawer and cupboard of the house gets the member of the door family that watches
its clips, with its sounds, after the areas have built them: the prefabs carry the leaves, their
tags and clips, and this pass patches the family's component onto each leaf, by the prefab and
the tag the leaf ends up with.

It also holds what the end of a day closes each thing with (resetDay's table): a drawer or a
cupboard whose clips are of the other kind would stay open, so the pass refuses a house where
they differ."""

# Which part of a prefab moves, and the family member for each of the tags it may carry.
LEAVES = {
    "house/InnerDoor": ("Leaf", {None: "OpenCloseDoors"}),
    "house/SmallDoor": ("Leaf", {None: "OpenCloseSmallDoors"}),
    "house/BackDoor": ("Leaf", {None: "OpenCloseBackdoor"}),
    "house/Wardrobe": ("Garde1", {None: "OpenCloseGarde1"}),
    "house/Drawer": ("Loda", {"loda1Closed": "OpenCloseLoda1", "loda2Closed": "OpenCloseLoda2"}),
    "house/Fridge": ("KylDoor", {None: "OpenCloseKyl"}),
    "house/CupboardDoorL": ("Leaf", {None: "OpenCloseKitchenDoor1"}),
    "house/CupboardDoorR": ("Leaf", {None: "OpenCloseKitchenDoor2"}),
    "house/GlassDoorL": ("Leaf", {"vitrindoorLclosed": "openCloseVitrindoorL",
                                  "vitrindoorVRLclosed": "openCloseVitrindoorVRL"}),
    "house/GlassDoorR": ("Leaf", {"vitrindoorRclosed": "openCloseVitrindoorR",
                                  "vitrindoorVRRclosed": "openCloseVitrindoorVRR"}),
}

# Doors that are not plain inner doors though they look it, by instance name.
SELF_CLOSING = {"AtticDoor": "OpenCloseDoorVind"}

SOUNDS = {
    "OpenCloseDoors": {"doorOpen": "door-open-creak", "doorClose": "door-close-thud",
                       "doorLockedLjud": "door-locked-rattle", "doorUnLockedLjud": "door-key-turn-open"},
    "OpenCloseDoorVind": {"doorOpen": "door-open-creak", "doorClose": "door-close-thud",
                          "doorLockedLjud": "door-locked-rattle", "doorUnLockedLjud": "door-key-turn-open"},
    "OpenCloseBackdoor": {"doorOpen": "door-open-creak", "doorClose": "door-close-thud",
                          "doorLockedLjud": "backdoor-bolt-rattle", "doorUnLockedLjud": "door-key-turn-open"},
    "OpenCloseSmallDoors": {"doorOpen": "smalldoor-open-creak", "doorClose": "smalldoor-close",
                            "doorLockedLjud": "door-locked-rattle", "doorUnLockedLjud": "door-key-turn-open"},
    "OpenCloseGarde1": {"doorLjud": "wardrobe-door-creak", "doorLjud2": "wardrobe-door-shut"},
    "OpenCloseLoda1": {"LodaUt": "drawer-slide-out", "LodaIn": "drawer-slide-in"},
    "OpenCloseLoda2": {"LodaUt": "drawer-slide-out", "LodaIn": "drawer-slide-in"},
    "OpenCloseKyl": {"doorLjud": "fridge-door-suck"},
    "OpenCloseKitchenDoor1": {"doorLjud": "cupboard-door-creak"},
    "OpenCloseKitchenDoor2": {"doorLjud": "cupboard-door-creak"},
    "openCloseVitrindoorL": {"doorLjud": "glass-cabinet-door"},
    "openCloseVitrindoorR": {"doorLjud": "glass-cabinet-door"},
    "openCloseVitrindoorVRL": {"doorLjud": "glass-cabinet-door"},
    "openCloseVitrindoorVRR": {"doorLjud": "glass-cabinet-door"},
}

# Doors with the part of Wendra's mesh their open leaf takes beside them.
CARVING = {"house/InnerDoor", "house/SmallDoor", "house/BackDoor"}

# Doors whose open leaf cuts nothing: bedroom 1's stands by the stairwell from the hall, where the
# flights and landings stack more layers of the mesh than one cut may rebuild.
NO_CARVE = {"door3"}

# The clip each member closes with, as the end of a day plays it.
CLOSES_WITH = {
    "OpenCloseDoors": "InnerdoorClose", "OpenCloseDoorVind": "InnerdoorClose", "OpenCloseBackdoor": "InnerdoorClose",
    "OpenCloseSmallDoors": "SmallDoorClose", "OpenCloseGarde1": "Garde1Close", "OpenCloseLoda1": "Loda1Close",
    "OpenCloseLoda2": "Loda2Close", "OpenCloseKyl": "KylClose", "OpenCloseKitchenDoor1": "KitchenDoor1Close",
    "OpenCloseKitchenDoor2": "KitchenDoor2Close", "openCloseVitrindoorL": "VitrindoorHallLClose",
    "openCloseVitrindoorR": "VitrindoorHallClose", "openCloseVitrindoorVRL": "VitrindoorVRLClose",
    "openCloseVitrindoorVRR": "VitrindoorVRRClose",
}

# resetDay's table: what it plays on each of its fields.
RESET_CLOSES = {
    **{f"door{i}": "InnerdoorClose" for i in (1, 2, 3, 4)},
    **{f"door{i}": "SmallDoorClose" for i in (5, 6, 10)},
    **{f"door{i}": "Garde1Close" for i in (7, 8, 9)},
    **{f"loda{i}": ("Loda1Close" if i in (1, 2, 11, 12) else "Loda2Close") for i in range(1, 13)},
    "kylDoor": "KylClose",
    **{f"kitchenDoor{i}": ("KitchenDoor1Close" if i <= 4 else "KitchenDoor2Close") for i in range(1, 7)},
    "vitrinDoor1": "VitrindoorVRLClose", "vitrinDoor2": "VitrindoorVRRClose",
    "vitrinDoor3": "VitrindoorHallLClose", "vitrinDoor4": "VitrindoorHallClose",
}


class DoorError(Exception):
    pass


def _part_tag(prefab_children, prefab, part, patch):
    tag = patch.get(part, {}).get("tag")
    if tag:
        return tag
    for c in prefab_children(prefab):
        if c.get("name") == part:
            return c.get("tag")
    raise DoorError(f"{prefab} has no part {part}")


def fit(objects, reg, walk, prefab_children):
    """Patches the family onto every leaf; returns each leaf's path and its member's name."""
    members = {}
    for path, o in walk(objects):
        prefab = o.get("prefab")
        if prefab not in LEAVES:
            continue
        part, by_tag = LEAVES[prefab]
        patch = o.setdefault("patch", {})
        tag = _part_tag(prefab_children, prefab, part, patch)
        member = SELF_CLOSING.get(o["name"]) or by_tag.get(tag) or by_tag.get(None)
        if member is None:
            raise DoorError(f"{path}: no member of the door family for a {prefab} tagged {tag}")
        fields = dict(SOUNDS[member])
        if prefab in CARVING and o["name"] not in NO_CARVE:
            fields["Innerdoor"] = f"{path}/OpenSpace"
        patch.setdefault(part, {}).setdefault("components", {})[member] = fields
        members[f"{path}/{part}"] = member
    faults = []
    for key, clip in sorted(RESET_CLOSES.items()):
        leaf = reg[key]
        member = members.get(leaf)
        if member is None:
            faults.append(f"resetDay.{key}: {leaf} is no door of the family")
        elif CLOSES_WITH[member] != clip:
            faults.append(f"resetDay.{key} closes with {clip}, but {leaf} is a {member}, which closes with "
                          f"{CLOSES_WITH[member]}")
    if faults:
        raise DoorError("\n".join(faults))
    return members


# ---------------------------------------------------------------- pieces of their own

# The walk-in wardrobe with two wings in bedroom 3, against the south wall, its front toward +z:
# wide and tall enough for the standing player, who steps in between the open wings.
WARDROBE_AT = (18.8, 0.0, 0.15)  # x and z of the middle of its back; y is the floor, added below
WARDROBE_W, WARDROBE_D, WARDROBE_H = 1.6, 1.2, 3.1
WING_OPEN = 100  # degrees each wing stands open, outward


def wardrobe_clips():
    from clips import clip, swing
    out = {}
    for wing, angle in (("V", -WING_OPEN), ("H", WING_OPEN)):
        out[f"{wing}garderobDoorOpen"] = clip(0.6, [swing(0.6, angle)])
        # Pulled shut from inside, faster than it opens.
        out[f"{wing}garderobDoorClose"] = clip(0.45, [swing(0.45, angle, False)])
    return out


def two_wing_wardrobe(reg, level, base):
    from kit import box, group, obj, trigger
    x, _, z = WARDROBE_AT
    w, d, h = WARDROBE_W, WARDROBE_D, WARDROBE_H
    wood, col = "darkOakWood", (0.27, 0.18, 0.12)
    p = f"{base}/Garderob"
    wings = []
    for name, hinge, sign, angle in (("DoorV", -w / 2, 1, -WING_OPEN), ("DoorH", w / 2, -1, WING_OPEN)):
        wings.append(obj(name, pos=(hinge, 0, d), rot=(0, angle, 0), comps={
            "BoxCollider": {"center": [sign * w / 4, h / 2, 0], "size": [w / 2 - 0.02, h - 0.1, 0.04]},
            "Rigidbody": {"isKinematic": True, "useGravity": False},
            "Animation": {"clips": [f"{name[-1]}garderobDoorOpen", f"{name[-1]}garderobDoorClose"],
                          "playAutomatically": False},
            "AudioSource": {"spatialBlend": 1, "minDistance": 1, "maxDistance": 12}}, children=[
            box("Panel", (sign * w / 4, h / 2, 0), (w / 2 - 0.02, h - 0.1, 0.04), wood, (0.33, 0.23, 0.15),
                collider=False),
            box("Knob", (sign * (w / 2 - 0.08), h * 0.45, 0.04), (0.04, 0.04, 0.04), "brassMetal",
                (0.55, 0.45, 0.22), collider=False, mesh="sphere"),
        ]))
    from ui import CANVAS
    door_button = f"{CANVAS}/openDoorButton"  # the interface is built after the house
    wings[0]["components"]["IfgarderobDoorOpens"] = {
        "gardeDoorH": f"{p}/DoorH", "doorButton": door_button, "doorV": f"{p}/DoorV", "doorH": f"{p}/DoorH",
        "player": "Player", "gardeDoorsOpen": "wardrobe-door-creak"}
    wings[1]["components"]["IfHgarderobDoorOpens"] = {
        "gardeDoorV": f"{p}/DoorV", "doorButton": door_button, "doorV": f"{p}/DoorV", "doorH": f"{p}/DoorH",
        "player": "Player"}
    parts = [
        box("Back", (0, h / 2, 0.025), (w, h, 0.05), wood, col),
        box("SideL", (-w / 2 + 0.025, h / 2, d / 2), (0.05, h, d), wood, col),
        box("SideR", (w / 2 - 0.025, h / 2, d / 2), (0.05, h, d), wood, col),
        box("Top", (0, h + 0.025, d / 2), (w, 0.05, d), wood, col),
        box("Rail", (0, h - 0.35, d / 2), (w - 0.1, 0.03, 0.03), "brassMetal", (0.45, 0.36, 0.18), collider=False),
        *wings,
        # Against the back, so that the player is all the way in, clear of the wings, when they shut.
        trigger("Inside", (0, 1.4, 0.17), (w - 0.3, 2.6, 0.14), {
            "triggerCloseGarderobdoor": {"doorV": f"{p}/DoorV", "doorH": f"{p}/DoorH", "doorButton": door_button,
                                         "player": "Player", "gardeDoorsClose": "wardrobe-door-shut"},
            "gardeTrigger": {"wendra": "WendraParent"},
            "AudioSource": {"spatialBlend": 1, "minDistance": 1, "maxDistance": 12}}),
    ]
    reg.path("garderob", p)
    return group("Garderob", parts, pos=(x, level, z))


# The sliding panel the pressure plate opens, across the far end of the backyard: shut it stands
# at x 20.6, open it has run to 16.3.
SLIDING_Z = 27.0


def sliding_door(reg, level):
    from kit import box
    panel = box("SlidingDoor", (20.607349, level + 1.4, SLIDING_Z), (4.2, 2.8, 0.15), "rustIron", (0.3, 0.24, 0.2),
                extra={"doorSlide": {"slidingDoor": "sliding-door-grind"},
                       "AudioSource": {"clip": "sliding-door-grind", "loop": True, "spatialBlend": 1,
                                       "minDistance": 2, "maxDistance": 25}})
    reg.path("slidingDoor", "SlidingDoor")
    return panel


# The tin locker in the garage, against the house wall between the jerrycans and the gun table,
# its front toward the car (+x). The door button opens and shuts it.
LOCKER_AT = (20.15, 3.65)  # x of its back, z of its middle
LOCKER_W, LOCKER_D, LOCKER_H = 0.8, 0.5, 2.5  # the house is built to the standing eye, 2.25 m up


def locker(reg, level, base):
    from kit import box, group, obj
    x, z = LOCKER_AT
    w, d, h = LOCKER_W, LOCKER_D, LOCKER_H
    tin, col = "lockerGreenPaintMetal", (0.2, 0.26, 0.2)
    p = f"{base}/Locker"
    door = obj("LockerDoor", pos=(d, 0, -w / 2), rot=(0, 0, 0), tag="lockerClosed", comps={
        "BoxCollider": {"center": [0.01, h / 2, w / 2], "size": [0.03, h - 0.04, w - 0.02]},
        "Rigidbody": {"isKinematic": True, "useGravity": False},
        "Animation": {"clips": ["LockerDoorOpen", "LockerDoorClose"], "playAutomatically": False},
        "AudioSource": {"spatialBlend": 1, "minDistance": 1, "maxDistance": 12},
        "lockerdoorscript": {"doorOpenLjud": "locker-door-open", "doorCloseLjud": "locker-door-shut"}},
        children=[
            box("Panel", (0.01, h / 2, w / 2), (0.03, h - 0.04, w - 0.02), tin, (0.24, 0.3, 0.24), collider=False),
            box("Vents", (0.03, h - 0.3, w / 2), (0.01, 0.18, w * 0.6), "blackIron", (0.08, 0.08, 0.08),
                collider=False),
            box("Latch", (0.05, h * 0.5, w - 0.1), (0.04, 0.14, 0.03), "blackIron", (0.1, 0.1, 0.1), collider=False),
        ])
    parts = [
        box("Back", (0.02, h / 2, 0), (0.04, h, w), tin, col),
        box("SideL", (d / 2, h / 2, -w / 2 + 0.015), (d, h, 0.03), tin, col),
        box("SideR", (d / 2, h / 2, w / 2 - 0.015), (d, h, 0.03), tin, col),
        box("Top", (d / 2, h - 0.015, 0), (d, 0.03, w), tin, col),
        box("Bottom", (d / 2, 0.05, 0), (d, 0.1, w), tin, col),
        box("Shelf", (d / 2, h - 0.45, 0), (d - 0.04, 0.02, w - 0.06), tin, col, collider=False),
        door,
    ]
    reg.path("locker", f"{p}/LockerDoor")
    return group("Locker", parts, pos=(x, level, z))


# The double door of the dining room, in the wide arch from the ground corridor (the wall z = 9,
# the arch 2.4 m wide about x = 10): two wings hinged at the jambs that swing into the room, the
# left one ("V") and the right one ("H") as seen from the corridor, each opened on its own.
DINING_DOORS_AT = (10.0, 9.0)
DINING_WING = 1.2


def double_door_clips():
    from clips import clip, swing
    out = {}
    for wing, angle in (("V", -92), ("H", 92)):
        out[f"InnerDoor{wing}Open"] = clip(1.0, [swing(1.0, angle)])
        out[f"InnerDoor{wing}Close"] = clip(1.0, [swing(1.0, angle, False)])
    return out


def double_door(reg, level, base):
    from kit import box, group, obj
    x, z = DINING_DOORS_AT
    w, h = DINING_WING, 2.5
    wood = ("diningDoorDarkWood", (0.36, 0.25, 0.17))
    wings = []
    for name, hinge, sign in (("WingV", -w, 1), ("WingH", w, -1)):
        letter = name[-1]
        wings.append(obj(name, pos=(hinge, 0, 0.16), tag=f"innerdoor{letter}Closed", comps={
            "BoxCollider": {"center": [sign * w / 2, h / 2, 0], "size": [w - 0.02, h, 0.05]},
            "Rigidbody": {"isKinematic": True, "useGravity": False},
            "Animation": {"clips": [f"InnerDoor{letter}Open", f"InnerDoor{letter}Close"], "playAutomatically": False},
            "AudioSource": {"spatialBlend": 1, "minDistance": 1, "maxDistance": 18},
            "OpenCloseDoorV": {}}, children=[
            box("Panel", (sign * w / 2, h / 2, 0), (w - 0.02, h, 0.05), *wood, collider=False),
            box("Glass", (sign * w / 2, h * 0.65, 0.03), (w * 0.6, h * 0.4, 0.01), "diningDoorGlass",
                (0.25, 0.3, 0.32), collider=False),
            box("Handle", (sign * (w - 0.1), 1.05, 0.06), (0.03, 0.14, 0.03), "brassMetal", (0.55, 0.45, 0.22),
                collider=False),
        ]))
    reg.path("diningDoorV", f"{base}/DiningDoors/WingV")
    reg.path("diningDoorH", f"{base}/DiningDoors/WingH")
    return group("DiningDoors", wings, pos=(x, level, z))


# The old car's two lids, in the car's own axes (its nose along +z, its top at the waist, 1.03 m):
# the bonnet hinged at the windscreen and lifted by its nose, the boot hinged at the rear window
# and lifted by its tail. Each turns about its sideways axis, which the door swing does not.
CAR_LIDS = {
    # tag it starts with, member, clip prefix, hinge (y, z), length, how far it lifts
    "Motorhuv": ("motorhuvClosed", "openCloseMotorhuv", "motorhuv", (1.05, 0.55), 1.4, -62),
    # Shut on the day's start: the car key opens it the first time.
    "Baklucka": ("bakluckaLocked", "openCloseBaklucka", "baklucka", (1.05, -1.225), 0.75, 70),
}
LID_SOUNDS = {"openCloseMotorhuv": {"doorOpen": "car-bonnet-open", "doorClose": "car-bonnet-shut"},
              "openCloseBaklucka": {"doorOpen": "car-boot-open", "doorClose": "car-boot-shut"}}


def car_lid_clips():
    from clips import clip, curve
    out = {}
    for _, _, prefix, _, _, angle in CAR_LIDS.values():
        for suffix, a, b, length in (("Open", 0.0, angle, 1.0), ("Close", angle, 0.0, 0.8)):
            keys = [(0.0, (a, 0, 0)), (length * 0.2, (a + (b - a) * 0.1, 0, 0)), (length * 0.8, (a + (b - a) * 0.95, 0, 0)),
                    (length, (b, 0, 0))]
            out[f"{prefix}{suffix}"] = clip(length, [curve("", "localEulerAngles", keys)])
    return out


def car_lids(reg, car_path, width, paint):
    """The bonnet and the boot as leaves of the door family, each with its panel behind its hinge."""
    from kit import box, obj
    lids = []
    for name, (tag, member, prefix, (y, z), length, angle) in CAR_LIDS.items():
        sign = 1 if angle < 0 else -1  # the bonnet reaches forward of its hinge, the boot back
        centre = [0, 0.0, sign * length / 2]
        lids.append(obj(name, pos=(0, y, z), tag=tag, comps={
            "BoxCollider": {"center": centre, "size": [width, 0.06, length]},
            "Rigidbody": {"isKinematic": True, "useGravity": False},
            "Animation": {"clips": [f"{prefix}Open", f"{prefix}Close"], "playAutomatically": False},
            "AudioSource": {"spatialBlend": 1, "minDistance": 1, "maxDistance": 14},
            member: dict(LID_SOUNDS[member])}, children=[
            box("Panel", centre, (width, 0.06, length), *paint, collider=False),
        ]))
        reg.path(f"car.{prefix}", f"{car_path}/{name}")
    return lids
