"""The hiding places: the three beds, the coffin in the cellar, the one in the backyard and the car
in the garage. Each has a volume round it in which its hide button shows, a view from inside
(hidden until the player goes in) with its camera, and the spot the player stands on coming out,
inside that volume so the button is there to hide again. The hide buttons sit with the beds' in
AllBedButtons, which Wendra's look into a hiding place and the freeze take away as a whole.

The garage had no car: the one here is a greybox of the old car (body, cabin, wheels, lamps) on
the oil stain, nose to the garage door, with what the driver sees from its seat. Its drive comes
later; the car's controls are there, hidden, for it.

Also here: the crawl space under the low beam, where Wendra takes the player for hidden and out
of reach, and the first hint of the game, by the door of the bedroom the player wakes in."""

import doors
import garage
import rig
import senses
import sounds
import ui
import upper
from kit import GROUND, UPPER, box, find, obj, trigger

C = ui.CANVAS
BEDS = "Canvas/AllBedButtons"

# The hide buttons' faces: what a tap does, go in or come out.
FACES = {"bed": ("icon-hide-bed", "icon-leave-bed"), "coffin": ("icon-hide-coffin", "icon-leave-coffin"),
         "car": ("icon-hide-car", "icon-leave-car")}

# The coffins' lids turn about their sideways axis at the head: shut flat, and open leaning back
# past upright, as the player finds them and leaves them.
LID_SHUT, LID_OPEN = 0.0, -110.0

# Where the player stands on coming out, in each place's own axes (x right, z toward its foot):
# beside the bed, on the side of it that the room leaves clear, and beside the coffin.
BED_OUT = {1: 1.1, 2: 1.1, 3: -1.1}
COFFIN_OUT = -1.0
OUT_HEIGHT = round(rig.PLAYER_HEIGHT / 2 + 0.02, 3)

# The car: the middle of its footprint on the oil stain, its yaw (its +z is its nose, toward the
# garage door), and its body.
CAR_AT = (23.5, GROUND, 4.2)
CAR_YAW = 180
CAR_W, CAR_L = 1.7, 4.0
# The driver's seat, on the car's left as it faces: the west side, where Wendra stands beside it.
DRIVER = (0.42, 1.2, -0.2)
# Out of the driver's door, a step from the car, and the flank of the car by that door.
CAR_OUT = 1.6
CAR_LOOK = CAR_W / 2 + 0.1

# Where Wendra stands and looks is the spot the player comes out on, on the floor: her agent stops
# short of it (her chase's 2 m, a bed's 2 m), facing the place from its open side. At the car she
# looks at its flank by the driver's door, so that stopping short of it leaves her beside the car.
STOP_SHORT = 2
HIDING_REACH = 4


def _camera(name, pos, fov=70, far=30):
    return obj(name, pos=pos, comps={"Camera": {"fieldOfView": fov, "nearClipPlane": 0.03, "farClipPlane": far,
                                                "depth": 1}})


def _toggle(reg, kind, view, camera, out, lid=None):
    hide, leave = FACES[kind]
    w = {
        "player": reg["Player"],
        "wendra": reg["Wendra"],
        ("underBed" if kind == "bed" else "inCoffin"): view,
        "underBedCam": camera,
        "playerPosition": out,
        "joystick": reg["ui.JoystickParent"],
        "crouchButton": reg["ui.CrouchButtonParent"],
        "pickupButton": reg["ui.pickUpButton"],
        "openDoorButton": reg["ui.openDoorButton"],
        "mittenRing": reg["ui.mittenRing"],
        # What comes with the carried item: the fire, spray and remote buttons.
        "shootButtonHolder": reg["ui.DiffButtons"],
        "soundHolder": reg["SoundEffects"],
        "spraySoundholder": reg["SpraySound"],
        "sprayButton": reg["ui.sprayButton"],
        "hideTexture": hide,
        "UnhideTexture": leave,
    }
    if lid:
        w.update({"coffinLock": lid, "lockRotXNer": LID_SHUT, "lockRotXUpp": LID_OPEN})
    return w


