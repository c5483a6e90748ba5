"""Her body from the side, facing left."""

from . import head, trainers
from .body import BODY_SHADE, LIMB_SHADE, Body
from .geometry import brush, fillet, oval, place, shape, union
from .limbs import ARM, SIDE_LEG, centre_line, flesh
from .skeleton import Step, along_spine, solve_arm, solve_leg
from .sketch import RED, SKIN, WHITE

# The trunk is drawn upright about the hips, and bent with the spine.
TRUNK = shape("M-24 -20 C-25 -34 -22 -46 -22 -56 C-22 -68 -24 -78 -27 -86 C-35 -91 -38 -101 -34 -111 "
              "C-30 -121 -18 -132 -10 -146 L12 -150 C20 -140 26 -126 25 -110 C24 -92 16 -74 16 -58 "
              "C16 -46 20 -34 24 -20")
TOP = shape("M-50 -69 Q-10 -66 40 -72 L40 -150 L16 -149 C6 -149 -2 -146 -8 -139 Q-14 -129 -34 -124 L-50 -120")
HEM = shape("M-50 -69 Q-10 -66 40 -72 L40 -79 Q-10 -73 -50 -76")
ARMHOLE = shape("M4 -139 C14 -139 18 -130 17 -120 C16 -108 10 -101 2 -101 C-7 -101 -12 -110 -11 -121 "
                "C-10 -132 -4 -139 4 -139")
HIPS = shape("M-23 -50 Q-4 -50 17.5 -55 C19 -42 26 -34 30 -24 L20 10 L-16 12 "
             "C-24 6 -26 -8 -26 -20 C-26 -32 -24 -42 -23 -50")
SEAT = oval(8 - 8j, 26, 29)
WAISTBAND = shape("M-40 -60 L40 -60 L40 -47 Q0 -38 -40 -39")


class SideBody(Body):
    """With her head turned a little towards the player."""
    head_drawing = head.TURNED
    finished_head = staticmethod(head.turned_head)
    head_pivot = 30 + 436j
    leg_build = SIDE_LEG

    def draw(self):
        self.draw_ponytail(self.head_drawing)
        self.draw_arm(self.pose.arms[1], far=True)
        self.draw_leg(self.pose.legs[1], far=True)
        self.draw_trunk()
        self.draw_leg(self.pose.legs[0], far=False)
        self.sketch.add(self.on_head(self.finished_head(self.head_ink, self.mouth)))
        self.draw_arm(self.pose.arms[0], far=False)
        return self.sketch

    def draw_trunk(self):
        trunk = fillet(union(self.bent(TRUNK), self.neck()), 10)
        self.sketch.solid(trunk, SKIN, 6)
        self.draw_chin_shadow(self.head_drawing, trunk)
        self.sketch.dress(trunk, self.bent(TOP), RED, BODY_SHADE)
        self.sketch.dress(trunk, self.bent(HEM), WHITE, BODY_SHADE)

    def draw_leg(self, key, far):
        leg = solve_leg(along_spine(self.pose, 0j), key)
        thigh, shin, whole = flesh(leg, SIDE_LEG)
        hips = self.bent(HIPS)
        if not far:
            seat = union(self.bent(SEAT), thigh.intersection(oval(leg.root, 44))).convex_hull
            whole = fillet(union(whole, hips, seat), 4)
        self.sketch.solid(whole, RED.toned(far), BODY_SHADE)
        if not far:
            stripe = brush(centre_line(along_spine(self.pose, -1 - 42j), leg), 5.5, 1, 0.7)
            self.sketch.fill(stripe, "white")
            self.sketch.dress(hips, self.bent(WAISTBAND).difference(thigh), RED.toned(far=True), BODY_SHADE)
            self.sketch.crease(thigh, hips, leg.root, 33)
        self.draw_calf(leg, whole, far)
        self.sketch.crease(thigh, shin, leg.joint, 17)
        # The toes lie flat on the floor, and straighten as the foot leaves it.
        bend = key.heel * max(0, 1 - key.lift / 14) if isinstance(key, Step) else 0
        trainers.draw_trainer(self.sketch, trainers.SIDE,
                              lambda part: place(trainers.bend_toes(part, bend), leg.end, leg.end_angle), far)

    def draw_arm(self, key, far):
        arm = solve_arm(along_spine(self.pose, 3 - 124j), key)
        upper, lower, whole = flesh(arm, ARM)
        whole = fillet(union(whole, self.on_wrist(arm, self.hand.shape())), 1)
        if far:
            self.sketch.solid(whole, SKIN.toned(far), LIMB_SHADE)
        else:
            # The arm and the skin within the armhole are one surface, or it would look pinned on.
            armhole = self.bent(ARMHOLE)
            self.sketch.outline(whole.difference(armhole), 0.9)
            self.sketch.outline(armhole, 0.65)
            self.sketch.paint(fillet(union(whole, armhole), 1), SKIN, LIMB_SHADE)
            self.sketch.crease(upper, armhole, arm.root, 17)
        self.sketch.crease(lower, upper, arm.joint, 11)
        self.sketch.fill(self.on_wrist(arm, self.hand.finger_lines()), "ink")


class ProfileBody(SideBody):
    """Looking where she faces: bent over or lying down, a turned head would stare at the player sideways."""
    head_drawing = head.PROFILE
    finished_head = staticmethod(head.profile_head)
