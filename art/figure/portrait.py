"""Her close-up for the water break. It shares the head's measure, whose y is the screen's from the top."""

from shapely.geometry import box

import picture

from . import face, head
from .canvas import SCREEN_CENTRE, SCREEN_HEIGHT, centred_document
from .frames import save_overlays
from .geometry import both_sides, brush, place, shape, symmetric
from .sketch import RED, SKIN, WHITE, Sketch

WEIGHT = 3.6
# Puts her lips where the bottle's straw ends.
MIDDLE = 574 + 0j
# She goes on below the screen's edge: a squarer window shows more of her, and she shrinks a little as she drinks.
BLEED = 150

SHOULDERS = symmetric("M0 440 L62 440 C60 470 57 500 60 526 C64 556 150 562 226 574 C292 584 322 620 328 700 "
                      "Q331 760 334 820 L0 820")
TOP = symmetric("M0 676 C72 676 118 630 122 540 L208 556 C196 620 196 700 228 752 Q238 780 236 820 L0 820")
TRIM = symmetric("M0 676 C72 676 118 630 122 540 L138 540 C134 640 82 692 0 692")
CHIN_SHADOW = shape("M-70 440 L-70 492 C-44 540 10 570 84 560 L110 440")
COLLARBONE = "M16 612 C36 598 68 600 98 591"


def bust():
    sketch = Sketch(WEIGHT)
    sketch.add(head.ponytail(head.FRONT, WEIGHT, swing=3).placed(head.FRONT.tie))
    sketch.solid(SHOULDERS, SKIN, 18)
    sketch.fill(CHIN_SHADOW.intersection(SHOULDERS), "skin-shade")
    sketch.fill(both_sides(brush(COLLARBONE, 5)), "skin-shade")
    top = TOP.intersection(SHOULDERS.buffer(3))
    sketch.solid(top, RED, 12)
    sketch.dress(top, TRIM, WHITE, 5)
    sketch.add(head.front_head(WEIGHT))
    cropped = Sketch(WEIGHT)
    cropped.add(sketch, lambda part: place(part, MIDDLE).intersection(box(0, -BLEED, 1136, SCREEN_HEIGHT + BLEED)))
    return cropped


def save_portrait():
    sketch = bust()
    picture.save(centred_document(sketch.svg(), SCREEN_CENTRE, [sketch.bounds()]), "Gril.png")
    save_overlays({"Gril_eye1.png": face.eyes(WEIGHT).placed(MIDDLE),
                   "Gril_eye2.png": face.eyes(WEIGHT, shut=True).placed(MIDDLE)})
    save_overlays({"Gril_lips1.png": face.mouth(WEIGHT, face.GRIN).placed(MIDDLE),
                   "Gril_lips2.png": face.mouth(WEIGHT, face.PARTED).placed(MIDDLE)})