def _face(w, button):
    w["button"] = button
    w["btn1"] = button
    return w


def _zone_patch(node, part, button):
    patch = node.setdefault("patch", {}).setdefault(part, {})
    patch.setdefault("components", {})["bedTrigger"] = {"button": button}


def beds(reg, objects):
    for i, ((x, y, z), yaw) in enumerate((upper.BED1, upper.BED2, upper.BED3), start=1):
        bed_path = reg[f"underBed{i}"].rsplit("/", 1)[0]
        node = find(objects, bed_path)
        button = reg[f"ui.bedButton{i}"]
        _zone_patch(node, "BedZone", button)
        node["children"].extend([obj(f"BedOut{i}", pos=(BED_OUT[i], OUT_HEIGHT, 0)),
                                 obj(f"BedLook{i}", pos=(BED_OUT[i], 0, 0))])
        out = f"{bed_path}/BedOut{i}"
        reg.path(f"bed{i}.look", f"{bed_path}/BedLook{i}")
        cam = reg[f"BedCam{i}"]
        # The look from under the bed turns about the vertical only: its pitch is the stick's,
        # which is away while the player hides.
        cam_node = find(objects, cam)
        cam_node["children"] = [obj("Tilt")]
        cam_node["components"]["CameraFollowExample"] = {
            "RotateJoystick": reg["ui.LookArea"], "player": cam, "playerHead": f"{cam}/Tilt",
            "playerActive": reg["ui.JoystickParent"], "senseHolder": "SensitivityHolder"}
        cam_node["components"]["bedEyes" if i == 1 else f"bedEyes{i}"] = {"wendra": reg["Wendra"], "speed": 3}
        toggle = "bedButton" if i == 1 else f"bedButton{i}"
        bnode = find(objects, button)
        bnode["components"]["Image"]["sprite"] = FACES["bed"][0]
        bnode["components"][toggle] = _face(_toggle(reg, "bed", reg[f"underBed{i}"], cam, out), button)


def coffin_view(name):
    """Lying in the coffin with the lid shut: the satin of the lining round the head, the lid's
    boards a hand above the face, and a thread of light where the lid does not meet the box."""
    lining = (0.5, 0.46, 0.42)
    return obj(name, active=False, children=[
        box("LiningL", (-0.33, 0.72, 0), (0.02, 0.38, 1.9), "satinLiningFabric", lining, collider=False),
        box("LiningR", (0.33, 0.72, 0), (0.02, 0.38, 1.9), "satinLiningFabric", lining, collider=False),
        box("LiningHead", (0, 0.72, -0.95), (0.66, 0.38, 0.02), "satinLiningFabric", lining, collider=False),
        box("LiningFoot", (0, 0.72, 0.95), (0.66, 0.38, 0.02), "satinLiningFabric", lining, collider=False),
        # The lining's floor hides the trestles under the box; the lid's hides its boards.
        box("LiningBottom", (0, 0.54, 0), (0.66, 0.02, 1.9), "satinLiningFabric", lining, collider=False),
        box("LiningLid", (0, 0.92, 0), (0.66, 0.02, 1.9), "satinLiningFabric", (0.3, 0.27, 0.25), collider=False),
        box("Pillow", (0, 0.58, -0.8), (0.4, 0.08, 0.25), "satinLiningFabric", (0.56, 0.52, 0.48), collider=False),
        obj("Crack", pos=(0, 0.9, 0.3), comps={"Light": {"kind": "point", "range": 1.6, "intensity": 0.5,
                                                          "color": [0.75, 0.7, 0.6, 1]}}),
        # At the feet, looking back along the lying body toward the head end.
        _camera("CoffinCam", (0, 0.78, 0.7), fov=75, far=4),
    ])


