"""The animation clips of the house, written by build.py into three catalogues:

- house.json: doors, drawers, cupboards, the garage door, the prison door, the shotgun in hand;
- player.json: the head bob of walking (one per mood of the days), the hurt jolt, and the three
  ways of getting out of bed at the start of a day;
- wendra.json: Wendra's idle, walk, look, hit, look under a bed, and her three stuns, each a
  pose of her whole body (every bone of rig.BONES keyed).

A clip's curves move its object's own transform ("") or a child's by path, with keys as
[seconds, [x, y, z]], linear between keys. Every door turns on its hinge, which is the animated
object's own origin, so opening is a turn of its local angles."""

import math

import garage
import rig


def curve(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[round(t, 4), [round(v, 4) for v in k]] for t, k in keys]}


def clip(length, curves, wrap=None, comment=None):
    c = {}
    if comment:
        c["comment"] = comment
    c["length"] = round(length, 4)
    if wrap:
        c["wrap"] = wrap
    c["curves"] = curves
    return c


def footfalls(c):
    """A walking bob with a "step" event where each foot comes down, at the bob's two low points:
    the footsteps play a clip on each, so the sound keeps time with the head."""
    c["events"] = [{"time": round(c["length"] * f, 4), "function": "step"} for f in (0.25, 0.75)]
    return c


def swing(length, to, opening=True, path=""):
    """A hinged leaf from shut to `to` degrees (or back): a slow first moment, then the swing."""
    a, b = (0.0, to) if opening else (to, 0.0)
    keys = [(0.0, (0, a, 0)), (length * 0.15, (0, a + (b - a) * 0.08, 0)), (length * 0.85, (0, a + (b - a) * 0.96, 0)),
            (length, (0, b, 0))]
    return curve(path, "localEulerAngles", keys)


def rattle(length=0.6, amount=1.6, path="", base=0.0):
    """A locked leaf shaken in its frame."""
    keys = [(0.0, (0, base, 0))]
    steps = 6
    for i in range(1, steps):
        keys.append((length * i / steps, (0, base + (amount if i % 2 else -amount * 0.4), 0)))
    keys.append((length, (0, base, 0)))
    return curve(path, "localEulerAngles", keys)


def slide(length, depth, opening=True):
    a, b = (0.0, depth) if opening else (depth, 0.0)
    return curve("", "localPosition", [(0.0, (0, 0, a)), (length * 0.7, (0, 0, a + (b - a) * 0.92)), (length, (0, 0, b))])


