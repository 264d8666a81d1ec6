"""The window the player jumps through: the western of the two windows in the living room's south
wall, out on to the lawn and back. Standing by it inside (or outside under it) lets the door button work it;
the jump hides the player while a cut-scene camera flies through the opening casement, the
ambience changes from the house's to the garden's (or back), and the player lands standing on
the other side.

The opening, the frame and the pane are the ground floor's (ground.py builds every outer wall
and its windows); this module gives that window its casement's clip and builds the rest round
it: the cameras, the landing places, the blocker, the two volumes and the controller."""

import math

import ground
import rig
from kit import (GROUND, OUTDOOR, OUTER_WALL, WINDOW_BOTTOM, WINDOW_TOP, WINDOW_W, NIGHT_SKY, color, find, group, obj, trigger,
                 vec)

# The window as ground.py places it: the living room's first window in the south wall (z = 0),
# its middle 1.9 m along; the room lies toward +z, the lawn toward -z. The jump's landings face
# away from the wall the player came through (the controller turns them to 180 going out and to
# 0 coming in), which is why the window has to be in a south wall.
WINDOW_PATH = f"{ground.BASE}/Structure/WinLiving1"
X = 1.9
WALL_Z = 0.0
SILL = GROUND + WINDOW_BOTTOM
MIDDLE = GROUND + (WINDOW_BOTTOM + WINDOW_TOP) / 2

# The standing capsule rests with its middle half its height and its skin above the floor.
STAND = rig.PLAYER_HEIGHT / 2 + 0.08
IN_POS = (X, GROUND + STAND, 1.1)
OUT_POS = (X, OUTDOOR + STAND, -1.6)

# The cut-scene cameras: one inside looking out, one on the lawn looking in; each flies along the
# window's middle, through the opening while the casement stands open.
# Lower than the standing eye: the player is climbing, head first, through an opening whose middle
# is lower still.
EYE = 1.9
CAM_IN_START = (X, GROUND + EYE, 1.7)
CAM_OUT_START = (X, OUTDOOR + EYE, -2.2)

OUT_SECONDS = 2.1  # the controller's way out
IN_SECONDS = 1.75  # and in

# The casement, as the prefab draws it: the pane and its glazing bars, hung on the left jamb, 1.1 m
# wide. It opens inward (toward +z, the prefab's front) a little past square, stands while the
# camera passes, and shuts again.
SASH = {"Pane": 0.6, "BarV": 0.6, "BarH": 0.62}  # each part and the height of its middle above the sill
SASH_HALF = 0.55
OPEN_ANGLE = -95.0
OPEN_AT, HOLD_UNTIL, SHUT_AT = 0.7, 1.4, 2.0


def _sash_keys(part_y):
    """Keys of position and angle for a part of the casement turning on the hinge at its left
    edge: the clips move parts about their own middles, so the middle is carried round the arc."""
    steps = 6
    turn = []  # (seconds, angle)
    for i in range(steps + 1):
        turn.append((OPEN_AT * i / steps, OPEN_ANGLE * i / steps))
    for i in range(steps + 1):
        turn.append((HOLD_UNTIL + (SHUT_AT - HOLD_UNTIL) * i / steps, OPEN_ANGLE * (1 - i / steps)))
    pos, ang = [], []
    for t, a in turn:
        r = math.radians(a)
        # A turn of a about y carries +x to (cos a, 0, -sin a).
        pos.append((t, (-SASH_HALF + SASH_HALF * math.cos(r), part_y, -SASH_HALF * math.sin(r))))
        ang.append((t, (0, a, 0)))
    return pos, ang


def clips():
    """The window's clips for the house's catalogue (clips.py writes them out)."""
    from clips import clip, curve
    sash = []
    for part, y in SASH.items():
        pos, ang = _sash_keys(y)
        sash += [curve(part, "localPosition", pos), curve(part, "localEulerAngles", ang)]
    # The cameras are children of the window's group, which stands at the scene's origin: their
    # local positions are the house's.
    through = MIDDLE + 0.05
    cam_in = [(0.0, CAM_IN_START), (0.5, (X, GROUND + 1.75, 0.9)), (1.0, (X, through, 0.15)),
              (1.4, (X, through, -0.5)), (OUT_SECONDS, (X, OUTDOOR + EYE, -2.0))]
    cam_out = [(0.0, CAM_OUT_START), (0.45, (X, OUTDOOR + 1.75, -1.2)), (0.85, (X, through, -0.2)),
               (1.2, (X, through, 0.5)), (IN_SECONDS, (X, GROUND + EYE, 1.4))]
    return {
        "WindowOpenClose": clip(SHUT_AT, sash, comment="The living room's casement swung in on its left jamb "
                                                       "and shut again, while a camera passes through."),
        "CamInToOut": clip(OUT_SECONDS, [curve("", "localPosition", cam_in)]),
        "CamOutToIn": clip(IN_SECONDS, [curve("", "localPosition", cam_out)]),
    }