def coffins(reg, objects):
    for key, path, toggle, button in (("coffin", reg["coffinLock"], "coffinButton", "coffinButton1"),
                                      ("coffinBY", reg["coffinLockBY"], "coffinButtonBackyard", "coffinButton2")):
        coffin = path.rsplit("/", 1)[0]
        node = find(objects, coffin)
        node.setdefault("children", []).extend([coffin_view("inCoffin"),
                                                obj("CoffinOut", pos=(COFFIN_OUT, OUT_HEIGHT, 0)),
                                                obj("CoffinLook", pos=(COFFIN_OUT, 0, 0))])
        # The lid stands open, as the player comes upon it.
        node.setdefault("patch", {}).setdefault("Lid", {})["rotation"] = [LID_OPEN, 0, 0]
        ui_path = f"{BEDS}/{button}"
        _zone_patch(node, "CoffinZone", ui_path)
        w = _toggle(reg, "coffin", f"{coffin}/inCoffin", f"{coffin}/inCoffin/CoffinCam", f"{coffin}/CoffinOut",
                    lid=path)
        reg.path(f"ui.{button}", ui_path)
        reg.path(f"{key}.view", f"{coffin}/inCoffin")
        reg.path(f"{key}.out", f"{coffin}/CoffinOut")
        reg.path(f"{key}.look", f"{coffin}/CoffinLook")
        find(objects, BEDS)["children"].append(ui.button(button, (0.5, 0.5), (280, 90), FACES["coffin"][0],
                                                         extra={toggle: _face(w, ui_path)}))


CAR_PAINT = ("oldCarPaintMetal", (0.22, 0.26, 0.24))


def car_body():
    """The old car, a greybox: its own origin on the floor in the middle of its footprint, its
    nose along +z. Its bonnet and boot are doors (doors.car_lids)."""
    paint = CAR_PAINT
    dark = ("blackIron", (0.06, 0.06, 0.06))
    chrome = ("brassMetal", (0.45, 0.44, 0.4))
    parts = [
        box("Body", (0, 0.72, 0), (CAR_W, 0.62, CAR_L), *paint, collider=False),
        box("Roof", (0, 1.72, -0.35), (CAR_W - 0.16, 0.07, 1.7), *paint, collider=False),
        box("Grille", (0, 0.78, CAR_L / 2 + 0.01), (0.9, 0.32, 0.02), *chrome, collider=False),
        box("BumperF", (0, 0.45, CAR_L / 2 + 0.06), (CAR_W + 0.06, 0.12, 0.1), *chrome, collider=False),
        box("BumperR", (0, 0.45, -CAR_L / 2 - 0.06), (CAR_W + 0.06, 0.12, 0.1), *chrome, collider=False),
        box("Dash", (0, 0.98, 0.45), (CAR_W - 0.2, 0.2, 0.3), "darkWood", (0.2, 0.14, 0.1), collider=False),
        # Low in front of the driver: from the seat it is the top of its rim under the windscreen.
        box("Wheel", (DRIVER[0], 0.97, 0.28), (0.3, 0.03, 0.3), *dark, mesh="cylinder", rot=(-60, 0, 0),
            collider=False),
        box("SeatF", (0, 0.85, -0.45), (CAR_W - 0.3, 0.14, 0.5), "wornFabric", (0.3, 0.2, 0.15), collider=False),
        box("SeatFBack", (0, 1.2, -0.72), (CAR_W - 0.3, 0.6, 0.1), "wornFabric", (0.3, 0.2, 0.15), collider=False),
    ]
    for side, x in (("L", 1), ("R", -1)):
        parts.append(box(f"PillarF{side}", (x * (CAR_W / 2 - 0.1), 1.4, 0.45), (0.06, 0.62, 0.06), *paint,
                         rot=(-30, 0, 0), collider=False))
        parts.append(box(f"PillarR{side}", (x * (CAR_W / 2 - 0.1), 1.4, -1.15), (0.06, 0.62, 0.06), *paint,
                         rot=(25, 0, 0), collider=False))
        parts.append(box(f"Lamp{side}", (x * 0.6, 0.86, CAR_L / 2 + 0.02), (0.22, 0.22, 0.04),
                         "plainSurface", (0.7, 0.68, 0.55), mesh="cylinder", rot=(90, 0, 0), collider=False))
        for end, z in (("F", 1.3), ("R", -1.3)):
            parts.append(box(f"Tyre{end}{side}", (x * (CAR_W / 2 - 0.05), 0.33, z), (0.66, 0.22, 0.66),
                             "oldTyreRubber", (0.07, 0.07, 0.07), mesh="cylinder", rot=(0, 0, 90), collider=False))
    return parts


