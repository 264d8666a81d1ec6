"""The ways through the house that are too low for Wendra, which the player takes crouched:

- a low opening: a boxed beam brought down across the arch from the living room to the ground
  corridor, low enough that nobody stands under it;
- a crawl hole: the arch from the kitchen to the dining room is boarded up, and a hole is broken
  through the foot of the boards; inside it Wendra cannot see or reach the player;
- a ventilation duct: a sheet-metal duct through the arch from the cellar into the boiler room,
  which makes the boiler room a refuge she never enters; inside it her eyes are shut.

The arches are the ground floor's and the cellar's (their walls leave them open to the slab
above); this module builds what narrows them, and the volumes that go with each: under the beam
the crouch button goes away; in the hole the player is hidden from Wendra; in the duct too, and
her eyes are shut as well.

Heights are the room left above the floor: the crouched capsule (playerCrawl's crouched posture)
needs CROUCHED_ROOM, the standing one STANDING_ROOM, Wendra's navigation asks 2.9 m (build.py's
agentHeight). Everything here lies between the first two, so the player fits crouched and
nobody fits standing."""

import basement
import ground
import paints as P
import rig
from kit import BASEMENT, GROUND, INNER_WALL, STOREY, Opening, box, find, group, trigger, vec, wall

# The crouched capsule (1.8 m) floats its skin (0.08 m) above the floor and lifts by its step
# offset (0.3 m) over a seam; the standing one is the player's height with its skin.
SKIN = 0.08
CROUCHED_ROOM = 1.8 + SKIN + rig.PLAYER_STEP
STANDING_ROOM = rig.PLAYER_HEIGHT + SKIN

LOW_ROOM = 2.6   # under the beam
HOLE_ROOM = 2.3  # in the crawl hole
DUCT_ROOM = 2.5  # in the duct

BASE = "Crawlways"

# The arches as the areas build them: the living room's to the corridor in the wall z = 7 (1.8 m
# wide, 5.2 m along), the kitchen's to the dining room in the wall x = 7 (1.6 m, 11.65 m along),
# the cellar's to the boiler room in the wall x = 13 (1.6 m, 2.0 m along).
LOW_ARCH = (5.2, 1.8, 7.0)
HOLE_ARCH = (11.65, 1.6, 7.0)
DUCT_ARCH = (2.0, 1.6, 13.0)

HOLE_W = 1.2  # the capsule is 0.8 m across
DUCT_W = 1.2
BEAM_DEPTH = 1.0  # the beam's width across the wall: as long as the crouched walk under it
DUCT_FROM, DUCT_TO = 12.3, 15.0  # the duct's mouths, in the boiler room and in the cellar
SHEET = 0.1

PLASTER = ("ceilingPlasterBeam", (0.4, 0.38, 0.35))
BOARDS = ("roughPlankBoards", (0.33, 0.26, 0.18))
DUCT_METAL = ("galvanisedDuctMetal", (0.34, 0.35, 0.35))


def _check():
    for name, room in (("the beam", LOW_ROOM), ("the crawl hole", HOLE_ROOM), ("the duct", DUCT_ROOM)):
        if not CROUCHED_ROOM < room < STANDING_ROOM:
            raise ValueError(f"crawl.py: {name} leaves {room} m; the crouched player needs more than "
                             f"{CROUCHED_ROOM:.2f} m and the standing one must not fit ({STANDING_ROOM:.2f} m)")


def _crouch_wiring(reg):
    return {"crouchButton": reg["ui.CrouchButtonParent"]}


def _hiding_wiring(reg):
    return {"wendra": reg["Wendra"], "wendraEyes": reg["WendraEyes"], "crouchButton": reg["ui.CrouchButtonParent"]}


def _volume(name, centre, size, comps):
    return trigger(name, centre, vec(*size), comps)


def low_opening(reg):
    """The boxed beam across the living room's arch to the corridor, and the volume under it."""
    along, width, at = LOW_ARCH
    top = GROUND + STOREY
    bottom = GROUND + LOW_ROOM
    # The beam lies on the living room's side of the wall, flush with its corridor face: brought
    # out into the corridor it would narrow Wendra's way along it to nothing.
    mid = at + INNER_WALL / 2 - BEAM_DEPTH / 2
    return group("LowBeam", [
        box("Beam", (along, (bottom + top) / 2, mid), (width, top - bottom, BEAM_DEPTH), *PLASTER),
        # The volume is the beam's own footprint: the capsule is out of it only once it is out
        # from under the beam, where standing up is possible again.
        _volume("UnderBeam", (along, GROUND + LOW_ROOM / 2, mid), (width, LOW_ROOM, BEAM_DEPTH),
                {"hideCrouchButton": _crouch_wiring(reg)}),
    ])


def crawl_hole(reg):
    """The boarded arch from the kitchen to the dining room with its hole at the foot. The hole
    goes no deeper than the boards: chairs and tables stand close on both sides."""
    along, width, at = HOLE_ARCH
    a, b = along - width / 2, along + width / 2
    h0, h1 = along - HOLE_W / 2, along + HOLE_W / 2
    parts = wall("Boards", "z", at, a, b, GROUND, STOREY, INNER_WALL, [Opening(h0, h1, 0.0, HOLE_ROOM)], BOARDS,
                 BOARDS)
    # Splintered ends round the hole, proud of the boards on both faces.
    for side, dx in (("K", -1), ("D", 1)):
        x = at + dx * (INNER_WALL / 2 + 0.02)
        parts.append(box(f"Splinters{side}", (x, GROUND + HOLE_ROOM + 0.06, along), (0.04, 0.12, HOLE_W + 0.1),
                         *BOARDS, collider=False, rot=(4 * dx, 0, 0)))
    # No deeper than the boards: a standing player against them must still reach the crouch button.
    parts.append(_volume("InHole", (at, GROUND + HOLE_ROOM / 2, along), (INNER_WALL, HOLE_ROOM, HOLE_W),
                         {"crawlHoleTrigger": _hiding_wiring(reg)}))
    return group("CrawlHole", parts)