def house():
    out = {}
    # Hinged on the left, a leaf opens toward +z by turning its angle negative; on the right, positive.
    for prefix, length, angle in (("Innerdoor", 1.0, -90), ("SmallDoor", 0.9, -95), ("BackDoor", 1.1, -90)):
        out[f"{prefix}Open"] = clip(length, [swing(length, angle)])
        out[f"{prefix}Close"] = clip(length, [swing(length, angle, False)])
        out[f"{prefix}Locked"] = clip(0.6, [rattle()])
    for name, angle in (("VitrindoorHall", 95), ("VitrindoorHallL", -95), ("VitrindoorVRL", -95),
                        ("VitrindoorVRR", 95)):
        out[f"{name}Open"] = clip(0.8, [swing(0.8, angle)])
        out[f"{name}Close"] = clip(0.8, [swing(0.8, angle, False)])
    for name, length, angle in (("Kyl", 0.6, -100), ("KitchenDoor1", 0.5, -100), ("KitchenDoor2", 0.5, 100),
                                ("Garde1", 0.6, -100)):
        out[f"{name}Open"] = clip(length, [swing(length, angle)])
        out[f"{name}Close"] = clip(length, [swing(length, angle, False)])
    # The garage locker's tin door, hinged on its left.
    out["LockerDoorOpen"] = clip(0.7, [swing(0.7, 105)])
    out["LockerDoorClose"] = clip(0.6, [swing(0.6, 105, False)])
    for name in ("Loda1", "Loda2"):
        out[f"{name}Open"] = clip(0.5, [slide(0.5, 0.32)])
        out[f"{name}Close"] = clip(0.5, [slide(0.5, 0.32, False)])
    # The hall clock's pendulum, swinging as it strikes and coming to rest again.
    out["Klocka"] = clip(3.0, [curve("Pendulum", "localEulerAngles", [
        (0.0, (0, 0, 0)), (0.5, (0, 0, 12)), (1.0, (0, 0, -12)), (1.5, (0, 0, 9)), (2.0, (0, 0, -6)),
        (2.5, (0, 0, 3)), (3.0, (0, 0, 0))])])
    # The cell door stands open (turned back a quarter) when the house loads.
    out["prisondoorClose"] = clip(1.0, [swing(1.0, -90, False)])
    out["prisondoorOpen"] = clip(1.0, [swing(1.0, -90)])
    out["prisondoorLocked"] = clip(0.6, [rattle(0.6, 1.0)])
    # The up-and-over garage door: the panel's top runs in along the ceiling, its foot swings up.
    port_h = garage.PORT[2]  # it ends flat under the roof, as deep into the garage as it is tall
    out["garageportOpen"] = clip(2.6, [
        curve("Door", "localPosition", [(0.0, (0, port_h / 2, -0.02)), (1.3, (0, port_h * 0.885, port_h * 0.21)),
                                        (2.6, (0, port_h + 0.02, port_h / 2 + 0.02))]),
        curve("Door", "localEulerAngles", [(0.0, (0, 0, 0)), (1.3, (45, 0, 0)), (2.6, (90, 0, 0))]),
    ], comment="The panel keeps its last pose: the garage door is not closed again.")
    # The shotgun in the hand breaks open at the hinge and shuts.
    out["Load"] = clip(0.8, [curve("Gun", "localEulerAngles", [(0.0, (0, 0, 0)), (0.3, (22, 0, 0)), (0.55, (22, 0, 0)),
                                                                 (0.8, (0, 0, 0))])])
    out["OpenEmpty"] = clip(0.5, [curve("Gun", "localEulerAngles", [(0.0, (0, 0, 0)), (0.5, (22, 0, 0))])])
    out["Shoot"] = clip(0.4, [
        curve("Gun", "localPosition", [(0.0, (0, 0, 0)), (0.06, (0, 0.02, -0.09)), (0.4, (0, 0, 0))]),
        curve("Gun", "localEulerAngles", [(0.0, (0, 0, 0)), (0.06, (-9, 0, 0)), (0.4, (0, 0, 0))]),
    ])
    import doors
    out.update(doors.wardrobe_clips())
    out.update(doors.double_door_clips())
    out.update(doors.car_lid_clips())
    # The window the player jumps through: its casement and the two cut-scene cameras.
    import window
    out.update(window.clips())
    import puzzles
    out.update(puzzles.clips())
    return out


def bob(length, drop, sway, roll, limp=False):
    """Head bob: two footfalls a loop, the head dropping and swaying to each side."""
    h = length / 2
    if limp:
        # One leg drags: the second footfall sinks deeper and comes later.
        pos = [(0.0, (0, 0, 0)), (h * 0.45, (sway, -drop * 0.6, 0)), (h * 1.05, (0, 0, 0)),
               (h * 1.6, (-sway, -drop * 1.5, 0)), (length, (0, 0, 0))]
        ang = [(0.0, (0, 0, 0)), (h * 0.45, (0.5, 0, -roll * 0.6)), (h * 1.05, (0, 0, 0)), (h * 1.6, (1.2, 0, roll * 1.6)),
               (length, (0, 0, 0))]
    else:
        pos = [(0.0, (0, 0, 0)), (h * 0.5, (sway, -drop, 0)), (h, (0, 0, 0)), (h * 1.5, (-sway, -drop, 0)),
               (length, (0, 0, 0))]
        ang = [(0.0, (0, 0, 0)), (h * 0.5, (0.4, 0, -roll)), (h, (0, 0, 0)), (h * 1.5, (0.4, 0, roll)),
               (length, (0, 0, 0))]
    return [curve("", "localPosition", pos), curve("", "localEulerAngles", ang)]


