"""The people in the house and where they go: the player (hidden while the opening shows the
player lying in bed), the lying player with the camera that gets out of bed, Wendra with her
figure, eye and ray origins, the places both are put back to at the end of a day, and the
sixteen waypoints of her patrol; and the wiring of her brain, her eye and her return, which
build.py attaches once the rest of the house is there to wire them to."""

import math

import items
import ui
from kit import BASEMENT, GROUND, LAYER_RAY_IGNORED, LAYER_WENDRA, NIGHT_SKY, UPPER, box, color, obj, renderer
from upper import BED1

# The torch in the player's hand, a little right of and below the eye: the light the house is
# played by. Bright where it points and fading over the length of a room, so what lies ahead
# shows and what is behind a door or across the hall stays dark.
TORCH_AT = (0.18, -0.12, 0.05)
# Held a little down, at the floor a few steps ahead, as one walks with a torch: level with the
# eye its cone would spend itself on the ceiling, which hangs not a metre above the head.
TORCH_AIM = (9, 0, 0)
TORCH_LIGHT = {"kind": "spot", "spotAngle": 62, "range": 14, "intensity": 8, "color": color(1.0, 0.9, 0.74)}

# The player's capsule: its middle is the object's position. It is the standing posture's height,
# which the crouch restores when the player stands up; the storeys leave room for it to step up
# under every slab.
PLAYER_RADIUS = 0.4
PLAYER_HEIGHT = 2.76
# Enough to climb a riser of the house's stairs (a storey in 15) without catching on the edges.
PLAYER_STEP = 0.3
HEAD = (0, 0.786, 0)  # the head's place on the standing capsule
# The foot ray's origin: inside the capsule both standing (its foot 1.38 m below the middle) and
# crouched (0.9 m: the crouch shrinks it about the middle, and it then settles on the floor),
# above the floor.
CHECK_GROUND = (0, -0.8, 0)

# The footfalls by floor. The nightmare list is what plain floors sound like in nightmare mode.
STEPS = {
    "footstepConcrete": ["step-wood-1", "step-wood-2", "step-wood-3"],
    "footstepConcreteSticky": ["step-sticky-1", "step-sticky-2"],
    "footstepGrus": ["step-gravel-1", "step-gravel-2"],
    "footstepWater": ["step-water-1", "step-water-2"],
}

# Where the player stands up beside bed 1 and which way they face (toward the door).
PLAYER_START = (2.1, UPPER + PLAYER_HEIGHT / 2 + 0.02, 4.45)
PLAYER_YAW = 40.0

# Wendra's patrol: one waypoint in each room she walks, on every floor but the attic.
WAYPOINTS = [
    (9.0, GROUND, 3.5),     # hall
    (4.2, GROUND, 2.6),     # living room
    (3.6, GROUND, 10.0),    # kitchen
    (11.9, GROUND, 9.9),    # dining room
    (17.5, GROUND, 8.0),    # ground corridor, east end
    (15.5, GROUND, 3.5),    # study
    (14.0, GROUND, 12.8),   # back room
    (9.3, UPPER, 3.4),      # landing
    (4.0, UPPER, 3.5),      # bedroom 1
    (3.5, UPPER, 10.6),     # bedroom 2
    (16.0, UPPER, 4.8),     # bedroom 3
    (10.0, UPPER, 11.0),    # bathroom
    (1.0, UPPER, 8.0),      # upper corridor, west end
    (16.0, BASEMENT, 7.5),  # cellar
    (11.0, BASEMENT, 7.0),  # prison room
    (25.6, GROUND, 4.5),    # garage, beside the car
]

WENDRA_START = (17.5, BASEMENT, 5.5)  # the cellar, where she is put at the end of a day
WENDRA_RETURNS = [(9.0, GROUND, 5.0), (12.2, GROUND, 10.2), (12.0, UPPER, 8.0), (16.5, GROUND, 12.8)]