def car(reg, objects):
    x, y, z = CAR_AT
    button = f"{BEDS}/carButton"
    view = obj("inCar", active=False, children=[_camera("CarCam", DRIVER, fov=68, far=25)])
    out = obj("CarOut", pos=(CAR_OUT, OUT_HEIGHT, DRIVER[2]))
    node = obj("Car", pos=(x, y, z), rot=(0, CAR_YAW, 0), comps={
        # Solid up to its waist: she walks round it, and the player does. Above the waist only the
        # cabin is, so the door button's ray reaches the lids in front of it and behind it.
        "BoxCollider": {"center": [0, 0.515, 0], "size": [CAR_W, 1.03, CAR_L]}}, children=[
        obj("Bodywork", children=car_body()),
        obj("Cabin", comps={"BoxCollider": {"center": [0, 1.4, -0.35], "size": [CAR_W, 0.74, 1.7]}}),
        *doors.car_lids(reg, f"{garage.BASE}/Car", CAR_W - 0.1, CAR_PAINT),
        view,
        out,
        obj("CarLook", pos=(CAR_LOOK, 0, DRIVER[2])),
        # The engine under the bonnet: each sound plays while it is shown, and the drive, the key
        # and Wendra pulling the driver out show and hide them.
        obj("Engine", pos=(0, 0.8, 1.25), children=[
            obj(name, active=False, comps={"AudioSource": sounds.source(clip, loop=loop, play=True, spatial=1.0)})
            for name, clip, loop in (("EngineStart", "car-engine-start", False),
                                     ("EngineOn", "car-engine-running", True),
                                     ("EngineOff", "car-engine-stop", False))]),
        trigger("CarZone", (0, 1.0, 0), (CAR_W + 2.6, 2.0, CAR_L + 1.0), {"bedTrigger": {"button": button}}),
    ])
    find(objects, garage.BASE)["children"].append(node)
    car_path = f"{garage.BASE}/Car"
    reg.path("Car", car_path)
    reg.path("car.view", f"{car_path}/inCar")
    reg.path("car.out", f"{car_path}/CarOut")
    reg.path("car.look", f"{car_path}/CarLook")
    for name in ("EngineStart", "EngineOn", "EngineOff"):
        reg.path(f"car.{name}", f"{car_path}/Engine/{name}")
    controls = f"{C}/CarControls"
    for name in ("startCarButton", "forwardButton", "reverseButton"):
        reg.path(f"ui.{name}", f"{controls}/{name}")
    w = _toggle(reg, "car", f"{car_path}/inCar", f"{car_path}/inCar/CarCam", f"{car_path}/CarOut")
    w.update({
        "lockRotXNer": 0, "lockRotXUpp": 0,
        # Sitting in the car shows its controls as one, the key among them.
        "startButton": controls, "forwardButton": f"{controls}/forwardButton",
        "reverseButton": f"{controls}/reverseButton", "gameController": "GameController",
        "objectsHolder": reg["Hand"],
    })
    find(objects, BEDS)["children"].append(ui.button("carButton", (0.5, 0.5), (280, 90), FACES["car"][0],
                                                     extra={"insideCarButton": _face(w, button)}))
    reg.path("ui.carButton", button)
    pedals = find(objects, controls)
    pedals.setdefault("children", []).extend([
        # Right of the hide button, which leads out of the car.
        ui.button("startCarButton", (0.85, 0.5), (110, 110), "icon-car-key", active=True),
        ui.button("forwardButton", (1.05, 0.5), (110, 110), "icon-car-forward"),
        ui.button("reverseButton", (0.15, 0.5), (110, 110), "icon-car-reverse"),
    ])


def crawl_space(reg, objects):
    node = find(objects, reg["crawl.underBeam"])
    node["components"]["hideTrigger"] = {"wendra": reg["Wendra"], "wendraEye": reg["WendraEyes"]}


