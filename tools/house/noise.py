"""The things of the house that fall, clatter or strike and so call Wendra, wired once the rooms
and the furniture clean-up's pieces are there:

- the vases on the dining table and the landing's console, which break the one time they fall;
- the candlesticks of the hall's console, which call her on every fall;
- the pictures on the walls, each with its two sounds of falling; they hang on a kinematic body
  and fall once something lets them go;
- a cardboard box on a crate in the store room and the loose planks on the garage's bench: dropped
  again and again, each drop calls her, and once they have sounded the player walks through them;
- the hall's clock, which strikes and swings its pendulum when the player steps up to it;
- a plate on the kitchen table, which breaks the one time it falls and whose pieces are swept
  away a while later, and a tin mug beside it, which calls her each time it hits the floor;
- a loaf on the kitchen table, which thumps on the floor too softly for Wendra to hear;
- a clay pot on the kitchen's worktop, which breaks with a crash, lets the player through its
  shards and is swept away ten seconds after it was heard;
- a seed crate on the backyard's bench, which knocks on the grass when it falls, for the player's
  ears alone;
- the puddle the leaking barrels have left on the cellar floor, which splashes under the player's
  foot; a splash is heard once, and again only after the player has gone from the puddle and come
  back to it. Only the player hears it: it is too soft to carry up to Wendra.

Each noisy thing is a physics body with a box round it and, as a child, its noise volume: a
trigger a little larger than the thing, with the thing's noise component and a positioned audio
source, so that the sound plays where it fell and the marker is left there.

The clips are the catalogue's (CLIPS, merged into assets/audio/house.json); each is a length and
a kind, from which the desktop synthesises the sound, and the captions name the thing by the
clip's name."""

import paints as P
from kit import BASEMENT, GROUND, UPPER, box, find, obj, trigger

CLIPS = {
    "vase-falls-break": (1.2, "break"),
    "candlestick-falls-thud": (0.7, "thud"),
    "picture-falls-thud": (0.8, "thud"),
    "picture-falls-glass": (1.0, "break"),
    "box-falls-thud": (0.6, "thud"),
    "plank-falls-thud": (0.8, "thud"),
    "clock-strike": (3.0, "clock"),
    "plate-falls-break": (0.9, "break"),
    "mug-falls-thud": (0.5, "thud"),
    "pot-falls-break": (1.0, "break"),
    "puddle-splash": (0.6, "splash"),
    "bread-falls-thud": (0.4, "thud"),
    "crate-falls-grass": (0.5, "thud"),
}

# The source of a noise: heard across a room and a little beyond, and from where it is.
SOURCE = {"spatialBlend": 1, "minDistance": 1.5, "maxDistance": 18}

MARKER = "Templates/TempNavObjects"

# Pieces already in the house, by their names: (component, the box round the piece in its own
# axes as centre and size, mass, clips).
PIECES = {
    "LjusstakeHall": ("ljusstakeFallFloar", ((0, 0.18, 0), (0.12, 0.36, 0.12)), 0.8, "candlestick-falls-thud"),
    "LjusstakeHall2": ("ljusstakeFallFloar", ((0, 0.18, 0), (0.12, 0.36, 0.12)), 0.8, "candlestick-falls-thud"),
}
PICTURES = ["TavlaVR", "RumBVTavla", "LitenTavla1", "LitenTavla2", "LitenTavla3", "TavlaSR1", "TavlaSR3",
            "TavlaKitchen", "OldHouseTavla"]
PICTURE_CLIPS = ["picture-falls-thud", "picture-falls-glass"]


def _vase(name, pos):
    return obj(name, pos=pos, children=[
        box("Body", (0, 0.12, 0), (0.16, 0.22, 0.16), "glazedTiles", (0.22, 0.32, 0.45), mesh="cylinder",
            collider=False),
        box("Neck", (0, 0.27, 0), (0.08, 0.08, 0.08), "glazedTiles", (0.22, 0.32, 0.45), mesh="cylinder",
            collider=False)])


def _cardboard(name, pos):
    return obj(name, pos=pos, children=[
        box("Box", (0, 0.15, 0), (0.4, 0.3, 0.3), "cardboard", (0.5, 0.38, 0.24), collider=False)])


def _plate(name, pos):
    return obj(name, pos=pos, children=[
        box("Plate", (0, 0.01, 0), (0.22, 0.02, 0.22), "porcelainBasinTile", (0.86, 0.84, 0.78), mesh="cylinder",
            collider=False)])


def _mug(name, pos):
    return obj(name, pos=pos, children=[
        box("Cup", (0, 0.05, 0), (0.09, 0.1, 0.09), "oldBucketIron", (0.55, 0.57, 0.6), mesh="cylinder", collider=False)])


