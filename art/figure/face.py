"""Her features, in the close-up's pixels with x measured from the middle of her face.

The exercises show the same drawings at a fifth of the size, so fine lines grow with the sketch's ink weight.
"""

from typing import NamedTuple

from .geometry import both_sides, brush, oval, place, polygon, shape, stretch, symmetric, trace, union
from .sketch import Sketch

SHUT_LID = "M34 334 C50 354 92 358 116 328"
SHUT_LASHES = ("M108 336 Q120 338 129 332", "M99 343 Q108 350 119 349", "M87 347 Q92 356 102 359")
BROW = "M36 259 C58 245 94 244 119 268"


class Eye(NamedTuple):
    """The lids, which meet to enclose the white, and the share of its width that the iris shows."""
    upper_lid: str
    lower_lid: str
    lashes: str
    iris: complex
    iris_width: float = 1


FRONT_EYE = Eye("M35 342 C39 317 56 303 76 303 C94 303 107 314 113 329",
                "M113 329 C107 344 93 352 73 352 C57 352 44 348 35 342",
                "M32 344 C34 315 53 295 77 295 C88 295 97 298 104 303 Q113 302 119 295 Q118 304 113 309 "
                "Q122 311 130 306 Q126 321 113 333 C106 317 94 307 76 307 C57 307 42 318 32 344", 72 + 326j)
PROFILE_EYE = Eye("M-116 318 C-108 300 -72 298 -50 332", "M-50 332 C-64 348 -90 356 -110 350",
                  "M-116 322 Q-130 316 -134 302 Q-124 308 -116 304 C-100 290 -76 294 -60 306 Q-50 306 -44 299 "
                  "Q-44 308 -50 313 Q-42 315 -33 310 Q-37 325 -50 336 C-72 304 -104 302 -116 322", -96 + 327j, 0.8)


class Mouth(NamedTuple):
    """The right halves of the lips and of the gap between them, and the y at which the upper teeth end."""
    lips: str
    gap: str
    teeth: float
    dimple: str = ""


GRIN = Mouth("M0 433 C5 431 9 429 15 430 C27 431 40 430 52 426 C47 458 26 477 0 477",
             "M0 439 C18 439 34 435 50 428 C43 453 23 465 0 465", 453, "M47 421 Q55 423 58 431")
SMILE = Mouth("M0 439 C5 437 9 435 15 436 C26 437 38 435 48 431 C40 455 22 468 0 468",
              "M0 448 C18 448 34 442 48 431 C34 443 18 450 0 450", 0, "M44 425 Q52 427 55 435")
PARTED = Mouth("M0 433 C4 431 8 429 13 430 C22 432 31 439 41 442 C33 461 18 471 0 471",
               "M0 443 C8 440 22 442 36 443 C24 453 11 457 0 457", 448)


def is_close_up(sketch):
    return sketch.weight < 6


def iris(weight):
    sketch = Sketch(weight)
    sketch.fill(oval(0j, 26, 29), "ink")
    sketch.fill(oval(0j, 23, 26), "teal-shade")
    sketch.fill(oval(0j, 20, 23).difference(oval(-8j, 25, 22)), "teal")
    sketch.fill(oval(-1j, 11 + weight / 2, 13 + weight / 2), "ink")
    sketch.fill(oval(-10 - 7j, 6 + weight / 8), "white")
    sketch.fill(oval(11 + 10j, 3.2), "white")
    return sketch


def open_eye(weight, side=1, gaze=0, drawing=FRONT_EYE):
    """Side is -1 for the eye on the left of the picture. The glints stay towards the light in both."""
    eye = Sketch(weight)
    white = stretch(polygon(trace(drawing.upper_lid) + trace(drawing.lower_lid)), side)
    centre = complex(drawing.iris.real * side + gaze, drawing.iris.imag)
    if is_close_up(eye):
        eye.fill(stretch(brush("M40 310 C54 286 84 281 106 293", 3.5), side), "skin-deep")
    eye.fill(white, "white")
    eye.fill(white.difference(place(white, 11j)), "trainer-shade")
    eye.add(iris(weight), lambda part: place(stretch(part, drawing.iris_width), centre).intersection(white))
    lids = brush(drawing.upper_lid, weight), brush(drawing.lower_lid, 1 + weight * 0.45, start=1)
    eye.fill(stretch(union(shape(drawing.lashes), *lids), side), "ink")
    return eye


def shut_eye(weight, side):
    eye = Sketch(weight)
    eye.fill(stretch(brush("M42 314 C58 296 88 292 108 306", 5), side), "skin-shade")
    lashes = [brush(lash, 5, start=1) for lash in SHUT_LASHES]
    eye.fill(stretch(union(brush(SHUT_LID, 6 + weight * 0.7, end=0.6), *lashes), side), "ink")
    return eye


def eyes(weight, shut=False):
    pair = Sketch(weight)
    for side in (-1, 1):
        pair.add(shut_eye(weight, side) if shut else open_eye(weight, side))
    return pair


def brow_and_cheek(weight, side):
    sketch = Sketch(weight)
    sketch.fill(stretch(brush(BROW, 10 + weight / 4, start=0.75), side), "hair-shade")
    for step in range(12):
        sketch.fill(oval(complex(92 * side, 390), 39 - 2 * step, 26 - 1.5 * step), "lips", 0.022)
    return sketch


def mouth(weight, drawing):
    sketch = Sketch(weight)
    lips, gap = symmetric(drawing.lips), symmetric(drawing.gap)
    sketch.fill(lips, "lips")
    sketch.fill(lips.intersection(place(gap, -8j).buffer(6)), "lips-shade")
    sketch.fill(gap.buffer(weight * 0.35), "mouth")
    sketch.fill(gap.intersection(oval(4 + 471j, 24, 13)), "lips-shade")
    sketch.fill(gap.intersection(oval((drawing.teeth - 30) * 1j, 54, 30)), "white")
    if is_close_up(sketch):
        lower_edge = lips.bounds[3] * 1j
        sketch.fill(place(brush("M-19 -10 Q-11 -6 -1 -6", 4), lower_edge), "white", 0.6)
        sketch.fill(place(brush("M-14 8 Q0 13 14 8", 4.5), lower_edge), "skin-shade")
    if drawing.dimple:
        sketch.fill(both_sides(brush(drawing.dimple, 2 + weight / 3)), "skin-deep")
    return sketch
