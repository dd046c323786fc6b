#!/usr/bin/env python3
"""Writes assets/Tuning/ItemMeshes.json: three meshes for each item type, built from convex
parts pushed out to a depth, each vertex coloured by the paint it takes (blue the main colour,
red the banding, green the detail, red and green the glow).

Each item is drawn as the camera should see it (x right, y up, the camera on the -z side) and
then turned back by the board's rotation for its type, so that the tile's own turn shows it face
on. Weapons lie on the diagonal. Helmets and hats are sized for the tile's fixed scale of 3.875,
circlets for 4.5; every other type is fitted to its tile, and is authored at the helmets' size so
that the reveal shows all items alike.

Run from the repository's root: python3 tools/item_meshes.py
"""

import json
import math
import os

MAIN, BANDING, DETAIL, GLOW = (0, 0, 1), (1, 0, 0), (0, 1, 0), (1, 1, 0)

# Euler angles (degrees) of the board's item rotations, applied z, then x, then y.
WEAPON_ROTATION = (-45, 90, -90)
HAT_ROTATION = (0, 180, 0)
SHIELD_ROTATION = (-90, 0, 0)

# A tile's item stand is 0.8 of the tile: helmets, hats and circlets take 0.85 of the tile at
# their fixed scales, and every other type is authored at their size.
STAND = 0.8
HAT_EXTENT = 0.85 / (3.875 * STAND)
CIRCLET_EXTENT = 0.85 / (4.5 * STAND)
FITTED_EXTENT = HAT_EXTENT


# ---- Rotations, as the engine composes them


def angle_axis(degrees, axis):
    half = math.radians(degrees) * 0.5
    s = math.sin(half)
    return (axis[0] * s, axis[1] * s, axis[2] * s, math.cos(half))


def multiply(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (
        aw * bx + ax * bw + ay * bz - az * by,
        aw * by - ax * bz + ay * bw + az * bx,
        aw * bz + ax * by - ay * bx + az * bw,
        aw * bw - ax * bx - ay * by - az * bz,
    )


def euler(x, y, z):
    return multiply(multiply(angle_axis(y, (0, 1, 0)), angle_axis(x, (1, 0, 0))), angle_axis(z, (0, 0, 1)))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def rotate(q, v):
    u = q[:3]
    t = tuple(2 * c for c in cross(u, v))
    ut = cross(u, t)
    return tuple(v[i] + q[3] * t[i] + ut[i] for i in range(3))


def inverse(q):
    return (-q[0], -q[1], -q[2], q[3])


def sub(a, b):
    return tuple(a[i] - b[i] for i in range(3))


def dot(a, b):
    return sum(a[i] * b[i] for i in range(3))


# ---- Parts


class Mesh:
    def __init__(self):
        self.vertices, self.colours, self.triangles = [], [], []

    def part(self, outline, depth, paint, z=0.0):
        """A convex outline in the view's plane (x, y), pushed out `depth` around `z`."""
        self.prism([(x, y, z - depth / 2) for x, y in outline], (0, 0, depth), paint)

    def prism(self, face, along, paint):
        """A convex planar face and its copy moved by `along`, joined by their sides."""
        n = len(face)
        base = len(self.vertices)
        far = [tuple(p[i] + along[i] for i in range(3)) for p in face]
        self.vertices += face + far
        self.colours += [paint] * (2 * n)
        centre = tuple(sum(p[i] for p in face + far) / (2 * n) for i in range(3))
        triangles = [(0, k, k + 1) for k in range(1, n - 1)]
        triangles += [(n, n + k + 1, n + k) for k in range(1, n - 1)]
        for k in range(n):
            j = (k + 1) % n
            triangles += [(k, j, n + j), (k, n + j, n + k)]
        for a, b, c in triangles:
            self.triangle(base, a, b, c, centre)

    def triangle(self, base, a, b, c, centre):
        """Wound so that its normal points out of the part."""
        pa, pb, pc = (self.vertices[base + i] for i in (a, b, c))
        normal = cross(sub(pb, pa), sub(pc, pa))
        middle = tuple((pa[i] + pb[i] + pc[i]) / 3 for i in range(3))
        if dot(normal, sub(middle, centre)) < 0:
            b, c = c, b
        self.triangles += [base + a, base + b, base + c]

    def transformed(self, change):
        self.vertices = [change(v) for v in self.vertices]

    def fit(self, extent):
        """Centred, its larger extent across the view `extent`."""
        xs = [v[0] for v in self.vertices]
        ys = [v[1] for v in self.vertices]
        zs = [v[2] for v in self.vertices]
        centre = ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2, (min(zs) + max(zs)) / 2)
        scale = extent / max(max(xs) - min(xs), max(ys) - min(ys))
        self.transformed(lambda v: tuple((v[i] - centre[i]) * scale for i in range(3)))


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def ngon(cx, cy, rx, ry, sides, turn=0.0):
    return [
        (cx + rx * math.cos(turn + 2 * math.pi * k / sides), cy + ry * math.sin(turn + 2 * math.pi * k / sides))
        for k in range(sides)
    ]


