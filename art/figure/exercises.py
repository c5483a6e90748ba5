"""The ten exercises: where each stands on the screen, and its key poses from the low point upwards."""

from typing import NamedTuple

from .front_view import FrontBody
from .hands import FIST, GRIP, ON_HIP, RELAXED, SPREAD, Hand
from .side_view import ProfileBody, SideBody
from .skeleton import Arm, Kick, Pose, Step, in_between


def both(limb):
    return limb, limb


def other_foot(pose):
    return pose._replace(legs=pose.legs[::-1], arms=pose.arms[::-1])


STRIDE = (
    Pose(0, 259, (Kick(66, 76, 18), Step(4)), (Arm(-40, 88), Arm(32, 98)), 1, 4, 0, ponytail=-6),
    Pose(0, 271, (Kick(85, 96, 22), Step(6, 0, 28)), (Arm(-52, 94), Arm(44, 100)), -1, 3, -1, ponytail=0),
    Pose(0, 283, (Kick(98, 104, 22), Step(12, 12, 42)), (Arm(-58, 98), Arm(52, 100)), -3, 2, -2, ponytail=-22),
    Pose(0, 274, (Kick(38, 44, 18), Kick(18, 58, 16)), (Arm(-20, 90), Arm(16, 100)), 1, 4, -1, ponytail=-42),
)
RUN = tuple(pose._replace(grin=1) for pose in (*STRIDE, *map(other_foot, STRIDE)))

LUNGE = (
    Pose(2, 146, (Step(-112), Step(158, 0, 62)), (Arm(-52, 96), Arm(46, 88)), 4, 5, 0, ponytail=-16),
    Pose(-4, 234, (Step(-112), Step(158, 0, 46)), (Arm(20, 86), Arm(-38, 76)), 5, 0, -3, ponytail=2, grin=0.8),
)
# In the side raise and the curl only the arms, mouth and hair may move, since the eyes stay in one place.
SIDE_RAISE = (
    Pose(0, 259, both(Step(-46)), both(Arm(23, -8)), head=3, ponytail=2),
    Pose(0, 259, both(Step(-46)), both(Arm(95, -10, -2)), head=3, ponytail=-8, grin=1),
)
CURL = (
    Pose(4, 260, (Step(-48), Step(-30)), both(Arm(15, 3, 0, 4)), 3, -1, -3, ponytail=2),
    Pose(4, 260, (Step(-48), Step(-30)), both(Arm(16, 0, 14, 150)), 3, -1, -3, ponytail=-8, grin=1),
)
SIT_UP = (
    Pose(0, 31, (Step(-150), Step(-166)), (Arm(104, 8), Arm(111, 8)), -93, -92, -82, ponytail=-66),
    Pose(0, 32, (Step(-150), Step(-166)), (Arm(98, 6), Arm(104, 6)), -68, -38, -30, ponytail=-16, grin=0.4),
    Pose(0, 31, (Step(-150), Step(-166)), (Arm(82, 12), Arm(88, 13)), -26, 10, 0, ponytail=-20, grin=1),
)
SQUAT = (
    Pose(66, 144, (Step(-14), Step(-32)), (Arm(78, 14, -10), Arm(86, 15, -10)), 34, 28, 4, ponytail=-20),
    Pose(38, 212, (Step(-14), Step(-32)), (Arm(44, 24, -8), Arm(53, 24, -8)), 23, 17, 2, ponytail=-4, grin=0.4),
    Pose(-12, 261, (Step(-14), Step(-32)), (Arm(-8, 16, 4), Arm(4, 20, 6)), 2, -2, -3, ponytail=0, grin=1),
)
JUMPING_JACK = (
    Pose(0, 260, both(Step(-20)), both(Arm(15, 0)), ponytail=0),
    Pose(0, 272, both(Kick(0, 0, 10)), both(Arm(32, 6)), ponytail=6),
    Pose(0, 284, both(Kick(5, 2, 16)), both(Arm(54, 8)), ponytail=8),
    Pose(0, 292, both(Kick(10, 2, 14)), both(Arm(79, 10)), ponytail=-4, grin=1),
    Pose(0, 286, both(Kick(15, 2, 10)), both(Arm(103, 12)), ponytail=-22, grin=1),
    Pose(0, 270, both(Kick(19, 3, 8)), both(Arm(123, 16)), ponytail=-36, grin=1),
    Pose(0, 249, both(Step(-100)), both(Arm(138, 22)), ponytail=-26, grin=1),
    Pose(0, 244, both(Step(-100)), both(Arm(150, 30, -8)), ponytail=-6, grin=1),
)
SIDE_LEG_RAISE = (
    Pose(0, 262, (Kick(1, 0, 1), Step(-24)), both(Arm(58, -116, 20)), ponytail=2),
    Pose(20, 263, (Kick(56, 0, 16), Step(-24)), (Arm(71, -116, 20), Arm(49, -116, 20)), -13, -7, -1, -16, grin=1),
)
TOE_TOUCH = (
    Pose(58, 254, (Step(14), Step(-2)), (Arm(-9, 2), Arm(-5, 3)), 87, 140, 98, ponytail=0),
    Pose(44, 258, (Step(14), Step(-2)), (Arm(6, 8), Arm(15, 8)), 48, 72, 48, ponytail=-6, grin=0.3),
    Pose(16, 261, (Step(14), Step(-2)), (Arm(-8, 16, 4), Arm(4, 20, 6)), 2, -2, -3, ponytail=-4, grin=1),
)
LYING_LEG_RAISE = (
    Pose(0, 31, (Kick(87, 0, 30), Kick(90, 0, 24)), (Arm(77, 9), Arm(82, 6)), -93, -92, -82, ponytail=-66),
    Pose(0, 31, (Kick(175, 3, 38), Kick(167, 3, 38)), (Arm(77, 9), Arm(82, 6)), -98, -90, -78, -66, grin=1),
)


