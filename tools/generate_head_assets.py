#!/usr/bin/env python3
"""Generates the head guides' scenes: the planes-of-the-head model (simple and detailed),
the proportions construction, the mirror vertex pairs of both heads and the perspective
grid's picture. Standard library only; the outputs are committed under assets/head3d.

Recipe:  python3 tools/generate_head_assets.py assets/head3d

Conventions: y up, the face looks along +z, the head is symmetric about x = 0, one scene
unit is about 2.7 cm (crown to chin is 8.4 units). Every facet of a head has its own
vertices, so the facets shade flat; the sculpt weld keeps the coincident copies together.
"""

import base64
import json
import math
import os
import struct
import sys
import zlib

# ----------------------------------------------------------------------------------------
# The planes-of-the-head: a ring of points per height, for the right half (x >= 0), from
# the middle of the face (column 0) round the side to the middle of the back (column 8).
# Heights follow the classic proportions: the eyes halfway down the head; hairline, brow,
# nose base and chin a third of the face apart; the mouth a third below the nose.
# ----------------------------------------------------------------------------------------

CROWN_Y = 4.55
ROWS = [
    # y, [(x, z) for columns 0..8]
    (3.9, [(0, 2.0), (0.6, 1.95), (1.3, 1.7), (1.95, 1.15), (2.35, 0.3), (2.45, -0.9), (2.25, -2.2), (1.5, -3.0), (0, -3.3)]),   # top of the skull
    (3.0, [(0, 2.65), (0.65, 2.6), (1.4, 2.35), (2.15, 1.75), (2.65, 0.7), (2.8, -0.8), (2.6, -2.5), (1.75, -3.6), (0, -3.95)]),  # hairline
    (2.0, [(0, 2.95), (0.65, 2.9), (1.45, 2.72), (2.2, 2.05), (2.72, 0.9), (2.88, -0.8), (2.7, -2.6), (1.85, -3.8), (0, -4.2)]),   # forehead
    (0.9, [(0, 3.1), (0.6, 3.12), (1.35, 3.02), (2.15, 2.35), (2.6, 1.0), (2.85, -0.7), (2.72, -2.6), (1.9, -3.85), (0, -4.25)]),  # brow ridge
    (0.35, [(0, 3.0), (0.55, 2.78), (1.3, 2.78), (2.15, 2.3), (2.6, 0.9), (2.85, -0.6), (2.7, -2.5), (1.85, -3.7), (0, -4.1)]),  # eyes
    (-0.4, [(0, 3.55), (0.45, 2.9), (1.3, 2.68), (2.25, 2.05), (2.7, 0.8), (2.85, -0.6), (2.65, -2.35), (1.8, -3.4), (0, -3.75)]),  # cheekbones
    (-1.15, [(0, 3.95), (0.5, 3.05), (1.25, 2.5), (2.1, 1.7), (2.6, 0.55), (2.75, -0.6), (2.45, -2.0), (1.7, -2.9), (0, -3.1)]),  # nose tip
    (-1.5, [(0, 3.0), (0.5, 2.95), (1.15, 2.45), (1.95, 1.6), (2.5, 0.4), (2.62, -0.7), (2.2, -1.9), (1.5, -2.5), (0, -2.7)]),   # nose base
    (-2.2, [(0, 3.08), (0.55, 2.95), (1.1, 2.5), (1.8, 1.5), (2.35, 0.2), (2.45, -0.9), (1.85, -1.85), (1.3, -2.3), (0, -2.45)]),  # mouth
    (-2.9, [(0, 2.85), (0.6, 2.78), (1.1, 2.3), (1.75, 1.2), (2.25, -0.1), (2.35, -1.1), (1.7, -1.9), (1.2, -2.3), (0, -2.45)]),  # below the lip
    (-3.55, [(0, 2.92), (0.6, 2.85), (1.05, 2.45), (1.6, 1.4), (2.05, 0.0), (2.2, -1.2), (1.6, -1.9), (1.15, -2.3), (0, -2.45)]),  # chin
    (-3.95, [(0, 2.5), (0.6, 2.45), (1.0, 2.1), (1.45, 1.1), (1.8, -0.2), (1.85, -1.3), (1.55, -1.95), (1.1, -2.35), (0, -2.45)]),  # under the chin
    (-4.3, [(0, 0.45), (0.6, 0.4), (1.05, 0.15), (1.4, -0.2), (1.62, -0.7), (1.7, -1.3), (1.5, -1.95), (1.1, -2.35), (0, -2.45)]),  # throat
    (-5.8, [(0, 0.75), (0.6, 0.7), (1.05, 0.45), (1.4, 0.1), (1.62, -0.45), (1.7, -1.1), (1.5, -1.8), (1.1, -2.2), (0, -2.3)]),  # neck
]
FACE_ROWS = range(3, 12)  # brow … chin: where the landmarks are offered for sculpting


