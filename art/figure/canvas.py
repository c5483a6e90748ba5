"""Wraps drawings as SVG documents."""

import math

SCREEN_HEIGHT = 640
SCREEN_CENTRE = (568, 320)
SOFT_SHADOW = ('<radialGradient id="shadow"><stop offset=".6" stop-color="var(--ink)" stop-opacity=".22"/>'
               '<stop offset="1" stop-color="var(--ink)" stop-opacity="0"/></radialGradient>')


def on_screen(design_point):
    x, y = design_point
    return complex(x, SCREEN_HEIGHT - y)


def document(content, width, height, corner=0j):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{corner.real} {corner.imag} {width} {height}">{SOFT_SHADOW}{content}</svg>')


def centred_document(content, centre, boxes):
    """The smallest picture about a design point that holds all the boxes: a sprite is placed by its centre."""
    middle = on_screen(centre)
    across = math.ceil(max(abs(x - middle.real) for box in boxes for x in box[0::2])) + 1
    down = math.ceil(max(abs(y - middle.imag) for box in boxes for y in box[1::2])) + 1
    return document(content, 2 * across, 2 * down, middle - complex(across, down))


def soft_shadow(box):
    left, top, right, bottom = box
    return (f'<ellipse cx="{(left + right) / 2}" cy="{(top + bottom) / 2}" '
            f'rx="{(right - left) / 2}" ry="{(bottom - top) / 2}" fill="url(#shadow)"/>')


def lettering(text, x, y, size, colour, outline=0):
    common = f'x="{x}" y="{y}" font-family="Dosis" font-weight="800" font-size="{size}" text-anchor="middle"'
    edge = f'<text {common} stroke="var(--ink)" stroke-width="{outline}" stroke-linejoin="round">{text}</text>'
    return (edge if outline else "") + f'<text {common} fill="var(--{colour})">{text}</text>'
