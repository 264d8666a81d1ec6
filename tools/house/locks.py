"""The front door's locks and what the hand works on them, and the map of them: docs/locks.md.

The door is held by two boards nailed across it, a bar with its padlock, two lamps that stay red
while their power cables are whole (one cable by the door, one in the cellar), and the extra
locks the difficulty puts on (the code padlock, the battery lock, the motor lock with its switch
in the garage). Each lock names what it wants; the map says where that lies in every placement
set, and `solvable` proves each difficulty and option has a way from the bed to the open door
that never needs what lies behind the lock it opens."""

import items
from kit import BASEMENT, GROUND, UPPER, box, group, obj

L = GROUND
DOOR_X = 10.0
FACE = 0.16  # m in from the door's plane, on the hall's side


def _kinematic(extra=None):
    c = {"Rigidbody": {"mass": 2.0, "isKinematic": True}}
    if extra:
        c.update(extra)
    return c


def _anim(clips):
    return {"Animation": {"clips": clips, "playAutomatically": False}}


def front_door_locks():
    boards = [
        # The first board hangs on its last nail once pulled; the second comes off whole.
        box("Planka1", (DOOR_X, L + 1.0, FACE), (1.6, 0.18, 0.05), "loosePlankWood", (0.42, 0.33, 0.23),
            tag="planka", extra=_kinematic({"HingeJoint": {"anchor": [-0.48, 0, 0], "axis": [0, 0, 1]}})),
        box("Planka2", (DOOR_X, L + 1.95, FACE), (1.6, 0.18, 0.05), "loosePlankWood", (0.4, 0.31, 0.22),
            tag="planka", extra=_kinematic()),
    ]
    bar = [
        box("Bom", (DOOR_X, L + 1.45, 0.13), (1.5, 0.1, 0.05), "blackIron", (0.12, 0.12, 0.12), extra=_kinematic()),
        box("Hanglock", (DOOR_X + 0.25, L + 1.45, 0.2), (0.1, 0.13, 0.06), "steelKeyMetal", (0.5, 0.5, 0.52),
            tag="hanglock", extra=_kinematic()),
    ]
    lamps = [
        box("LampaDoor1", (DOOR_X - 0.35, L + 2.7, 0.12), (0.12, 0.12, 0.08), None, (1, 0, 0), collider=False),
        box("LampaDoor2", (DOOR_X + 0.35, L + 2.7, 0.12), (0.12, 0.12, 0.08), None, (1, 0, 0), collider=False),
    ]
    cable = [
        box("KabelDoor", (DOOR_X - 1.05, L + 1.7, 0.2), (0.05, 1.8, 0.05), "redHandleMetal", (0.1, 0.2, 0.7),
            tag="bluekabel"),
        box("avklipptKabel", (DOOR_X - 1.05, L + 2.3, 0.2), (0.05, 0.6, 0.05), "redHandleMetal", (0.1, 0.2, 0.7),
            collider=False, active=False),
    ]
    code = group("CodeLock", [
        box("DdoorLock", (DOOR_X - 0.45, L + 1.2, 0.17), (0.16, 0.12, 0.03), "blackIron", (0.15, 0.15, 0.15),
            collider=False, extra=_anim(["DlockAnim"])),
        box("Dpadlock", (DOOR_X - 0.45, L + 1.2, 0.22), (0.1, 0.12, 0.06), "codeNotePaper", (0.6, 0.5, 0.2),
            tag="dpadlock", extra=_kinematic()),
    ], active=False)
    battery = group("BatteryLock", [
        box("BatteryHolder", (DOOR_X - 0.45, L + 1.7, 0.2), (0.18, 0.2, 0.08), "batteryMetal", (0.25, 0.25, 0.3),
            tag="batteryholder", extra=_anim(["BatteryLockOpen"])),
        box("batterySpak", (DOOR_X - 0.25, L + 1.7, 0.2), (0.03, 0.16, 0.03), "blackIron", (0.1, 0.1, 0.1),
            collider=False, extra=_anim(["BattSpakOK", "BattSpakNotOK"])),
        box("batteryOnPlace", (DOOR_X - 0.45, L + 1.7, 0.25), (0.07, 0.14, 0.07), "batteryMetal", (0.2, 0.2, 0.22),
            mesh="cylinder", collider=False, active=False),
    ], active=False)
    motor = group("MotorLock", [
        box("LockMotor", (DOOR_X + 0.45, L + 1.2, 0.2), (0.22, 0.18, 0.1), "blackIron", (0.2, 0.22, 0.2),
            tag="lockmotor"),
        box("extremeLockOn", (DOOR_X + 0.45, L + 1.33, 0.22), (0.05, 0.05, 0.05), None, (1, 0.1, 0),
            collider=False),
        box("extremeLockOff", (DOOR_X + 0.45, L + 1.33, 0.22), (0.05, 0.05, 0.05), None, (0, 1, 0.1),
            collider=False, active=False),
    ], active=False)
    return group("FrontDoorLocks", boards + bar + lamps + cable + [code, battery, motor])


