#!/usr/bin/env python3
"""Draws a character of the cast, as its skeleton stands at rest, into a sheet of two sprites: Icon, the figure in its
colours, and Shadow, its silhouette. Games use them for pictures of the cast that are not figures, such as stickers.

    tools/portraits.py pimlo content/minigames/sticker_puzzles/portraits/pimlo.svg

Run it again when the cast's pictures or rigs change."""

import math
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

import yaml

CONTENT = Path(__file__).resolve().parent.parent / "content"
SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)


def load_skeleton(name):
    """The skeleton's own fields, with those of what it extends beneath them."""
    data = yaml.safe_load((CONTENT / f"{name}.skeleton.yaml").read_text())
    base = load_skeleton(data["extends"]) if "extends" in data else {"bones": {}, "slots": [], "attachments": {}}
    bones = dict(base["bones"])
    for bone, given in (data.get("bones") or {}).items():
        given = list(given) if isinstance(given, list) else [given]
        if given and isinstance(given[0], str):
            bones[bone] = given + [0, 0, 0, 1, 1][len(given) - 1:]
        else:
            old = bones.get(bone, ["Root", 0, 0, 0, 1, 1])
            bones[bone] = [old[0]] + given + old[1 + len(given):]
    slots = [dict(slot) for slot in base["slots"]]
    for slot, given in (data.get("slots") or {}).items():
        existing = next((s for s in slots if s["name"] == slot), None)
        if given is None:
            slots = [s for s in slots if s["name"] != slot]
            continue
        if isinstance(given, str):
            given = {"bone": given, "show": slot}
        elif isinstance(given, list):
            keys = ["bone", "show", "x", "y", "angle", "sx", "sy"]
            given = dict(zip(keys, given))
            if "show" not in given:
                given["show"] = slot
        else:
            given = dict(given)
            if "at" in given:
                given["x"], given["y"] = given.pop("at")
            if "scale" in given:
                scale = given.pop("scale")
                given["sx"], given["sy"] = scale if isinstance(scale, list) else (scale, scale)
        place = {k: given.pop(k) for k in ("after", "before") if k in given}
        if existing:
            existing.update(given)
            slot_entry = existing
            if place:
                slots.remove(existing)
        else:
            slot_entry = {"name": slot, "show": slot, **given}
        if existing and not place:
            continue
        if "after" in place:
            index = next(i for i, s in enumerate(slots) if s["name"] == place["after"]) + 1
        elif "before" in place:
            index = next(i for i, s in enumerate(slots) if s["name"] == place["before"])
        else:
            index = len(slots)
        slots.insert(index, slot_entry)
    attachments = dict(base["attachments"])
    attachments.update(data.get("attachments") or {})
    return {"bones": bones, "slots": slots, "attachments": attachments, "sheet": data.get("sheet", base.get("sheet"))}


def matrix(x, y, angle, sx, sy):
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    return [c * sx, s * sx, -s * sy, c * sy, x, y]


def multiply(m, n):
    return [m[0] * n[0] + m[2] * n[1], m[1] * n[0] + m[3] * n[1], m[0] * n[2] + m[2] * n[3], m[1] * n[2] + m[3] * n[3],
            m[0] * n[4] + m[2] * n[5] + m[4], m[1] * n[4] + m[3] * n[5] + m[5]]


def world(bones, bone, cache):
    if bone == "Root":
        return [1, 0, 0, 1, 0, 0]
    if bone not in cache:
        parent, x, y, angle, sx, sy = bones[bone][:6]
        cache[bone] = multiply(world(bones, parent, cache), matrix(x, y, angle, sx, sy))
    return cache[bone]


def main(character, out):
    skeleton = load_skeleton(f"cast/{character}")
    sheet = ET.parse(CONTENT / f"{skeleton['sheet']}.svg").getroot()
    sprites = {}
    for group in sheet.findall(f"{{{SVG}}}g"):
        pivot = re.match(r"translate\(([-\d.]+)[ ,]+([-\d.]+)\)", group.get("transform", "translate(0 0)"))
        sprites[group.get("id")] = (group, float(pivot[1]), float(pivot[2]))
    defs = sheet.find(f"{{{SVG}}}defs")

    figure = ET.Element(f"{{{SVG}}}g", {"id": "figure"})
    cache = {}
    for slot in skeleton["slots"]:
        show = slot.get("show")
        if show is None or show == "~" or slot["name"] == "Shadow":
            continue
        offset = [0, 0, 0, 1, 1]
        target = skeleton["attachments"].get(show, show)
        if isinstance(target, list):
            target, offset = target[0], (target[1:] + [0, 0, 0, 1, 1][len(target) - 1:])[:5]
        if target is None or "/" in target or target not in sprites:
            continue
        group, px, py = sprites[target]
        m = multiply(world(skeleton["bones"], slot["bone"], cache),
                     matrix(slot.get("x", 0), slot.get("y", 0), slot.get("angle", 0), slot.get("sx", 1), slot.get("sy", 1)))
        m = multiply(m, matrix(*offset))
        placed = ET.SubElement(figure, f"{{{SVG}}}g", {"transform": "matrix({})".format(" ".join(f"{v:.4f}" for v in m))})
        for child in group:
            placed.append(child)

    root = ET.Element(f"{{{SVG}}}svg", {"viewBox": "0 0 1400 800", "stroke-linejoin": "round", "stroke-linecap": "round"})
    root.append(ET.Comment(f" {character.capitalize()} at rest, drawn by tools/portraits.py from the cast's sheet and rig. "))
    defs.append(figure)
    shade = ET.SubElement(defs, f"{{{SVG}}}filter", {"id": "silhouette", "x": "-10%", "y": "-10%", "width": "120%", "height": "120%"})
    ET.SubElement(shade, f"{{{SVG}}}feFlood", {"flood-color": "#27405f", "flood-opacity": ".5"})
    ET.SubElement(shade, f"{{{SVG}}}feComposite", {"in2": "SourceAlpha", "operator": "in"})
    root.append(defs)
    icon = ET.SubElement(root, f"{{{SVG}}}g", {"id": "Icon", "transform": "translate(350 600)", "data-density": "0.8"})
    ET.SubElement(icon, f"{{{SVG}}}use", {"href": "#figure"})
    shadow = ET.SubElement(root, f"{{{SVG}}}g", {"id": "Shadow", "transform": "translate(1050 600)", "filter": "url(#silhouette)",
                                                   "data-density": "0.6"})
    ET.SubElement(shadow, f"{{{SVG}}}use", {"href": "#figure"})
    ET.indent(root, " ")
    Path(out).write_text(ET.tostring(root, encoding="unicode") + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
