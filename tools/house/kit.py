"""Building blocks of the house: objects, boxes, walls with their openings, stairs, lamps and the
prefab instances the areas place. Every helper returns plain dictionaries in the scene file's
form; build.py writes them out.

Units are metres, y is up and z is forward (north). Walls stand on grid lines; a wall is two
layers, one for each room it faces, so each side can carry its own paper or paint. The collider
of a wall sits on its first layer and is as thick as the whole wall."""

import math

# Levels of the floors' top faces and the height of a room under its ceiling. A storey leaves
# 3.3 m under the slab above (a floor slab is 0.1 m): the standing capsule (2.76 m) floats its
# skin (0.08 m) above the floor, and lifted by its step offset (0.3 m) it still keeps its skin
# under the slab (3.22 m in all), so no step-up over a floor seam catches on the slab above; and
# Wendra's navigation (2.9 m clear) reaches every room she patrols. The cellar goes deeper than a
# storey because the alcove at the foot of its stair lies under the lawn's turf, not a floor.
STOREY = 3.4
BASEMENT = -3.5
GROUND = 0.0
UPPER = GROUND + STOREY
ATTIC = UPPER + STOREY
CEILING = STOREY - 0.2  # the painted ceiling hangs a hand's breadth under the slab above
OUTDOOR = -0.15  # the lawn lies a short step below the thresholds

INNER_WALL = 0.2
OUTER_WALL = 0.3

# Layers the scene uses: the player's own capsule and the volumes the view rays must pass
# through sit on 8 (the interaction rays skip it); Wendra's body sits on 10 (her sight line
# skips it, so it never starts inside her own head).
LAYER_RAY_IGNORED = 8
LAYER_WENDRA = 10

# Door openings are wide: the player's capsule is 0.8 m across, and a door standing open
# narrows its opening by the leaf's thickness. They run up to the floor above, with no lintel:
# a lintel's face low enough to be seen from the room catches the standing capsule as it steps
# up over a threshold. The leaves keep their height; the gap above is the frame's.
DOOR_W, DOOR_H = 1.5, STOREY
SMALL_DOOR_W, SMALL_DOOR_H = 1.5, STOREY
ARCH_H = STOREY
WINDOW_W, WINDOW_BOTTOM, WINDOW_TOP = 1.2, 0.9, 2.1


def r4(v):
    """Numbers as they are written: four decimals, no negative zero."""
    if isinstance(v, bool) or isinstance(v, int):
        return v
    if isinstance(v, float):
        x = round(v, 4)
        if x == 0:
            return 0
        if x == int(x) and abs(x) < 1e9:
            return int(x)
        return x
    return v


def vec(*xs):
    return [r4(float(x)) for x in xs]


def color(r, g, b, a=1.0):
    return vec(r, g, b, a)


def obj(name, pos=None, rot=None, scale=None, comps=None, children=None, tag=None, layer=None,
        active=None, prefab=None, patch=None, comment=None):
    o = {"name": name}
    if comment is not None:
        o["comment"] = comment
    if tag is not None:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if prefab is not None:
        o["prefab"] = prefab
    if pos is not None:
        o["position"] = vec(*pos)
    if rot is not None and any(abs(x) > 1e-9 for x in rot):
        o["rotation"] = vec(*rot)
    if scale is not None:
        o["scale"] = vec(*scale)
    if comps:
        o["components"] = comps
    if patch:
        o["patch"] = patch
    if children:
        o["children"] = children
    return o


def group(name, children, pos=None, rot=None, **kw):
    return obj(name, pos=pos, rot=rot, children=children, **kw)


def renderer(tex=None, col=None, mesh="cube", shader=None, shadows=None):
    from paints import texture
    r = {}
    if mesh != "cube":
        r["mesh"] = mesh
    if tex:
        r["mainTexture"] = texture(tex)
    if col is not None:
        r["color"] = col if isinstance(col, list) else color(*col)
    if shader:
        r["shader"] = shader
    if shadows is False:
        r["castShadows"] = False
    return r


GLASS = "Legacy Shaders/Transparent/Diffuse"
UNLIT = "Unlit/Color"