class Exercise(NamedTuple):
    """Places are in design points, y upwards: the centre of the frames, and the floor under her."""
    name: str
    family: int
    frame_count: int
    keys: tuple
    view: type
    hand: Hand
    floor: tuple
    scale: float
    centre: tuple = (568, 320)
    blinks: bool = False
    on_mat: bool = False
    card_frame: int = -1

    def poses(self):
        if len(self.keys) == self.frame_count:
            return list(self.keys)
        return [in_between(self.keys, frame / (self.frame_count - 1)) for frame in range(self.frame_count)]


# In the order of the days. The jumping jack is drawn smaller, to keep her hands under the progress bar.
EXERCISES = (
    Exercise("High Knees", 3, 8, RUN, SideBody, FIST, (580, 64), 0.95, card_frame=2),
    Exercise("Lunges", 7, 10, LUNGE, SideBody, FIST, (645, 50), 1.02, (650, 320), card_frame=0),
    Exercise("Side Raises", 1, 10, SIDE_RAISE, FrontBody, GRIP, (568, 18), 1.04, blinks=True, card_frame=4),
    Exercise("Sit-Ups", 4, 10, SIT_UP, ProfileBody, RELAXED, (515, 160), 1.05, (568, 260), on_mat=True,
             card_frame=7),
    Exercise("Squats", 5, 10, SQUAT, SideBody, RELAXED, (572, 50), 1, card_frame=0),
    Exercise("Jumping Jacks", 6, 8, JUMPING_JACK, FrontBody, SPREAD, (568, 50), 0.93),
    Exercise("Side Leg Lifts", 2, 10, SIDE_LEG_RAISE, FrontBody, ON_HIP, (568, 18), 1.04),
    Exercise("Biceps Curls", 8, 10, CURL, FrontBody, GRIP, (568, 18), 1.04, blinks=True, card_frame=7),
    Exercise("Toe Touches", 9, 8, TOE_TOUCH, ProfileBody, RELAXED, (585, 50), 1, card_frame=0),
    Exercise("Leg Raises", 10, 17, LYING_LEG_RAISE, ProfileBody, RELAXED, (548, 114), 1, (568, 310), on_mat=True),
)
