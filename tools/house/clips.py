"""The animation clips of the house, written by build.py into three catalogues:

- house.json: doors, drawers, cupboards, the garage door, the prison door, the shotgun in hand;
- player.json: the head bob of walking (one per mood of the days), the hurt jolt, and the three
  ways of getting out of bed at the start of a day;
- wendra.json: Wendra's idle, walk, look, hit, look under a bed, and her three stuns.

A clip's curves move its object's own transform ("") or a child's by path, with keys as
[seconds, [x, y, z]], linear between keys. Every door turns on its hinge, which is the animated
object's own origin, so opening is a turn of its local angles."""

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
    for name in ("Loda1", "Loda2"):
        out[f"{name}Open"] = clip(0.5, [slide(0.5, 0.32)])
        out[f"{name}Close"] = clip(0.5, [slide(0.5, 0.32, False)])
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
    # The window the player jumps through: its casement and the two cut-scene cameras.
    import window
    out.update(window.clips())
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


ARM_L = (0, 0, -6)
ARM_R = (0, 0, 6)


def arm(side, keys):
    base = ARM_L if side == "L" else ARM_R
    return curve(f"WendraBody/Arm{side}", "localEulerAngles",
                 [(t, (base[0] + x, base[1] + y, base[2] + z)) for t, (x, y, z) in keys])


def wendra():
    b, head = "WendraBody", "WendraBody/Head"
    return {
        "idle": clip(3.0, [
            curve(b, "localPosition", [(0, (0, 0, 0)), (1.5, (0, -0.012, 0)), (3.0, (0, 0, 0))]),
            curve(head, "localEulerAngles", [(0, (0, 0, 0)), (1.2, (5, 8, 2)), (2.2, (3, -4, 0)), (3.0, (0, 0, 0))]),
            arm("L", [(0, (0, 0, 0)), (1.5, (3, 0, 0)), (3.0, (0, 0, 0))]),
            arm("R", [(0, (0, 0, 0)), (1.5, (3, 0, 0)), (3.0, (0, 0, 0))]),
        ], "loop"),
        "Walk": clip(1.2, [
            curve(b, "localPosition", [(0, (0, 0, 0)), (0.3, (0, -0.03, 0)), (0.6, (0, 0, 0)), (0.9, (0, -0.03, 0)),
                                       (1.2, (0, 0, 0))]),
            curve(b, "localEulerAngles", [(0, (5, 0, 2)), (0.6, (5, 0, -2)), (1.2, (5, 0, 2))]),
            arm("L", [(0, (-22, 0, 0)), (0.6, (20, 0, 0)), (1.2, (-22, 0, 0))]),
            arm("R", [(0, (20, 0, 0)), (0.6, (-22, 0, 0)), (1.2, (20, 0, 0))]),
            curve(head, "localEulerAngles", [(0, (6, 0, -2)), (0.6, (6, 0, 2)), (1.2, (6, 0, -2))]),
        ], "loop"),
        "Look": clip(2.4, [
            curve(head, "localEulerAngles", [(0, (0, 0, 0)), (0.6, (4, -55, 0)), (0.9, (4, -55, 0)), (1.6, (4, 55, 0)),
                                             (1.9, (4, 55, 0)), (2.4, (0, 0, 0))]),
        ]),
        "Hit": clip(1.0, [
            arm("R", [(0, (0, 0, 0)), (0.35, (-150, 0, 10)), (0.6, (25, 0, 0)), (1.0, (0, 0, 0))]),
            arm("L", [(0, (0, 0, 0)), (0.35, (-40, 0, 0)), (1.0, (0, 0, 0))]),
            curve(b, "localEulerAngles", [(0, (0, 0, 0)), (0.45, (16, 0, 0)), (1.0, (0, 0, 0))]),
        ]),
        "lookBed": clip(3.0, [
            curve(b, "localEulerAngles", [(0, (0, 0, 0)), (0.8, (62, 0, 0)), (2.3, (62, 0, 0)), (3.0, (0, 0, 0))]),
            curve(b, "localPosition", [(0, (0, 0, 0)), (0.8, (0, -0.3, 0.1)), (2.3, (0, -0.3, 0.1)), (3.0, (0, 0, 0))]),
            curve(head, "localEulerAngles", [(0, (0, 0, 0)), (0.8, (-25, 0, 0)), (1.5, (-25, 20, 0)),
                                             (2.3, (-25, -15, 0)), (3.0, (0, 0, 0))]),
        ]),
        "pepperHit": clip(2.0, [
            arm("L", [(0, (0, 0, 0)), (0.25, (-140, 0, 30)), (1.7, (-140, 0, 30)), (2.0, (0, 0, 0))]),
            arm("R", [(0, (0, 0, 0)), (0.25, (-140, 0, -30)), (1.7, (-140, 0, -30)), (2.0, (0, 0, 0))]),
            curve(head, "localEulerAngles", [(0, (0, 0, 0)), (0.4, (15, -20, 0)), (0.8, (15, 20, 0)),
                                             (1.2, (15, -20, 0)), (1.6, (15, 20, 0)), (2.0, (0, 0, 0))]),
        ]),
        "arrowHit": clip(1.6, [
            curve(b, "localEulerAngles", [(0, (0, 0, 0)), (0.4, (-20, 0, 5)), (1.6, (-85, 0, 8))]),
            curve(b, "localPosition", [(0, (0, 0, 0)), (0.4, (0, 0, -0.1)), (1.6, (0, 0.2, -0.7))]),
            arm("L", [(0, (0, 0, 0)), (0.4, (-60, 0, -40)), (1.6, (-90, 0, -70))]),
            arm("R", [(0, (0, 0, 0)), (0.4, (-60, 0, 40)), (1.6, (-90, 0, 70))]),
        ], comment="Ends fallen on her back; her stunned body takes over from there."),
        "freezeTrap": clip(1.0, [
            arm("L", [(0, (0, 0, 0)), (0.3, (-75, 0, -10)), (1.0, (-78, 0, -10))]),
            arm("R", [(0, (0, 0, 0)), (0.3, (-75, 0, 10)), (1.0, (-78, 0, 10))]),
            curve(b, "localEulerAngles", [(0, (0, 0, 0)), (0.3, (6, 0, 0)), (1.0, (6, 0, 0))]),
            curve(head, "localEulerAngles", [(0, (0, 0, 0)), (0.3, (-8, 0, 0)), (1.0, (-8, 0, 0))]),
        ], comment="Caught mid-reach; the pose holds while she is frozen."),
    }