def camera(name, pos, yaw, clip_name):
    # The player climbs through with the torch in hand: the camera carries one like the player's
    # camera does, or the jump would be a flight through the dark.
    torch = obj("Flashlight", pos=rig.TORCH_AT, rot=rig.TORCH_AIM, comps={"Light": dict(rig.TORCH_LIGHT)})
    return obj(name, pos=pos, rot=(12, yaw, 0), active=False, comps={
        "Camera": {"fieldOfView": 62, "nearClipPlane": 0.05, "farClipPlane": 35, "backgroundColor": color(*NIGHT_SKY)},
        "Animation": {"clips": [clip_name], "playAutomatically": False}}, children=[torch])


def volume(name, pos, size, comps):
    return trigger(name, pos, vec(*size), comps)


def build(reg, objects):
    """Gives the window its clip and returns the group of everything else, for the scene's top level."""
    win = find(objects, WINDOW_PATH)
    if win is None:
        raise KeyError(f"window.py: no object at {WINDOW_PATH}; the jump needs the living room's window there")
    if win.get("prefab") != "house/Window":
        raise ValueError(f"window.py: {WINDOW_PATH} is not a house/Window; its casement's clip moves that "
                         "prefab's parts")
    if any(abs(p - q) > 1e-3 for p, q in zip(win.get("position", []), (X, SILL, WALL_Z))):
        raise ValueError(f"window.py: {WINDOW_PATH} stands at {win.get('position')}, not at the sill of the "
                         f"opening the cameras and landings are placed round ({X}, {SILL}, {WALL_Z})")
    win.setdefault("components", {})["Animation"] = {"clips": ["WindowOpenClose"], "playAutomatically": False}
    # The pane is what the door button's ray meets at the window.
    win.setdefault("patch", {}).setdefault("Pane", {})["tag"] = "window"
    base = "LivingWindow"
    # The volumes' player is the object that carries openDoors, the door button's ray: the door
    # ray's holder on the player's camera.
    door_ray = reg["DoorRay"]
    parts = [
        obj("WindowController", comps={"PlayerWindowController": {
            "player": reg["Player"], "wendra": reg["Wendra"], "window": WINDOW_PATH,
            "camIndoor": f"{base}/CamIndoor", "camOutdoor": f"{base}/CamOutdoor",
            "PlayerOutPos": f"{base}/PlayerOutPos", "PlayerInPos": f"{base}/PlayerInPos",
            "crouchButton": reg["ui.CrouchButtonParent"], "holeCollider": f"{base}/WindowBlocker",
            # The jump out fades SoundOut down and SoundIn up, the jump in the other way round:
            # SoundOut is the house's bed, SoundIn the garden's.
            "SoundOut": reg["ambience.house"], "SoundIn": reg["ambience.garden"]}}),
        # Shuts the opening while the casement swings: nothing walks or falls through it meanwhile.
        obj("WindowBlocker", pos=(X, MIDDLE, WALL_Z), active=False,
            comps={"BoxCollider": {"size": vec(WINDOW_W, WINDOW_TOP - WINDOW_BOTTOM, OUTER_WALL)}}),
        volume("CanJumpOut", (X, GROUND + 1.0, 0.85), (1.6, 2.0, 1.4), {"CanJumpOut": {"player": door_ray}}),
        volume("CanJumpIn", (X, OUTDOOR + 1.0, -0.95), (1.6, 2.0, 1.6), {"CanJumpIn": {"player": door_ray}}),
        obj("PlayerInPos", pos=IN_POS),
        obj("PlayerOutPos", pos=OUT_POS, rot=(0, 180, 0)),
        camera("CamIndoor", CAM_IN_START, 180, "CamInToOut"),
        camera("CamOutdoor", CAM_OUT_START, 0, "CamOutToIn"),
    ]
    for name in ("WindowController", "PlayerInPos", "PlayerOutPos", "CamIndoor", "CamOutdoor", "CanJumpOut",
                 "CanJumpIn"):
        reg.path(f"window.{name}", f"{base}/{name}")
    reg.path("window.pane", WINDOW_PATH)
    return group(base, parts)