def player(reg):
    stick = "Canvas/JoystickParent"
    # The camera carries the head bob and the footsteps together: the bob's footfall events call
    # the steps on the object they play on, and the stick finds the steps by the camera's name.
    cam_path = "Player/CameraShakeAnim/Main Camera"
    cam = obj("Main Camera", tag="MainCamera", comps={
        "Camera": {"fieldOfView": 62, "nearClipPlane": 0.05, "farClipPlane": 35, "backgroundColor": color(*NIGHT_SKY)},
        "AudioSource": {"spatialBlend": 0},
        "Animation": {"clips": ["HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3", "playerHurt",
                                "PlayerDie"],
                      "playAutomatically": False},
        "Footsteps": {**STEPS, "headBob": cam_path},
        "CameraFollowExample": {"RotateJoystick": "Canvas/LookArea", "player": "Player",
                                "playerHead": "Player/CameraShakeAnim", "playerActive": stick,
                                "senseHolder": "SensitivityHolder"},
    }, children=[
        obj("Flashlight", pos=TORCH_AT, rot=TORCH_AIM, comps={"Light": dict(TORCH_LIGHT)}),
        # The origins of the view rays: a little in front of the eye, looking where it looks.
        # The hand's sounds of taking things are heard flat, as the player's own.
        obj("PickUpRay", pos=(0, 0, 0.12), comps={"AudioSource": {"spatialBlend": 0}}),
        # The door button's sounds (a rattle, the garage door) come from where the player stands.
        obj("DoorRay", pos=(0, 0, 0.12), comps={"AudioSource": {}}),
        obj("Hand", pos=(0.24, -0.24, 0.48), rot=(0, -8, 0), children=items.hand_copies()),
    ])
    # The head: it pitches with the look, the crouch lowers it, and the traps find it by this name.
    head = obj("CameraShakeAnim", pos=HEAD, children=[cam])
    reg.path("Player", "Player")
    reg.path("PlayerHead", "Player/CameraShakeAnim")
    reg.path("CameraShakeAnim", "Player/CameraShakeAnim")
    reg.path("Main Camera", cam_path)
    reg.path("Hand", f"{cam_path}/Hand")
    reg.path("PickUpRay", f"{cam_path}/PickUpRay")
    reg.path("DoorRay", f"{cam_path}/DoorRay")
    reg.path("checkGround", "Player/CheckGround")
    reg.path("dropPoint", "Player/dropPoint")
    reg.path("dropPointFreezeTrap", "Player/dropPointFreezeTrap")
    mover = {
        "moveTouchPad": f"{stick}/Joystick",
        "cameraPivot": "Player/CameraShakeAnim",
        "forwardSpeed": 5, "backwardSpeed": 4, "sidestepSpeed": 5,
        # Gravity is added whole every step, so a smaller push never leaves the ground.
        "jumpSpeed": 14,
        "inAirMultiplier": 0.25,
        "rotationSpeed": [50, 25],
        "footstepScriptHolder": cam_path,
        "headBobAnimHolder": cam_path,
        "soundHolder": f"{cam_path}/SoundEffects",
        "FallsoundHolder": "Sounds/FallSound",
        "wendra": "WendraParent",
        "checkGround": "Player/CheckGround",
    }
    return obj("Player", tag="Player", layer=LAYER_RAY_IGNORED, active=False, pos=PLAYER_START,
               rot=(0, PLAYER_YAW, 0), comps={
                   "CharacterMover": {"radius": PLAYER_RADIUS, "height": PLAYER_HEIGHT, "center": [0, 0, 0],
                                      "stepOffset": PLAYER_STEP, "slopeLimit": 45},
                   "FPSControllerNEW": mover,
                   "AudioSource": {"spatialBlend": 0},
               }, children=[
                   obj("CheckGround", pos=CHECK_GROUND),
                   head,
                   obj("dropPoint", pos=(0, 0.3, 0.9)),
                   obj("dropPointFreezeTrap", pos=(0, -0.9, 1.1)),
               ])


# Both view rays pass through the player and the volumes, which lie on this layer, and meet
# everything else.
RAY_MASK = 1 << LAYER_RAY_IGNORED


# What taking a thing sounds like: most things, a key, the crossbow, the teddy, the petrol can.
PICK_UP_SOUNDS = {"plockaUppObject": "pickup-object", "plockaUppNyckel": "pickup-key",
                  "plockaUppCrossbow": "pickup-crossbow", "pickUpTeddy": "pickup-teddy",
                  "pickUpGascan": "pickup-petrol-can"}