def get_up(path_keys):
    """The camera of the lying player: keys of (seconds, position, angles)."""
    return [curve("", "localPosition", [(t, p) for t, p, _ in path_keys]),
            curve("", "localEulerAngles", [(t, a) for t, _, a in path_keys])]


def player():
    lying, eye = rig.in_bed_keys()
    lx, ly, lz = lying
    ex, ey, ez = eye
    yaw = rig.PLAYER_YAW
    sit = (lx + 0.32, ly + 0.24, lz + 0.15)
    edge = (lx + 0.72, ly + 0.14, lz + 0.55)
    rise = ((edge[0] + ex) / 2 + 0.05, (edge[1] + ey) / 2 + 0.05, (edge[2] + ez) / 2 + 0.05)
    out = {
        "HeadBobAnimation": footfalls(clip(1.0, bob(1.0, 0.035, 0.018, 0.6), "loop")),
        "HeadBobAnimation2": footfalls(clip(1.25, bob(1.25, 0.055, 0.03, 1.3), "loop")),
        "HeadBobAnimation3": footfalls(clip(1.15, bob(1.15, 0.045, 0.025, 1.0, limp=True), "loop")),
        "playerHurt": clip(0.6, [
            curve("", "localPosition", [(0.0, (0, 0, 0)), (0.08, (0.02, -0.06, -0.03)), (0.3, (-0.01, -0.02, 0)),
                                        (0.6, (0, 0, 0))]),
            curve("", "localEulerAngles", [(0.0, (0, 0, 0)), (0.08, (-7, 3, 5)), (0.25, (3, -2, -2)), (0.6, (0, 0, 0))]),
        ]),
        # Struck down: the view drops to the floor and rolls on to its side, and stays there until
        # the end of the day snaps it back.
        "PlayerDie": clip(1.0, [
            curve("", "localPosition", [(0.0, (0, 0, 0)), (0.35, (0.05, -0.6, 0.05)), (0.7, (0.12, -1.9, 0.1)),
                                        (1.0, (0.15, -2.1, 0.1))]),
            curve("", "localEulerAngles", [(0.0, (0, 0, 0)), (0.35, (18, 4, 10)), (0.7, (35, 10, 60)),
                                           (1.0, (30, 12, 80))]),
        ], "clamp"),
        # Day one: waking slowly, sitting up, legs over the edge, standing beside the bed.
        "PlayerInBed": clip(11.0, get_up([
            (0.0, lying, (-72, 90, 0)), (1.5, lying, (-70, 82, 3)), (3.0, lying, (-62, 70, 0)),
            (4.5, sit, (-10, 62, 0)), (6.0, edge, (10, 22, 0)), (7.5, (edge[0] + 0.1, edge[1] + 0.02, edge[2] + 0.1),
                                                                   (4, 30, -2)),
            (9.0, rise, (3, 36, 0)), (10.2, eye, (0, yaw, 0)), (11.0, eye, (0, yaw, 0)),
        ])),
        # Days two, four and six: woken with a start, looking round the room before getting up.
        "PlayerInBed2": clip(11.0, get_up([
            (0.0, lying, (-72, 90, 0)), (0.7, lying, (-66, 90, 0)), (1.4, sit, (-4, 92, 0)),
            (2.6, sit, (2, 18, 0)), (4.0, sit, (0, 150, 0)), (5.4, sit, (-6, 60, 0)),
            (6.8, edge, (12, 24, 0)), (9.0, rise, (2, 36, 0)), (10.2, eye, (0, yaw, 0)), (11.0, eye, (0, yaw, 0)),
        ])),
        # Day three: heavy, slow, a long look at the window before standing.
        "PlayerInBed3": clip(11.0, get_up([
            (0.0, lying, (-72, 90, 0)), (2.5, lying, (-60, 120, 0)), (4.2, sit, (-14, 140, 0)),
            (5.8, sit, (-6, 170, 0)), (7.2, edge, (14, 40, 0)), (9.4, rise, (4, 38, 0)),
            (10.5, eye, (0, yaw, 0)), (11.0, eye, (0, yaw, 0)),
        ])),
    }
    return out



