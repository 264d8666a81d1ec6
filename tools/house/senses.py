"""Wendra's senses and the sounds that are hers, placed in the house and wired once the rest of
it is there:

- on her: the close sight volume (a player who has touched her is seen whichever way she faces),
  the sensor that ends her pepper blindness when the player walks into her (shown only while she
  is blind), her footsteps on the holder of her clips, and her voice;
- the hearing zones: the creaking boards upstairs and the thresholds and steps below that give
  the player away, each leaving her a noise marker, in the two sets the day's start chooses
  between by difficulty (none on Easy, the denser set on Extreme);
- the noise marker's template;
- the car-side volume in the garage, beside where the car stands;
- three planks nailed across the cellar's door into the prison room, with the volume in front
  of them that makes her knock them off as she passes;
- the door opener: a loose panel in the study's east wall with a button behind it, and the
  player's ray that finds the panel;
- the second pursuer's two relocation volumes and their places, waiting for the pursuer;
- the music of her hunt, and the music of the other pursuers' hunts.

The clips are the catalogue's (CLIPS, merged into assets/audio/house.json); each is a length and
a kind, from which the desktop synthesises the sound when no recording is shipped."""

import ground
from kit import ATTIC, BASEMENT, GROUND, LAYER_RAY_IGNORED, UPPER, box, find, group, obj, trigger

# Her steps are slower and heavier than the player's; the kinds make them steps, the names the
# floor. Her mutters, drawn one at a time when a search comes to nothing, and her laugh.
CLIPS = {
    "wendra-step-floor-1": (0.4, "step"),
    "wendra-step-floor-2": (0.4, "step"),
    "wendra-step-floor-3": (0.4, "step"),
    "wendra-step-gravel-1": (0.45, "step"),
    "wendra-step-gravel-2": (0.45, "step"),
    "wendra-mutter-1": (2.6, "voice"),
    "wendra-mutter-2": (2.2, "voice"),
    "floorboard-creak-2": (0.8, "creak"),
    "stair-step-creak": (0.7, "creak"),
    "threshold-board-creak": (0.6, "creak"),
    "planks-torn-off": (0.9, "slam"),
    # The second pursuer's hunt, the apparition's fight, the head's chase, the book's scene.
    "pursuer-hunt-music": (60.0, "chase"),
    "apparition-fight-music": (50.0, "chase"),
    "head-hunt-music": (45.0, "chase"),
    "book-scene-music": (20.0, "music"),
}
STEPS = {
    "footstepWendra": ["wendra-step-floor-1", "wendra-step-floor-2", "wendra-step-floor-3"],
    "footstepGrusWendra": ["wendra-step-gravel-1", "wendra-step-gravel-2"],
}
VOICE = {"Glaugh": ["wendra-mumble", "wendra-mutter-1", "wendra-mutter-2"], "skratt": "wendra-laugh"}

# Names the planks are looked up by, which must each be there once.
PLANKS = ["PlankaVind", "PlankaVind2", "PlankaVind3"]
LOOKED_UP = PLANKS

MARKER_TEMPLATE = "TempNavObjects"  # its copies are the noise markers "TempNavObjects(Clone)"

# The prison room's door from the cellar stands in the wall x = 13 at z = 9 and swings into the
# prison room, so the planks go on the cellar's face, clear of its leaf.
PRISON_DOOR = (13.0, 9.0)
# The garage's car stands in the middle, nose to the door (its oil stain marks the place); she
# stands at its west side, the driver's.
CAR_SIDE = (21.8, GROUND, 4.2)
# The study's east wall, on the garage: the secret way through is to come there.
OPENER_AT = (20.0 - 0.15 - 0.02, GROUND + 1.8, 6.4)

STAIR_HEAD, STAIR_FOOT = ground.CELLAR_STAIR
STAIR_Z = (ground.CELLAR_HOLE[2] + ground.CELLAR_HOLE[3]) / 2


def _zone(name, x, y, z, sx, sz, wendra, template, clip):
    """A hearing zone: the lowest metre over a patch of floor."""
    zone = trigger(name, (x, y, z), (sx, 1.0, sz), {
        "AudioSource": {"spatialBlend": 1, "minDistance": 1, "maxDistance": 12},
        "WendraHear": {"Wendra": wendra, "spawnObject": template, "PlayerLjud": clip},
    })
    return _on_floor(zone)


