"""Her head, from the front, turned to the left and in profile, in the same measure as her features."""

from functools import cache
from typing import NamedTuple

from shapely.geometry import Polygon

from . import face
from .geometry import brush, ease, mirror, oval, place, shape, stretch, symmetric, turn, union, unmoved, warp
from .sketch import GOLD, HAIR, SKIN, TEAL, Sketch

EAR = "M142 318 C154 292 187 294 186 326 C185 354 166 382 138 382"
EARRING = 158 + 372j
EAR_FOLD = "M162 320 C170 308 178 318 174 334 Q171 348 161 356"

# The ponytail leaves a tie at the origin at this angle from the upright.
PONYTAIL_ROOT = 36
PONYTAIL = ("M-22 -4 C-18 -62 46 -92 104 -66 C170 -36 186 44 176 124 C168 188 170 232 208 262 "
            "C184 268 162 258 148 242 C150 290 140 336 96 378 C104 340 96 312 82 286 C78 302 70 314 56 324 "
            "C62 280 34 240 36 178 C38 122 58 70 42 38 C34 24 22 22 10 26")
PONYTAIL_STRANDS = ("M22 -14 C80 -44 132 10 130 100 C128 160 126 200 148 242",
                    "M10 -4 C84 4 96 80 84 150 C76 200 74 244 82 286",
                    "M104 120 C96 190 122 250 114 320")
PONYTAIL_UNDERSIDE = "M10 -4 C84 4 96 80 84 150 C76 200 74 244 82 286 L56 340 L0 200"
PONYTAIL_SHINE = ("M14 -40 C44 -68 96 -62 126 -22", "M140 4 C154 40 156 80 152 120")


class Drawing(NamedTuple):
    """One view of the head, mostly as path data. Each of the ears is a move that puts the one ear drawing there."""
    face: Polygon
    ears: tuple
    skull: str
    band: str
    fringe: tuple
    strands: tuple
    shine: tuple
    tie: complex
    tie_angle: float


FRONT = Drawing(
    face=symmetric("M0 110 C90 110 150 180 150 280 C150 330 150 370 140 404 C126 452 78 498 36 514 Q18 520 0 520"),
    ears=(unmoved, mirror),
    skull="M-152 340 C-190 270 -186 170 -120 106 C-60 52 62 52 122 106 C186 168 190 270 152 340",
    band=("M-158 290 C-190 190 -120 90 0 90 C120 90 190 190 158 290 "
          "C150 180 90 130 0 130 C-90 130 -150 180 -158 290"),
    fringe=("M48 142 C30 106 -58 104 -112 144 C-160 182 -176 250 -162 312 C-157 336 -149 352 -147 378 "
            "C-138 350 -141 312 -131 268 C-127 250 -119 234 -108 222 C-84 216 -58 206 -38 190 Q-44 200 -54 209 "
            "C-10 198 28 174 48 142",
            "M40 142 C62 116 106 132 132 170 C162 212 170 266 160 314 C156 336 149 352 147 374 "
            "C139 348 143 310 131 262 C118 214 88 172 40 142"),
    strands=("M30 138 C-30 146 -110 172 -142 262", "M-20 126 C-80 134 -138 182 -154 250",
             "M62 144 C110 166 142 220 148 290", "M14 152 Q-10 172 -38 190", "M20 78 Q-40 72 -84 98"),
    shine=("M-26 138 C-66 146 -98 166 -120 196", "M84 146 Q108 160 122 186"),
    tie=96 + 88j,
    tie_angle=36,
)

TURNED = Drawing(
    face=shape("M0 110 C-90 110 -140 180 -142 262 C-143 290 -138 308 -139 326 C-140 344 -146 360 -143 384 "
               "C-138 430 -108 484 -78 510 C-62 523 -36 521 -8 513 C50 496 104 462 122 396 C150 300 130 110 0 110"),
    ears=(lambda ear: place(ear, -34 + 8j),),
    skull="M-140 290 C-176 200 -140 104 -44 76 C60 46 176 92 200 196 C218 280 184 372 104 420 L60 400",
    band="M-100 120 C-76 84 -40 70 -6 70 C84 92 144 190 146 330 L112 330 C110 210 50 124 -100 130",
    fringe=("M-74 150 C-72 104 -10 100 34 130 C92 170 120 244 118 312 C117 344 108 378 86 404 "
            "C98 362 92 316 74 268 C68 252 62 242 54 232 C10 214 -48 206 -74 150",
            "M-66 156 L-56 122 C-84 88 -148 132 -161 204 C-169 250 -158 290 -160 326 "
            "C-136 290 -136 204 -66 156"),
    strands=("M-56 146 C0 170 74 196 98 296", "M-70 132 C-116 156 -144 200 -150 262",
             "M160 318 C186 270 184 210 166 156", "M130 200 Q140 170 140 136", "M60 92 Q90 96 118 112"),
    shine=("M-34 130 C6 138 42 162 66 198", "M-92 124 Q-122 142 -136 176"),
    tie=160 + 122j,
    tie_angle=48,
)

