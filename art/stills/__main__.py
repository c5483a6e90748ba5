"""Builds the backdrops, controls and props: every <svg data-file="…"> under pictures/ is one image."""

import copy
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

import picture

HERE = Path(__file__).resolve().parent
ElementTree.register_namespace("", "http://www.w3.org/2000/svg")


def apply_coats(root):
    """Draws an element once for each class in its data-coats, so that overlapping parts share one outline."""
    for element in root.findall(".//*[@data-coats]"):
        coats = element.attrib.pop("data-coats").split()
        shapes = list(element)
        element[:] = []
        for coat in coats:
            ElementTree.SubElement(element, element.tag, {"class": coat}).extend(shapes)
    return root


def read(folder):
    return [apply_coats(ElementTree.parse(path).getroot()) for path in sorted((HERE / folder).glob("*.svg"))]


def style_sheet():
    """Each palette colour is also a class: it fills with the colour, and makes its shade the currentColor."""
    rules = []
    for name, colour in picture.PALETTE.items():
        shade = picture.PALETTE.get(f"{name}-shade", colour)
        rules.append(f".{name} {{ fill: {colour}; color: {shade}; }}")
    style = ElementTree.Element("style")
    style.text = "\n".join(rules) + (HERE / "style.css").read_text()
    return style


def build(image, shared):
    whole = copy.copy(image)
    whole.extend(shared)
    picture.save(ElementTree.tostring(whole, encoding="unicode"), image.get("data-file"))


def main():
    shared = [style_sheet()] + [definitions for sheet in read("shapes") for definitions in sheet]
    images = [image for sheet in read("pictures") for image in sheet.iter() if "data-file" in image.attrib]
    with ThreadPoolExecutor() as pool:
        list(pool.map(lambda image: build(image, shared), images))


main()