def pick_up_wiring(reg):
    """PickUp, on the hand's ray holder before the eye: what the hand button picks up and works."""
    hand = reg["Hand"]
    return {
        "gameController": "GameController",
        "Wendra": reg["Wendra"],
        "WendraStartPos": reg["WendraStartPos"],
        "SeeRay": reg["PickUpRay"],
        "layerMask": RAY_MASK,
        "pickUpButton": reg["ui.pickUpButton"],
        "dropObjectButton": reg["ui.dropObjectButton"],
        "mittenRing": reg["ui.mittenRing"],
        "arrowButton": reg["ui.arrowButton"],
        "shootButton": reg["ui.shootButton"],
        "sprayButton": reg["ui.sprayButton"],
        "useRemoteButton": reg["ui.useRemoteButton"],
        "dropPoint": reg["dropPoint"],
        "soundHolder": reg["SoundEffects"],
        "SpraysoundHolder": reg["SpraySound"],
        **PICK_UP_SOUNDS,
        **items.faces(reg),
        "oldShotgunAnim": f"{hand}/oldShotgun",
        "arrowArmborst": f"{hand}/armborst/arrowArmborst",
        "Armborstladdad": f"{hand}/armborst/Armborstladdad",
        "ArmborstOladdad": f"{hand}/armborst/ArmborstOladdad",
        **ui.hint_wiring(reg),
        "doorRayHolder": reg["DoorRay"],
        "spider": reg["Spider"],
        "prisonDoor": reg["prisonDoor"],
    }


def door_ray_wiring(reg):
    """openDoors, on the door button's ray holder before the eye: the doors and fixtures it works."""
    return {
        "layerMask": RAY_MASK,
        "wendra": reg["Wendra"],
        "gameController": "GameController",
        "openDoorButton": reg["ui.openDoorButton"],
        "doorRay": reg["DoorRay"],
        "footstepScriptHolder": reg["Main Camera"],
        "player": reg["Player"],
        "joystick": reg["ui.JoystickParent"],
        "bloodScreenHolder": "GameController",
        "garageportAnimHolder": reg["garageportAnimHolder"],
        "needCarkeyText": reg["ui.NeedcarKeyText"],
        # The window's cut-scene cameras, named for the way each flies.
        "camOutToIn": reg["window.CamOutdoor"],
        "camInToOut": reg["window.CamIndoor"],
        "winController": reg["window.WindowController"],
        "checkPcrouch": reg["ui.PlayerHukarSigButton"],
        "doorLockedLjud": "prison-door-rattle",
        "garagePortSound": "garage-door-rumble",
        "brokenCarDoor": "door-locked-rattle",
    }


def capture_wiring(reg):
    """playerCaught, on the player: what a capture stops, hides and turns the eye toward."""
    w = {
        "wendra": reg["Wendra"],
        "wendraEye": reg["WendraEyes"],
        "spiderPos": reg["Spider"],
        "playerEye": reg["Main Camera"],
        # Radians a second the eye turns toward what caught the player: a quarter turn in the
        # fifth of a second before the end of the day takes over.
        "speed": 8,
        "joystick": reg["ui.JoystickParent"],
        "swipe": reg["ui.LookArea"],
        "duckaKnapp": reg["ui.CrouchButtonParent"],
        "playerHukaKnapp": reg["ui.PlayerHukarSigButton"],
        "optionButton": reg["ui.OptionButton"],
        "footstepScriptHolder": reg["Main Camera"],
        "player": reg["Player"],
        "dooropener": reg["DoorRay"],
        "seeHolder": reg["PickUpRay"],
        "MainCam": reg["Main Camera"],
        "soundHolder": reg["SoundEffects"],
        "gameController": "GameController",
    }
    for i in (1, 2, 3):
        w[f"bedButton{i}"] = reg[f"ui.bedButton{i}"]
    return w


def in_bed_keys():
    """The camera of the opening, from lying in bed 1 to standing beside it where the player
    appears: (time, position, angles) in the house's axes. The lying player's object stands at
    the origin, so these are also the camera's local values."""
    (bx, by, bz), _ = BED1
    eye = (PLAYER_START[0] + HEAD[0], PLAYER_START[1] + HEAD[1], PLAYER_START[2] + HEAD[2])
    lying = (bx - 0.72, by + 0.78, bz)
    return lying, eye