def box(name, center, size, tex=None, col=None, collider=True, tag=None, rot=None, mesh="cube",
        shader=None, layer=None, trigger=False, shadows=None, extra=None, active=None, children=None):
    """A box of the greybox: its size is its scale, so textures tile by the metre."""
    comps = {}
    if tex is not None or col is not None or shader is not None:
        comps["Renderer"] = renderer(tex, col, mesh, shader, shadows)
    if collider:
        # Cylinders and capsules stand in boxes: the navigation mesh and the rays see no
        # difference that matters at this size.
        kind = "SphereCollider" if mesh == "sphere" else "BoxCollider"
        comps[kind] = {"isTrigger": True} if trigger else {}
    if extra:
        comps.update(extra)
    return obj(name, pos=center, rot=rot, scale=size, comps=comps, tag=tag, layer=layer,
               active=active, children=children)


def trigger(name, pos, size, comps=None, **kw):
    """A volume that only reports who stands in it: on the layer the view and interaction rays
    pass through, so it never blocks a look or a button."""
    return obj(name, pos=pos, layer=LAYER_RAY_IGNORED,
               comps={"BoxCollider": {"isTrigger": True, "size": list(size)}, **(comps or {})}, **kw)


def slab(name, x0, x1, z0, z1, top, thick, tex, col=None, tag=None, collider=True):
    # Floors and ceilings cast no shadow: the torch is at the eye, and their shadows fall where
    # nothing is seen, for the price of drawing them into the shadow map.
    return box(name, ((x0 + x1) / 2, top - thick / 2, (z0 + z1) / 2), (x1 - x0, thick, z1 - z0),
               tex, col, collider=collider, tag=tag, shadows=False)


def floor(name, x0, x1, z0, z1, level, tex, col=None, tag="golv"):
    """A room's floor: the top face at the level, tagged for the footsteps and the enemy's ground ray."""
    return slab(name, x0, x1, z0, z1, level, 0.1, tex, col, tag=tag)


def ceiling(name, x0, x1, z0, z1, level, tex="ceilingPlaster", col=(0.42, 0.4, 0.37), height=CEILING):
    # The floor above carries the collider; a ceiling is only looked at.
    return slab(name, x0, x1, z0, z1, level + height + 0.1, 0.1, tex, col, collider=False)


def pieces(a, b, longest):
    """Cuts a to b into equal stretches no longer than `longest`: big surfaces are drawn in parts,
    so the parts that walls hide are left out of the picture."""
    n = max(1, int((b - a) / longest + 0.999))
    return [(a + (b - a) * i / n, a + (b - a) * (i + 1) / n) for i in range(n)]


class Opening:
    """A hole in a wall between `a` and `b` along it, from `bottom` to `top` above the wall's foot."""

    def __init__(self, a, b, bottom, top):
        self.a, self.b, self.bottom, self.top = a, b, bottom, top


def door_at(centre, width=DOOR_W, height=DOOR_H):
    return Opening(centre - width / 2, centre + width / 2, 0.0, height)


def window_at(centre, width=WINDOW_W, bottom=WINDOW_BOTTOM, top=WINDOW_TOP):
    return Opening(centre - width / 2, centre + width / 2, bottom, top)


def arch_at(centre, width, height=ARCH_H):
    return Opening(centre - width / 2, centre + width / 2, 0.0, height)


