"""Everything the player can carry, in its three faces: the world copy lying in the house (tagged,
solid, a falling body), the hand copy held in front of the camera (hidden until carried), and
the template a dropped item is made again from. Templates live under an inactive "Templates"
root, themselves marked active, so that a copy made from one is shown at once.

Most items lie in fixed places. The ones the escape turns on move between five placement sets:
the day's start shows one set, and each group of a set, shown, puts its items in their places.
A few single items are drawn among their own places in the same way."""

from kit import color, obj
from paints import texture

# Tag, hand field, template field, shape (mesh, size, texture, colour), parts.
# The order is the item table's. Sizes are the world copy's; hand copies are drawn smaller.
ITEMS = [
    ("avbitare", "avbitare", "newAvbitare", ("cube", (0.26, 0.05, 0.09), "redHandleMetal", (0.55, 0.1, 0.08))),
    ("hammer", "hammare", "newHammare", ("cube", (0.32, 0.04, 0.04), "hammerHandleWood", (0.45, 0.32, 0.2))),
    ("vas", "vas", "newvas", ("cylinder", (0.18, 0.32, 0.18), "glazedVaseTile", (0.16, 0.22, 0.35))),
    ("vas2", "vas2", "newvas2", ("cylinder", (0.16, 0.26, 0.16), "glazedVaseTile", (0.2, 0.3, 0.2))),
    ("safekey", "safeKey", "newsafeKey", ("cube", (0.13, 0.03, 0.05), "brassKeyMetal", (0.62, 0.5, 0.2))),
    ("exitkey", "exitKey", "newexitKey", ("cube", (0.2, 0.03, 0.06), "oldIronKeyMetal", (0.3, 0.28, 0.26))),
    ("hanglockkey", "hanglockKey", "newhanglockKey", ("cube", (0.11, 0.03, 0.05), "steelKeyMetal", (0.55, 0.56, 0.58))),
    ("dpadlockCode", "padlockCode", "newpadlockCode", ("cube", (0.16, 0.02, 0.11), "codeNotePaper", (0.6, 0.56, 0.45))),
    ("armborst", "armborst", "newarmborst", ("cube", (0.62, 0.1, 0.16), "crossbowStockWood", (0.3, 0.22, 0.15))),
    ("arrow", None, "newArrow", ("cube", (0.42, 0.04, 0.04), "dartShaftMetal", (0.5, 0.48, 0.4))),
    ("weaponkey", "weaponKey", "newweaponKey", ("cube", (0.12, 0.03, 0.05), "blackKeyIron", (0.16, 0.16, 0.16))),
    ("screwdriver", "screwdriver", "newscrewdriver", ("cube", (0.24, 0.035, 0.035), "yellowHandleMetal", (0.6, 0.5, 0.1))),
    ("plankawalk", "planka", "newplanka", ("cube", (1.8, 0.04, 0.2), "loosePlankWood", (0.42, 0.33, 0.23))),
    ("battery", "battery", "newbattery", ("cylinder", (0.07, 0.14, 0.07), "batteryMetal", (0.2, 0.2, 0.22))),
    ("tb1", "tb1", "newtb1", ("cube", (0.3, 0.02, 0.24), "puzzlePaintingCanvas", (0.3, 0.2, 0.16))),
    ("tb2", "tb2", "newtb2", ("cube", (0.3, 0.02, 0.24), "puzzlePaintingCanvas", (0.22, 0.2, 0.25))),
    ("tb3", "tb3", "newtb3", ("cube", (0.3, 0.02, 0.24), "puzzlePaintingCanvas", (0.28, 0.25, 0.14))),
    ("tb4", "tb4", "newtb4", ("cube", (0.3, 0.02, 0.24), "puzzlePaintingCanvas", (0.2, 0.24, 0.18))),
    ("playhousekey", "playhouseKey", "newplayhouseKey", ("cube", (0.1, 0.03, 0.05), "paintedKeyMetal", (0.5, 0.15, 0.15))),
    ("melon", "melon", "newmelon", ("sphere", (0.32, 0.28, 0.32), "melonRindGrass", (0.14, 0.3, 0.1))),
    ("teddy", "teddy", "newteddy", ("sphere", (0.26, 0.3, 0.22), "teddyPlushFabric", (0.42, 0.3, 0.18))),
    ("kugg1", "kugg1", "newkugg1", ("cylinder", (0.26, 0.04, 0.26), "cogwheelIron", (0.35, 0.3, 0.25))),
    ("kugg2", "kugg2", "newkugg2", ("cylinder", (0.2, 0.04, 0.2), "cogwheelIron", (0.35, 0.3, 0.25))),
    ("message", "message", "newmessage", ("cube", (0.16, 0.02, 0.11), "oldLetterPaper", (0.55, 0.5, 0.4))),
    ("brunnsvevpickup", "brunnsvev", "newbrunnsvev", ("cube", (0.42, 0.05, 0.05), "winchHandleIron", (0.2, 0.18, 0.16))),
    ("shotgun", "oldShotgun", "newoldShotgun", ("cube", (1.0, 0.08, 0.12), "shotgunStockWood", (0.25, 0.17, 0.11))),
    ("ammo", "ammo", None, ("cylinder", (0.04, 0.08, 0.04), "shellCasingMetal", (0.55, 0.12, 0.08))),
    ("shotgunp1", "gunDel1", "newgunDel1", ("cube", (0.6, 0.05, 0.05), "gunBarrelMetal", (0.14, 0.14, 0.15))),
    ("shotgunp2", "gunDel2", "newgunDel2", ("cube", (0.4, 0.1, 0.1), "shotgunStockWood", (0.3, 0.2, 0.12))),
    ("shotgunp3", "gunDel3", "newgunDel3", ("cube", (0.16, 0.08, 0.06), "triggerGuardMetal", (0.2, 0.2, 0.2))),
    ("carkey", "carKey", "newcarKey", ("cube", (0.12, 0.03, 0.05), "chromeKeyMetal", (0.6, 0.6, 0.6))),
    ("topplock", "topplock", "newtopplock", ("cube", (0.5, 0.14, 0.28), "engineHeadMetal", (0.3, 0.3, 0.3))),
    ("carbattery", "carbattery", "newcarbattery", ("cube", (0.3, 0.2, 0.18), "carBatteryBlack", (0.08, 0.08, 0.08))),
    ("gascan", "gascan", "newgascan", ("cube", (0.3, 0.38, 0.14), "redPetrolCanMetal", (0.5, 0.08, 0.06))),
    ("wrench", "wrench", "newwrench", ("cube", (0.3, 0.03, 0.06), "wrenchSteelMetal", (0.45, 0.46, 0.48))),
    ("sparkplug", "sparkplug", "newsparkplug", ("cylinder", (0.04, 0.09, 0.04), "sparkPlugMetal", (0.55, 0.55, 0.5))),
    ("meat", "meat", "newmeat", ("cube", (0.22, 0.08, 0.16), "rawMeat", (0.45, 0.1, 0.1))),
    ("specialkey", "specialkey", "newspecialkey", ("cube", (0.14, 0.03, 0.06), "ornateKeyMetal", (0.5, 0.42, 0.3))),
    ("book", "book", "newbook", ("cube", (0.2, 0.05, 0.28), "leatherBookPaper", (0.3, 0.1, 0.08))),
    ("pepperspray", "pepperspray", "newpepperspray", ("cylinder", (0.05, 0.16, 0.05), "orangeCanMetal", (0.6, 0.28, 0.05))),
    ("remotecontrol", "remote", "newremote", ("cube", (0.15, 0.03, 0.05), "blackRemotePlastic", (0.07, 0.07, 0.07))),
    ("birdseed", "birdSeed", "newbirdSeed", ("cube", (0.2, 0.26, 0.12), "seedSackFabric", (0.45, 0.38, 0.25))),
    ("freezetrap", "freezeTrap", "newfreezeTrap", ("cube", (0.32, 0.1, 0.32), "frostTrapMetal", (0.4, 0.55, 0.65))),
]

