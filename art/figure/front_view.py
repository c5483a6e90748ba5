"""Her body from the front."""

from . import face, head, trainers
from .body import BODY_SHADE, LIMB_SHADE, Body
from .geometry import (both_sides, brush, fillet, heading, mirror, oval, place, polygon, shape, symmetric, turn, union,
                       unmoved)
from .hands import GRIP_CENTRE, draw_dumbbell
from .limbs import ARM, FRONT_LEG, flesh
from .skeleton import along_spine, blend, solve_arm, solve_leg
from .sketch import RED, SKIN, WHITE

# The trunk is drawn upright about the hips, and bent with the spine.
TRUNK = symmetric("M0 -152 L10 -152 C16 -146 28 -143 38 -138.5 L36 -116 C38 -106 37 -96 33 -88 "
                  "C30 -78 26.5 -68 26.5 -60 C26.5 -50 31 -42 34 -30 L0 -30")
TOP = symmetric("M0 -121 C12 -121 17 -132 16 -152 L28 -148 C26 -132 28 -116 36 -108 C38 -102 37 -95 34 -88 "
                "L29 -69 Q14 -66 0 -66")
BUST_SHADE = symmetric("M0 -87 C12 -83 28 -84 38 -96 L38 -70 L0 -70")
HEM = symmetric("M0 -73 Q18 -73 36 -78 L36 -60 L0 -60")
HIPS = symmetric("M0 -47 Q16 -47 28.5 -52 C34 -38 44.5 -24 46.5 0 L20 30 Q8 14 0 14")
# About the left hip joint: tapers the shade on the inside of that thigh.
THIGH_LIGHT = shape("M0 -10 L30 -10 L26 12 Q13 26 8 70 L0 70")
# Where a hip flows into its thigh.
FLANK = shape("M-20 -52 L-90 -52 L-90 8 L-20 8")
WAISTBAND = symmetric("M0 -60 L50 -60 L50 -46 Q24 -36 0 -36")


class FrontBody(Body):
    head_pivot = 440j
    leg_build = FRONT_LEG
    # Limbs are solved as if on the left of the picture, and those on the right are mirrored afterwards.
    sides = ((1, unmoved), (-1, mirror))

    def draw(self, with_eyes=True):
        arms = [self.arm(key, sign) for key, (sign, _) in zip(self.pose.arms, self.sides)]
        self.draw_ponytail(head.FRONT)
        self.draw_trunk(arms)
        self.draw_legs()
        self.sketch.add(self.on_head(head.front_head(self.head_ink)))
        self.sketch.add(self.on_head(face.mouth(self.head_ink, self.mouth)))
        if with_eyes:
            self.sketch.add(self.eyes(shut=False))
        for arm, (_, side) in zip(arms, self.sides):
            self.draw_forearm(arm, side)
        return self.sketch

    def eyes(self, shut):
        return self.on_head(face.eyes(self.head_ink, shut))

    def root(self, point, sign):
        """Where a point on the left of the trunk is, or the mirror image of its twin on the right."""
        position = along_spine(self.pose, complex(point.real * sign, point.imag))
        return complex(position.real * sign, position.imag)

    def arm(self, key, sign):
        # The shoulder rises and draws in as the arm goes overhead.
        shrug = (2 - 7j) * max(0, key.shoulder - 40) / 110
        return solve_arm(self.root(-38 - 126.5j + shrug, sign), key)

    def draw_trunk(self, arms):
        trunk = fillet(union(self.bent(TRUNK), self.neck()), 10)
        uppers = [side(flesh(arm, ARM)[0]) for arm, (_, side) in zip(arms, self.sides)]
        skin = fillet(union(trunk, *uppers), 2.5)
        self.sketch.solid(skin, SKIN, LIMB_SHADE)
        self.draw_chin_shadow(head.FRONT, skin)
        self.sketch.fill(self.bent(both_sides(brush("M4 -137 Q9 -140 17 -140", 1.6))), "skin-deep")
        top = self.bent(TOP).intersection(skin)
        self.sketch.solid(top, RED, BODY_SHADE, share=0.75)
        self.sketch.fill(self.bent(BUST_SHADE).intersection(top), "red-shade")
        self.sketch.dress(top, self.bent(HEM), WHITE, BODY_SHADE)
        self.sketch.fill(self.bent(brush("M0 -58 L0 -53", 2)), "skin-deep")

    def draw_legs(self):
        legs = [solve_leg(self.root(-23, sign), key, from_front=True)
                for key, (sign, _) in zip(self.pose.legs, self.sides)]
        wholes = [side(flesh(leg, FRONT_LEG)[2]) for leg, (_, side) in zip(legs, self.sides)]
        hips = self.bent(HIPS)
        flanks = [fillet(union(hips, whole), 26).intersection(self.bent(side(FLANK)))
                  for whole, (_, side) in zip(wholes, self.sides)]
        leggings = fillet(union(hips, *wholes, *flanks), 0.5)
        self.sketch.solid(leggings, RED, BODY_SHADE)
        inner_light = place(THIGH_LIGHT, legs[0].root, heading(legs[0].joint - legs[0].root))
        self.sketch.fill(inner_light.intersection(leggings), RED.light)
        for leg, (sign, side) in zip(legs, self.sides):
            self.draw_stripe(self.root(-14 - 42j, sign), leg, side(leggings), side)
            self.draw_calf(leg, leggings, side=side)
            trainers.draw_trainer(self.sketch, trainers.FRONT, lambda part: side(place(part, leg.end, leg.end_angle)))
        waistband = self.bent(WAISTBAND).intersection(hips.buffer(2))
        self.sketch.dress(leggings, waistband, RED.toned(far=True), BODY_SHADE)

    def draw_stripe(self, waist, leg, leggings, side):
        """Down the outside of the leg, just within its edge."""
        line = [waist, leg.root, leg.joint, blend(leg.joint, leg.end, 0.52)]
        outwards = 1j * (leg.end - leg.root) / 5
        outside = polygon([*line, line[3] + outwards, line[2] + outwards, waist - 50])
        edge = leggings.buffer(-2).difference(leggings.buffer(-5.5))
        self.sketch.fill(side(edge.intersection(outside)), "white")

    def draw_forearm(self, arm, side):
        """Last of all, since it can pass in front of the rest of her."""
        sketch = self.sketch
        upper, lower, whole = flesh(arm, ARM)
        hand = self.on_wrist(arm, self.hand.shape())
        forearm = fillet(union(lower, hand), 1)
        elbow = upper.intersection(oval(arm.joint, 14))
        sketch.fill(side(forearm.buffer(sketch.weight).difference(elbow)), "ink")
        sketch.tint(side(union(whole, forearm)), side(forearm), SKIN, LIMB_SHADE)
        if self.hand.holds_dumbbell:
            grip = arm.end + GRIP_CENTRE * turn(arm.end_angle)
            draw_dumbbell(sketch, lambda part: side(place(part, grip, arm.end_angle)))
            # The fingers close over the bar.
            sketch.fill(side(hand.buffer(sketch.weight * 0.8).intersection(oval(grip, 16)).difference(lower)), "ink")
            sketch.tint(side(forearm), side(hand), SKIN, LIMB_SHADE)
        sketch.fill(side(self.on_wrist(arm, self.hand.finger_lines())), "ink")
