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