# Items that move between the five placement sets; every set places each of them once.
MOVING = ["hammer", "avbitare", "safekey", "exitkey", "hanglockkey", "dpadlockCode", "weaponkey", "screwdriver",
          "playhousekey", "tb1", "tb2", "tb3"]

# Each set: a list of groups, each group the spots of one part of the house and the items laid
# there. Set sizes are fixed by the day start: 7, 5, 6, 7 and 7 groups.
SETS = [
    [  # set 1
        [("kitchen.table", "hammer"), ("kitchen.worktop", "tb1")],
        [("bedroom2.dresser", "avbitare")],
        [("study.desk", "safekey"), ("study.shelf", "dpadlockCode")],
        [("cellar.bench", "exitkey")],
        [("garage.bench", "hanglockkey"), ("garage.shelf", "screwdriver")],
        [("attic.trunk", "weaponkey")],
        [("bedroom3.table", "playhousekey"), ("landing.table", "tb2"), ("bath.stool", "tb3")],
    ],
    [  # set 2
        [("dining.table", "hammer"), ("living.smalltable", "dpadlockCode"), ("hall.chest", "tb3")],
        [("bedroom1.table", "avbitare"), ("bedroom3.chest", "safekey"), ("upper.console", "tb1")],
        [("prison.table", "exitkey")],
        [("garage.shelf", "hanglockkey"), ("backroom.shelf", "screwdriver"), ("hall.console", "tb2")],
        [("attic.trunk", "weaponkey"), ("store.table", "playhousekey")],
    ],
    [  # set 3
        [("study.chest", "hammer"), ("study.desk", "tb2")],
        [("cellar.shelf", "avbitare"), ("cell.cot", "dpadlockCode")],
        [("bath.stool", "safekey"), ("bedroom2.nightstand", "weaponkey")],
        [("garden.bench", "exitkey"), ("garden.woodpile", "screwdriver")],
        [("landing.chest", "hanglockkey"), ("bedroom1.nightstand", "tb1")],
        [("dining.sideboard", "playhousekey"), ("living.shelf", "tb3")],
    ],
    [  # set 4
        [("garage.bench", "hammer")],
        [("kitchen.worktop", "avbitare"), ("dining.table", "tb3")],
        [("landing.table", "safekey")],
        [("attic.trunk", "exitkey"), ("store.table", "tb1")],
        [("backroom.shelf", "hanglockkey"), ("hall.console", "dpadlockCode")],
        [("bedroom3.chest", "weaponkey"), ("bedroom2.dresser", "screwdriver")],
        [("prison.table", "playhousekey"), ("boiler.bench", "tb2")],
    ],
    [  # set 5
        [("living.cabinet", "hammer"), ("hall.cabinet", "tb2")],
        [("bedroom1.table", "avbitare")],
        [("dining.sideboard", "safekey")],
        [("bath.stool", "exitkey"), ("upper.console", "dpadlockCode")],
        [("cell.cot", "hanglockkey"), ("cellar.shelf", "screwdriver")],
        [("study.shelf", "weaponkey")],
        [("garage.shelf", "playhousekey"), ("bedroom2.nightstand", "tb1"), ("kitchen.table", "tb3")],
    ],
]