def elsewhere():
    return group("FarLocks", [
        # The second power cable runs down the cellar's east wall.
        box("KabelCellar", (19.78, BASEMENT + 1.4, 3.0), (0.05, 1.8, 0.05), "redHandleMetal", (0.1, 0.2, 0.7),
            tag="bluekabelcellar"),
        box("avklipptKabelCellar", (19.78, BASEMENT + 2.0, 3.0), (0.05, 0.6, 0.05), "redHandleMetal",
            (0.1, 0.2, 0.7), collider=False, active=False),
        # The attic door's odd lock, on the upper corridor's side of the store room's door: the
        # special key in it unlocks the door, and the store and the attic above it are reached.
        box("AtticLock", (14.8, UPPER + 1.2, 8.84), (0.12, 0.2, 0.05), "ornateKeyMetal", (0.5, 0.42, 0.3),
            tag="vind2lock", extra={**_anim(["vind2LockOpen"]), "AudioSource": {"spatialBlend": 1}},
            children=[box("specialkeyInPlace", (0, 0, -0.8), (0.6, 0.2, 0.6), "ornateKeyMetal", (0.5, 0.42, 0.3),
                          collider=False, active=False)]),
        # The garage door's padlock, inside at its foot.
        box("GaragePadlock", (25.6, L + 0.5, 0.3), (0.1, 0.13, 0.06), "steelKeyMetal", (0.5, 0.5, 0.52),
            tag="hanglockgarage", extra=_kinematic()),
        # The motor lock's switch, on the garage's back wall.
        box("Spak", (21.0, L + 1.3, 8.78), (0.06, 0.3, 0.06), "blackIron", (0.5, 0.1, 0.08), tag="spak",
            extra=_anim(["Spak"])),
    ])


def _locked_box(name, at, size, door_tag, clip, tex, col):
    """A steel box against the study's south wall, its door hinged at its west edge and opening
    into the room."""
    x, y, z = at
    w, h, d = size
    leaf = obj(name + "Door", pos=(x - w / 2, y + h / 2, z + d / 2 + 0.02), tag=door_tag, comps={
        "BoxCollider": {"center": [w / 2, 0, 0], "size": [w, h, 0.04]}, **_anim([clip])},
        children=[box("Leaf", (w / 2, 0, 0), (w, h, 0.04), tex, col, collider=False)])
    return group(name, [box("Body", (x, y + h / 2, z), size, tex, col), leaf])


def study_locks():
    return group("StudyLocks", [
        _locked_box("Safe", (16.0, L, 0.45), (0.7, 0.8, 0.6), "safedoor", "safeDoorOpen", "blackIron",
                    (0.18, 0.2, 0.2)),
        _locked_box("GunCabinet", (18.0, L, 0.35), (0.8, 1.9, 0.4), "vapenskopdoor", "VapenDoorOpen",
                    "gunBarrelMetal", (0.2, 0.2, 0.18)),
    ])


def build(reg):
    root = "Locks"
    for name in ("Planka1", "Planka2", "Bom", "Hanglock", "LampaDoor1", "LampaDoor2", "KabelDoor", "avklipptKabel"):
        reg.path(f"locks.{name}", f"{root}/FrontDoorLocks/{name}")
    for part, names in (("CodeLock", ("DdoorLock", "Dpadlock")),
                        ("BatteryLock", ("BatteryHolder", "batterySpak", "batteryOnPlace")),
                        ("MotorLock", ("LockMotor", "extremeLockOn", "extremeLockOff"))):
        reg.path(f"locks.{part}", f"{root}/FrontDoorLocks/{part}")
        for n in names:
            reg.path(f"locks.{n}", f"{root}/FrontDoorLocks/{part}/{n}")
    reg.path("locks.specialkeyInPlace", f"{root}/FarLocks/AtticLock/specialkeyInPlace")
    for n in ("KabelCellar", "avklipptKabelCellar", "Spak", "AtticLock", "GaragePadlock"):
        reg.path(f"locks.{n}", f"{root}/FarLocks/{n}")
    return group(root, [front_door_locks(), elsewhere(), study_locks()])