def gem(mesh, cx, cy, r, z, sides=6):
    mesh.part(ngon(cx, cy, r, r, sides, math.pi / 2), 0.03, GLOW, z)


# ---- Item types, upright; `v` is the mesh index


def dagger(m, v):
    m.part([(-0.08, -0.05), (0.08, -0.05), (0.07, 0.3), (0, 0.5), (-0.07, 0.3)], 0.05, MAIN)
    guard = 0.2 if v < 2 else 0.24
    m.part(rect(-guard, -0.11, guard, -0.05), 0.1, BANDING)
    m.part(rect(-0.045, -0.34, 0.045, -0.11), 0.07, DETAIL)
    m.part(ngon(0, -0.39, 0.07, 0.07, 6), 0.1, BANDING)
    if v >= 1:
        m.part(rect(-0.015, 0.0, 0.015, 0.28), 0.012, BANDING, -0.03)
    if v >= 2:
        gem(m, 0, -0.08, 0.035, -0.06)


def sword(m, v):
    m.part([(-0.06, -0.05), (0.06, -0.05), (0.06, 0.62), (0, 0.74), (-0.06, 0.62)], 0.04, MAIN)
    if v == 0:
        m.part(rect(-0.24, -0.1, 0.24, -0.05), 0.09, BANDING)
    else:
        m.part([(-0.27, -0.02), (-0.24, -0.1), (0, -0.08), (0, -0.04)], 0.09, BANDING)
        m.part([(0.27, -0.02), (0.24, -0.1), (0, -0.08), (0, -0.04)], 0.09, BANDING)
    m.part(rect(-0.04, -0.3, 0.04, -0.09), 0.06, DETAIL)
    m.part(ngon(0, -0.34, 0.065, 0.065, 6), 0.09, BANDING)
    if v >= 1:
        m.part(rect(-0.012, 0.0, 0.012, 0.55), 0.01, DETAIL, -0.024)
    if v >= 2:
        gem(m, 0, -0.075, 0.04, -0.06)


def axe(m, v):
    m.part(rect(-0.035, -0.5, 0.035, 0.45), 0.06, DETAIL)
    head = [(0.03, 0.12), (0.2, 0.02), (0.3, 0.0), (0.33, 0.2), (0.3, 0.42), (0.2, 0.4), (0.03, 0.32)]
    m.part(head, 0.05, MAIN)
    if v >= 1:
        m.part([(-x, y) for x, y in head], 0.05, MAIN)
    for y in (0.05, 0.34):
        m.part(rect(-0.045, y, 0.045, y + 0.05), 0.08, BANDING)
    m.part(rect(-0.045, -0.5, 0.045, -0.42), 0.08, BANDING)
    if v >= 2:
        m.part([(-0.035, 0.45), (0.035, 0.45), (0, 0.58)], 0.06, BANDING)
        gem(m, 0, 0.22, 0.04, -0.05)