# Items in fixed places. The shotgun, its barrel and its trigger guard are the puzzles' to lay
# (puzzles.py): on the table where it is put together, in the well's bucket and under a tile.
FIXED = [
    ("vas", "living.cabinet"), ("vas2", "dining.sideboard"), ("armborst", "attic.trunk"), ("arrow", "cellar.bench"),
    ("arrow", "garage.bench"), ("plankawalk", "backroom.shelf"), ("melon", "kitchen.worktop"),
    ("kugg1", "garage.shelf"), ("kugg2", "cellar.shelf"), ("message", "study.desk"),
    ("brunnsvevpickup", "boiler.bench"), ("ammo", "cellar.shelf"),
    ("ammo", "garage.bench"), ("shotgunp2", "store.table"), ("topplock", "garage.bench"), ("carbattery", "cellar.bench"),
    ("sparkplug", "garage.shelf"), ("meat", "kitchen.worktop"), ("specialkey", "bedroom3.chest"),
    ("book", "living.shelf"),
    ("pepperspray", "bedroom2.dresser"), ("remotecontrol", "living.cabinet"), ("birdseed", "garden.woodpile"),
    ("freezetrap", "backroom.shelf"),
]

# Single items drawn among their places when the scene starts: the car key, the wrench and the
# petrol can, each in one of three (four) places, and the fourth picture piece in one of three.
SINGLES = {
    "keyPlace": ("carkey", ["hall.cabinet", "garden.woodpile", "cellar.shelf"]),
    "kofotPlace": ("wrench", ["garage.shelf", "boiler.bench", "store.table"]),
    "dunkPlace": ("gascan", ["garden.well", "garage.bench", "cellar.bench", "backroom.shelf"]),
    "tavelBitPlace": ("tb4", ["bedroom2.dresser", "dining.sideboard", "cell.cot"]),
    # The battery lock's battery, in the place the stored placement set names (CheckExitDoor).
    "battery": ("battery", ["kitchen.table", "cellar.bench", "garden.woodpile", "dining.table", "hall.chest"]),
}