def player_in_bed(reg):
    lying, _ = in_bed_keys()
    reg.path("PlayerInBed", "PlayerInBed")
    reg.path("playerInBedCam", "PlayerInBed/playerInBedCam")
    return obj("PlayerInBed", children=[
        obj("playerInBedCam", pos=lying, rot=(-72, 90, 0), comps={
            "Camera": {"fieldOfView": 62, "nearClipPlane": 0.05, "farClipPlane": 35, "backgroundColor": color(*NIGHT_SKY)},
            "Animation": {"clips": ["PlayerInBed", "PlayerInBed2", "PlayerInBed3"], "playAutomatically": False},
        }),
    ])


# Wendra's figure: a hunched old woman a head taller than the player, built of the primitives the
# house is made of, on bones the clips move. Each bone is an object under WendraBody, by its path
# there: where it sits on its parent and how it is turned at rest (degrees). The back is bent well
# forward and the neck further, the head turned back up to look ahead of her, so the face leads
# the body; the arms hang from the stoop down to her knees.
BONES = {
    "Hips": ((0, 1.38, 0), (0, 0, 0)),
    "Hips/ThighL": ((-0.14, -0.02, 0), (0, 0, 0)),
    "Hips/ThighL/ShinL": ((0, -0.64, 0), (0, 0, 0)),
    "Hips/ThighR": ((0.14, -0.02, 0), (0, 0, 0)),
    "Hips/ThighR/ShinR": ((0, -0.64, 0), (0, 0, 0)),
    "Hips/Spine": ((0, 0.12, 0), (22, 0, 0)),
    "Hips/Spine/Neck": ((0, 0.8, 0.08), (16, 0, 0)),
    "Hips/Spine/Neck/Head": ((0, 0.16, 0.02), (-38, 0, 0)),
    "Hips/Spine/ArmL": ((-0.31, 0.66, 0), (-14, 0, -7)),
    "Hips/Spine/ArmL/ForearmL": ((0, -0.56, 0), (-16, 0, 0)),
    "Hips/Spine/ArmL/ForearmL/HandL": ((0, -0.54, 0), (0, 0, 0)),
    "Hips/Spine/ArmR": ((0.31, 0.66, 0), (-14, 0, 7)),
    "Hips/Spine/ArmR/ForearmR": ((0, -0.56, 0), (-16, 0, 0)),
    "Hips/Spine/ArmR/ForearmR/HandR": ((0, -0.54, 0), (0, 0, 0)),
}
HEAD_PATH = "Hips/Spine/Neck/Head"
# Where her sight looks from on her object (she stands at its origin, facing +z): level with her
# eyes as the bones above put them, but over her middle rather than out at her face, which leans
# past the half metre her navigation keeps from the walls; so her sight never starts inside a
# wall or a door she has stopped at.
EYES_AT = (0, 2.44, 0.3)

# Her surfaces as (texture name, colour, glow), skin and leather with no texture, which would
# tint them by its name: the glow is how strongly a part shines in its own
# colour where no light reaches. The dress is dark, but not so dark that the torch finds nothing;
# what is pale on her (face, hands, hair, apron) is what shows her in the dark, the face and
# hands a little of their own, as a sickly skin catches the least light there is.
DRESS = ("blackWoolDressFabric", (0.2, 0.16, 0.16), None)
SHAWL = ("greyShawlFabric", (0.36, 0.34, 0.33), None)
APRON = ("stainedApronFabric", (0.6, 0.56, 0.47), None)
SKIN = (None, (0.44, 0.41, 0.38), 0.6)
BROW = (None, (0.36, 0.32, 0.3), None)
SOCKET = (None, (0.05, 0.035, 0.035), None)
LIPS = (None, (0.12, 0.06, 0.06), None)
HAIR = ("greyHairFabric", (0.64, 0.63, 0.61), 0.3)
STOCKING = ("darkStockingFabric", (0.12, 0.11, 0.11), None)
SHOE = (None, (0.07, 0.06, 0.06), None)
# Her eyes glow in whatever colour the game gives them (grey, red while the teddy enrages her),
# brighter than that colour: they are the first thing seen of her down a dark corridor.
EYE_GLOW = 2.4