def _loaf(name, pos):
    return obj(name, pos=pos, children=[
        box("Loaf", (0, 0.05, 0), (0.26, 0.1, 0.12), "wornFabric", (0.62, 0.42, 0.22), collider=False)])


def _crate(name, pos):
    return obj(name, pos=pos, children=[
        box("Crate", (0, 0.08, 0), (0.34, 0.16, 0.24), "gardenBenchWood", (0.45, 0.34, 0.22), collider=False)])


def _pot(name, pos):
    return obj(name, pos=pos, children=[
        box("Pot", (0, 0.09, 0), (0.18, 0.18, 0.18), "porchStone", (0.6, 0.33, 0.22), mesh="cylinder",
            collider=False)])


def _plank(name, pos, yaw):
    return obj(name, pos=pos, rot=(0, yaw, 0), children=[
        box("Board", (0, 0.015, 0), (1.2, 0.03, 0.15), "rawPineWood", (0.5, 0.4, 0.28), collider=False)])


def _striking(clock):
    """The hall's clock made to strike: its object raised to its face, where the strike is heard
    from, and its pendulum hung from its top, so that the clock's clip swings it there."""
    face = 1.55
    x, y, z = clock["position"]
    clock["position"] = [x, round(y + face, 4), z]
    for part in clock["children"]:
        px, py, pz = part["position"]
        part["position"] = [px, round(py - face, 4), pz]
    pendulum = next(p for p in clock["children"] if p["name"] == "Pendulum")
    (px, py, pz), (sx, sy, sz) = pendulum["position"], pendulum["scale"]
    rod = dict(pendulum, name="Rod", position=[0, round(-sy / 2, 4), 0])
    clock["children"][clock["children"].index(pendulum)] = obj("Pendulum", pos=(px, round(py + sy / 2, 4), pz),
                                                                children=[rod])
    clock.setdefault("components", {}).update({
        "AudioSource": dict(SOURCE),
        "Animation": {"clips": ["Klocka"], "playAutomatically": False},
        "klockaRinger": {"klockljud": "clock-strike"}})
    return x, y, z


# New things, by the room they are put in: (builder, component, box, mass, clips).
NEW = {
    "House/Ground/Dining": [(lambda: _vase("VasDining", (11.0, GROUND + 0.8, 11.8)), "objectFallFloor",
                             ((0, 0.15, 0), (0.16, 0.3, 0.16)), 1.2, "vase-falls-break")],
    # The kitchen table's top is at 0.786 with its cloth; what stands there is clear of the floor.
    "House/Ground/Kitchen": [(lambda: _plate("TallrikKitchen", (4.3, GROUND + 0.79, 11.4)), "ObjectFallFloorDestroys",
                              ((0, 0.01, 0), (0.22, 0.02, 0.22)), 0.4, "plate-falls-break"),
                             (lambda: _mug("MuggKitchen", (5.0, GROUND + 0.79, 11.6)), "ObjectFallFloorMultiple",
                              ((0, 0.05, 0), (0.09, 0.1, 0.09)), 0.3, "mug-falls-thud"),
                             (lambda: _loaf("BrodKitchen", (4.7, GROUND + 0.79, 11.2)), "onlySound",
                              ((0, 0.05, 0), (0.26, 0.1, 0.12)), 0.5, "bread-falls-thud"),
                             # The worktop along the west wall is at 0.91.
                             (lambda: _pot("KrukaKitchen", (0.6, GROUND + 0.91, 12.3)), "objectSoundAndDestroys",
                              ((0, 0.09, 0), (0.18, 0.18, 0.18)), 1.0, "pot-falls-break")],
    # The bench's seat is at 0.33, well over the lawn.
    "Garden/Backyard": [(lambda: _crate("FroladaBench", (8.6, 0.33, 22.0)), "boxFall",
                         ((0, 0.08, 0), (0.34, 0.16, 0.24)), 1.0, "crate-falls-grass")],
    "House/Upper": [(lambda: _vase("VasLanding", (7.35, UPPER + 0.82, 1.9)), "objectFallFloor",
                     ((0, 0.15, 0), (0.16, 0.3, 0.16)), 1.2, "vase-falls-break"),
                    (lambda: _cardboard("Kartong", (15.2, UPPER + 0.51, 13.4)), "KartongMakeSound",
                     ((0, 0.15, 0), (0.4, 0.3, 0.3)), 1.5, "box-falls-thud")],
    "House/Garage/Contents": [(lambda: _plank("LosPlanka1", (22.9, GROUND + 0.94, 8.55), 0), "PlanksMakesSound",
                               ((0, 0.015, 0), (1.2, 0.03, 0.15)), 3.0, "plank-falls-thud"),
                              (lambda: _plank("LosPlanka2", (22.9, GROUND + 0.97, 8.35), 4), "PlanksMakesSound",
                               ((0, 0.015, 0), (1.2, 0.03, 0.15)), 3.0, "plank-falls-thud")],
}