TEDDY_SPOT = "bedroom3.crib"


def item_row(tag):
    for row in ITEMS:
        if row[0] == tag:
            return row
    raise KeyError(tag)


def shape(name, tag, look, scale=1.0, physical=True, layer=None, active=None):
    """One face of an item. The world copy and the template are solid bodies carrying the tag; the
    hand copy is only seen."""
    mesh, size, tex, col = look
    size = tuple(s * scale for s in size)
    comps = {"Renderer": {"mainTexture": texture(tex), "color": color(*col)}}
    if mesh != "cube":
        comps["Renderer"] = {"mesh": mesh, **comps["Renderer"]}
    if physical:
        # Thin things get a thicker collider so the view ray does not slip past them.
        pad = [max(1.0, 0.06 / s) for s in size]
        if mesh == "sphere":
            comps["SphereCollider"] = {}
        else:
            comps["BoxCollider"] = {"size": [round(p, 4) for p in pad]}
        # Swept as they fall: most items are thinner than a floor slab, and one dropped from the
        # hand reaches a speed at which a step would carry it past the slab's middle, from where it
        # would be pushed out below.
        comps["Rigidbody"] = {"mass": 0.5, "angularDrag": 0.5, "continuous": True}
    kids = details(tag, size, physical)
    return obj(name, tag=tag if physical else None, scale=size, comps=comps, children=kids, layer=layer,
               active=active)


def details(tag, size, physical):
    """A few parts that make an item read as what it is; never solid."""
    def part(n, pos, sc, tex, col, mesh="cube"):
        c = {"Renderer": {"mainTexture": texture(tex), "color": color(*col)}}
        if mesh != "cube":
            c["Renderer"] = {"mesh": mesh, **c["Renderer"]}
        return obj(n, pos=pos, scale=sc, comps=c)
    if tag == "hammer":
        return [part("Head", (0.45, 0, 0), (0.14, 2.2, 1.8), "hammerHeadIron", (0.2, 0.2, 0.2))]
    if tag == "teddy":
        return [part("Head", (0, 0.7, 0.05), (0.7, 0.65, 0.7), "teddyPlushFabric", (0.44, 0.32, 0.2), "sphere"),
                part("EarL", (-0.28, 1.0, 0), (0.25, 0.22, 0.2), "teddyPlushFabric", (0.38, 0.27, 0.16), "sphere"),
                part("EarR", (0.28, 1.0, 0), (0.25, 0.22, 0.2), "teddyPlushFabric", (0.38, 0.27, 0.16), "sphere")]
    if tag == "armborst":
        return [part("Bow", (0.42, 0.1, 0), (0.05, 0.4, 4.0), "crossbowLimbWood", (0.28, 0.2, 0.13))]
    if tag in ("safekey", "exitkey", "hanglockkey", "weaponkey", "playhousekey", "carkey", "specialkey"):
        return [part("Bow", (-0.45, 0, 0), (0.35, 0.8, 1.4), "keyRingMetal", (0.4, 0.38, 0.3), "cylinder")]
    if tag == "gascan":
        return [part("Spout", (0.3, 0.55, 0), (0.15, 0.3, 0.3), "blackIron", (0.1, 0.1, 0.1), "cylinder")]
    if tag == "shotgun":
        return [part("Barrel", (0.25, 0.4, 0), (0.75, 0.45, 0.4), "gunBarrelMetal", (0.14, 0.14, 0.15), "cube")]
    return []


