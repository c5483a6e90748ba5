"""Turns SVG text into the package's image files."""

import re
import subprocess
from pathlib import Path

ART = Path(__file__).resolve().parent
ASSETS = ART.parent / "assets"
PALETTE = dict(re.findall(r"--([\w-]+):\s*(#[0-9a-f]{6})", (ART / "palette.css").read_text()))


def pipe(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def rasterise(svg, zoom=1):
    """A full-colour PNG. The renderer knows no CSS variables, so the palette is filled in here."""
    svg = re.sub(r"var\(--([\w-]+)\)", lambda colour: PALETTE[colour[1]], svg)
    return pipe(["rsvg-convert", f"--zoom={zoom}"], svg.encode())


def save(svg, name):
    """Writes one image of the package. Palette PNGs decode fastest, and every screen decodes its own."""
    picture = rasterise(svg)
    if name.endswith(".jpg"):
        picture = pipe(["convert", "png:-", "-strip", "-quality", "92", "-sampling-factor", "1x1", "jpg:-"], picture)
    else:
        picture = pipe(["pngquant", "--nofs", "--speed=1", "--strip", "-"], picture)
    (ASSETS / name).write_bytes(picture)
