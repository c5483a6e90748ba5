"""Shapes and ways to move them. Points are complex numbers, y runs down, and angles are degrees clockwise."""

import cmath
import math
import re
from functools import cache

from shapely import affinity, ops
from shapely.geometry import LineString, Point, Polygon

CURVE_STEPS = 24
POINTS_PER_COMMAND = {"M": 1, "L": 1, "Q": 2, "C": 3}


def turn(angle):
    """Multiply a point by this to turn it about the origin."""
    return cmath.rect(1, math.radians(angle))


def heading(vector):
    """The angle by which a bone that hangs straight down must turn to lie along the vector."""
    return math.degrees(cmath.phase(vector / 1j))


def ease(t):
    t = min(max(t, 0), 1)
    return t * t * (3 - 2 * t)


def pairs(points):
    return [(point.real, point.imag) for point in points]


def bezier(controls, t):
    while len(controls) > 1:
        controls = [a + (b - a) * t for a, b in zip(controls, controls[1:])]
    return controls[0]


@cache
def trace(path):
    """The points along SVG path data, of which only the absolute M, L, Q and C are known."""
    points = []
    for command, text in re.findall(r"([A-Z])([^A-Z]*)", path):
        numbers = [float(number) for number in text.split()]
        controls = [complex(x, y) for x, y in zip(numbers[::2], numbers[1::2])]
        if len(controls) != POINTS_PER_COMMAND[command]:
            raise ValueError(f"wrong number of points in '{command}{text}'")
        if command == "M":
            points.append(controls[0])
        else:
            controls.insert(0, points[-1])
            points += [bezier(controls, step / CURVE_STEPS) for step in range(1, CURVE_STEPS + 1)]
    return tuple(points)


def spline(knots):
    """A smooth run of points through all the knots."""
    padded = [knots[0], *knots, knots[-1]]
    return [
        bezier([b, b + (c - a) / 6, c - (d - b) / 6, c], step / CURVE_STEPS)
        for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:])
        for step in range(CURVE_STEPS)
    ] + [knots[-1]]


def polygon(points):
    return Polygon(pairs(points)).buffer(0)


def shape(path):
    return polygon(trace(path))


def symmetric(path):
    """A shape from its right half."""
    half = trace(path)
    return polygon([*half, *(-point.conjugate() for point in reversed(half))])


def oval(centre, width, height=None):
    """The width and height are radii."""
    return place(affinity.scale(Point(0, 0).buffer(1), width, height or width), centre)


def union(*shapes):
    return ops.unary_union(shapes)


def pieces(geometry):
    return [piece for piece in getattr(geometry, "geoms", [geometry]) if not piece.is_empty]


def brush(path, width, start=0.15, end=0.15):
    """A brush stroke along path data or points: full in the middle, and a share of that at its two ends."""
    line = LineString(pairs(trace(path) if isinstance(path, str) else path))
    steps = 2 * CURVE_STEPS
    dabs = []
    for step in range(steps + 1):
        t = step / steps
        tip = start if t < 0.5 else end
        radius = width / 2 * (tip + (1 - tip) * math.sin(math.pi * t))
        dabs.append(line.interpolate(t, normalized=True).buffer(max(radius, width / 50), 4))
    return union(*(a.union(b).convex_hull for a, b in zip(dabs, dabs[1:])))


def fillet(geometry, radius):
    """Rounds the inward corners, so that two shapes flow into one."""
    return geometry.buffer(radius).buffer(-radius)


def place(geometry, position=0j, angle=0, scale=1):
    factor = turn(angle) * scale
    matrix = [factor.real, -factor.imag, factor.imag, factor.real, position.real, position.imag]
    return affinity.affine_transform(geometry, matrix)


def stretch(geometry, across, along=1):
    return affinity.scale(geometry, across, along, origin=(0, 0))


def unmoved(geometry):
    return geometry


def mirror(geometry):
    return stretch(geometry, -1)


def both_sides(geometry):
    return union(geometry, mirror(geometry))


def warp(geometry, move):
    """Bends a shape by moving each of its points."""
    def move_all(xs, ys):
        return tuple(zip(*pairs(move(complex(x, y)) for x, y in zip(xs, ys))))
    return ops.transform(move_all, geometry).buffer(0)