# Items on one surface lie this far apart along it. The items of the placement sets take the
# middle of a surface (only one set is ever shown); fixed and single items take the places
# beside it, each its own, so no two bodies ever start inside each other.
STEP = 0.25
MARGIN = 0.08  # kept clear at each end of a surface


class Layout:
    def __init__(self, reg):
        self.reg = reg
        self.set_spots = {spot for sset in SETS for g in sset for spot, _ in g}
        self.next_slot = {}

    def offset(self, spot, shared):
        if shared:
            k = 0
        else:
            k = self.next_slot.get(spot, 1 if spot in self.set_spots else 0)
            self.next_slot[spot] = k + 1
        d = STEP * ((k + 1) // 2) * (1 if k % 2 else -1)
        room = self.reg.spots[spot].room
        if abs(d) > room / 2 - MARGIN + 1e-9:
            raise ValueError(f"spot {spot} has no room for another item ({room} m long)")
        return d

    def copy(self, name, tag, spot, shared=False):
        sp = self.reg.spots[spot]
        d = self.offset(spot, shared)
        row = item_row(tag)
        o = shape(name, tag, row[3])
        x, y, z = sp.pos
        ax, _, az = sp.axis
        o["position"] = [round(x + ax * d, 4), round(y + row[3][1][1] / 2, 4), round(z + az * d, 4)]
        if abs(az) > 0.5:
            o["rotation"] = [0, 90, 0]  # long things lie along the surface
        return o


def hand_scale(size):
    """Held half a metre from the eye, a thing looks as big as the room behind it: long things
    (a hammer, the gun) keep most of their size, bulky ones (the melon, the teddy) are drawn
    smaller, so that none fills the lower corner of the view."""
    return round(min(0.8, 0.16 / sorted(size)[1]), 3)


def hand_copies():
    """The hand copies under the player's hand holder, all hidden. The crossbow's copy carries its
    three looks (unloaded, loaded, the arrow on it); the shotgun's carries the shell in the gun and
    the clips of loading and breaking it open."""
    out = []
    for tag, hand, _template, look in ITEMS:
        if hand is None:
            continue  # the dart is carried as the loaded look of the crossbow
        scale = 0.45 if tag == "plankawalk" else hand_scale(look[1])
        h = shape(hand, tag, look, scale=scale, physical=False, active=False)
        h.pop("tag", None)
        if tag == "plankawalk":
            h["rotation"] = [0, 80, 0]
        if tag == "armborst":
            h = obj("armborst", active=False, children=[
                shape("ArmborstOladdad", tag, look, 0.8, physical=False),
                shape("Armborstladdad", tag, ("cube", (0.62, 0.12, 0.16), "crossbowStockWood", (0.32, 0.24, 0.16)),
                      0.8, physical=False, active=False),
                shape("arrowArmborst", "arrow", item_row("arrow")[3], 0.8, physical=False, active=False),
            ], rot=(0, 90, 0))
            for c in h["children"]:
                c.pop("tag", None)
        if tag == "shotgun":
            gun = shape("Gun", tag, look, 0.8, physical=False)
            gun.pop("tag", None)
            h = obj("oldShotgun", active=False, rot=(0, 90, 0), comps={
                "Animation": {"clips": ["Load", "OpenEmpty", "Shoot"], "playAutomatically": False}},
                children=[gun])
        if tag == "ammo":
            continue  # the shell in the gun, made below
        out.append(h)
    # The shell shown in the loaded gun is its own hand copy, inside the gun.
    for h in out:
        if h["name"] == "oldShotgun":
            shell = shape("ammo", "ammo", item_row("ammo")[3], 0.8, physical=False, active=False)
            shell.pop("tag", None)
            shell["position"] = [0.1, 0.05, 0]
            h["children"].append(shell)
    return out


def template_name(tag, template):
    # The teddy's template carries the teddy's own name: a dropped teddy is then "Teddy(Clone)",
    # the name the day transition looks for when it puts the teddy back.
    return "Teddy" if tag == "teddy" else template


def templates():
    out = []
    for tag, hand, template, look in ITEMS:
        if template is None:
            continue
        out.append(shape(template_name(tag, template), tag, look))
    return obj("Templates", active=False, children=out)


def faces(reg):
    """Every item's hand copy and template, by the fields the inventory and the hand name them with.
    The shell's hand copy is the one shown in the loaded gun."""
    hand = reg["Hand"]
    w = {}
    for tag, field, template, _look in ITEMS:
        if field is not None:
            w[field] = f"{hand}/oldShotgun/{field}" if tag == "ammo" else f"{hand}/{field}"
        if template is not None:
            w[template] = f"Templates/{template_name(tag, template)}"
    return w


def placement_sets(reg, layout):
    groups = []
    names = {1: ["OP1"] + [f"OP1_{i}" for i in range(2, 8)], 2: ["OP2"] + [f"OP2_{i}" for i in range(2, 6)],
             3: ["OP3"] + [f"OP3_{i}" for i in range(2, 7)], 4: ["OP4"] + [f"OP4_{i}" for i in range(2, 8)],
             5: ["OP5"] + [f"OP5_{i}" for i in range(2, 8)]}
    for n, sset in enumerate(SETS, start=1):
        placed = sorted(tag for g in sset for _, tag in g)
        if placed != sorted(MOVING):
            raise ValueError(f"placement set {n} places {placed}, not each moving item once")
        if len(sset) != len(names[n]):
            raise ValueError(f"placement set {n} has {len(sset)} groups, the day start expects {len(names[n])}")
        spots = [spot for g in sset for spot, _ in g]
        if len(spots) != len(set(spots)):
            raise ValueError(f"placement set {n} lays two items on one spot")
        for gname, g in zip(names[n], sset):
            kids = [layout.copy(item_row(tag)[1], tag, spot, shared=True) for spot, tag in g]
            groups.append(obj(gname, active=False, children=kids))
            reg.path(gname, f"Placements/{gname}")
    for prefix, (tag, spots) in SINGLES.items():
        for i, spot in enumerate(spots, start=1):
            name = f"{prefix}{i}"
            groups.append(obj(name, active=False, children=[layout.copy(item_row(tag)[1] or tag, tag, spot)]))
            reg.path(name, f"Placements/{name}")
    return obj("Placements", children=groups)


def fixed_items(reg, layout):
    kids = []
    seen = {}
    for tag, spot in FIXED:
        row = item_row(tag)
        base = row[1] or tag
        seen[base] = seen.get(base, 0) + 1
        name = base if seen[base] == 1 else f"{base}{seen[base]}"
        kids.append(layout.copy(name, tag, spot))
    teddy = layout.copy("Teddy", "teddy", TEDDY_SPOT)
    kids.append(teddy)
    reg.path("TeddyPos", "Items/TeddyPos")
    kids.append(obj("TeddyPos", pos=teddy["position"]))
    return obj("Items", children=kids)


def build(reg):
    layout = Layout(reg)
    return [fixed_items(reg, layout), placement_sets(reg, layout), templates()]