def wave(length, amp, phase=0.0, cycles=1, base=0.0, n=16):
    """Keys of a sine over a looping clip, `n` of them whatever the cycles (so waves of one clip
    share their times), close enough that the straight stretches between them read as a swing;
    the last key equals the first."""
    return [(length * k / n, base + amp * math.sin(2 * math.pi * (cycles * k / n + phase))) for k in range(n + 1)]


def axes(x=None, y=None, z=None):
    """Keys of up to three waves, one an axis, sampled at the same times: [(t, (x, y, z))]."""
    given = [k for k in (x, y, z) if k is not None]
    times = [t for t, _ in given[0]]
    def at(keys, i):
        return keys[i][1] if keys is not None else 0.0
    return [(t, (at(x, i), at(y, i), at(z, i))) for i, t in enumerate(times)]


def pose(length, turns, moves=None, wrap=None, comment=None):
    """A clip of Wendra's whole body: `turns` maps a bone (its path under WendraBody, see
    rig.BONES) to keys of its turn away from rest, `moves` the hips to keys of their shift. Every
    bone is keyed, at rest where the clip leaves it, so a cross-fade ends on the clip's own pose
    whatever the clip before it moved."""
    curves = []
    for path, (_, rest) in rig.BONES.items():
        keys = turns.get(path, [(0, (0, 0, 0)), (length, (0, 0, 0))])
        curves.append(curve(f"WendraBody/{path}", "localEulerAngles",
                            [(t, (rest[0] + x, rest[1] + y, rest[2] + z)) for t, (x, y, z) in keys]))
    hips = rig.BONES["Hips"][0]
    keys = (moves or {}).get("Hips", [(0, (0, 0, 0)), (length, (0, 0, 0))])
    curves.append(curve("WendraBody/Hips", "localPosition",
                        [(t, (hips[0] + x, hips[1] + y, hips[2] + z)) for t, (x, y, z) in keys]))
    return clip(length, curves, wrap, comment)


def both(side_keys):
    """The same keys for the left and right of a pair, turns about y and z mirrored."""
    out = {}
    for path, keys in side_keys.items():
        out[path.replace("{s}", "L")] = keys
        out[path.replace("{s}", "R")] = [(t, (x, -y, -z)) for t, (x, y, z) in keys]
    return out


SPINE, NECK, HEAD = "Hips/Spine", "Hips/Spine/Neck", rig.HEAD_PATH
ARM, FOREARM = "Hips/Spine/Arm{s}", "Hips/Spine/Arm{s}/Forearm{s}"
THIGH, SHIN = "Hips/Thigh{s}", "Hips/Thigh{s}/Shin{s}"


def held(length, *stops):
    """Keys that go from rest through the stops [(time, turn)] and hold the last."""
    return [(0, (0, 0, 0))] + list(stops) + ([(length, stops[-1][1])] if stops[-1][0] < length else [])


def walk(length=1.2):
    """The left foot comes down at the start, the right halfway: a slow, heavy stride, the long arms
    swinging against the legs, the hips dropping onto each foot and turning with it."""
    L = length
    def leg(phase):
        # The thigh swings forward (negative) and back; the knee bends as the foot passes under.
        thigh = wave(L, 22, phase + 0.25)
        shin = [(t, 8 + 26 * max(0.0, math.sin(2 * math.pi * (t / L + phase - 0.5)))) for t, _ in thigh]
        return axes(x=[(t, -v) for t, v in thigh]), axes(x=shin)
    tl, sl = leg(0.0)
    tr, sr = leg(0.5)
    turns = {
        "Hips/ThighL": tl, "Hips/ThighL/ShinL": sl, "Hips/ThighR": tr, "Hips/ThighR/ShinR": sr,
        "Hips": axes(x=wave(L, 0, 0), y=wave(L, 5, 0.25), z=wave(L, 2.5, 0)),
        SPINE: axes(x=wave(L, 1.5, 0, 2, base=5), y=wave(L, -4, 0.25)),
        HEAD: axes(x=wave(L, 2.5, 0.25, 2), y=wave(L, 3, 0.25)),
        "Hips/Spine/ArmL": axes(x=wave(L, 18, 0.25)),
        "Hips/Spine/ArmR": axes(x=wave(L, -18, 0.25)),
        "Hips/Spine/ArmL/ForearmL": axes(x=wave(L, 8, 0.25, base=-8)),
        "Hips/Spine/ArmR/ForearmR": axes(x=wave(L, -8, 0.25, base=-8)),
    }
    bob = [(t, (0, -0.045 * (1 - math.cos(4 * math.pi * t / L)) / 2, 0)) for t, _ in wave(L, 0, 0, 2)]
    return pose(L, turns, {"Hips": bob}, "loop")