def _on_floor(zone):
    """The zone's object stands on the floor and its volume over it: the marker is made where
    the zone's object stands, and Wendra's agent walks to a point on the floor."""
    zone["components"]["BoxCollider"]["center"] = [0, 0.5, 0]
    return zone


def hearing(reg, objects, template):
    """The creaking boards upstairs become hearing zones, and each set gains the thresholds and
    steps of the floors below: the hall's arch on the way to every room downstairs and the
    foot of the cellar stair in both, the dining room's and the back room's arches on
    Extreme."""
    w = reg["Wendra"]
    below = {
        "normal": [("CreakHall", 9.1, GROUND, 6.4, 1.8, 0.9, "threshold-board-creak"),
                   ("CreakCellarStair", STAIR_FOOT + 0.2, BASEMENT, STAIR_Z, 1.0, 1.8, "stair-step-creak")],
        "extreme": [("CreakDining", 10.0, GROUND, 9.6, 2.0, 0.9, "threshold-board-creak"),
                    ("CreakBackRoom", 13.95, GROUND, 9.6, 1.4, 0.9, "floorboard-creak-2")],
    }
    for key, extra in (("KnarrandeGolv", below["normal"]), ("KnarrandeGolvExtreme", below["normal"] + below["extreme"])):
        zones = find(objects, reg[key])
        for i, z in enumerate(zones["children"]):
            clip = "creaking-floorboard" if i % 2 == 0 else "floorboard-creak-2"
            z["components"]["WendraHear"] = {"Wendra": w, "spawnObject": template, "PlayerLjud": clip}
            x, y, zz = z["position"]
            z["position"] = [x, round(y - 0.5, 4), zz]
            _on_floor(z)
        for name, x, y, zz, sx, sz, clip in extra:
            zones["children"].append(_zone(name, x, y, zz, sx, sz, w, template, clip))


def on_her(reg, objects):
    """The volumes that go with her, her steps and her voice."""
    w = reg["Wendra"]
    wendra = find(objects, w)
    reg.path("wendraSeePlayerTrigger", f"{w}/SeePlayerTrigger")
    reg.path("wendraCloseTrigger", f"{w}/WendraCloseSensor")
    wendra["children"] += [
        # Wider than her reach all round: a player she has touched is seen until well clear.
        trigger("SeePlayerTrigger", (0, 1.2, 0), (3.2, 2.4, 3.2), {"wendraSeePlayerTrigger": {"wendra": w}}),
        # As wide as her reach: the player must walk into her to wake her.
        trigger("WendraCloseSensor", (0, 1.0, 0.2), (1.4, 2.0, 1.6), {
            "WendraCloseSensor": {"wendra": w, "wendraEye": reg["WendraEyes"]}}, active=False),
    ]
    wendra["components"]["EnemyAIWendra"]["wendraCloseTrigger"] = reg["wendraCloseTrigger"]
    find(objects, reg["animationHolder"])["components"]["WendraFootstep"] = dict(STEPS)
    find(objects, reg["wendraSounds"])["components"]["WendraSounds"] = dict(VOICE)


def planks(reg):
    """Three loose planks across the prison room's door, on the cellar's side, and the volume
    before them that she walks into on her way to the prison room. The planks' bodies keep out
    of her navigation mesh, so she walks to them, and hold the player back until she has been."""
    x, z = PRISON_DOOR
    face = x + 0.16
    parts = []
    for i, (name, height, tilt) in enumerate(zip(PLANKS, (0.85, 1.5, 2.15), (4, -3, 6))):
        plank = box(name, (face + 0.03 * i, BASEMENT + height, z), (0.04, 0.2, 1.8), "loosePlankWood",
                    (0.42, 0.33, 0.23), rot=(tilt, 0, 0),
                    extra={"Rigidbody": {"isKinematic": True, "mass": 4}})
        parts.append(plank)
        reg.path(f"planka{i + 1}", f"PrisonPlanks/{name}")
    # Against the planks: what she walks into it with is her reach, which goes a metre ahead of her.
    parts.append(obj("stopWendra", pos=(x + 0.5, BASEMENT + 1.45, z), layer=LAYER_RAY_IGNORED, comps={
        "BoxCollider": {"isTrigger": True, "size": [0.6, 2.9, 1.8]},
        "stopWendra": {"planka1": reg["planka1"], "planka2": reg["planka2"], "planka3": reg["planka3"],
                       "taBortPlanka": "planks-torn-off"}}))
    return group("PrisonPlanks", parts)


