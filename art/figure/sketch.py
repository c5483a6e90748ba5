"""A drawing as a stack of flat shapes, inked and shaded in the house style."""

from typing import NamedTuple

from shapely import ops
from shapely.geometry import JOIN_STYLE

from .geometry import brush, oval, pieces, place, unmoved

INK_WEIGHT = 2.4
# From the light, at the upper left, towards the shade.
SHADE_DIRECTION = 0.85 + 0.53j


class Material(NamedTuple):
    """Names from the palette. Limbs on her far side are painted one step further along them."""
    light: str
    shade: str
    deep: str = "ink"

    def toned(self, far):
        return Material(self.shade, self.deep) if far else self


SKIN = Material("skin", "skin-shade", "skin-deep")
HAIR = Material("hair", "hair-shade")
RED = Material("red", "red-shade", "red-deep")
WHITE = Material("white", "trainer-shade", "trainer-deep")
TEAL = Material("teal", "teal-shade", "teal-shade")
GOLD = Material("sun", "sun-shade")
VIOLET = Material("violet", "violet-shade")


def shaded_part(geometry, depth):
    lit = geometry.intersection(place(geometry, -SHADE_DIRECTION * depth))
    # Slivers of light between two shadows would look like tears.
    return geometry.difference(lit.buffer(-depth / 3).buffer(depth / 3 + 0.1, join_style=JOIN_STYLE.mitre))


def path_data(geometry):
    polygons = [piece for piece in pieces(geometry) if piece.geom_type == "Polygon"]
    rings = [ring for polygon in polygons for ring in (polygon.exterior, *polygon.interiors)]
    return "".join("M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in ring.coords) + "Z" for ring in rings)


class Sketch:
    def __init__(self, weight=INK_WEIGHT):
        self.weight = weight
        self.layers = []

    def fill(self, geometry, colour, opacity=1):
        if not geometry.is_empty:
            self.layers.append((geometry, colour, opacity))

    def outline(self, geometry, share=1):
        """Ink under a shape that is yet to be painted, heavier on the shaded side as a brush would leave it."""
        weight = self.weight * share
        ink = geometry.buffer(weight * 0.6, join_style=JOIN_STYLE.mitre, mitre_limit=3).buffer(weight * 0.4)
        self.fill(place(ink, SHADE_DIRECTION * weight * 0.2), "ink")

    def paint(self, geometry, material, depth):
        self.fill(geometry, material.light)
        self.fill(shaded_part(geometry, depth), material.shade)

    def solid(self, geometry, material, depth, share=1):
        self.outline(geometry, share)
        self.paint(geometry, material, depth)

    def dress(self, body, cut, material, depth):
        """Paints the part of a body within the cut, with the body's own shading and a fine seam."""
        cloth = body.intersection(cut)
        self.fill(cloth.buffer(self.weight * 0.65).intersection(body.buffer(0.5)), "ink")
        self.tint(body, cut, material, depth)

    def tint(self, body, cut, material, depth):
        self.fill(body.intersection(cut), material.light)
        self.fill(shaded_part(body, depth).intersection(cut), material.shade)

    def crease(self, front, behind, joint, radius):
        """Inks the edge of one part where it folds over another, tapering away towards their joint."""
        edge = front.buffer(self.weight / 3).boundary.intersection(behind.buffer(self.weight))
        lines = [line for line in pieces(edge.difference(oval(joint, radius))) if line.length]
        for line in pieces(ops.linemerge(lines)) if lines else []:
            points = [complex(*point) for point in line.coords]
            outwards = min(points, points[::-1], key=lambda run: abs(run[0] - joint))
            if line.length > 2 * self.weight:
                self.fill(brush(outwards, self.weight, end=1), "ink")

    def add(self, other, move=unmoved):
        for geometry, colour, opacity in other.layers:
            self.fill(move(geometry), colour, opacity)

    def placed(self, position=0j, angle=0, scale=1):
        moved = Sketch(self.weight * scale)
        moved.add(self, lambda geometry: place(geometry, position, angle, scale))
        return moved

    def bounds(self):
        left, top, right, bottom = zip(*(geometry.bounds for geometry, _, _ in self.layers))
        return min(left), min(top), max(right), max(bottom)

    def svg(self):
        return "".join(
            f'<path d="{path_data(geometry)}" fill="var(--{colour})" fill-opacity="{opacity}" fill-rule="evenodd"/>'
            for geometry, colour, opacity in self.layers
        )
