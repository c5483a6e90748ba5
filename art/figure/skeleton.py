"""Poses, and the bones that they move. The floor is y = 0, and from the side she faces left."""

import math
from typing import NamedTuple

from .geometry import ease, heading, turn

THIGH, SHIN = 120, 116
UPPER_ARM, FOREARM = 79, 68
SPINE = 146
ANKLE_HEIGHT = 26
# From the ankle to where the sole bends, seen from the side.
BALL = complex(-30, ANKLE_HEIGHT)


class Step(NamedTuple):
    """A leg given by where its foot is, so that a planted foot cannot slide. The knee follows."""
    x: float
    lift: float = 0
    heel: float = 0


class Kick(NamedTuple):
    """A leg in the air: the thigh's angle from straight down, the bend of the knee, and how far the toes point."""
    thigh: float
    knee: float = 0
    toes: float = 0


class Arm(NamedTuple):
    """The upper arm's angle from straight down, then the bends. A curl lifts the forearm towards the viewer."""
    shoulder: float
    elbow: float = 0
    wrist: float = 0
    curl: float = 0


class Pose(NamedTuple):
    """Angles are positive forwards from the side, and outwards from the front.

    Pairs are (near, far) from the side, and the picture's (left, right) from the front.
    Pelvis, chest and head lean from the upright; the ponytail swings from hanging straight down.
    Her smile opens into a grin once that is past a half.
    """
    x: float
    height: float
    legs: tuple
    arms: tuple
    pelvis: float = 0
    chest: float = 0
    head: float = 0
    ponytail: float = 0
    grin: float = 0


class Limb(NamedTuple):
    root: complex
    joint: complex
    end: complex
    end_angle: float


def blend(a, b, t):
    """Part of the way between two poses, or two parts of poses."""
    if not isinstance(a, tuple):
        return a + (b - a) * t
    parts = [blend(first, second, t) for first, second in zip(a, b)]
    return type(a)(*parts) if hasattr(a, "_fields") else tuple(parts)


def in_between(keys, t):
    """The pose at a share of the way through evenly spaced keys, slowing a little towards both ends."""
    position = blend(t, ease(t), 0.4) * (len(keys) - 1)
    index = min(int(position), len(keys) - 2)
    return blend(keys[index], keys[index + 1], position - index)


def along_spine(pose, point):
    """Where a point of the upright trunk, measured from the hips, goes when the back bends."""
    steps = 12
    position = complex(pose.x, -pose.height)
    rise = -point.imag

    def lean(distance):
        return turn(-blend(pose.pelvis, pose.chest, ease(distance / (SPINE * 0.85))))

    for step in range(steps):
        position += -1j * rise / steps * lean(rise * (step + 0.5) / steps)
    return position + point.real * lean(rise)


def bone(length, angle):
    return length * 1j * turn(angle)


def knee_between(hip, ankle):
    distance = min(abs(ankle - hip), THIGH + SHIN)
    opening = math.acos(min(1, (THIGH**2 + distance**2 - SHIN**2) / (2 * THIGH * distance)))
    return hip + bone(THIGH, heading(ankle - hip) + math.degrees(opening))


def solve_leg(hip, leg, from_front=False):
    if isinstance(leg, Kick):
        knee = hip + bone(THIGH, leg.thigh)
        shin = leg.thigh - leg.knee
        return Limb(hip, knee, knee + bone(SHIN, shin), shin - leg.toes)
    ankle = complex(leg.x, -leg.lift) + BALL.real - BALL * turn(-leg.heel)
    knee = knee_between(hip, ankle)
    if from_front:
        # Knees bend mostly towards the viewer, which shortens the leg more than it bows it.
        knee = blend(blend(hip, ankle, THIGH / (THIGH + SHIN)), knee, 0.25)
    return Limb(hip, knee, ankle, -leg.heel)


def solve_arm(shoulder, arm):
    elbow = shoulder + bone(UPPER_ARM, arm.shoulder)
    curl = turn(arm.curl)
    # A curl's plane is turned outwards, so that the forearm never points straight at the viewer.
    forearm = bone(FOREARM, arm.shoulder + arm.elbow) * complex(curl.real, curl.imag * 0.78)
    return Limb(shoulder, elbow, elbow + forearm, heading(forearm) + arm.wrist)
