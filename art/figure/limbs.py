"""The flesh on the bones of arms and legs."""

from typing import NamedTuple

from .geometry import bezier, ease, fillet, heading, oval, place, polygon, spline, union


class Build(NamedTuple):
    """For each of a limb's two bones, rows of (share of its length, width before or outside it, width behind)."""
    upper: tuple
    lower: tuple


ARM = Build(
    upper=((0, 12, 12), (0.18, 13.2, 11.8), (0.42, 11.2, 10.8), (0.62, 10.7, 10.2), (0.85, 8.9, 8.9), (1, 8.5, 8.5)),
    lower=((0, 8.5, 8.5), (0.25, 9.4, 9), (0.6, 7.2, 6.8), (0.88, 5.4, 5.4), (1, 5.3, 5.3)),
)
SIDE_LEG = Build(
    upper=((0, 26, 29), (0.28, 26, 26), (0.62, 21.5, 19.5), (0.88, 16, 15), (1, 14.4, 14.4)),
    lower=((0, 14.4, 14.4), (0.14, 12.6, 15), (0.34, 11.4, 18.6), (0.6, 9.4, 13.6), (0.86, 7.2, 7.6), (1, 7.2, 7.2)),
)
FRONT_LEG = Build(
    upper=((0, 23.5, 23), (0.22, 24.5, 22), (0.58, 20, 18), (0.88, 13.6, 13.4), (1, 12.6, 12.6)),
    lower=((0, 12.6, 12.6), (0.12, 13, 11.8), (0.34, 15.4, 14), (0.6, 11.4, 10.4), (0.86, 7, 7), (1, 7.2, 7.2)),
)


def segment(start, end, rows):
    length = abs(end - start)
    front = spline([complex(-width, share * length) for share, width, _ in rows])
    back = spline([complex(width, share * length) for share, _, width in rows])
    ends = [oval(complex((behind - before) / 2, share * length), (before + behind) / 2)
            for share, before, behind in (rows[0], rows[-1])]
    return place(union(polygon(front + back[::-1]), *ends), start, heading(end - start))


def flesh(limb, build):
    """The upper part, the lower part, and the whole limb as one outline."""
    upper = segment(limb.root, limb.joint, build.upper)
    lower = segment(limb.joint, limb.end, build.lower)
    # The straighter the joint, the longer the curve that can bridge its inside.
    bend = abs(heading(1j * (limb.end - limb.joint) / (limb.joint - limb.root)))
    return upper, lower, fillet(union(upper, lower), 3 + 70 * ease(1 - bend / 100) ** 2)


def centre_line(start, limb):
    """From a point above the limb, round its two joints, to the middle of the lower bone."""
    corners = ((start, limb.root, 0.6 * limb.root + 0.4 * limb.joint),
               (0.14 * limb.root + 0.86 * limb.joint, limb.joint, 0.86 * limb.joint + 0.14 * limb.end))
    return [bezier(corner, step / 8) for corner in corners for step in range(9)] + [(limb.joint + limb.end) / 2]


def cuff(limb, start, end):
    """A cut across the lower bone, between two shares of its length."""
    length = abs(limb.end - limb.joint)
    edges = [spline([complex(-21, share * length - 2), complex(0, share * length + 1), complex(21, share * length - 2)])
             for share in (start, end)]
    return place(polygon(edges[0] + edges[1][::-1]), limb.joint, heading(limb.end - limb.joint))