def wall(name, axis, at, start, end, base, height, thick, openings, side_a, side_b):
    """A wall on the line x = at (axis "z": it runs along z) or z = at (axis "x").

    side_a is the paint of the face toward lower x or z, side_b of the face toward higher; each is
    (texture, colour). Returns the boxes of both layers: the solid stretches between openings,
    and over and under each opening the lintel and the sill."""
    spans = []  # (a, b, y0, y1)
    cursor = start
    for op in sorted(openings, key=lambda o: o.a):
        if op.a > cursor + 1e-6:
            spans.append((cursor, op.a, 0.0, height))
        if op.top < height - 1e-6:
            spans.append((op.a, op.b, op.top, height))
        if op.bottom > 1e-6:
            spans.append((op.a, op.b, 0.0, op.bottom))
        cursor = op.b
    if end > cursor + 1e-6:
        spans.append((cursor, end, 0.0, height))

    out = []
    half = thick / 2
    for i, (a, b, y0, y1) in enumerate(spans):
        length = b - a
        mid = (a + b) / 2
        yc = base + (y0 + y1) / 2
        h = y1 - y0
        for side, (tex, col), offset in (("A", side_a, -half / 2), ("B", side_b, half / 2)):
            if axis == "x":
                center = (mid, yc, at + offset)
                size = (length, h, half)
                col_size, col_center = [1, 1, 2], [0, 0, 0.5]
            else:
                center = (at + offset, yc, mid)
                size = (half, h, length)
                col_size, col_center = [2, 1, 1], [0.5, 0, 0]
            comps = {"Renderer": renderer(tex, col, shadows=False)}
            if side == "A":
                comps["BoxCollider"] = {"size": col_size, "center": col_center}
            out.append(obj(f"{name}_{i}{side}", pos=center, scale=size, comps=comps))
    return out


def stairs(name, axis, direction, lane0, lane1, start, run, bottom, rise, steps, tex="stairOakWood",
           col=(0.45, 0.33, 0.22), ramp_name="StairColliderC"):
    """A straight flight: the steps, each a solid block down to the floor below so that nothing
    walks in under the flight, and under the walking line one sloping collider that the capsule
    and the navigation mesh walk on. The ramp carries the name the enemy's ground ray knows stairs
    by and the floor tag.

    axis "z": the flight climbs along z, its width spans x from lane0 to lane1; axis "x" the other
    way round. direction +1 climbs toward higher coordinates, -1 toward lower. `start` is where
    the first riser stands, `bottom` the level it starts from."""
    out = []
    tread = run / steps
    riser = rise / steps
    width = lane1 - lane0
    lane_mid = (lane0 + lane1) / 2

    def place(a, b, y0, y1, w0, w1):
        c, ln = (a + b) / 2, abs(b - a)
        cw, wl = (w0 + w1) / 2, w1 - w0
        if axis == "z":
            return (cw, (y0 + y1) / 2, c), (wl, y1 - y0, ln)
        return (c, (y0 + y1) / 2, cw), (ln, y1 - y0, wl)

    for i in range(steps):
        top = bottom + riser * (i + 1)
        a = start + direction * tread * i
        center, size = place(a, a + direction * tread, bottom, top, lane0, lane1)
        out.append(box(f"{name}Step{i + 1}", center, size, tex, col))
    # The ramp joins the treads' front edges.
    t = 0.12
    length = math.hypot(run, rise)
    angle = math.degrees(math.atan2(rise, run))
    mid_run = start + direction * run / 2
    mid_y = bottom + rise / 2
    # Lower the centre by half the thickness along the ramp's own normal.
    nx = -math.sin(math.radians(angle)) * direction
    ny = math.cos(math.radians(angle))
    if axis == "z":
        center = (lane_mid, mid_y - ny * t / 2, mid_run - nx * t / 2)
        rot = (-angle * direction, 0, 0)
        size = (width, t, length)
    else:
        center = (mid_run - nx * t / 2, mid_y - ny * t / 2, lane_mid)
        rot = (0, 0, angle * direction)
        size = (length, t, width)
    out.append(obj(ramp_name, pos=center, rot=rot, scale=size, tag="golv",
                   comps={"BoxCollider": {}}))
    return out


def railing(name, a, b, axis, at, level, height=1.0, tex="railingDarkWood", col=(0.3, 0.2, 0.13)):
    """A banister: a top rail, a foot rail and posts, with one collider over the whole height."""
    length = abs(b - a)
    mid = (a + b) / 2
    posts = max(2, int(length / 0.5) + 1)

    def place(u, y, along, h, across):
        """Centre and size of a part at u along the banister's line."""
        if axis == "x":
            return (u, y, at), (along, h, across)
        return (at, y, u), (across, h, along)

    out = [box(f"{name}Rail", *place(mid, level + height, length, 0.06, 0.08), tex, col, collider=False),
           box(f"{name}Guard", *place(mid, level + height / 2, length, height, 0.06))]
    for i in range(posts):
        u = min(a, b) + length * i / (posts - 1)
        out.append(box(f"{name}Post{i}", *place(u, level + height / 2, 0.04, height, 0.04), tex, col,
                       collider=False))
    return out