# The sounds of working the locks, played at the hand.
SOUNDS = {"klippKabel": ("wire-snip", 0.3, "click"), "taBortPlanka": ("board-wrenched-off", 0.9, "thud"),
          "vind2Lockopen": ("odd-lock-turned", 0.6, "click"), "vind2Dooropen": ("attic-door-unlatched", 0.8, "door"),
          "placeBattery": ("battery-clicked-in", 0.4, "click"), "drarIspak": ("lever-pulled", 0.5, "click"),
          "safeDoordoorLocked": ("safe-handle-rattle", 0.6, "click"), "safeDoorOpen": ("safe-door-swing", 1.0, "door"),
          "vapenDoorOpen": ("gun-cabinet-open", 0.9, "door"), "hitCam": ("camera-smashed", 0.6, "break"),
          "placebrunnsvev": ("iron-part-fitted", 0.5, "click"), "placeMelon": ("melon-set-down", 0.4, "thud"),
          "meatPlate": ("meat-on-plate", 0.4, "thud"), "skruva": ("bolt-undone", 0.6, "click"),
          "fillSeed": ("seed-poured", 0.8, "noise")}


def catalogue():
    return {clip: {"length": length, "kind": kind} for clip, length, kind in sorted(SOUNDS.values())}


PRISON = "House/Basement/Prison"


def arm_prison_camera(objects, find):
    """The cell's camera can be smashed with the hammer: it takes the tag and a body the hand's ray
    meets, and a broken one waits beside it."""
    cam = find(objects, f"{PRISON}/Camera")
    if cam is None:
        raise ValueError(f"no camera at {PRISON}/Camera to arm")
    cam["tag"] = "camera"
    cam.setdefault("components", {})["BoxCollider"] = {}
    broken = box("CameraBroken", tuple(cam["position"]), (0.2, 0.08, 0.3), "securityCameraMetal",
                 (0.12, 0.1, 0.1), rot=tuple(cam.get("rotation", (0, 0, 0))), collider=False, active=False)
    broken["position"][1] -= 0.1  # hanging from its bracket
    find(objects, PRISON)["children"].append(broken)


def pick_up_wiring(reg):
    """What of the locks the hand's mechanisms name."""
    return {**{field: clip for field, (clip, _l, _k) in SOUNDS.items()}, "doorLocked": "door-locked-rattle",
            "specialkeyLock": reg["locks.AtticLock"], "specialkeyDoor": reg["atticDoor"],
            "specialkeyInPlace": reg["locks.specialkeyInPlace"], "kamera": f"{PRISON}/Camera",
            "kameraBroken": f"{PRISON}/CameraBroken", "kameraSeeTrigger": reg["prison.camSee"],
            "galler": f"{reg['prisonDoor']}/Grating", "gallerColliders": f"{PRISON}/CellHinges", **_parts(reg)}


def _parts(reg):
    return {k: reg[f"locks.{v}"] for k, v in (
        ("LampaDoor1", "LampaDoor1"), ("LampaDoor2", "LampaDoor2"), ("avklipptKabel", "avklipptKabel"),
        ("avklipptKabelCellar", "avklipptKabelCellar"), ("Bom", "Bom"), ("DdoorLock", "DdoorLock"),
        ("batteryOnPlace", "batteryOnPlace"), ("batterySpak", "batterySpak"), ("extremeLockOn", "extremeLockOn"),
        ("extremeLockOff", "extremeLockOff"))}


def exit_door_wiring(reg):
    """CheckExitDoor, on the game controller."""
    w = {
        "blackScreenTexture": reg["ui.FadeScreen"],
        "Wendra": reg["Wendra"],
        "WendraSkin": reg["WendraBody"],
        "WendraBone": reg["WendraBody"],
        "player": reg["Player"],
        "swipe": reg["ui.LookArea"],
        "footstepScriptHolder": reg["Main Camera"],
        "joystick": reg["ui.JoystickParent"],
        "crouchButton": reg["ui.CrouchButtonParent"],
        "dooropener": reg["DoorRay"],
        "seeHolder": reg["PickUpRay"],
        "soundHolder": reg["SoundEffects"],
        "CantopenDoorYetText": reg["ui.CantopenDoorYetText"],
        "gameController": "GameController",
        "extraLock": reg["locks.CodeLock"],
        "extraLockHard": reg["locks.BatteryLock"],
        "extraLockExtreme": reg["locks.MotorLock"],
    }
    for i in range(1, 6):
        w[f"battery{i}"] = reg[f"battery{i}"]
    return w


