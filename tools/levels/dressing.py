"""Set dressing: what makes each level its own place without touching the course. Everything here
stands beyond the side walls, on their tops, flat against their inner faces or behind the start
fence, and has no collider, so zones, spawn points and the walkable course stay as they are.
Pieces reuse a few shapes and the level's shared materials, so the batched geometry stays a
handful of draws per material."""


def _outside(width):
    """Distance from the centre line to the outer face of a segment's side walls."""
    return width / 2 + 0.5


def _walled(L):
    """Segments with side walls at the segment's width (a bridge's walls stand at its bank)."""
    return [(z0, z1, w) for z0, z1, w, _ in L.segments]


def _rand(k):
    """A small deterministic sequence, so a level regenerates byte for byte."""
    return (k * 1103515245 + 12345) % 2147483648


def crenellations(L, material="stone", height=3.0):
    """Merlons along the tops of the side walls: a wall reads as a rampart from above."""
    for z0, z1, w, kind in L.segments:
        if kind == "bridge":
            continue
        z = z0 + 0.6
        while z < z1 - 0.4:
            for sx in (-1, 1):
                L.prop("Merlon", [sx * (w / 2 + 0.25), height + 0.3, z], [0.6, 0.6, 0.7], material)
            z += 1.6


def banners(L, step=8, material="cloth", offset=4):
    """Long cloths hung flat on the inner faces of the side walls."""
    for z0, z1, w, kind in L.segments:
        if kind == "bridge":
            continue
        z = z0 + offset
        while z < z1 - 2:
            for sx in (-1, 1):
                L.prop("Banner", [sx * (w / 2 - 0.03), 1.9, z], [0.04, 1.8, 0.9], material)
                L.prop("BannerRod", [sx * (w / 2 - 0.06), 2.85, z], [0.08, 0.08, 1.1], "wood")
            z += step


def braziers(L, step=6):
    """Fire bowls on the wall tops."""
    for z0, z1, w, kind in L.segments:
        if kind == "bridge":
            continue
        z = z0 + 3
        while z < z1 - 1:
            for sx in (-1, 1):
                x = sx * (w / 2 + 0.25)
                L.add({"name": "Brazier", "position": [x, 3.25, z], "components": [
                    {"type": "MeshFilter", "shape": "Cylinder", "radius": 0.22, "radiusEnd": 0.4, "height": 0.5,
                     "segments": 8},
                    {"type": "MeshRenderer", "material": "iron"}]})
                flame(L, [x, 3.45, z], 0.3, 0.8)
            z += step


def village(L):
    """Straw bales and a hand cart behind the start fence."""
    start(L, [("Hay", -3.5), ("Hay", -2.2), ("Hay", 2.6), ("Cart", 4.5)])


def start(L, pieces):
    """Pieces behind the start fence, low enough to stay under the camera's view of the hero."""
    for name, x in pieces:
        if name == "Hay":
            L.add({"name": "HayBale", "position": [x, 0.4, -1.4], "rotation": [0, 0, 90], "components": [
                {"type": "MeshFilter", "shape": "Cylinder", "radius": 0.45, "radiusEnd": 0.45, "height": 1.1,
                 "segments": 10},
                {"type": "MeshRenderer", "material": "hay"}]})
        elif name == "Cart":
            L.prop("Cart", [x, 0.55, -1.8], [1.4, 0.5, 2.2], "wood")
        elif name == "Rock":
            rock(L, [x, 0.2, -1.6], 0.9, len(L.nodes))
        elif name == "Torii":
            for px in (-2.6, 2.6):
                L.pillar("ToriiPost", [px, -1.8], 3.6, 0.22, "torii")
            L.prop("ToriiBeam", [0, 3.7, -1.8], [6.8, 0.3, 0.4], "torii")
            L.prop("ToriiTie", [0, 3.2, -1.8], [5.6, 0.2, 0.3], "torii")
        elif name == "Water":
            L.prop("Water", [0, -0.02, -4], [40, 0.04, 7], "water")