def mace(m, v):
    m.part(rect(-0.035, -0.5, 0.035, 0.15), 0.06, DETAIL)
    m.part(rect(-0.045, -0.5, 0.045, -0.4), 0.08, BANDING)
    m.part(rect(-0.045, -0.12, 0.045, -0.06), 0.08, BANDING)
    spikes = 6 if v == 0 else 8
    for k in range(spikes):
        a = math.pi / 2 + 2 * math.pi * k / spikes
        tip = (0.27 * math.cos(a), 0.3 + 0.27 * math.sin(a))
        side = (-math.sin(a) * 0.05, math.cos(a) * 0.05)
        base = (0.1 * math.cos(a), 0.3 + 0.1 * math.sin(a))
        m.part([(base[0] - side[0], base[1] - side[1]), (base[0] + side[0], base[1] + side[1]), tip], 0.06, BANDING)
    m.part(ngon(0, 0.3, 0.17, 0.17, 8), 0.16, MAIN)
    if v >= 2:
        gem(m, 0, 0.3, 0.06, -0.09)


def bow(m, v):
    centre, radius, steps = -0.35, 0.55, 8
    angles = [math.radians(-62 + 124 * k / steps) for k in range(steps + 1)]
    for a, b in zip(angles, angles[1:]):
        inner, outer = radius - 0.03, radius + 0.03
        m.part(
            [
                (centre + inner * math.cos(a), inner * math.sin(a)),
                (centre + outer * math.cos(a), outer * math.sin(a)),
                (centre + outer * math.cos(b), outer * math.sin(b)),
                (centre + inner * math.cos(b), inner * math.sin(b)),
            ],
            0.05,
            MAIN,
        )
    tip = (centre + radius * math.cos(angles[-1]), radius * math.sin(angles[-1]))
    m.part(rect(tip[0] - 0.007, -tip[1], tip[0] + 0.007, tip[1]), 0.012, BANDING)
    grip_x = centre + radius
    m.part(rect(grip_x - 0.045, -0.09, grip_x + 0.045, 0.09), 0.08, DETAIL)
    if v >= 1:
        for sign in (1, -1):
            m.part(ngon(tip[0], sign * tip[1], 0.035, 0.035, 6), 0.07, BANDING)
    if v >= 2:
        gem(m, grip_x, 0, 0.035, -0.055)


def hammer(m, v):
    m.part(rect(-0.035, -0.5, 0.035, 0.25), 0.06, DETAIL)
    m.part(rect(-0.045, -0.5, 0.045, -0.42), 0.08, BANDING)
    m.part(rect(-0.22, 0.22, 0.22, 0.45), 0.2, MAIN)
    for x in (-0.24, 0.17):
        m.part(rect(x, 0.2, x + 0.07, 0.47), 0.22, BANDING)
    if v >= 1:
        m.part([(0.24, 0.26), (0.24, 0.41), (0.36, 0.335)], 0.1, MAIN)
    if v >= 2:
        m.part(ngon(0, 0.335, 0.06, 0.08, 4), 0.03, GLOW, -0.11)


def wand(m, v):
    m.part([(-0.03, -0.5), (0.03, -0.5), (0.02, 0.36), (-0.02, 0.36)], 0.045, MAIN)
    m.part(rect(-0.042, -0.5, 0.042, -0.22), 0.065, DETAIL)
    m.part(rect(-0.045, -0.24, 0.045, -0.19), 0.08, BANDING)
    m.part(ngon(0, 0.45, 0.07, 0.1, 6, math.pi / 2), 0.08, GLOW)
    if v >= 1:
        m.part(rect(-0.035, 0.32, 0.035, 0.37), 0.07, BANDING)
    if v >= 2:
        m.part([(-0.05, 0.34), (-0.11, 0.48), (-0.07, 0.49), (-0.02, 0.38)], 0.04, BANDING)
        m.part([(0.05, 0.34), (0.11, 0.48), (0.07, 0.49), (0.02, 0.38)], 0.04, BANDING)