def start_hint(reg, objects):
    messages = find(objects, f"{C}/Messages")
    messages["children"].append(obj("needToGetOutText", active=False, comps={
        # Between the stick and the buttons on the right, as the other hints are, over the aim.
        "RectTransform": ui.rect((0.24, 0.66), (0, 60), anchor_max=(0.66, 0.66)),
        "Text": {"text": "Where am I? I have to get out of here.", "fontSize": 28,
                 "alignment": "middleCenter", "color": ui.INK, "bestFit": True, "minFontSize": 16},
        "TextInactivate": {}}))
    # Across the bedroom's way to its door, a step from the bed: the first thing the player does.
    objects.append(trigger("NeedToGetOuttrigger", (4.2, UPPER + 1.4, 5.4), (1.2, 2.8, 3.0), {
        "NeedToGetOuttrigger": {"needToGetOutText": f"{C}/Messages/needToGetOutText"}}))
    reg.path("NeedToGetOuttrigger", "NeedToGetOuttrigger")


def wiring(reg, objects):
    """The day's ends put the coffins' and the car's buttons away with the beds'. Wendra is told
    where to stand at each place, what to put away as she drags the player out (the view from
    inside, which is the player's while they lie there) and where the player is put."""
    brain = find(objects, reg["Wendra"])["components"]["EnemyAIWendra"]
    for i in range(1, 4):
        brain[f"bedtargetTemp{i}"] = reg[f"bed{i}.look"]
    brain.update({
        "coffintargetTemp4": reg["coffin.look"], "coffinHead1": reg["coffin.view"],
        "PlayerCoffinPos": reg["coffin.out"],
        "coffintargetTempBY": reg["coffinBY.look"], "coffinHead2": reg["coffinBY.view"],
        "PlayerCoffinBYPos": reg["coffinBY.out"],
        "cartargetTemp": reg["car.look"], "carHead": reg["car.view"], "PlayerCarPos": reg["car.out"],
        # Out of the car, the key and the pedals go, the engine falls quiet and the hand comes back.
        "startCarButton": reg["ui.startCarButton"], "forwardButton": reg["ui.forwardButton"],
        "reverseButton": reg["ui.reverseButton"], "engineStartSound": reg["car.EngineStart"],
        "engineOnSound": reg["car.EngineOn"], "engineOffSound": reg["car.EngineOff"], "ObjectHolder": reg["Hand"],
    })
    gc = find(objects, "GameController")["components"]
    if "endDay" in gc:
        gc["endDay"].update({"coffinButton1": reg["ui.coffinButton1"], "coffinButton2": reg["ui.coffinButton2"],
                             "carButton": reg["ui.carButton"]})
    player = find(objects, reg["Player"])["components"]
    if "playerCaught" in player:
        player["playerCaught"].update({"CoffinButton1": reg["ui.coffinButton1"],
                                       "CoffinButton2": reg["ui.coffinButton2"], "CarButton": reg["ui.carButton"]})


def _check():
    # Her volume beside the car is where she stands at the driver's door, not inside the car.
    side_x, _, _ = senses.CAR_SIDE
    if side_x + 0.6 > CAR_AT[0] - CAR_W / 2:
        raise ValueError("hiding.py: the car's body reaches into the volume Wendra stands in beside it")
    # Come along the car's side from the west, she stops short of its flank with her reach (a metre
    # ahead of her middle) in the volume beside the car.
    if CAR_AT[0] - CAR_LOOK - STOP_SHORT + 1.0 <= side_x - 0.6:
        raise ValueError("hiding.py: Wendra stops too far short of the car's flank to stand beside it")
    for spot in (*BED_OUT.values(), COFFIN_OUT, CAR_LOOK):
        if abs(spot) + STOP_SHORT >= HIDING_REACH:
            raise ValueError("hiding.py: where Wendra stops short of a hiding place is out of her reach of it")


def build(reg, objects):
    _check()
    beds(reg, objects)
    coffins(reg, objects)
    car(reg, objects)
    crawl_space(reg, objects)
    start_hint(reg, objects)
    wiring(reg, objects)