def duct(reg):
    """The duct from the cellar into the boiler room, and the stone that closes the arch round it."""
    along, width, at = DUCT_ARCH
    a, b = along - width / 2, along + width / 2
    z0, z1 = along - DUCT_W / 2, along + DUCT_W / 2
    floor_, depth = BASEMENT, GROUND - BASEMENT
    parts = wall("ArchFill", "z", at, a, b, floor_, depth, INNER_WALL, [Opening(z0, z1, 0.0, DUCT_ROOM)],
                 P.CELLAR_STONE, P.CELLAR_STONE)
    length, mid = DUCT_TO - DUCT_FROM, (DUCT_FROM + DUCT_TO) / 2
    high = DUCT_ROOM + SHEET
    parts += [
        box("SideS", (mid, floor_ + high / 2, z0 - SHEET / 2), (length, high, SHEET), *DUCT_METAL),
        box("SideN", (mid, floor_ + high / 2, z1 + SHEET / 2), (length, high, SHEET), *DUCT_METAL),
        box("Top", (mid, floor_ + DUCT_ROOM + SHEET / 2, along), (length, SHEET, DUCT_W + 2 * SHEET), *DUCT_METAL),
        # The bottom sheet is only seen: the cellar's floor under it is what the feet and the
        # footsteps find.
        box("Bottom", (mid, floor_ + 0.005, along), (length, 0.01, DUCT_W), *DUCT_METAL, collider=False),
    ]
    # Flanges round both mouths and at the seams between the duct's lengths.
    for i, x in enumerate((DUCT_FROM, DUCT_FROM + length / 3, DUCT_FROM + 2 * length / 3, DUCT_TO)):
        parts.append(group(f"Flange{i}", [
            box("Top", (x, floor_ + high + 0.02, along), (0.05, 0.05, DUCT_W + 2 * SHEET + 0.1), *DUCT_METAL,
                collider=False),
            box("S", (x, floor_ + high / 2, z0 - SHEET - 0.02), (0.05, high, 0.05), *DUCT_METAL, collider=False),
            box("N", (x, floor_ + high / 2, z1 + SHEET + 0.02), (0.05, high, 0.05), *DUCT_METAL, collider=False),
        ]))
    parts.append(_volume("InDuct", (mid, floor_ + DUCT_ROOM / 2, along), (length, DUCT_ROOM, DUCT_W),
                         {"crawlVentilTrumma": _hiding_wiring(reg)}))
    return group("Duct", parts)


def _arch_is_there(objects, structure, wall_name, axis, arch, floor_, room):
    """The areas' walls leave the arch where this module narrows it: a stretch of the wall ending
    at each side of it, nothing between up to the height this module leaves open. Raises when the area has moved or resized it, which would
    leave the beam, the boards or the duct standing in the wrong place."""
    along, width, at = arch
    a, b = along - width / 2, along + width / 2
    node = find(objects, structure)
    if node is None:
        raise KeyError(f"crawl.py: no {structure} to find the wall {wall_name} in")
    level = node.get("children", [])
    i_along, i_across = (0, 2) if axis == "x" else (2, 0)
    ends, starts = False, False
    for o in level:
        if not (o["name"].startswith(f"{wall_name}_") and o["name"].endswith("A")):
            continue
        pos, size = o["position"], o["scale"]
        if abs(pos[i_across] - at) > 0.2:
            raise ValueError(f"crawl.py: the wall {wall_name} no longer stands at {at}")
        lo, hi = pos[i_along] - size[i_along] / 2, pos[i_along] + size[i_along] / 2
        ends |= abs(hi - a) < 1e-3
        starts |= abs(lo - b) < 1e-3
        over = pos[1] - size[1] / 2 >= floor_ + room - 1e-3  # a lintel over the arch
        if min(hi, b) - max(lo, a) > 1e-3 and not over:
            raise ValueError(f"crawl.py: {o['name']} stands in the arch of {wall_name} from {a:.2f} to {b:.2f}")
    if not (ends and starts):
        raise ValueError(f"crawl.py: the wall {wall_name} has no arch from {a:.2f} to {b:.2f} any more")


def build(reg, objects):
    _check()
    _arch_is_there(objects, f"{ground.BASE}/Structure", "LivingCorridor", "x", LOW_ARCH, GROUND, LOW_ROOM)
    _arch_is_there(objects, f"{ground.BASE}/Structure", "KitchenDining", "z", HOLE_ARCH, GROUND, HOLE_ROOM)
    _arch_is_there(objects, f"{basement.BASE}/Structure", "PrisonCellar", "z", DUCT_ARCH, BASEMENT, DUCT_ROOM)
    parts = [low_opening(reg), crawl_hole(reg), duct(reg)]
    for name, path in (("crawl.underBeam", "LowBeam/UnderBeam"), ("crawl.hole", "CrawlHole/InHole"),
                       ("crawl.duct", "Duct/InDuct")):
        reg.path(name, f"{BASE}/{path}")
    return group(BASE, parts)
