"""The frames of an exercise, and the eyes that blink over them."""

from shapely.geometry import box

import picture

from .canvas import SCREEN_CENTRE, centred_document, on_screen, soft_shadow
from .geometry import union

SHADOW_DEPTH, SHADOW_SPREAD = 13, 36
# What is nearer to the floor than this casts the shadow.
SHADOW_REACH = 48


def shadow_box(sketch, floor):
    left, _, right, bottom = sketch.bounds()
    low = box(left, floor.imag - SHADOW_REACH, right, bottom)
    left, _, right, _ = union(*(geometry.intersection(low) for geometry, _, _ in sketch.layers)).bounds
    return left - SHADOW_SPREAD, floor.imag - SHADOW_DEPTH, right + SHADOW_SPREAD, floor.imag + SHADOW_DEPTH


def save_frames(exercise):
    floor = on_screen(exercise.floor)
    bodies = [exercise.view(pose, exercise.hand) for pose in exercise.poses()]
    drawn = [body.draw(with_eyes=False) if exercise.blinks else body.draw() for body in bodies]
    sketches = [sketch.placed(floor, scale=exercise.scale) for sketch in drawn]
    # Even on a day with a shadow sprite: in a window of another shape that one drifts from under her feet.
    shadows = [shadow_box(sketch, floor) for sketch in sketches]
    boxes = [sketch.bounds() for sketch in sketches] + shadows
    prefix = f"exercise_{exercise.family}_red"
    for number, (sketch, shadow) in enumerate(zip(sketches, shadows), 1):
        content = soft_shadow(shadow) + sketch.svg()
        picture.save(centred_document(content, exercise.centre, boxes), f"{prefix}_{number}.png")
    if exercise.blinks:
        eyes = {f"{prefix}_{name}.png": bodies[0].eyes(shut).placed(floor, scale=exercise.scale)
                for name, shut in (("eye", False), ("eye1", True))}
        save_overlays(eyes)


def save_overlays(sketches):
    """Pictures that take turns in one sprite at the middle of the screen, so all get one size."""
    boxes = [sketch.bounds() for sketch in sketches.values()]
    for name, sketch in sketches.items():
        picture.save(centred_document(sketch.svg(), SCREEN_CENTRE, boxes), name)