def part(name, pos, size, look, mesh="cube", rot=None, children=None):
    """A piece of her figure: seen, never touched (her own capsule is what the world meets)."""
    from paints import texture
    tex, col, glow = look
    if glow:
        m = f"shader=Self-Illumin/Diffuse; color={tuple(color(*col))}; " + \
            (f"texture={texture(tex)}; " if tex else "") + f"_EmissionColor={tuple(color(glow, glow, glow))}"
        r = {"materials": [m]}
        if mesh != "cube":
            r["mesh"] = mesh
    else:
        r = renderer(tex, col, mesh)
    return obj(name, pos=pos, rot=rot, scale=size, comps={"Renderer": r}, children=children)


def bone(path, children):
    pos, rot = BONES[path]
    return obj(path.split("/")[-1], pos=pos, rot=rot, children=children)


def leg(side):
    s = -1 if side == "L" else 1
    return bone(f"Hips/Thigh{side}", [
        part("Thigh", (0, -0.32, 0), (0.21, 0.34, 0.21), STOCKING, "capsule"),
        bone(f"Hips/Thigh{side}/Shin{side}", [
            part("Shin", (0, -0.34, 0), (0.15, 0.34, 0.15), STOCKING, "capsule"),
            part("Shoe", (s * 0.01, -0.67, 0.06), (0.15, 0.1, 0.32), SHOE),
        ]),
    ])


def arm(side):
    s = -1 if side == "L" else 1
    fingers = [part(f"Finger{i}", (s * (-0.033 + 0.022 * i), -0.25, 0.005), (0.021, 0.19, 0.024), SKIN,
                    rot=(8 + 3 * i, 0, 0)) for i in range(4)]
    return bone(f"Hips/Spine/Arm{side}", [
        part("Sleeve", (0, -0.28, 0), (0.16, 0.3, 0.16), DRESS, "capsule"),
        bone(f"Hips/Spine/Arm{side}/Forearm{side}", [
            part("Sleeve", (0, -0.26, 0), (0.13, 0.28, 0.13), DRESS, "capsule"),
            bone(f"Hips/Spine/Arm{side}/Forearm{side}/Hand{side}", [
                part("Palm", (0, -0.08, 0), (0.1, 0.17, 0.06), SKIN, "sphere"),
                *fingers,
                part("Thumb", (0, -0.1, 0.045), (0.022, 0.12, 0.026), SKIN, rot=(-20, 0, 0)),
            ]),
        ]),
    ])


def strands():
    """Lank grey hair hanging from under the cap, round the back and sides of the head to the
    shoulders: strands at uneven lengths, a little apart."""
    out = []
    for i in range(11):
        a = math.radians(55 + 25 * i)  # round the head from one cheek to the other, behind
        x, z = 0.155 * math.sin(a), 0.15 * math.cos(a) - 0.03
        length = 0.3 + 0.06 * ((i * 7) % 3)
        out.append(part(f"Hair{i}", (x, 0.12 - length / 2, z), (0.045, length, 0.03), HAIR,
                        rot=(-8 * math.cos(a), math.degrees(a), 5 * math.sin(a))))
    return out


def head():
    return bone(HEAD_PATH, [
        part("Face", (0, 0.1, 0.02), (0.3, 0.38, 0.32), SKIN, "sphere"),
        part("Chin", (0, -0.04, 0.07), (0.17, 0.14, 0.16), SKIN, "sphere"),
        part("Nose", (0, 0.075, 0.19), (0.05, 0.12, 0.07), SKIN, "sphere", rot=(-15, 0, 0)),
        part("Brow", (0, 0.165, 0.155), (0.23, 0.035, 0.06), BROW),
        part("Mouth", (0, 0.0, 0.158), (0.1, 0.016, 0.02), LIPS),
        # One band across both eyes, the bridge of the nose before its middle: the game colours
        # her eyes through one renderer.
        obj("WendraEyeColor", pos=(0, 0.128, 0.19), scale=(0.17, 0.044, 0.03), comps={
            "Renderer": {"mesh": "sphere", "materials": [
                f"shader=Self-Illumin/Diffuse; color=(0.588, 0.588, 0.588, 1); "
                f"_EmissionColor={tuple(color(EYE_GLOW, EYE_GLOW, EYE_GLOW))}"]}}),
        part("Bridge", (0, 0.128, 0.2), (0.035, 0.05, 0.03), SKIN),
        # Sunk in dark sockets, so they show even where the torch whitens her face.
        part("SocketL", (-0.056, 0.128, 0.172), (0.11, 0.075, 0.04), SOCKET, "sphere"),
        part("SocketR", (0.056, 0.128, 0.172), (0.11, 0.075, 0.04), SOCKET, "sphere"),
        part("HairCap", (0, 0.17, -0.03), (0.33, 0.34, 0.35), HAIR, "sphere"),
        part("Bun", (0, 0.2, -0.19), (0.16, 0.15, 0.14), HAIR, "sphere"),
        *strands(),
    ])