# What the cameras show where nothing is drawn: the sky of a moonlit night, through the windows and
# over the garden, against which the trees and the roof stand black.
NIGHT_SKY = (0.085, 0.095, 0.14)

# Lamps are given in the room's own terms (a dim one 0.4, a bright one 0.9); this turns them into
# the renderer's.
LAMP_GAIN = 14
LAMP_REACH = 1.1


def lamp(name, pos, intensity=0.9, rng=6.5, col=(1.0, 0.7, 0.42), hanging=0.45):
    """A ceiling lamp on a cord: the bulb glows (unlit) and carries the room's one light."""
    intensity, rng = intensity * LAMP_GAIN, rng * LAMP_REACH
    return obj(name, pos=pos, children=[
        box("Cord", (0, hanging / 2, 0), (0.015, hanging, 0.015), col=(0.05, 0.05, 0.05), collider=False),
        box("Shade", (0, 0.02, 0), (0.36, 0.16, 0.36), "lampShadeFabric", (0.55, 0.42, 0.3), mesh="cylinder",
            collider=False),
        obj("Bulb", pos=(0, -0.06, 0), scale=(0.1, 0.1, 0.1), comps={
            "Renderer": renderer(None, (1.0, 0.82, 0.55), "sphere", UNLIT),
            "Light": {"kind": "point", "range": rng, "intensity": intensity, "color": color(*col)}}),
    ])


def instance(name, prefab, pos, rot=None, patch=None, comps=None, children=None, active=None, tag=None):
    return obj(name, pos=pos, rot=rot, prefab="house/" + prefab, patch=patch, comps=comps, children=children,
               active=active, tag=tag)


def window(name, axis, at, centre, base):
    """A window in the opening left by window_at: frame, mullions and the pane. The prefab faces
    +z; windows in walls along z turn a quarter."""
    if axis == "x":
        return instance(name, "Window", (centre, base + WINDOW_BOTTOM, at), (0, 0, 0))
    return instance(name, "Window", (at, base + WINDOW_BOTTOM, centre), (0, 90, 0))


def find(objects, path, prefab_children=None):
    """The object at a slash-separated path of names, or None. With prefab_children (a prefab's
    name to its parts) a path may lead on into a prefab instance's parts."""
    level, node = objects, None
    for part in path.split("/"):
        node = next((o for o in level if o.get("name") == part), None)
        if node is None:
            return None
        level = node.get("children", [])
        if prefab_children is not None and "prefab" in node:
            level = prefab_children(node["prefab"]) + level
    return node


class Spot:
    """A surface items may lie on: the middle of it (just above the surface), the direction along
    which it is longest, and how much of that length can hold items."""

    def __init__(self, pos, axis, room):
        self.pos, self.axis, self.room = tuple(pos), tuple(axis), room


class Spots:
    """Named places on furniture where items may lie: the areas register them as they furnish
    the rooms, and the placement sets draw on them."""

    def __init__(self):
        self.places = {}

    def add(self, name, pos, axis=(1.0, 0.0, 0.0), room=0.6):
        if name in self.places:
            raise ValueError(f"spot {name} registered twice")
        self.places[name] = Spot(pos, axis, room)

    def __getitem__(self, name):
        if name not in self.places:
            raise KeyError(f"no spot named {name}; known: {', '.join(sorted(self.places))}")
        return self.places[name]


class Registry:
    """What the areas build that other modules wire up: door paths for the day reset, named
    points for the rig, the item spots."""

    def __init__(self):
        self.spots = Spots()
        self.paths = {}

    def path(self, key, value):
        if key in self.paths:
            raise ValueError(f"path {key} registered twice")
        self.paths[key] = value

    def __getitem__(self, key):
        if key not in self.paths:
            raise KeyError(f"nothing registered as {key}")
        return self.paths[key]