PROFILE = Drawing(
    face=shape("M0 110 C-90 110 -138 170 -145 250 C-147 280 -140 300 -141 322 C-142 348 -155 364 -167 376 "
               "C-176 388 -168 402 -151 407 Q-147 420 -153 434 Q-151 443 -145 448 Q-149 458 -143 466 "
               "Q-134 474 -133 484 C-132 506 -116 519 -92 516 C-36 508 26 476 46 400 C50 300 60 110 0 110"),
    ears=(lambda ear: place(ear, -102 + 8j),),
    skull="M-140 260 C-172 190 -136 102 -44 76 C60 48 172 92 192 196 C208 284 172 380 84 428 L20 420",
    band="M-98 116 C-82 92 -60 78 -34 73 C46 104 90 200 84 326 L50 326 C50 220 0 134 -98 126",
    fringe=("M-104 116 C-50 112 10 150 36 216 C50 250 56 284 54 316 C52 346 40 378 18 402 "
            "C30 360 22 316 2 276 C-4 262 -12 250 -22 240 C-62 232 -104 212 -126 184",
            "M-96 114 C-140 122 -174 170 -172 222 C-171 250 -162 272 -148 288 C-148 254 -136 222 -108 198 L-80 150"),
    strands=("M-100 146 C-40 166 16 210 34 300", "M-104 134 C-140 160 -156 200 -156 246",
             "M104 372 C160 320 180 250 168 180", "M100 290 Q140 240 150 170", "M30 92 Q90 96 130 128"),
    shine=("M-74 138 C-40 146 -12 168 8 200", "M60 124 Q96 134 118 160"),
    tie=170 + 140j,
    tie_angle=56,
)


def draw_hair_lines(sketch, strands, shine, hair, move=unmoved):
    for path in shine:
        sketch.fill(move(brush(path, 10 + sketch.weight / 2, 0, 0)).intersection(hair), "hair-light")
    for path in strands:
        sketch.fill(move(brush(path, 2 + sketch.weight / 2, 0, 0)).intersection(hair), "ink", 0.7)


def ponytail(drawing, weight, lean=0, swing=0):
    """About its tie, for a head that leans by so much. The root keeps to the head and the tip to the swing."""
    root = drawing.tie_angle - lean
    root_turn = min(root - PONYTAIL_ROOT, 30)
    # As she bows, the back of her head holds the hair out.
    tip_turn = swing + 0.8 * min(root_turn, 0)

    def trail(geometry):
        def move(point):
            return point * turn(root_turn + (tip_turn - root_turn) * ease(abs(point) / 320) ** 0.7)
        return warp(geometry, move)

    sketch = Sketch(weight)
    hair = trail(shape(PONYTAIL))
    sketch.solid(hair, HAIR, 20)
    sketch.fill(trail(shape(PONYTAIL_UNDERSIDE)).intersection(hair), "hair-shade")
    draw_hair_lines(sketch, PONYTAIL_STRANDS, PONYTAIL_SHINE, hair, trail)
    for x in (-30, 30, -11, 11):
        sketch.solid(place(oval(complex(x, abs(x) / 5 - 8), 16, 24), 0j, root), TEAL, 8, share=0.7)
    return sketch


def bare_head(drawing, weight):
    sketch = Sketch(weight)
    skull = shape(drawing.skull)
    fringe = union(*map(shape, drawing.fringe))
    sketch.outline(union(skull, drawing.face, fringe))
    sketch.paint(skull, HAIR, 26)
    sketch.solid(shape(drawing.band), TEAL, 10, share=0.7)
    skin = drawing.face.difference(place(shape(drawing.band), 8j))
    for move in drawing.ears:
        sketch.solid(move(shape(EAR)), SKIN, 9, share=0.85)
    sketch.outline(skin.intersection(oval(520j, 300, 150)))
    sketch.paint(skin, SKIN, 15)
    sketch.fill(place(fringe, 5 + 13j).intersection(skin), "skin-shade")
    for move in drawing.ears:
        sketch.fill(move(brush(EAR_FOLD, 3 + weight / 3)), "skin-deep")
        sketch.solid(move(oval(EARRING, 6)), GOLD, 3, share=0.55)
    sketch.solid(fringe, HAIR, 12, share=0.7)
    draw_hair_lines(sketch, drawing.strands, drawing.shine, union(skull, fringe))
    return sketch


@cache
def front_head(weight):
    """Without eyes and mouth, which change."""
    sketch = bare_head(FRONT, weight)
    for side in (-1, 1):
        sketch.add(face.brow_and_cheek(weight, side))
    sketch.fill(shape("M10 345 C12 368 26 384 23 398 C18 408 6 410 -4 407 C12 400 16 390 10 345"), "skin-shade")
    sketch.fill(brush("M-18 398 C-10 400 -8 406 0 406 C8 406 10 400 18 398", 2.5 + weight / 2), "skin-deep")
    return sketch


@cache
def turned_head(weight, mouth):
    """The features of the front view, slid round the head and narrowed on its far side."""
    sketch = bare_head(TURNED, weight)
    for side, narrowing, shift in ((-1, 0.66, -56), (1, 0.96, -54)):
        features = face.brow_and_cheek(weight, side)
        features.add(face.open_eye(weight, side, -7))
        sketch.add(features, lambda part: place(stretch(part, narrowing), shift).intersection(TURNED.face.buffer(4)))
    sketch.fill(brush("M-66 352 C-70 372 -88 384 -86 395 Q-82 405 -64 405", 3 + weight / 2), "skin-deep")
    sketch.add(face.mouth(weight, mouth), lambda part: place(stretch(part, 0.84), -50))
    return sketch


@cache
def profile_head(weight, mouth):
    sketch = bare_head(PROFILE, weight)
    sketch.add(face.brow_and_cheek(weight, 1), lambda part: place(stretch(part, 0.9), -156))
    sketch.add(face.open_eye(weight, drawing=face.PROFILE_EYE))
    sketch.fill(brush("M-152 393 Q-142 387 -134 394", 2 + weight / 2), "skin-deep")
    sketch.add(face.mouth(weight, mouth), lambda part: place(stretch(part, 1.1), -148).intersection(PROFILE.face))
    return sketch