def clips():
    from clips import clip, curve
    turn = lambda deg, t=0.4: [curve("", "localEulerAngles", [(0.0, (0, 0, 0)), (t, (0, 0, deg))])]  # noqa: E731
    return {
        "DlockAnim": clip(0.5, turn(-70, 0.5), comment="The code padlock's hasp swings away."),
        "BatteryLockOpen": clip(0.4, [curve("", "localEulerAngles", [(0.0, (0, 0, 0)), (0.4, (0, 40, 0))])]),
        "BattSpakOK": clip(0.4, turn(-60)),
        "BattSpakNotOK": clip(0.6, [curve("", "localEulerAngles", [(0.0, (0, 0, 0)), (0.2, (0, 0, -20)),
                                                                    (0.6, (0, 0, 0))])]),
        "Spak": clip(0.4, turn(90)),
        "vind2LockOpen": clip(0.5, turn(-90, 0.5), comment="The odd key turned in its lock."),
        # A loose bar of the cell door drawn out of its rails: it shrinks away into the top rail.
        "sprintAnim": clip(0.6, [curve("", "localScale", [(0.0, (0.03, 2.4, 0.03)), (0.6, (0.03, 0.05, 0.03))])]),
        "safeDoorOpen": clip(1.0, [curve("", "localEulerAngles", [(0.0, (0, 0, 0)), (1.0, (0, -100, 0))])]),
        "VapenDoorOpen": clip(0.9, [curve("", "localEulerAngles", [(0.0, (0, 0, 0)), (0.9, (0, -100, 0))])]),
    }


# ---------------------------------------------------------------- the map

# Where each room of a spot is, and what the player must pass to get there from the bed. A room
# behind nothing is reached by the house's own doors, the crawl ways and the window's jump.
# The store room's door is locked and Wendra's rounds never open it: its lock wants the special
# key, which lies in bedroom 3 in every set.
GATES = {"store": ("AtticLock", "specialkey"), "attic": ("AtticLock", "specialkey")}
BEHIND = {}  # rooms no lock opens
ROOMS = {
    "kitchen": "kitchen", "dining": "dining room", "living": "living room", "hall": "hall", "study": "study",
    "backroom": "back room", "bedroom1": "bedroom 1", "bedroom2": "bedroom 2", "bedroom3": "bedroom 3",
    "landing": "landing", "bath": "bathroom", "upper": "upper corridor", "store": "store room",
    "attic": "attic", "cellar": "cellar", "prison": "prison room", "cell": "prison cell", "boiler": "boiler room",
    "garage": "garage", "garden": "garden",
}

# Every lock of the front door: its object, where it is, the item it wants (the item's tag, or
# None), the flag it writes on CheckExitDoor, and when it is on the door.
LOCKS = [
    ("KabelDoor", "hall", "avbitare", "lampa1ok", "always"),
    ("KabelCellar", "cellar", "avbitare", "lampa2ok", "always"),
    ("Planka1", "hall", "hammer", "planka1Bort", "always"),
    ("Planka2", "hall", "hammer", "planka2Bort", "always"),
    ("Hanglock", "hall", "hanglockkey", "hangLockBort", "always"),
    ("Dpadlock", "hall", "dpadlockCode", "DpadlockBort", "code"),
    ("BatteryHolder", "hall", "battery", "batteryLockOk", "battery"),
    ("Spak", "garage", None, "extremeLockOk", "motor"),
    ("exitdoor", "hall", "exitkey", None, "always"),
]
ITEM_NAMES = {"avbitare": "wire cutter", "hammer": "hammer", "hanglockkey": "padlock key",
              "dpadlockCode": "code note", "battery": "battery", "exitkey": "house key"}
DIFFICULTIES = [("Normal", 0), ("Easy", 1), ("Hard", 2), ("Extreme", 3), ("Practice", 4)]


def extra_locks(difficulty, option):
    """Which extra locks are on the door, as CheckExitDoor puts them on."""
    every = option or difficulty == 3
    if difficulty == 1 and not option:
        return set()
    on = {"code"}
    if every or difficulty == 2:
        on.add("battery")
    if every:
        on.add("motor")
    return on


def item_spots(tag):
    """Every spot the item can lie on, by placement set (0: in every set)."""
    out = {}
    for n, sset in enumerate(items.SETS, start=1):
        out[n] = [spot for g in sset for spot, t in g if t == tag]
    fixed = [spot for t, spot in items.FIXED if t == tag]
    singles = [spot for _prefix, (t, spots) in items.SINGLES.items() if t == tag for spot in spots]
    if fixed or singles:
        for n in out:
            out[n] += fixed + singles
    return out