def door_opener(reg):
    """The panel the ray looks for, and the button it hides: the door button presses it once the
    secret door it opens is built."""
    x, y, z = OPENER_AT
    reg.path("doorOpenerButton", "DoorOpener/SecretDoorButton")
    return group("DoorOpener", [
        box("DoorOpenerPanel", (x, y, z), (0.02, 0.5, 0.4), "studyWallPanelWood", (0.3, 0.22, 0.16),
            tag="dooropener"),
        box("SecretDoorButton", (x - 0.03, y, z), (0.04, 0.08, 0.08), "brassButton", (0.6, 0.48, 0.2),
            mesh="cylinder", rot=(0, 0, 90), tag="secretdoorbutton", active=False),
    ])


def pursuer_relocation(reg):
    """The second pursuer's two volumes: the upper store, on the way to the attic, puts it up in
    the attic ahead of a player it has lost; the head of the cellar stair sends it back up there.
    Both stand empty of it until it comes into the house."""
    reg.path("monsterTeleportPoint", "PursuerRelocation/MonsterTeleportPoint")
    reg.path("nosTeleportPoint", "PursuerRelocation/NosTeleportPoint")
    return group("PursuerRelocation", [
        trigger("TeleportMonster", (17.2, UPPER + 1.45, 12.6), (2.0, 2.9, 1.6),
                {"TeleportMonster": {"teleportPoint": reg["monsterTeleportPoint"]}}),
        trigger("teleportAwayTrigger", (STAIR_HEAD + 0.85, GROUND + 1.45, STAIR_Z), (1.4, 2.9, 1.9),
                {"teleportAwayTrigger": {"teleportPointNOS": reg["nosTeleportPoint"]}}),
        obj("MonsterTeleportPoint", pos=(5.0, ATTIC, 7.0)),
        obj("NosTeleportPoint", pos=(15.0, ATTIC, 7.0)),
    ])


def music(reg, objects):
    """The hunt's music on its holder, and the other pursuers' beside it."""
    find(objects, reg["HuntMusic"])["components"]["fadeUpDownWendraHunt"] = {}
    sounds = find(objects, "Sounds")
    sounds["children"].append(obj("PursuerMusic", comps={
        "AudioSource": {"clip": "pursuer-hunt-music", "loop": True, "volume": 0},
        "FadeHuntMusic": {"huntingMusic": "pursuer-hunt-music", "fightVorsantheMusic": "apparition-fight-music",
                          "headHuntMusic": "head-hunt-music", "bookMusic": "book-scene-music",
                          "musicHolder": reg["MusicHolder"]}}))
    reg.path("PursuerMusic", "Sounds/PursuerMusic")


def player_ray(reg, objects):
    """The door opener's ray starts at the eye with the other view rays."""
    cam = find(objects, reg["Main Camera"])
    cam["children"].append(obj("DoorOpenerRay", pos=(0, 0, 0.12), comps={
        "SeeDooropener": {"yellowRay1": f"{reg['Main Camera']}/DoorOpenerRay",
                          "hitDoorButton": reg["doorOpenerButton"]}}))
    reg.path("DoorOpenerRay", f"{reg['Main Camera']}/DoorOpenerRay")


def build(reg, objects):
    templates = find(objects, "Templates")
    templates["children"].append(obj(MARKER_TEMPLATE))
    template = f"Templates/{MARKER_TEMPLATE}"
    hearing(reg, objects, template)
    on_her(reg, objects)
    reg.path("carSideTrigger", "CarSide")
    objects += [
        trigger("CarSide", (CAR_SIDE[0], CAR_SIDE[1] + 1.45, CAR_SIDE[2]), (1.2, 2.9, 3.6),
                {"wendraStandCarTrigger": {"wendra": reg["Wendra"]}}),
        planks(reg), door_opener(reg), pursuer_relocation(reg),
    ]
    player_ray(reg, objects)
    music(reg, objects)


def footfalls(wendra_clips):
    """Her walk calls her footsteps where each foot comes down, at the bob's two low points."""
    walk = wendra_clips["Walk"]
    if not any(e.get("function") == "step" for e in walk.get("events", [])):
        walk["events"] = [{"time": round(walk["length"] * f, 4), "function": "step"} for f in (0.25, 0.75)]


def catalogue():
    return {name: {"length": length, "kind": kind} for name, (length, kind) in sorted(CLIPS.items())}
