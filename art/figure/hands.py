"""Hands hang from a wrist at the origin, thumb to the left."""

from typing import NamedTuple

from shapely.geometry import box

from .geometry import brush, shape, union
from .sketch import VIOLET, WHITE


class Hand(NamedTuple):
    outline: str
    lines: tuple = ()
    holds_dumbbell: bool = False

    def shape(self):
        return shape(self.outline)

    def finger_lines(self):
        return union(*(brush(line, 1.5, start=0.9, end=0.3) for line in self.lines))


RELAXED = Hand(
    "M-5.3 -2 C-5.5 4 -9 8 -10.6 13 C-11.8 17 -14.6 22 -13 24.4 C-10.6 25.6 -8.4 21.6 -6.4 18.4 "
    "C-5.6 25 -7.4 32 -9.4 38 C-10 41.4 -7 42 -5.6 39.6 C-6.4 45 -2.4 45 -0.8 40.4 C0 42.6 3 41 3.8 36.6 "
    "C6 36.4 7.2 33 7.8 29 C9 22 8.6 15 7.4 9 C6.6 5 5.3 2 5.3 -2",
    ("M-5.8 40.4 Q-2.4 33 -1.8 26", "M-1 41 Q1.8 34 2.2 27", "M3.6 37.4 Q5.2 32 5.4 27"),
)
SPREAD = Hand(
    "M-5.3 -2 C-5.5 3 -9 6 -12.5 9.5 C-15 12 -20.5 14 -19.6 17 C-17.6 19.6 -12 16.6 -8.4 15.4 "
    "C-9 22 -12.4 29 -13.4 35 C-13.6 39 -10 39.4 -8.8 36 L-4.6 25 L-4.2 40 C-4 44 0.4 44 0.6 40 L1 25.4 L4.6 38 "
    "C5.8 41.6 9.6 40.4 9 36.6 L6.2 23.4 L11.6 31 C13.8 33.6 16.6 31.4 15 28.4 C12 22 9.8 16 8.4 9 "
    "C7.4 5 5.3 2 5.3 -2",
)
FIST = Hand(
    "M-5.3 -2 C-5.5 3 -11 6 -12.5 12 C-13.5 16 -12.5 19.5 -10.5 21 C-11 26 -7.5 28.5 -4.8 27 "
    "C-3.4 29.4 0 29.4 1 27 C2.6 28.8 5.8 28 6.2 25.6 C9.6 26 11 22.6 10.6 18.6 C10.2 10 5.8 4 5.3 -2",
    ("M-11 21 C-6 22 -1 20 -1.5 16.5 Q-3 14 -7 13.6", "M-4.8 27.6 L-4.6 21.5", "M1 27.6 L1 19", "M6.2 26.2 L5.8 18"),
)
ON_HIP = Hand(
    "M-5.3 -2 C-6 4 -9 9 -9 16 C-9 22 -8 26 -6.6 28.5 C-5.4 30.6 -3.4 30 -3.2 28.6 C-2.6 33.6 1 33.6 1.4 30 "
    "C2.4 34 5.6 33 5.6 29 C7.4 31 9.6 29.6 9.5 26 C9.5 20 9.5 14 8 9 C7 5 5.3 2 5.3 -2",
    ("M-3.2 29.6 L-4.4 18", "M1.4 31 L0.4 18", "M5.6 30 L4.8 17.5"),
)
GRIP = FIST._replace(holds_dumbbell=True)
GRIP_CENTRE = 18j


def draw_dumbbell(sketch, move):
    """The move takes a shape about the middle of the bar to its place."""
    sketch.solid(move(box(-33, -2, 33, 2).buffer(1.5)), WHITE, 2)
    for side in (-1, 1):
        sketch.solid(move(box(side * 29, -7, side * 31, 7).buffer(4)), VIOLET, 4)
        sketch.solid(move(box(side * 19.5, -12, side * 23, 12).buffer(4.5)), VIOLET, 4)
        sketch.fill(move(brush([complex(side * 21 - 1, -11), complex(side * 21 - 1, 4)], 2.6)), "white", 0.55)