def full_ring(half):
    """Columns all round: 0 (front middle), 1..7 on the right, 8 (back middle), 7..1 mirrored."""
    ring = [(x, z) for x, z in half]
    ring += [(-x, z) for x, z in reversed(half[1:-1])]
    return ring


def crown_ring(rows):
    # A small ring on top, over the middle of the skull, closed by a flat cap.
    y, half = rows[0]
    cz = sum(z for _, z in half) / len(half)
    return (CROWN_Y, [(x * 0.45, cz + (z - cz) * 0.45 - 0.3) for x, z in half])


def subdivide_open(points, closed):
    """Four-point interpolating subdivision: keeps every point and puts a smooth one between."""
    n = len(points)
    out = []
    for i in range(n if closed else n - 1):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[n - 1]
        mid = tuple((-p0[k] + 9 * p1[k] + 9 * p2[k] - p3[k]) / 16 for k in range(len(p1)))
        out += [p1, mid]
    if not closed:
        out.append(points[-1])
    return out


def head_grid(detailed):
    """Rows of full rings of (x, y, z), top to bottom, and the grid position of each landmark row."""
    rows = [crown_ring(ROWS)] + ROWS
    grid = [[(x, y, z) for x, z in full_ring(half)] for y, half in rows]
    if not detailed:
        return grid, 1
    # Twice as many rings and columns: smaller planes between the same main points.
    around = [subdivide_open(ring, closed=True) for ring in grid]
    columns = list(zip(*around))
    down = [subdivide_open(list(col), closed=False) for col in columns]
    refined = [list(r) for r in zip(*down)]
    # The subdivision must not break the symmetry: mirror the right half onto the left.
    cols = len(refined[0])
    for ring in refined:
        for c in range(1, cols // 2):
            x, y, z = ring[c]
            ring[cols - c] = (-x, y, z)
        for c in (0, cols // 2):
            ring[c] = (0.0, ring[c][1], ring[c][2])
    return refined, 2


class Mesh:
    def __init__(self):
        self.positions = []
        self.normals = []
        self.indices = []
        self.first_vertex_at = {}  # grid point -> index of its first vertex

    def facet(self, points, keys):
        """A flat facet (triangle or quad) with its own vertices."""
        a, b, c = points[0], points[1], points[2]
        n = cross(sub(b, a), sub(c, a))
        if len(points) == 4:
            n = add(n, cross(sub(c, a), sub(points[3], a)))
        length = math.sqrt(dot(n, n))
        if length < 1e-12:
            return
        n = tuple(v / length for v in n)
        base = len(self.positions)
        for p, key in zip(points, keys):
            if key is not None and key not in self.first_vertex_at:
                self.first_vertex_at[key] = len(self.positions)
            self.positions.append(p)
            self.normals.append(n)
        self.indices += [base, base + 1, base + 2]
        if len(points) == 4:
            self.indices += [base, base + 2, base + 3]


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def build_head(detailed):
    grid, step = head_grid(detailed)
    mesh = Mesh()
    rows, cols = len(grid), len(grid[0])
    # Cap on the crown: a fan around the ring's centre, facing up.
    top = grid[0]
    centre = tuple(sum(p[k] for p in top) / cols for k in range(3))
    for c in range(cols):
        c2 = (c + 1) % cols
        mesh.facet([centre, top[c], top[c2]], [("crown",), (0, c), (0, c2)])
    # The sides: quads between rings, counter-clockwise seen from outside.
    for r in range(rows - 1):
        for c in range(cols):
            c2 = (c + 1) % cols
            # Down the head then round from the front towards +x: counter-clockwise seen
            # from outside, whatever the shape.
            quad = [grid[r][c], grid[r + 1][c], grid[r + 1][c2], grid[r][c2]]
            keys = [(r, c), (r + 1, c), (r + 1, c2), (r, c2)]
            mesh.facet(quad, keys)
    # Cap under the neck, facing down.
    bottom = grid[-1]
    centre = tuple(sum(p[k] for p in bottom) / cols for k in range(3))
    for c in range(cols):
        c2 = (c + 1) % cols
        mesh.facet([centre, bottom[c2], bottom[c]], [("neck",), (rows - 1, c2), (rows - 1, c)])
    return mesh, grid, step


def landmark_pairs(mesh, grid, step, wanted):
    """Mirror pairs of first vertices at the face's landmarks; middle-line points pair with themselves."""
    cols = len(grid[0])
    half = cols // 2
    pairs = []
    # Main points first (brow … chin, front columns), then forehead, then in-between points.
    keys = []
    for r in FACE_ROWS:
        for c in range(0, 5):
            keys.append((r + 1, c))  # +1: the crown ring comes first in the grid
    keys += [(3, 0), (3, 2), (2, 0)]
    if step == 2:
        keys = [((r - 1) * 2 + 1 if r > 0 else 0, c * 2) for r, c in keys]
        keys += [(r * 2 + 2, 0) for r in FACE_ROWS][:-1]
        keys += [((3 * 2 + 1), 3), ((5 * 2 + 1), 3)]
    for r, c in keys:
        if len(pairs) == wanted:
            break
        mirror = (cols - c) % cols
        a = mesh.first_vertex_at.get((r, c))
        b = mesh.first_vertex_at.get((r, mirror))
        if a is None or b is None:
            continue
        pa, pb = mesh.positions[a], mesh.positions[b]
        assert abs(pa[0] + pb[0]) < 1e-9 and pa[1] == pb[1] and pa[2] == pb[2], (r, c)
        # (left, right): left is the vertex with x <= 0.
        pairs.append((b, a) if c != 0 else (a, a))
        assert c != 0 or mirror == c or half
    return pairs


# ----------------------------------------------------------------------------------------
# The proportions construction: the cranial ball with its side planes, the brow, hairline,
# nose and chin lines, the centre line and the jaw, drawn as thin tubes.
# ----------------------------------------------------------------------------------------

BALL_CENTRE = (0.0, 0.9, -0.6)
BALL_RADIUS = 3.3
THIRD = 2.35  # hairline to brow, brow to nose base, nose base to chin
TUBE = 0.04


def tube(points, radius=TUBE, sides=6, closed=False):
    """Triangles of a thin tube along a polyline (smooth shading does not matter: unlit)."""
    positions, normals, indices = [], [], []
    n = len(points)
    if closed:
        points = points + [points[0]]
        n += 1
    prev_side = None
    rings = []
    for i in range(n):
        a = points[max(i - 1, 0)]
        b = points[min(i + 1, n - 1)]
        t = sub(b, a)
        tl = math.sqrt(dot(t, t)) or 1
        t = tuple(v / tl for v in t)
        helper = (0, 1, 0) if abs(t[1]) < 0.9 else (1, 0, 0)
        side = cross(t, helper)
        if prev_side is not None and dot(side, prev_side) < 0:
            side = tuple(-v for v in side)
        sl = math.sqrt(dot(side, side)) or 1
        side = tuple(v / sl for v in side)
        prev_side = side
        up = cross(side, t)
        ring = []
        for s in range(sides):
            ang = 2 * math.pi * s / sides
            d = tuple(math.cos(ang) * side[k] + math.sin(ang) * up[k] for k in range(3))
            ring.append(len(positions))
            positions.append(tuple(points[i][k] + d[k] * radius for k in range(3)))
            normals.append(d)
        rings.append(ring)
    for i in range(n - 1):
        for s in range(sides):
            a, b = rings[i][s], rings[i][(s + 1) % sides]
            c, d = rings[i + 1][s], rings[i + 1][(s + 1) % sides]
            indices += [a, b, d, a, d, c]
    return positions, normals, indices


def ball_point(lat, lon):
    cx, cy, cz = BALL_CENTRE
    return (cx + BALL_RADIUS * math.cos(lat) * math.sin(lon), cy + BALL_RADIUS * math.sin(lat),
            cz + BALL_RADIUS * math.cos(lat) * math.cos(lon))


def arc(f, a, b, steps=48):
    return [f(a + (b - a) * i / steps) for i in range(steps + 1)]


def proportions_shapes():
    cx, cy, cz = BALL_CENTRE
    R = BALL_RADIUS
    side_x = math.sqrt(R * R - THIRD * THIRD)  # the side planes cut the ball here
    brow_y, hair_y, nose_y, chin_y = cy, cy + THIRD, cy - THIRD, cy - 2 * THIRD
    face_z = cz + R + 0.15  # the front of the face stands a little before the ball
    shapes = {}
    # The ball's outline, always facing the camera: a ring in the local y-z plane.
    shapes["Main_Sphere_Guide"] = (tube(arc(lambda a: (0, R * math.sin(a), R * math.cos(a)), 0, 2 * math.pi, 96)[:-1], closed=True), (cx, cy, cz))
    # Its vertical axis, drawn fainter.
    shapes["Main_Sphere_Guide_Vertical"] = (tube([(0, -R, 0), (0, R, 0)]), (cx, cy, cz))
    for sign, name in ((1, "Side_Plane_R"), (-1, "Side_Plane_L")):
        circle = arc(lambda a: (sign * side_x, cy + THIRD * math.sin(a), cz + THIRD * math.cos(a)), 0, 2 * math.pi, 64)[:-1]
        shapes[name] = (tube(circle, closed=True), (0, 0, 0))
        cross_h = [(sign * side_x, cy, cz - THIRD), (sign * side_x, cy, cz + THIRD)]
        cross_v = [(sign * side_x, cy - THIRD, cz), (sign * side_x, cy + THIRD, cz)]
        shapes[name + "_Cross_H"] = (tube(cross_h), (0, 0, 0))
        shapes[name + "_Cross_V"] = (tube(cross_v), (0, 0, 0))
    # Brow line: round the front of the ball at its equator, between the side planes.
    lon = math.asin(side_x / R)
    shapes["Brow_Line"] = (tube(arc(lambda a: ball_point(0, a), -lon, lon)), (0, 0, 0))
    # Hairline: the ball's circle of latitude through the top of the side planes.
    lat = math.asin(THIRD / R)
    shapes["Hair_Line"] = (tube(arc(lambda a: ball_point(lat, a), -math.pi / 2, math.pi / 2)), (0, 0, 0))
    # Centre line: over the ball to the brow, then down the front of the face to the chin.
    over = arc(lambda a: ball_point(a, 0), math.pi / 2 + 0.9, 0, 40)
    face = [(0, brow_y, face_z - 0.15), (0, nose_y, face_z + 0.2), (0, (nose_y + chin_y) / 2, face_z + 0.1), (0, chin_y, face_z - 0.2)]
    shapes["Centre_Line"] = (tube(over + face), (0, 0, 0))
    # Nose line: from the bottom of each side plane round the face to the middle.
    nose = [(-side_x, nose_y, cz), (-side_x + 0.25, nose_y, cz + 1.6), (-1.3, nose_y, face_z - 0.5), (0, nose_y, face_z + 0.2),
            (1.3, nose_y, face_z - 0.5), (side_x - 0.25, nose_y, cz + 1.6), (side_x, nose_y, cz)]
    shapes["Nose_Line"] = (tube(nose), (0, 0, 0))
    # Chin line, and the jaw from behind the side planes down to the chin.
    chin = [(-0.9, chin_y, face_z - 0.45), (0, chin_y, face_z - 0.2), (0.9, chin_y, face_z - 0.45)]
    shapes["Chin_Line"] = (tube(chin), (0, 0, 0))
    for sign, name in ((1, "Jaw_R"), (-1, "Jaw_L")):
        jaw = [(sign * side_x, cy - 0.3, cz - THIRD * 0.7), (sign * (side_x - 0.15), nose_y - 0.3, cz - THIRD * 0.75),
               (sign * (side_x - 0.3), chin_y + 0.75, cz - THIRD * 0.6), (sign * 1.55, chin_y + 0.2, cz + 1.6),
               (sign * 0.9, chin_y, face_z - 0.45)]
        shapes[name] = (tube(jaw), (0, 0, 0))
    return shapes


# ----------------------------------------------------------------------------------------
# glTF writing (JSON with one embedded buffer).
# ----------------------------------------------------------------------------------------

class Gltf:
    def __init__(self):
        self.doc = {"asset": {"version": "2.0", "generator": "Quillmere tools/generate_head_assets.py"},
                    "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [], "meshes": [], "materials": [],
                    "accessors": [], "bufferViews": [], "buffers": []}
        self.data = bytearray()

    def material(self, name, colour, unlit=False, double_sided=False):
        m = {"name": name, "pbrMetallicRoughness": {"baseColorFactor": list(colour), "metallicFactor": 0.0, "roughnessFactor": 1.0},
             "doubleSided": double_sided}
        if unlit:
            m["extensions"] = {"KHR_materials_unlit": {}}
            self.doc.setdefault("extensionsUsed", [])
            if "KHR_materials_unlit" not in self.doc["extensionsUsed"]:
                self.doc["extensionsUsed"].append("KHR_materials_unlit")
        self.doc["materials"].append(m)
        return len(self.doc["materials"]) - 1

    def _view(self, payload, target):
        while len(self.data) % 4:
            self.data.append(0)
        offset = len(self.data)
        self.data += payload
        self.doc["bufferViews"].append({"buffer": 0, "byteOffset": offset, "byteLength": len(payload), "target": target})
        return len(self.doc["bufferViews"]) - 1

    def _accessor(self, view, component, count, kind, minimum=None, maximum=None):
        a = {"bufferView": view, "componentType": component, "count": count, "type": kind}
        if minimum is not None:
            a["min"], a["max"] = minimum, maximum
        self.doc["accessors"].append(a)
        return len(self.doc["accessors"]) - 1

    def mesh(self, name, positions, normals, indices, material):
        pos = b"".join(struct.pack("<3f", *p) for p in positions)
        nor = b"".join(struct.pack("<3f", *n) for n in normals)
        ind = b"".join(struct.pack("<I", i) for i in indices)
        # min/max as the floats stored.
        stored = [struct.unpack("<3f", struct.pack("<3f", *p)) for p in positions]
        lo = [min(p[k] for p in stored) for k in range(3)]
        hi = [max(p[k] for p in stored) for k in range(3)]
        pa = self._accessor(self._view(pos, 34962), 5126, len(positions), "VEC3", lo, hi)
        na = self._accessor(self._view(nor, 34962), 5126, len(normals), "VEC3")
        ia = self._accessor(self._view(ind, 34963), 5125, len(indices), "SCALAR")
        self.doc["meshes"].append({"name": name, "primitives": [{"attributes": {"POSITION": pa, "NORMAL": na},
                                                                 "indices": ia, "material": material, "mode": 4}]})
        return len(self.doc["meshes"]) - 1

    def node(self, name, mesh=None, children=(), translation=None):
        n = {"name": name}
        if mesh is not None:
            n["mesh"] = mesh
        if children:
            n["children"] = list(children)
        if translation is not None and any(translation):
            n["translation"] = list(translation)
        self.doc["nodes"].append(n)
        return len(self.doc["nodes"]) - 1

    def write(self, path, root_last=True):
        # The scene's top node must be node 0: move the last-made node (the top) to the front.
        nodes = self.doc["nodes"]
        top = len(nodes) - 1
        order = [top] + list(range(top))
        remap = {old: new for new, old in enumerate(order)}
        self.doc["nodes"] = [nodes[i] for i in order]
        for n in self.doc["nodes"]:
            if "children" in n:
                n["children"] = [remap[c] for c in n["children"]]
        self.doc["buffers"] = [{"byteLength": len(self.data),
                                "uri": "data:application/octet-stream;base64," + base64.b64encode(bytes(self.data)).decode()}]
        with open(path, "w") as f:
            json.dump(self.doc, f, separators=(",", ":"))
            f.write("\n")


def write_head(path, pairs_path, detailed, pair_count):
    mesh, grid, step = build_head(detailed)
    g = Gltf()
    material = g.material("Planes", (0.86, 0.84, 0.82, 1.0))
    m = g.mesh("HeadPlanes", mesh.positions, mesh.normals, mesh.indices, material)
    head = g.node("HeadPlanes", mesh=m)
    model = g.node("Model", children=[head])
    g.node("Head", children=[model])
    g.write(path)
    pairs = landmark_pairs(mesh, grid, step, pair_count)
    with open(pairs_path, "w") as f:
        json.dump([list(p) for p in pairs], f)
        f.write("\n")
    return len(mesh.positions), len(mesh.indices) // 3, len(pairs)


def write_proportions(path):
    g = Gltf()
    material = g.material("Guide", (1.0, 1.0, 1.0, 1.0), unlit=True)
    children = []
    for name, ((positions, normals, indices), at) in proportions_shapes().items():
        m = g.mesh(name, positions, normals, indices, material)
        children.append(g.node(name, mesh=m, translation=at))
    model = g.node("Model", children=children)
    g.node("Proportions", children=[model])
    g.write(path)


def write_grid_png(path, size=256, divisions=5):
    """White lines dividing the picture in fifths, on a transparent ground."""
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            def near(v, width):
                for k in range(divisions + 1):
                    line = k * (size - 1) / divisions
                    if abs(v - line) <= width:
                        return True
                return False
            border = x < 3 or y < 3 or x >= size - 3 or y >= size - 3
            on = border or near(x, 1.0) or near(y, 1.0)
            row += bytes((255, 255, 255, 255 if on else 0))
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, payload):
        c = struct.pack(">I", len(payload)) + kind + payload
        return c + struct.pack(">I", zlib.crc32(kind + payload) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", raw) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "head3d")
    os.makedirs(out, exist_ok=True)
    for name, detailed, count in (("head_simplified_low", False, 47), ("head_simplified_high", True, 56)):
        v, t, p = write_head(os.path.join(out, name + ".gltf"), os.path.join(out, name + ".pairs.json"), detailed, count)
        print(f"{name}: {v} vertices, {t} triangles, {p} mirror pairs")
    write_proportions(os.path.join(out, "proportions.gltf"))
    write_grid_png(os.path.join(out, "perspective-fifth.png"))
    print("proportions.gltf, perspective-fifth.png")


if __name__ == "__main__":
    main()
