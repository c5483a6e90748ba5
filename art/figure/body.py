"""What the side view and the front view of her body have in common."""

from functools import partial

from . import face, head
from .geometry import brush, place, turn, unmoved, warp
from .limbs import cuff, flesh
from .skeleton import SPINE, along_spine, blend
from .sketch import INK_WEIGHT, SKIN, WHITE, Sketch

HEAD_SCALE = 0.205
NECK = 30
LIMB_SHADE, BODY_SHADE = 5.5, 9


class Body:
    """One pose being drawn. A view gives its leg_build, and the head_pivot at which its head rests on the neck."""

    def __init__(self, pose, hand, weight=INK_WEIGHT):
        self.pose, self.hand = pose, hand
        self.sketch = Sketch(weight)
        self.head_ink = weight / HEAD_SCALE * 0.9
        self.mouth = face.GRIN if pose.grin > 0.5 else face.SMILE
        self.neck_base = along_spine(pose, -SPINE * 1j)
        self.neck_top = self.neck_base - NECK * 1j * turn(-blend(pose.chest, pose.head, 0.5))

    def bent(self, geometry):
        return warp(geometry, partial(along_spine, self.pose))

    def neck(self):
        return brush([self.neck_base, self.neck_top], 21, 1, 1)

    def on_head(self, drawing):
        return drawing.placed(-self.head_pivot).placed(self.neck_top, -self.pose.head, HEAD_SCALE)

    def draw_ponytail(self, drawing):
        tie = self.neck_top + (drawing.tie - self.head_pivot) * HEAD_SCALE * turn(-self.pose.head)
        hair = head.ponytail(drawing, self.head_ink, self.pose.head, self.pose.ponytail)
        self.sketch.add(hair.placed(tie, scale=HEAD_SCALE))

    def draw_chin_shadow(self, drawing, skin):
        chin = place(place(drawing.face, -self.head_pivot), self.neck_top + 2 + 7j, -self.pose.head, HEAD_SCALE)
        self.sketch.fill(chin.intersection(skin), "skin-shade")

    def on_wrist(self, arm, geometry):
        return place(geometry, arm.end, arm.end_angle)

    def draw_calf(self, leg, whole, far=False, side=unmoved):
        """Below the leggings: skin, then a sock."""
        for start, end, material in ((0.5, 0.56, WHITE), (0.56, 1.1, SKIN), (0.9, 1.1, WHITE)):
            cut = side(cuff(leg, start, end)).intersection(side(flesh(leg, self.leg_build)[1]).buffer(1))
            self.sketch.dress(whole, cut, material.toned(far), LIMB_SHADE)