def wendra():
    idle_head = [(0, (0, 0, 0)), (0.9, (4, 14, 2)), (1.6, (4, 14, 2)), (2.3, (2, -8, -1)), (3.0, (0, 0, 0))]
    return {
        # Standing, breathing slow and deep, the head turning to a sound and back.
        "idle": pose(3.0, {
            SPINE: [(0, (0, 0, 0)), (1.5, (3, 0, 0)), (3.0, (0, 0, 0))],
            HEAD: idle_head,
            **both({ARM: [(0, (0, 0, 0)), (1.5, (4, 0, 1)), (3.0, (0, 0, 0))],
                    FOREARM: [(0, (0, 0, 0)), (1.5, (-4, 0, 0)), (3.0, (0, 0, 0))]}),
        }, {"Hips": [(0, (0, 0, 0)), (1.5, (0, -0.015, 0)), (3.0, (0, 0, 0))]}, "loop"),
        "Walk": walk(),
        # Stopped, peering left and right along the corridor with her head thrust out, one hand
        # lifted as if to hush.
        "Look": pose(2.4, {
            HEAD: [(0, (0, 0, 0)), (0.6, (4, -60, 0)), (0.9, (4, -60, 0)), (1.6, (4, 60, 0)), (1.9, (4, 60, 0)),
                   (2.4, (0, 0, 0))],
            SPINE: [(0, (0, 0, 0)), (0.6, (4, -14, 0)), (0.9, (4, -14, 0)), (1.6, (4, 14, 0)), (1.9, (4, 14, 0)),
                    (2.4, (0, 0, 0))],
            NECK: [(0, (0, 0, 0)), (0.5, (8, 0, 0)), (1.9, (8, 0, 0)), (2.4, (0, 0, 0))],
            "Hips/Spine/ArmR": [(0, (0, 0, 0)), (0.5, (-40, 0, 10)), (1.9, (-40, 0, 10)), (2.4, (0, 0, 0))],
            "Hips/Spine/ArmR/ForearmR": [(0, (0, 0, 0)), (0.5, (-45, 0, 0)), (1.9, (-45, 0, 0)), (2.4, (0, 0, 0))],
        }),
        # The blow: the right arm goes up behind her head and comes down on the player as she
        # lunges, the left reaching to hold.
        "Hit": pose(1.0, {
            "Hips/Spine/ArmR": [(0, (0, 0, 0)), (0.35, (-168, 0, 14)), (0.55, (-20, 0, 2)), (1.0, (0, 0, 0))],
            "Hips/Spine/ArmR/ForearmR": [(0, (0, 0, 0)), (0.35, (-50, 0, 0)), (0.55, (-6, 0, 0)), (1.0, (0, 0, 0))],
            "Hips/Spine/ArmL": [(0, (0, 0, 0)), (0.35, (-60, 0, -6)), (0.7, (-55, 0, -6)), (1.0, (0, 0, 0))],
            SPINE: [(0, (0, 0, 0)), (0.35, (-10, 0, 0)), (0.55, (20, 0, 0)), (1.0, (0, 0, 0))],
            HEAD: [(0, (0, 0, 0)), (0.35, (-6, 0, 0)), (0.55, (12, 0, 0)), (1.0, (0, 0, 0))],
        }),
        # Down on bent knees and bent double to look under a bed, hands on its edge, the head
        # turning along the dark under it.
        "lookBed": pose(3.0, {
            SPINE: held(3.0, (0.8, (48, 0, 0)), (2.3, (48, 0, 0)), (3.0, (0, 0, 0))),
            HEAD: [(0, (0, 0, 0)), (0.8, (-30, 0, 0)), (1.5, (-30, 22, 0)), (2.3, (-30, -18, 0)), (3.0, (0, 0, 0))],
            **both({THIGH: [(0, (0, 0, 0)), (0.8, (-46, 0, -4)), (2.3, (-46, 0, -4)), (3.0, (0, 0, 0))],
                    SHIN: [(0, (0, 0, 0)), (0.8, (82, 0, 0)), (2.3, (82, 0, 0)), (3.0, (0, 0, 0))],
                    ARM: [(0, (0, 0, 0)), (0.8, (-34, 0, 4)), (2.3, (-34, 0, 4)), (3.0, (0, 0, 0))]}),
        }, {"Hips": [(0, (0, 0, 0)), (0.8, (0, -0.33, -0.05)), (2.3, (0, -0.33, -0.05)), (3.0, (0, 0, 0))]}),
        # Sprayed: both hands to her face, bent over, the head shaking.
        "pepperHit": pose(2.0, {
            **both({ARM: [(0, (0, 0, 0)), (0.25, (-112, 22, 18)), (1.7, (-112, 22, 18)), (2.0, (0, 0, 0))],
                    FOREARM: [(0, (0, 0, 0)), (0.25, (-96, 0, 0)), (1.7, (-96, 0, 0)), (2.0, (0, 0, 0))]}),
            SPINE: [(0, (0, 0, 0)), (0.3, (12, 0, 0)), (1.7, (12, 0, 0)), (2.0, (0, 0, 0))],
            HEAD: [(0, (0, 0, 0)), (0.4, (15, -22, 0)), (0.8, (15, 22, 0)), (1.2, (15, -22, 0)), (1.6, (15, 22, 0)),
                   (2.0, (0, 0, 0))],
        }),
        # Shot with an arrow: a stagger back and a fall onto her back, arms flung out.
        "arrowHit": pose(1.6, {
            "Hips": [(0, (0, 0, 0)), (0.4, (-10, 0, 3)), (1.6, (-84, 0, 6))],
            SPINE: [(0, (0, 0, 0)), (0.4, (-12, 0, 0)), (1.6, (-20, 0, 0))],
            HEAD: [(0, (0, 0, 0)), (0.4, (-10, 0, 0)), (1.6, (28, 24, 0))],
            **both({ARM: [(0, (0, 0, 0)), (0.4, (-60, 0, -40)), (1.6, (-96, 0, -70))],
                    THIGH: [(0, (0, 0, 0)), (0.4, (-12, 0, 0)), (1.6, (-6, 0, -6))],
                    SHIN: [(0, (0, 0, 0)), (0.4, (12, 0, 0)), (1.6, (10, 0, 0))]}),
        }, {"Hips": [(0, (0, 0, 0)), (0.4, (0, -0.05, -0.15)), (1.6, (0, -1.12, -0.62))]},
            comment="Ends fallen on her back; her stunned body takes over from there."),
        # Caught by the cold mid-stride and mid-reach; the pose holds while she is frozen.
        "freezeTrap": pose(1.0, {
            **both({ARM: [(0, (0, 0, 0)), (0.3, (-72, 0, -8)), (1.0, (-76, 0, -8))],
                    FOREARM: [(0, (0, 0, 0)), (0.3, (-12, 0, 0)), (1.0, (-12, 0, 0))]}),
            "Hips/ThighL": [(0, (0, 0, 0)), (0.3, (-20, 0, 0)), (1.0, (-20, 0, 0))],
            "Hips/ThighL/ShinL": [(0, (0, 0, 0)), (0.3, (16, 0, 0)), (1.0, (16, 0, 0))],
            "Hips/ThighR": [(0, (0, 0, 0)), (0.3, (14, 0, 0)), (1.0, (14, 0, 0))],
            SPINE: [(0, (0, 0, 0)), (0.3, (6, 0, 0)), (1.0, (6, 0, 0))],
            HEAD: [(0, (0, 0, 0)), (0.3, (-10, 0, 0)), (1.0, (-10, 0, 0))],
        }, comment="Caught mid-reach; the pose holds while she is frozen."),
    }