CELLAR = "House/Basement/Cellar"
PUDDLE = (18.0, BASEMENT, 2.6)  # before the barrels in the cellar's south-east corner


def _puddle():
    """The puddle, its splash, and round it the ring that makes the splash ready again: stepping
    into the ring shows the splash's volume, which hides itself a second after it has sounded."""
    path = f"{CELLAR}/PolCellar"
    splash = trigger("PlaskTrigger", (0, 0, 0), (0.9, 1.0, 0.9), {
        "AudioSource": dict(SOURCE, maxDistance=8), "plaskLjudTrigger": {"plaskljud": "puddle-splash"}})
    ring = trigger("PlaskAktivering", (0, 0, 0), (2.4, 1.0, 2.4), {
        "activatePlaskTrigger": {"plaskTrigger": f"{path}/PlaskTrigger"}})
    for volume in (splash, ring):
        volume["components"]["BoxCollider"]["center"] = [0, 0.5, 0]
    return obj("PolCellar", pos=PUDDLE, children=[
        box("Water", (0, 0.004, 0), (0.9, 0.008, 0.8), *P.WATER, mesh="cylinder", collider=False),
        ring, splash])


CLOCK = "House/Ground/Hall/HallClock"  # faces south into the hall


def _bounds(node):
    """The box round a piece's parts, in its own axes (parts are boxes scaled to their size)."""
    lo, hi = [1e9] * 3, [-1e9] * 3
    for c in node.get("children", []):
        p, s = c.get("position", [0, 0, 0]), c.get("scale", [1, 1, 1])
        for i in range(3):
            lo[i] = min(lo[i], p[i] - s[i] / 2)
            hi[i] = max(hi[i], p[i] + s[i] / 2)
    return [round((a + b) / 2, 4) for a, b in zip(lo, hi)], [round(b - a, 4) for a, b in zip(lo, hi)]


def _fields(component, wendra, parent_path, clips):
    if component == "onlySound":
        return {"ObjectLjud": clips}
    if component == "boxFall":
        return {"boxLjud": clips}
    f = {"Wendra": wendra, "spawnObject": MARKER, "ParentObject": parent_path, "ObjectLjud": clips}
    if component in ("KartongMakeSound", "HandObjectFalls"):
        f["objectResetPos"] = "ObjectResetPoint"
    return f


def make_noisy(node, path, component, bounds, mass, clips, wendra, kinematic=False):
    """Gives a piece its body, its box and its noise volume."""
    centre, size = bounds if bounds else _bounds(node)
    comps = node.setdefault("components", {})
    comps["BoxCollider"] = {"center": list(centre), "size": list(size)}
    comps["Rigidbody"] = {"mass": mass, **({"isKinematic": True} if kinematic else {})}
    grown = [round(s + 0.1, 4) for s in size]
    volume = trigger("NoiseVolume", tuple(centre), tuple(grown),
                     {"AudioSource": dict(SOURCE), component: _fields(component, wendra, path, clips)})
    node.setdefault("children", []).append(volume)


def build(reg, objects, walk):
    wendra = reg["Wendra"]
    for room, things in NEW.items():
        node = find(objects, room)
        for make, component, bounds, mass, clips in things:
            piece = make()
            node.setdefault("children", []).append(piece)
            make_noisy(piece, f"{room}/{piece['name']}", component, bounds, mass, clips, wendra)
    at = {}
    for path, o in walk(objects):
        if not path.startswith("Templates/"):
            at.setdefault(o.get("name"), []).append((path, o))
    for name, (component, bounds, mass, clips) in PIECES.items():
        (path, node), = at[name]
        make_noisy(node, path, component, bounds, mass, clips, wendra)
    for name in PICTURES:
        (path, node), = at[name]
        make_noisy(node, path, "objectsFallFloorTavla", None, 1.5, PICTURE_CLIPS, wendra, kinematic=True)
    x, y, z = _striking(find(objects, CLOCK))
    # The step up to the clock: the lowest metre over the floor before its face. The object stands
    # on the floor, where the marker is made and where her agent can stand.
    spot = trigger("KlockaTrigger", (x, y, z - 0.7), (1.0, 1.0, 0.8), {
        "klockaTrigger": {"Wendra": wendra, "spawnObject": MARKER, "ljudHolder": CLOCK}})
    spot["components"]["BoxCollider"]["center"] = [0, 0.5, 0]
    find(objects, "House/Ground/Hall")["children"].append(spot)
    find(objects, CELLAR)["children"].append(_puddle())


def catalogue():
    return {name: {"length": length, "kind": kind} for name, (length, kind) in sorted(CLIPS.items())}