def figure():
    return obj("WendraBody", children=[
        bone("Hips", [
            # The skirt widens in three tiers down to a hem clear of her shoes.
            part("Skirt", (0, -0.25, 0), (0.54, 0.3, 0.45), DRESS, "cylinder"),
            part("SkirtLow", (0, -0.65, 0), (0.62, 0.22, 0.53), DRESS, "cylinder"),
            part("Hem", (0, -0.96, 0), (0.68, 0.2, 0.6), DRESS, "cylinder"),
            part("Apron", (0, -0.42, 0.3), (0.46, 0.95, 0.025), APRON, rot=(-7, 0, 0)),
            leg("L"), leg("R"),
            bone("Hips/Spine", [
                part("Torso", (0, 0.36, 0), (0.52, 0.4, 0.36), DRESS, "capsule"),
                part("Bib", (0, 0.3, 0.17), (0.36, 0.4, 0.025), APRON),
                part("Hump", (0, 0.6, -0.1), (0.58, 0.42, 0.45), SHAWL, "sphere"),
                bone("Hips/Spine/Neck", [part("Throat", (0, 0.07, 0), (0.13, 0.1, 0.13), SKIN, "capsule"), head()]),
                arm("L"), arm("R"),
            ]),
        ]),
    ])


def wendra(reg):
    reg.path("Wendra", "WendraParent")
    reg.path("animationHolder", "WendraParent/animationHolder")
    reg.path("WendraEyes", "WendraParent/WendraEyes")
    reg.path("WendraEyeColor", f"WendraParent/animationHolder/WendraBody/{HEAD_PATH}/WendraEyeColor")
    reg.path("WendraBody", "WendraParent/animationHolder/WendraBody")
    reg.path("wendraDoorRay", "WendraParent/doorRay")
    reg.path("wendraCheckGround", "WendraParent/checkGround")
    reg.path("bearTrapSP", "WendraParent/bearTrapSP")
    return obj("WendraParent", tag="wendra", layer=LAYER_WENDRA, pos=WENDRA_START, comps={
        "NavAgent": {"speed": 1.2, "acceleration": 8, "angularSpeed": 240, "stoppingDistance": 0.5},
        "Rigidbody": {"isKinematic": True, "useGravity": False},
        # Her body as the world meets it: what the weapons hit and the player bumps into.
        "CapsuleCollider": {"center": [0, 1.35, 0.1], "radius": 0.35, "height": 2.7},
        # Her reach: the volume in which the player is close enough to be taken.
        "BoxCollider": {"isTrigger": True, "center": [0, 1.0, 0.2], "size": [1.4, 2.0, 1.6]},
        "AudioSource": {"spatialBlend": 1, "minDistance": 1.5, "maxDistance": 25},
    }, children=[
        obj("animationHolder", comps={
            "Animation": {"clip": "idle", "clips": ["idle", "Walk", "Look", "Hit", "lookBed", "pepperHit", "arrowHit",
                                                     "freezeTrap"], "playAutomatically": True},
            "AudioSource": {"spatialBlend": 1, "minDistance": 1, "maxDistance": 18},
        }, children=[figure()]),
        # The eye sees through a camera's frustum; it never draws (the lowest depth of all).
        obj("WendraEyes", pos=EYES_AT, comps={
            "Camera": {"fieldOfView": 70, "nearClipPlane": 0.1, "farClipPlane": 30, "depth": -10}}),
        obj("doorRay", pos=(0, 1.0, 0.3)),
        obj("checkGround", pos=(0, 0.3, 0)),
        # On the floor under her, a little behind her middle: a trap she drops is left behind her.
        obj("bearTrapSP", pos=(0, 0.02, -0.3)),
    ])


