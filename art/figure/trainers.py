"""Her trainers, drawn about an ankle at the origin, with the toes to the left."""

from typing import NamedTuple

from .geometry import brush, ease, shape, turn, union, warp
from .skeleton import BALL
from .sketch import RED, TEAL, WHITE


class Trainer(NamedTuple):
    upper: str
    sole: str
    panels: tuple
    laces: tuple


SIDE = Trainer(
    upper=("M12 -5 C8 -2 4 1 -1 0 C-5 -1 -6 -7 -9 -8 C-12 -8 -13 -5 -14 -3 C-21 4 -32 8 -42 10 "
           "C-50 12 -53 16 -52 20 L15 20 C17 12 14 2 12 -5"),
    sole=("M-53 17 C-40 20 -24 18 -10 16 C0 14.5 10 14 16 14 C18 17 18 23 14 24 L-30 24 "
          "C-42 24 -53 23 -53 17"),
    panels=("M16 -8 L8 -8 C8 4 4 10 -2 18 L20 18", "M-38 6 C-35 11 -35 16 -37 22 L-58 22 L-58 6"),
    laces=("M-14 -2 L-10 3", "M-20 2.4 L-16.4 7.4", "M-26.4 5.6 L-23.4 10.4"),
)
FRONT = Trainer(
    upper=("M9 -4 C6 0 3 -1 2 -4 C0 -7 -5 -7 -7 -4 L-9 -4 C-11 2 -15 7 -19 12 C-22 15 -23 18 -22 21 "
           "L12 21 C13 12 11 3 9 -4"),
    sole="M-23 17 C-14 20.5 2 20.5 13 16 C14.5 19 14 23 11 24.5 C2 26.5 -12 26.5 -21 24.5 C-24 23 -24 19 -23 17",
    panels=("M-24 14 C-16 10 -2 11 5 22 L-24 24", "M14 -6 L6 -6 C7 2 8 10 14 16"),
    laces=("M-7.5 -0.5 L1.5 0", "M-9.5 3.4 L0.5 4", "M-11.5 7.2 L-0.5 8"),
)


def bend_toes(geometry, angle):
    """Folds the toes up at the ball of the foot, to stay flat on the floor under a lifted heel."""
    return warp(geometry, lambda point: BALL + (point - BALL) * turn(angle * ease((BALL.real + 12 - point.real) / 22)))


def draw_trainer(sketch, trainer, move, far=False):
    upper, sole = (move(shape(path).buffer(-1.4).buffer(1.6)) for path in (trainer.upper, trainer.sole))
    sketch.outline(union(upper, sole))
    sketch.paint(upper, WHITE.toned(far), 3)
    sketch.tint(upper, move(union(*map(shape, trainer.panels))), RED.toned(far), 3)
    sketch.fill(move(union(*(brush(lace, 1.9, 1, 1) for lace in trainer.laces))), "ink")
    sketch.solid(sole, TEAL.toned(far), 2.5, share=0.6)
