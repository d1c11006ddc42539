#!/usr/bin/env python3
"""Generates the head guides' scenes: the planes-of-the-head model (simple and detailed),
the proportions construction, the mirror vertex pairs of both heads, the face landmarks of
each scene (for fitting a guide to a face in a photo) and the perspective grid's picture. Standard library only; the outputs are committed under assets/head3d.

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
# The planes-of-the-head, built as a painting teacher draws it: a few large flat planes
# bounded by named points. Points are given for the right half (x > 0) and the middle line
# (names starting "M_", x = 0); the left half is their mirror image. Heights follow the
# classic proportions: the eyes halfway between crown (4.45) and chin (-3.9); hairline (3.4),
# brow (1.0), nose base (-1.5) and chin a third of the face apart; 5.7 wide, 2/3 of the height.
# ----------------------------------------------------------------------------------------

POINTS = {
    # middle line, crown to neck and round the back
    "M_ct_f": (0, 4.45, 0.5), "M_ct_b": (0, 4.45, -2.0), "M_hair": (0, 3.4, 2.5),
    "M_browtop": (0, 1.25, 3.0), "M_glab": (0, 0.8, 3.1), "M_nasion": (0, 0.5, 2.92),
    "M_tip": (0, -1.1, 3.85), "M_nbase": (0, -1.5, 3.15), "M_ulip": (0, -1.95, 3.32),
    "M_mouth": (0, -2.2, 3.2), "M_llip": (0, -2.5, 3.2), "M_mento": (0, -2.8, 2.98),
    "M_ct": (0, -3.0, 3.08), "M_cb": (0, -3.6, 3.02), "M_uc": (0, -3.9, 2.45),
    "M_throat": (0, -4.25, 0.6), "M_neckf": (0, -5.8, 0.8), "M_neckb": (0, -5.8, -2.35),
    "M_nape": (0, -2.4, -2.9), "M_bm": (0, 1.0, -4.25), "M_bh": (0, 3.0, -3.8),
    # cranium
    "C_t_f": (1.4, 4.45, 0.5), "C_t_b": (1.4, 4.45, -2.0), "C_sh": (2.8, 3.0, -0.9),
    "C_bh": (2.15, 3.0, -3.2), "C_sm": (2.85, 1.0, -2.4), "C_bm": (2.15, 1.0, -3.85),
    "C_se": (2.4, -1.6, -1.85),
    # forehead and brow ridge
    "F_hin": (1.15, 3.4, 2.5), "F_hout": (2.3, 3.2, 1.4), "F_bin": (1.1, 1.25, 3.0),
    "F_bout": (2.3, 1.25, 2.0), "BR_in": (1.05, 0.8, 3.1), "BR_out": (2.25, 0.72, 2.1),
    # eye socket rim, inner top round to inner bottom, and its deepest point
    "SK1": (0.42, 0.45, 2.72), "SK2": (1.05, 0.6, 2.72), "SK3": (1.95, 0.52, 2.1),
    "SK4": (2.1, -0.02, 1.98), "SK5": (1.45, -0.28, 2.5), "SK6": (0.55, -0.22, 2.75),
    "EYc": (1.25, 0.16, 2.32),
    # nose
    "N_root": (0.28, 0.5, 2.92), "N_ts": (0.32, -1.1, 3.85), "NW": (0.62, -1.48, 3.12),
    "NJ3": (0.75, -1.3, 2.92),
    # temple, cheekbone, cheeks
    "T_low": (2.45, 0.2, 1.6), "Z_out": (2.68, -0.45, 0.55), "Z_low": (2.0, -1.05, 1.95),
    "CK_low": (1.35, -1.45, 2.55),
    # mouth barrel and lips
    "UL_s": (0.72, -1.95, 3.14), "MC": (0.95, -2.22, 2.92), "LL_s": (0.7, -2.5, 3.06),
    "ML_s": (0.75, -2.8, 2.9), "B_mid": (1.45, -2.25, 2.45), "B_low": (1.25, -2.88, 2.5),
    # chin box and jaw
    "CB_ti": (0.72, -3.0, 3.08), "CB_bi": (0.72, -3.6, 3.02), "CB_sb": (1.15, -3.75, 2.3),
    "CB_ub": (0.75, -3.9, 2.45), "JW_mid": (2.3, -2.15, 0.95), "JL2": (1.95, -3.3, 1.15),
    "J_ang": (2.35, -2.75, -0.85),
    # ear: where it meets the head, and its outer face
    "E_ft": (2.75, 0.9, -0.3), "E_fb": (2.7, -1.4, -0.4), "E_bt": (2.8, 0.95, -1.5),
    "E_bb": (2.68, -1.4, -1.1), "EO_ft": (3.1, 0.85, -0.6), "EO_bt": (3.2, 1.0, -1.8),
    "EO_bb": (3.0, -1.35, -1.35), "EO_fb": (3.0, -1.35, -0.65),
    # neck
    "NK1": (1.1, -4.0, 0.35), "NK2": (1.55, -3.35, -0.75), "NK3": (1.45, -2.55, -2.2),
    "NB1": (1.15, -5.8, 0.5), "NB2": (1.6, -5.8, -0.7), "NB3": (1.45, -5.8, -2.0),
}

EAR_INSIDE = (2.2, -0.25, -0.85)

# The planes of the right half, each a loop of points (turned outwards by the generator).
PLANES = [
    # cranium: top, front, side and back planes
    ["M_ct_f", "C_t_f", "C_t_b", "M_ct_b"], ["M_hair", "F_hin", "C_t_f", "M_ct_f"], ["F_hin", "F_hout", "C_t_f"],
    ["F_hout", "C_sh", "C_t_b", "C_t_f"], ["C_sh", "C_bh", "C_t_b"], ["C_bh", "M_bh", "M_ct_b", "C_t_b"],
    ["C_sh", "C_bh", "C_bm", "C_sm"], ["C_bh", "M_bh", "M_bm", "C_bm"], ["C_sm", "C_bm", "NK3", "C_se"],
    ["C_bm", "M_bm", "M_nape", "NK3"],
    # forehead: front plane and side plane
    ["M_hair", "F_hin", "F_bin", "M_browtop"], ["F_hin", "F_hout", "F_bout", "F_bin"],
    # brow ridge: a band over the socket, its underside, the outer rim of the socket
    ["M_browtop", "F_bin", "BR_in", "M_glab"], ["F_bin", "F_bout", "BR_out", "BR_in"],
    ["BR_in", "BR_out", "SK3", "SK2"], ["M_glab", "BR_in", "SK2", "SK1", "N_root", "M_nasion"],
    ["BR_out", "F_bout", "T_low", "SK4", "SK3"],
    # eye socket, set in under the brow
    ["SK1", "SK2", "EYc"], ["SK2", "SK3", "EYc"], ["SK3", "SK4", "EYc"], ["SK4", "SK5", "EYc"],
    ["SK5", "SK6", "EYc"], ["SK6", "SK1", "EYc"],
    # nose wedge: bridge, side, underside
    ["M_nasion", "N_root", "N_ts", "M_tip"], ["N_root", "N_ts", "NW", "NJ3", "SK6", "SK1"],
    ["M_tip", "N_ts", "NW", "M_nbase"],
    # temple, cheekbone, front cheek, lower cheek
    ["F_hout", "C_sh", "E_ft", "Z_out", "T_low", "F_bout"], ["SK4", "T_low", "Z_out", "Z_low", "SK5"],
    ["SK6", "SK5", "Z_low", "CK_low", "NJ3"], ["Z_low", "Z_out", "JW_mid", "B_mid", "CK_low"],
    # mouth barrel and lips
    ["NJ3", "CK_low", "B_mid", "MC", "UL_s", "NW"], ["MC", "B_mid", "B_low", "ML_s", "LL_s"],
    ["M_nbase", "NW", "UL_s", "M_ulip"], ["M_ulip", "UL_s", "MC", "M_mouth"],
    ["M_mouth", "MC", "LL_s", "M_llip"], ["M_llip", "LL_s", "ML_s", "M_mento"],
    # chin box: top, front, side, the bevel under it
    ["M_mento", "ML_s", "CB_ti", "M_ct"], ["M_ct", "CB_ti", "CB_bi", "M_cb"],
    ["ML_s", "B_low", "CB_sb", "CB_bi", "CB_ti"], ["M_cb", "CB_bi", "CB_ub", "M_uc"], ["CB_bi", "CB_sb", "CB_ub"],
    # jaw: the front, the side back to the ear, underneath
    ["B_mid", "JW_mid", "JL2", "CB_sb", "B_low"], ["Z_out", "E_fb", "J_ang", "JW_mid"], ["JW_mid", "J_ang", "JL2"],
    ["E_ft", "E_fb", "Z_out"], ["M_uc", "CB_ub", "NK1", "M_throat"], ["CB_ub", "CB_sb", "NK1"],
    ["CB_sb", "JL2", "J_ang", "NK2", "NK1"],
    # round the ear
    ["E_fb", "E_bb", "C_se", "NK3", "NK2", "J_ang"], ["E_bt", "C_sm", "C_se", "E_bb"], ["C_sh", "C_sm", "E_bt", "E_ft"],
    # neck
    ["M_throat", "NK1", "NB1", "M_neckf"], ["NK1", "NK2", "NB2", "NB1"], ["NK2", "NK3", "NB3", "NB2"],
    ["NK3", "M_nape", "M_neckb", "NB3"], ["M_neckf", "NB1", "NB2", "NB3", "M_neckb"],
]
EAR_PLANES = [
    ["EO_ft", "EO_bt", "EO_bb", "EO_fb"], ["E_ft", "E_bt", "EO_bt", "EO_ft"], ["E_bt", "E_bb", "EO_bb", "EO_bt"],
    ["E_bb", "E_fb", "EO_fb", "EO_bb"], ["E_fb", "E_ft", "EO_ft", "EO_fb"],
]

# The face's landmarks offered for sculpting (mirror pairs), the right side's first.
LANDMARKS = [
    "F_bin", "F_bout", "BR_in", "BR_out", "SK2", "SK3", "SK4", "SK5", "SK6", "EYc", "N_root", "N_ts",
    "NW", "NJ3", "T_low", "Z_out", "Z_low", "CK_low", "UL_s", "MC", "LL_s", "ML_s", "B_mid", "B_low",
    "CB_ti", "CB_bi", "CB_sb", "CB_ub", "JW_mid", "JL2", "J_ang", "SK1", "F_hin", "F_hout", "E_fb", "E_ft",
    "M_browtop", "M_glab", "M_nasion", "M_tip", "M_nbase", "M_ulip", "M_mouth", "M_llip", "M_mento", "M_ct",
    "M_cb", "M_uc", "M_hair",
]


def mirror_name(name):
    if name.startswith("M_"):
        return name
    if name.endswith("'"):
        return name[:-1]
    return name + "'"


def both_halves():
    """Named points and planes of the whole head: the right half and its mirror image."""
    points = {}
    for name, p in POINTS.items():
        points[name] = tuple(float(v) for v in p)
        if not name.startswith("M_"):
            points[mirror_name(name)] = (-float(p[0]), float(p[1]), float(p[2]))
    planes = []
    for loop in PLANES + EAR_PLANES:
        ear = loop in EAR_PLANES
        planes.append((list(loop), ear, 1))
        planes.append(([mirror_name(n) for n in reversed(loop)], ear, -1))
    return points, planes


def newell(points):
    n = [0.0, 0.0, 0.0]
    for i, a in enumerate(points):
        b = points[(i + 1) % len(points)]
        n[0] += (a[1] - b[1]) * (a[2] + b[2])
        n[1] += (a[2] - b[2]) * (a[0] + b[0])
        n[2] += (a[0] - b[0]) * (a[1] + b[1])
    return tuple(n)


def normalised(v):
    length = math.sqrt(dot(v, v))
    return tuple(x / length for x in v) if length > 1e-12 else (0.0, 0.0, 0.0)


def outward(points, loop, ear, side):
    """The loop turned counter-clockwise seen from outside the head (or the ear block)."""
    ps = [points[n] for n in loop]
    centre = tuple(sum(p[k] for p in ps) / len(ps) for k in range(3))
    if ear:
        inside = (side * EAR_INSIDE[0], EAR_INSIDE[1], EAR_INSIDE[2])
    else:
        # Inside the head: a point on the axis through the skull and the neck at the same height.
        inside = (0.0, min(max(centre[1], -5.0), 3.5), -0.6)
    return loop if dot(newell(ps), sub(centre, inside)) > 0 else list(reversed(loop))


def check_closed(planes):
    """Every edge of a closed, consistently turned surface is walked once each way."""
    edges = {}
    for loop in planes:
        for i, a in enumerate(loop):
            b = loop[(i + 1) % len(loop)]
            edges[(a, b)] = edges.get((a, b), 0) + 1
    bad = sorted(e for e, count in edges.items() if count != 1 or edges.get((e[1], e[0])) != 1)
    assert not bad, f"open or misturned edges: {bad[:12]}"


def refine(points, planes, bulge):
    """More, smaller planes on the same landmarks: every plane is split into quads around its
    centre, the new points lifted onto a curved patch through the old ones (the cubic that
    leaves each point along its averaged normal), by `bulge` of the full lift."""
    normal_sum = {n: (0.0, 0.0, 0.0) for n in points}
    for loop in planes:
        n = newell([points[p] for p in loop])
        for p in loop:
            normal_sum[p] = add(normal_sum[p], n)
    normal = {p: normalised(v) for p, v in normal_sum.items()}
    new_points = dict(points)
    new_planes = []

    def edge_point(a, b):
        key = "e:" + "|".join(sorted((a, b)))
        if key not in new_points:
            pa, pb, na, nb = points[a], points[b], normal[a], normal[b]
            d = sub(pb, pa)
            lift = add(tuple(dot(d, na) * v for v in na), tuple(-dot(d, nb) * v for v in nb))
            new_points[key] = tuple((pa[k] + pb[k]) / 2 - bulge * lift[k] / 8 for k in range(3))
        return key

    for loop in planes:
        mids = [edge_point(loop[i], loop[(i + 1) % len(loop)]) for i in range(len(loop))]
        ps = [points[p] for p in loop]
        centroid = tuple(sum(p[k] for p in ps) / len(ps) for k in range(3))
        plain = [tuple((points[loop[i]][k] + points[loop[(i + 1) % len(loop)]][k]) / 2 for k in range(3)) for i in range(len(loop))]
        lift = tuple(sum(new_points[m][k] - q[k] for m, q in zip(mids, plain)) / len(mids) * 1.5 for k in range(3))
        centre = "f:" + "|".join(sorted(loop))
        new_points[centre] = add(centroid, lift)
        for i in range(len(loop)):
            new_planes.append([loop[i], mids[i], centre, mids[i - 1]])
    # Keep the two halves exact mirror images of each other.
    def mirror_key(key):
        if key.startswith("e:") or key.startswith("f:"):
            return key[:2] + "|".join(sorted(mirror_name(n) for n in key[2:].split("|")))
        return mirror_name(key)
    for key in sorted(new_points):
        x, y, z = new_points[key]
        m = mirror_key(key)
        if m == key:
            new_points[key] = (0.0, y, z)
        elif x > 0:
            new_points[m] = (-x, y, z)
    return new_points, new_planes


class Mesh:
    def __init__(self):
        self.positions = []
        self.normals = []
        self.indices = []
        self.first_vertex_at = {}  # named point -> index of its first vertex

    def facet(self, points, keys):
        """A flat facet (any convex loop) with its own vertices, fanned into triangles."""
        n = normalised(newell(points))
        if n == (0.0, 0.0, 0.0):
            return
        base = len(self.positions)
        for p, key in zip(points, keys):
            if key not in self.first_vertex_at:
                self.first_vertex_at[key] = len(self.positions)
            self.positions.append(p)
            self.normals.append(n)
        for i in range(1, len(points) - 1):
            self.indices += [base, base + i, base + i + 1]


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def build_head(detailed):
    points, raw = both_halves()
    planes = [outward(points, loop, ear, side) for loop, ear, side in raw]
    check_closed(planes)
    landmarks = list(LANDMARKS)
    if detailed:
        points, planes = refine(points, planes, bulge=0.75)
        check_closed(planes)
        # The middle line's in-between points join the landmarks.
        middle = [n for n in LANDMARKS if n.startswith("M_")]
        order = sorted(middle, key=lambda n: -POINTS[n][1])
        for a, b in zip(order, order[1:]):
            key = "e:" + "|".join(sorted((a, b)))
            if key in points:
                landmarks.append(key)
    mesh = Mesh()
    for loop in planes:
        mesh.facet([points[n] for n in loop], loop)
    return mesh, landmarks


def landmark_pairs(mesh, landmarks):
    """Mirror pairs (left, right) of first vertices at the landmarks; middle-line points pair
    with themselves."""
    pairs = []
    for name in landmarks:
        if name.startswith("M_") or name.startswith("e:M_"):
            a = mesh.first_vertex_at[name]
            assert mesh.positions[a][0] == 0, name
            pairs.append((a, a))
            continue
        right, left = mesh.first_vertex_at[name], mesh.first_vertex_at[mirror_name(name)]
        pr, pl = mesh.positions[right], mesh.positions[left]
        assert pr[0] > 0 and pl[0] == -pr[0] and pl[1] == pr[1] and pl[2] == pr[2], name
        pairs.append((left, right))
    return pairs


# ----------------------------------------------------------------------------------------
# Face landmarks: where the points a face-landmark detector finds in a photo (the 68-point
# layout of the iBUG 300-W annotation, numbered from 0) lie on our heads. A guide is fitted to
# a face by matching these. Only points that sit on the face's structure are used: eye
# corners, nose bridge, tip, base and wings, the lips' middles, the inner and middle brow,
# and the chin. The jaw outline and the eyelids move with the pose, the mouth corners with
# every smile: they are left out. The eye corners lie in the upper part of the socket, under
# the brow ridge, as the eye sits in a skull (the socket's deepest point EYc lies lower).
# Given for the picture's right side (the sitter's left, x > 0) and the middle line; a
# detector point on the other side is the mirror image. Both heads share the landmarks (they
# are the same construction): on the surface between the named points above.
# ----------------------------------------------------------------------------------------

FACE_LANDMARKS = {
    # (right-side index, left-side index or None on the middle line): position
    (8, None): (0.0, -3.8, 2.75),       # chin, its lowest point seen from the front
    (27, None): (0.0, 0.5, 2.92),       # nasion, the bridge's top between the eyes
    (30, None): (0.0, -1.1, 3.85),      # nose tip
    (33, None): (0.0, -1.5, 3.15),      # nose base
    (35, 31): (0.62, -1.48, 3.12),      # nose wings
    (42, 39): (0.58, 0.45, 2.6),        # inner eye corners
    (45, 36): (1.7, 0.47, 2.05),        # outer eye corners
    (22, 21): (0.5, 0.85, 3.05),        # inner brow ends
    (24, 19): (1.25, 0.88, 2.92),       # brow middles
    (51, None): (0.0, -1.95, 3.32),     # upper lip, top middle
    (57, None): (0.0, -2.5, 3.2),       # lower lip, bottom middle
}

# The proportions construction has its brow line at 0.9, nose line at -1.45 and chin at -3.8
# (the heads: 1.0, -1.5, -3.9) and its face stands a little farther back: the same landmarks,
# moved onto it.
def proportions_landmark(p):
    x, y, z = p
    return (x, 0.9 + (y - 1.0) * 4.7 / 4.9, z - 0.2)


def face_landmarks(transform=lambda p: p):
    """Detector index and 3D position of every landmark, sorted by index."""
    points = []
    for (right, left), p in FACE_LANDMARKS.items():
        points.append((right, transform(p)))
        if left is not None:
            x, y, z = transform(p)
            points.append((left, (-x, y, z)))
    return sorted(points)


def write_landmarks(path, transform=lambda p: p):
    with open(path, "w") as f:
        json.dump([[index, [round(v, 6) for v in p]] for index, p in face_landmarks(transform)], f)
        f.write("\n")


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


def write_head(path, pairs_path, detailed):
    mesh, landmarks = build_head(detailed)
    g = Gltf()
    material = g.material("Planes", (0.86, 0.84, 0.82, 1.0))
    m = g.mesh("HeadPlanes", mesh.positions, mesh.normals, mesh.indices, material)
    head = g.node("HeadPlanes", mesh=m)
    model = g.node("Model", children=[head])
    g.node("Head", children=[model])
    g.write(path)
    pairs = landmark_pairs(mesh, landmarks)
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
    for name, detailed in (("head_simplified_low", False), ("head_simplified_high", True)):
        v, t, p = write_head(os.path.join(out, name + ".gltf"), os.path.join(out, name + ".pairs.json"), detailed)
        print(f"{name}: {v} vertices, {t} triangles, {p} mirror pairs")
        write_landmarks(os.path.join(out, name + ".landmarks.json"))
    write_proportions(os.path.join(out, "proportions.gltf"))
    write_landmarks(os.path.join(out, "proportions.landmarks.json"), proportions_landmark)
    write_grid_png(os.path.join(out, "perspective-fifth.png"))
    print("proportions.gltf, perspective-fifth.png")


if __name__ == "__main__":
    main()