def rock(L, pos, size, k, snow=False):
    """A boulder: a squashed, turned sphere; with snow, a flatter white cap on its crown."""
    k = _rand(k)
    sx = size * (1 + (k % 5) * 0.12)
    sz = size * (1 + (k // 7 % 4) * 0.15)
    yaw = k % 90
    L.add({"name": "Boulder", "position": pos, "rotation": [0, yaw, 0],
           "scale": [sx, size * 0.75, sz], "components": [
               {"type": "MeshFilter", "shape": "Sphere", "radius": 1, "segments": 10},
               {"type": "MeshRenderer", "material": "rock"}]})
    if snow:
        L.add({"name": "SnowCap", "position": [pos[0], pos[1] + size * 0.5, pos[2]], "rotation": [0, yaw, 0],
               "scale": [sx * 0.8, size * 0.32, sz * 0.8], "components": [
                   {"type": "MeshFilter", "shape": "Sphere", "radius": 1, "segments": 10},
                   {"type": "MeshRenderer", "material": "snow"}]})


def boulders(L, snow=False):
    """Mountain sides: rough boulders and rock walls beyond the fort's walls, snow on the tops."""
    k = 7
    for z0, z1, w in _walled(L):
        z = z0 + 1.5
        while z < z1 - 1:
            for sx in (-1, 1):
                k = _rand(k)
                size = 1.2 + (k % 6) * 0.25
                x = sx * (_outside(w) + 0.8 + size + (k % 3) * 0.6)
                rock(L, [x, size * 0.3, z], size, k, snow)
            z += 3.2
    start(L, [("Rock", -3.2), ("Rock", 3.6)])


def bamboo(L, rows=2):
    """A bamboo grove beyond the walls: thin tall stalks in loose clumps, leaves at the tops."""
    k = 3
    for z0, z1, w in _walled(L):
        z = z0 + 0.6
        while z < z1:
            for sx in (-1, 1):
                for r in range(rows):
                    k = _rand(k)
                    x = sx * (_outside(w) + 0.5 + r * 1.3 + (k % 7) * 0.12)
                    h = 5.5 + (k % 9) * 0.4
                    zz = z + (k // 9 % 5) * 0.2
                    L.add({"name": "Bamboo", "position": [x, h / 2, zz], "components": [
                        {"type": "MeshFilter", "shape": "Cylinder", "radius": 0.07, "radiusEnd": 0.05,
                         "height": h, "segments": 6},
                        {"type": "MeshRenderer", "material": "bamboo"}]})
                    if r == rows - 1 or k % 3 == 0:
                        L.add({"name": "BambooLeaves", "position": [x, h - 0.3, zz], "scale": [1, 0.5, 1],
                               "components": [
                                   {"type": "MeshFilter", "shape": "Sphere", "radius": 0.8, "segments": 6},
                                   {"type": "MeshRenderer", "material": "leaves"}]})
            z += 1.5


def river(L):
    """Water beyond the walls, as if the course ran along the river bank."""
    for z0, z1, w, kind in L.segments:
        if kind == "bridge":
            continue
        for sx in (-1, 1):
            L.prop("Water", [sx * (_outside(w) + 6), -0.03, (z0 + z1) / 2], [12, 0.04, z1 - z0], "water")
    start(L, [("Water", 0)])


def shrine_gates(L, step=12):
    """Torii standing beside the course beyond the walls, their beams along it, stone lanterns
    between them."""
    for z0, z1, w in _walled(L):
        z = z0 + 5
        while z < z1 - 3:
            for sx in (-1, 1):
                x = sx * (_outside(w) + 1.4)
                for dz in (-1.6, 1.6):
                    L.pillar("ShrinePost", [x, z + dz], 3.4, 0.16, "torii")
                L.prop("ShrineBeam", [x, 3.5, z], [0.35, 0.28, 4.6], "torii")
                L.prop("ShrineTie", [x, 3.0, z], [0.25, 0.18, 3.6], "torii")
                L.prop("StoneLantern", [x, 0.6, z + step / 2], [0.5, 1.2, 0.5], "stone")
                L.prop("StoneLanternLight", [x, 1.35, z + step / 2], [0.55, 0.35, 0.55], "lantern")
            z += step
    start(L, [("Torii", 0)])


def burning(L):
    """The town on fire: embers smouldering along the wall tops and charred beams fallen on them."""
    k = 5
    for z0, z1, w, kind in L.segments:
        if kind == "bridge":
            continue
        z = z0 + 2
        while z < z1 - 1:
            for sx in (-1, 1):
                k = _rand(k)
                x = sx * (w / 2 + 0.25)
                L.prop("Embers", [x, 3.05, z], [0.5, 0.12, 1.0 + (k % 5) * 0.3], "fire")
                flame(L, [x, 3.1, z + 0.3], 0.28, 0.7 + (k % 3) * 0.3)
                L.prop("CharredBeam", [x + sx * 0.4, 2.9, z + 1.2], [0.22, 0.22, 2.2], "roof",
                       rot=[0, 0, sx * (25 + k % 20)])
            z += 4.5
    # Every other house behind the walls burns: a tongue of fire out of its roof.
    houses = [n for n in L.nodes if n["name"] == "House"]
    for i, house in enumerate(houses):
        if i % 2 == 0:
            x, y, z = house["position"]
            flame(L, [x, 2 * y + 0.4, z], 0.9, 2.0 + (i % 3) * 0.5)


def flame(L, pos, radius, height):
    L.add({"name": "Flame", "position": pos, "components": [
        {"type": "MeshFilter", "shape": "Cone", "radius": radius, "radiusEnd": 0.02, "length": height,
         "segments": 6},
        {"type": "MeshRenderer", "material": "fire"}]})


def training_posts(L, step=4):
    """The training yard: straw-wrapped striking posts in rows beyond the walls."""
    for z0, z1, w in _walled(L):
        z = z0 + 2
        while z < z1 - 1:
            for sx in (-1, 1):
                for r in range(2):
                    x = sx * (_outside(w) + 1.0 + r * 1.6)
                    zz = z + r * step / 2
                    L.prop("StrikingPost", [x, 0.9, zz], [0.16, 1.8, 0.16], "wood")
                    L.add({"name": "StrawWrap", "position": [x, 0.75, zz], "components": [
                        {"type": "MeshFilter", "shape": "Cylinder", "radius": 0.2, "radiusEnd": 0.2, "height": 0.8,
                         "segments": 8},
                        {"type": "MeshRenderer", "material": "hay"}]})
            z += step