def staff(m, v):
    m.part(rect(-0.03, -0.5, 0.03, 0.3), 0.05, MAIN)
    m.part(rect(-0.04, -0.1, 0.04, 0.05), 0.07, DETAIL)
    m.part(ngon(0, 0.43, 0.1, 0.1, 8), 0.1, GLOW)
    prongs = 2 if v == 0 else 3
    for k in range(prongs):
        x = -0.12 + 0.24 * k / (prongs - 1)
        m.part([(x * 0.3 - 0.02, 0.27), (x * 0.3 + 0.02, 0.27), (x + 0.015, 0.5), (x - 0.015, 0.5)], 0.04, BANDING)
    m.part(rect(-0.05, 0.26, 0.05, 0.31), 0.08, BANDING)
    if v >= 2:
        m.part(rect(-0.04, -0.5, 0.04, -0.44), 0.07, BANDING)


def helmet(m, v):
    dome = [(0.42 * math.cos(math.pi * k / 8), 0.05 + 0.42 * math.sin(math.pi * k / 8)) for k in range(9)]
    m.part(dome, 0.5, MAIN)
    for x in (-0.42, 0.3):
        m.part(rect(x, -0.35, x + 0.12, 0.06), 0.44, MAIN)
    m.part(rect(-0.44, 0.0, 0.44, 0.1), 0.52, BANDING)
    m.part(rect(-0.3, -0.13, -0.06, -0.05), 0.02, DETAIL, -0.24)
    m.part(rect(0.06, -0.13, 0.3, -0.05), 0.02, DETAIL, -0.24)
    m.part(rect(-0.035, -0.3, 0.035, 0.0), 0.06, BANDING, -0.24)
    if v >= 1:
        m.part(rect(-0.04, 0.3, 0.04, 0.55), 0.3, BANDING)
    if v >= 2:
        gem(m, 0, 0.2, 0.05, -0.26)


def shield(m, v):
    outline = [(-0.4, 0.45), (0.4, 0.45), (0.4, 0.05), (0.0, -0.5), (-0.4, 0.05)]
    m.part([(x * 1.1, y * 1.08) for x, y in outline], 0.06, BANDING, 0.02)
    m.part(outline, 0.08, MAIN)
    m.part(rect(-0.05, -0.38, 0.05, 0.42), 0.012, DETAIL, -0.045)
    m.part(rect(-0.37, 0.12, 0.37, 0.22), 0.012, DETAIL, -0.045)
    m.part(ngon(0, 0.17, 0.1, 0.1, 8), 0.14, BANDING)
    if v >= 1:
        for x in (-0.28, 0.28):
            m.part(ngon(x, 0.34, 0.035, 0.035, 6), 0.1, BANDING)
    if v >= 2:
        gem(m, 0, 0.17, 0.05, -0.08)


def ring(m, radius, height, thickness, y, segments, paint):
    for k in range(segments):
        a, b = (2 * math.pi * (k + i) / segments for i in (0, 1))
        face = [
            (radius * math.cos(a), y, radius * math.sin(a)),
            (radius * math.cos(b), y, radius * math.sin(b)),
            (radius * math.cos(b), y + height, radius * math.sin(b)),
            (radius * math.cos(a), y + height, radius * math.sin(a)),
        ]
        middle = (a + b) / 2
        m.prism(face, (-thickness * math.cos(middle), 0, -thickness * math.sin(middle)), paint)