def brain(reg):
    """EnemyAIWendra's wiring, by the names of its data model, and the values the house gives her.
    What she finds for herself when she starts, and what the house does not have yet, stays out."""
    w = {
        # Asleep until the day's opening wakes her.
        "enabled": False,
        "myTransform": reg["Wendra"],
        "wendraEye": reg["WendraEyes"],
        "bedCam1": reg["BedCam1"],
        "bedCam2": reg["BedCam2"],
        "bedCam3": reg["BedCam3"],
        # The sauna's counts as each day starts them.
        "bastuTimer": 15,
        "bastuDoorTimer": 20,
        "Player": reg["Player"],
        # Radians a second: about as fast as her agent turns as it walks (240 degrees a second).
        "speed": 4,
        # Her reach off the stairs, as the floor below them gives it back; the stairs make it 4.5.
        "attackDistance": 4,
        "animationHolder": reg["animationHolder"],
        "allBedButtons": reg["ui.AllBedButtons"],
        "doorRay": reg["wendraDoorRay"],
        "checkGround": reg["wendraCheckGround"],
        "gameController": "GameController",
        # The full capture: she strikes, and the hit ends the day.
        "playerCaughtLastTime": True,
        "playerHukaKnapp": reg["ui.PlayerHukarSigButton"],
        "playerHukaKnappParent": reg["ui.CrouchButtonParent"],
        "optionButton": reg["ui.OptionButton"],
        "coffinLock": reg["coffinLock"],
        "coffinLockBY": reg["coffinLockBY"],
        # Told when she takes the player on the open floor.
        "Spider": reg["Spider"],
        "bearTrap": reg["bearTrap"],
        "bearTrapOrganic": reg["bearTrapOrganic"],
        "bearTrapSP": reg["bearTrapSP"],
    }
    for i in range(1, 4):
        w[f"soundHolder{i}"] = reg[f"BedSounds{i}"]
    w.update({
        "playerSounds": reg["SoundEffects"],
        "wendraSounds": reg["wendraSounds"],
        "wendraDisaper": reg["WendraBody"],
        # Normal's chase, kept for a difficulty outside those she knows.
        "wendrasVarSpeed": 4.3,
        "wendrasAnimSpeed": 2.0,
        "wendraEyeColor": reg["WendraEyeColor"],
        "teddyMusicHolder": reg["TeddyMusic"],
        "WendraHuntMusicHolder": reg["HuntMusic"],
    })
    return w


def eye(reg):
    """EnemyEye's wiring: her eye looks for the player's body."""
    return {
        "myTransform": reg["WendraEyes"],
        # The player's own object: her sight line counts as clear when the first thing it meets is
        # the object it aims at, here the player's capsule.
        "target": reg["Player"],
        "wendra": reg["Wendra"],
        # Square metres: how far she sees until she first weighs the player's posture, 14 m.
        "seeRange": 200,
        "playerCrouch": reg["ui.PlayerHukarSigButton"],
    }


def restart(reg):
    """wendraRestart's wiring: who comes back, and the four places she comes back at."""
    w = {"Wendra": reg["Wendra"], "WendraBody": reg["WendraBody"]}
    for i in range(1, len(WENDRA_RETURNS) + 1):
        w[f"WendraStartPos{i}"] = reg[f"WendraStartPos{i}"]
    return w


def places(reg):
    out = [obj("PlayerStartPos", pos=PLAYER_START, rot=(0, PLAYER_YAW, 0)),
           obj("PlayerSpawn", pos=PLAYER_START, rot=(0, PLAYER_YAW, 0)),
           obj("WendraStartPos", pos=WENDRA_START)]
    for i, p in enumerate(WENDRA_RETURNS, start=1):
        out.append(obj(f"WendraStartPos{i}", pos=p))
    for i, p in enumerate(WAYPOINTS, start=1):
        out.append(obj(f"Nav{i}", pos=p))
    # Where things that fell out of the house are put back: the middle of the hall.
    out.append(obj("ObjectResetPoint", pos=(9.5, 0.6, 4.0)))
    for name in ["PlayerStartPos", "PlayerSpawn", "WendraStartPos", "ObjectResetPoint"] + \
            [f"WendraStartPos{i}" for i in range(1, 5)] + [f"Nav{i}" for i in range(1, 17)]:
        reg.path(name, name)
    return out


def build(reg):
    return [player(reg), player_in_bed(reg), wendra(reg), *places(reg)]