def room_of(spot):
    return spot.split(".")[0]


def out_of_reach(room, n, passing=()):
    """Why the room cannot be entered in placement set n (None: it can)."""
    if room in BEHIND:
        return f"behind {BEHIND[room]}"
    if room not in GATES:
        return None
    lock, tag = GATES[room]
    if lock in passing:
        return f"behind {lock}, whose {tag} lies behind it"
    spots = item_spots(tag)[n]
    if not spots:
        return f"behind {lock}, and there is no {tag}"
    for spot in spots:
        why = out_of_reach(room_of(spot), n, passing + (lock,))
        if why:
            return f"behind {lock}, whose {tag} may lie in the {ROOMS[room_of(spot)]}, {why}"
    return None


def solvable():
    """Faults: for every difficulty, option and placement set, a lock on the door whose item can lie
    where the player cannot get without it, or behind a door nothing opens."""
    faults = []
    for dname, d in DIFFICULTIES:
        for option in (False, True):
            on = extra_locks(d, option)
            for lock, room, tag, _flag, when in LOCKS:
                if when != "always" and when not in on:
                    continue
                if room in BEHIND:
                    faults.append(f"{dname}, option {int(option)}: {lock} stands behind {BEHIND[room]}")
                if tag is None:
                    continue
                for n, spots in item_spots(tag).items():
                    if not spots:
                        faults.append(f"{dname}, option {int(option)}, set {n}: no {tag} for {lock}")
                    for spot in spots:
                        # Nothing of the front door stands between the bed and any room, so an
                        # item is out of reach only behind a door that nothing opens, or one whose
                        # own item is out of reach.
                        why = out_of_reach(room_of(spot), n)
                        if why:
                            faults.append(f"{dname}, option {int(option)}, set {n}: the {tag} for {lock} "
                                          f"may lie in the {ROOMS[room_of(spot)]}, {why}")
    return faults


def map_text():
    lines = ["# The front door's locks", "",
             "Generated by `tools/house/build.py` from `tools/house/locks.py`: do not edit by hand.", "",
             "Every lock on the front door, where it is, what it wants, where that can lie in each of the five",
             "placement sets (and the battery's five places, one shown with the battery lock), and what it",
             "opens. The check in `build.py` proves every item reachable without the lock it opens.", "",
             "| lock | where | wants | set 1 | set 2 | set 3 | set 4 | set 5 | opens |",
             "|---|---|---|---|---|---|---|---|---|"]
    for lock, room, tag, flag, when in LOCKS:
        wants = ITEM_NAMES[tag] if tag else "nothing (a switch)"
        if tag:
            spots = item_spots(tag)
            cells = [", ".join(s.replace(".", " ") for s in spots[n]) for n in range(1, 6)]
        else:
            cells = ["-"] * 5
        opens = f"`{flag}`" if flag else "the way out, once nothing else holds the door"
        lines.append(f"| {lock} | {ROOMS[room]} | {wants} | " + " | ".join(cells) + f" | {opens} |")
    lines += ["", "## Which locks each difficulty puts on", "",
              "| difficulty | extra-lock option off | option on |", "|---|---|---|"]
    names = {"code": "code padlock", "battery": "battery lock", "motor": "motor lock"}
    for dname, d in DIFFICULTIES:
        row = []
        for option in (False, True):
            on = extra_locks(d, option)
            row.append(", ".join(names[k] for k in ("code", "battery", "motor") if k in on) or "none")
        lines.append(f"| {dname} | " + " | ".join(row) + " |")
    lines += ["", "The base locks (both cables, both boards, the padlock) and the house key are wanted on every",
              "difficulty.", "", "## Doors on the way", "", "| rooms | behind | wants | lies in |", "|---|---|---|---|"]
    for lock, tag in sorted(set(GATES.values())):
        rooms = ", ".join(ROOMS[r] for r, g in sorted(GATES.items()) if g == (lock, tag))
        where = sorted({s for spots in item_spots(tag).values() for s in spots})
        lines.append(f"| {rooms} | {lock} | {tag} | {', '.join(s.replace('.', ' ') for s in where)} |")
    lines += ["", "Elsewhere: the garage door's padlock (GaragePadlock) wants the padlock key and lets the",
              "garage door open; in the study the safe wants the safe key and the gun cabinet its key, each",
              "in every placement set: " + "; ".join(
                  f"{tag} in " + ", ".join(f"set {n} {sp[0].replace('.', ' ')}" for n, sp in item_spots(tag).items())
                  for tag in ("safekey", "weaponkey")) + ".", ""]
    return "\n".join(lines)