def circlet(m, v):
    ring(m, 0.45, 0.12, 0.04, 0.0, 12, MAIN)
    points = 3 if v == 0 else 5
    for k in range(points):
        a = -math.pi / 2 + (k - (points - 1) / 2) * 0.45
        x, z = 0.45 * math.cos(a), 0.45 * math.sin(a)
        m.part([(x - 0.05, 0.11), (x + 0.05, 0.11), (x, 0.26 if k == points // 2 else 0.2)], 0.03, BANDING, z - 0.01)
    gem(m, 0, 0.06, 0.07 if v < 2 else 0.09, -0.47)
    m.transformed(lambda p: rotate(angle_axis(-22, (1, 0, 0)), p))


def hat(m, v):
    m.part([(-0.3, -0.05), (0.3, -0.05), (0.07, 0.55), (-0.03, 0.62)], 0.32, MAIN)
    brim = [(0.55 * math.cos(2 * math.pi * k / 12), -0.08, 0.55 * math.sin(2 * math.pi * k / 12)) for k in range(12)]
    m.prism(brim, (0, 0.05, 0), DETAIL)
    m.part([(-0.3, -0.05), (0.3, -0.05), (0.27, 0.1), (-0.26, 0.1)], 0.36, BANDING)
    if v >= 1:
        m.part(ngon(0.02, 0.25, 0.06, 0.06, 5, math.pi / 2), 0.02, GLOW, -0.13)
    if v >= 2:
        m.part(ngon(-0.1, 0.12, 0.035, 0.035, 5, math.pi / 2), 0.02, GLOW, -0.16)
        m.part(ngon(0.1, 0.4, 0.03, 0.03, 5, math.pi / 2), 0.02, GLOW, -0.08)
    m.transformed(lambda p: rotate(angle_axis(-18, (1, 0, 0)), p))


WEAPON_TILT = angle_axis(-45, (0, 0, 1))

ITEM_TYPES = [
    ("Dagger", dagger, WEAPON_ROTATION, FITTED_EXTENT, True),
    ("Sword", sword, WEAPON_ROTATION, FITTED_EXTENT, True),
    ("Axe", axe, WEAPON_ROTATION, FITTED_EXTENT, True),
    ("Mace", mace, WEAPON_ROTATION, FITTED_EXTENT, True),
    ("Bow", bow, WEAPON_ROTATION, FITTED_EXTENT, True),
    ("Hammer", hammer, WEAPON_ROTATION, FITTED_EXTENT, True),
    ("Helmet", helmet, HAT_ROTATION, HAT_EXTENT, False),
    ("Shield", shield, SHIELD_ROTATION, FITTED_EXTENT, False),
    ("Circlet", circlet, HAT_ROTATION, CIRCLET_EXTENT, False),
    ("Wand", wand, WEAPON_ROTATION, FITTED_EXTENT, True),
    ("Staff", staff, WEAPON_ROTATION, FITTED_EXTENT, True),
    ("Hat", hat, HAT_ROTATION, HAT_EXTENT, False),
]


def build(name, draw, rotation, extent, diagonal, index):
    mesh = Mesh()
    draw(mesh, index)
    if diagonal:
        mesh.transformed(lambda p: rotate(WEAPON_TILT, p))
    mesh.fit(extent)
    # The tile turns the item by its type's rotation: authored turned back, it shows as drawn.
    undo = inverse(euler(*rotation))
    mesh.transformed(lambda p: rotate(undo, p))
    return {
        "name": f"{name}{index}",
        "vertices": [[round(c, 4) + 0.0 for c in v] for v in mesh.vertices],
        "colours": [list(c) for c in mesh.colours],
        "triangles": mesh.triangles,
    }


def write(path):
    entries = [
        {
            "itemType": name,
            "targetScale": [1, 1, 1],
            "meshes": [build(name, draw, rotation, extent, diagonal, i) for i in range(3)],
        }
        for name, draw, rotation, extent, diagonal in ITEM_TYPES
    ]
    lines = ['{', '  "itemMeshes": [']
    for e, entry in enumerate(entries):
        lines += ['    {', f'      "itemType": "{entry["itemType"]}",', '      "targetScale": [1, 1, 1],']
        lines.append('      "meshes": [')
        for m, mesh in enumerate(entry["meshes"]):
            lines += ['        {', f'          "name": "{mesh["name"]}",']
            for key in ("vertices", "colours"):
                rows = ", ".join(json.dumps(row) for row in mesh[key])
                lines.append(f'          "{key}": [{rows}],')
            lines.append(f'          "triangles": {json.dumps(mesh["triangles"])}')
            lines.append('        }' + (',' if m + 1 < len(entry["meshes"]) else ''))
        lines += ['      ]', '    }' + (',' if e + 1 < len(entries) else '')]
    lines += ['  ]', '}']
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    write(os.path.join("assets", "Tuning", "ItemMeshes.json"))
