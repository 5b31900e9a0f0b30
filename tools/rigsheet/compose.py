#!/usr/bin/env python3
"""Puts the unicorn together from its drawings the way the game does, so the rig can be looked at.

Reads the parts table and the anchors table of assets/art/unicorn/RIG.md and the palettes of
assets/art/unicorn/palettes.txt, and writes one SVG per unicorn with every part placed at its
position around its pivot (mirrored parts with x scale -1) and the colour tokens filled in.

  compose.py OUT_DIR [--palettes 0,8] [--set "mouth=mouth_2.svg" ...] [--add "file.svg@x,y"]
             [--wear dress_03.svg ...] [--anchors] [--view L,B,R,T] [--tag NAME] [--check]
             [--png SHEET.png --artsheet build/artsheet --scale S]

--set swaps the drawing of every part whose name starts with the given name ("eyelid" sets both
eyelids), --add draws an extra drawing (a wardrobe piece, a tear) with its centre at root x, y,
--wear puts on a wardrobe item of assets/art/wardrobe the way the game does: at the anchor and
offset its row of CATALOGUE.md gives, around its pivot, in its slot's place in the draw order,
mirrored for the left side where the slot is (brows, eyes, wings); --anchors marks the wardrobe
anchor points, --view keeps only a window of the page (in root units, e.g. the head:
-300,300,300,830), --png lays the results side by side with artsheet, --check only checks
that RIG.md and CATALOGUE.md agree with the drawings.
"""
import argparse
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(REPO, "assets", "art", "unicorn")
WARDROBE = os.path.join(REPO, "assets", "art", "wardrobe")

# Wardrobe slots by file prefix: the rig part a slot is drawn after ("" draws it last, "eye"
# takes the place of the eyes) and whether the game mirrors a copy for the left side.
SLOTS = {
    "wings": ("face back", True),
    "pant": ("body", False),
    "shirt": ("body", False),
    "dress": ("body", False),
    "eyes": ("eye", True),
    "brows": ("eyelid R", True),
    "glasses": ("mouth", False),
    "hair": ("", False),
    "acc": ("", False),
}
SLOT_ORDER = list(SLOTS)

# The composed page: the root (between the feet, on the ground) sits here, in SVG pixels.
PAGE_W, PAGE_H = 720, 900
ROOT_X, ROOT_Y = 360, 870


def numbers(text):
    return [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", text)]


def table_rows(rig_text, first_header):
    """Rows of the markdown table whose header starts with first_header, as lists of cells."""
    rows, inside = [], False
    for line in rig_text.splitlines():
        if not line.startswith("|"):
            inside = False
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if cells[0] == first_header:
            inside = True
            continue
        if inside and not set(cells[0]) <= set("-: "):
            rows.append(cells)
    return rows


def read_parts(rig_text):
    parts = []
    for cells in table_rows(rig_text, "order"):
        _, name, file, size, pivot_px, pivot, position, _, mirrored = cells[:9]
        parts.append({
            "name": name,
            "file": file,
            "size": numbers(size),
            "pivot": numbers(pivot_px),
            "pivot01": numbers(pivot),
            "position": numbers(position),
            "mirrored": mirrored == "yes",
        })
    return parts


def rig_mistakes(parts):
    """Rows of the parts table that disagree with their drawing or with themselves."""
    mistakes = []
    for part in parts:
        path = os.path.join(ART, part["file"])
        if not os.path.exists(path):
            mistakes.append(f"{part['name']}: no file {part['file']}")
            continue
        w, h = svg_size(path)
        if part["size"] != [w, h]:
            mistakes.append(f"{part['name']}: RIG.md says {part['size']}, the drawing is {w} x {h}")
        px, py = part["pivot"]
        fx, fy = part["pivot01"]
        if abs(px / w - fx) > 0.001 or abs((h - py) / h - fy) > 0.001:
            mistakes.append(f"{part['name']}: pivot {fx}, {fy} should be "
                            f"{px / w:.4f}, {(h - py) / h:.4f} for pivot px {px:g}, {py:g}")
    return mistakes


def read_anchors(rig_text):
    return [(cells[0], numbers(cells[1])) for cells in table_rows(rig_text, "anchor")]


def table_dicts(text, first_header):
    """Rows of every markdown table whose header starts with first_header, as header -> cell."""
    rows, header = [], None
    for line in text.splitlines():
        if not line.startswith("|"):
            header = None
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if cells[0] == first_header:
            header = cells
        elif header and not set(cells[0]) <= set("-: "):
            rows.append(dict(zip(header, cells)))
    return rows


def read_wardrobe(anchors):
    """Wardrobe items of CATALOGUE.md by file name: slot, pivot (0..1, y up) and root position.
    The catalogue may add anchors of its own to the rig's."""
    with open(os.path.join(WARDROBE, "CATALOGUE.md")) as f:
        text = f.read()
    where = dict(anchors)
    where.update((cells[0], numbers(cells[1])) for cells in table_rows(text, "anchor"))
    items = {}
    for row in table_dicts(text, "index"):
        file = row["file"].strip("`")
        slot = file.split("_")[0]
        if slot not in SLOTS or row["anchor"] not in where:
            sys.exit(f"CATALOGUE.md: {file} has an unknown slot or anchor {row['anchor']!r}")
        ax, ay = where[row["anchor"]]
        ox, oy = numbers(row["offset"])
        items[file] = {"slot": slot, "index": int(row["index"]), "size": numbers(row["size"]),
                       "pivot01": numbers(row["pivot"]), "position": [ax + ox, ay + oy]}
    return items


def wardrobe_mistakes(items):
    """Catalogue rows that disagree with their drawing, and gaps in a slot's numbering."""
    mistakes = []
    for file, item in sorted(items.items()):
        path = os.path.join(WARDROBE, file)
        if not os.path.exists(path):
            mistakes.append(f"{file}: no such drawing")
            continue
        if item["size"] != list(svg_size(path)):
            mistakes.append(f"{file}: CATALOGUE.md says {item['size']}, the drawing is "
                            f"{svg_size(path)}")
        if not all(0 <= v <= 1 for v in item["pivot01"]):
            mistakes.append(f"{file}: the pivot {item['pivot01']} is outside the drawing")
        if file != f"{item['slot']}_{item['index']:02d}.svg":
            mistakes.append(f"{file}: listed as number {item['index']}")
    for slot in SLOTS:
        numbers_seen = sorted(i["index"] for i in items.values() if i["slot"] == slot)
        if numbers_seen != list(range(len(numbers_seen))):
            mistakes.append(f"{slot}: the numbers {numbers_seen} have gaps or repeats")
    return mistakes


def worn_layers(files, items):
    """The worn items as (slot, path, position, pivot px, mirrored) in draw order."""
    layers = []
    for file in files:
        name = os.path.basename(file)
        if name not in items:
            sys.exit(f"{name} is not in CATALOGUE.md")
        item = items[name]
        path = os.path.join(WARDROBE, name)
        w, h = svg_size(path)
        fx, fy = item["pivot01"]
        pivot = (fx * w, (1 - fy) * h)
        x, y = item["position"]
        layers.append((item["slot"], path, (x, y), pivot, False))
        if SLOTS[item["slot"]][1]:
            layers.append((item["slot"], path, (-x, y), pivot, True))
    return sorted(layers, key=lambda layer: SLOT_ORDER.index(layer[0]))


def read_palettes(path):
    palettes = {}
    with open(path) as f:
        for line in f:
            fields = line.split()
            if not fields:
                continue
            palettes[int(fields[0])] = dict(kv.split("=", 1) for kv in fields[1:])
    return palettes


def inner_svg(path, prefix, tokens):
    """The drawing's content without its <svg> wrapper, ids made unique, tokens filled."""
    with open(path) as f:
        text = f.read()
    for key, value in tokens.items():
        text = text.replace("{{" + key + "}}", value)
    left = re.findall(r"\{\{\w+\}\}", text)
    if left:
        sys.exit(f"{path}: no palette value for {sorted(set(left))}")
    text = re.sub(r"<svg[^>]*>", "", text, count=1)
    text = text.replace("</svg>", "")
    text = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', text)
    text = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", text)
    text = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', text)
    return text


def svg_size(path):
    with open(path) as f:
        head = f.read(400)
    w = float(re.search(r'width="([\d.]+)"', head).group(1))
    h = float(re.search(r'height="([\d.]+)"', head).group(1))
    return w, h


def placed(path, prefix, tokens, root_xy, pivot_px, mirrored):
    x, y = root_xy
    px, py = pivot_px
    flip = -1 if mirrored else 1
    body = inner_svg(path, prefix, tokens)
    return (f'<g transform="translate({ROOT_X + x:g} {ROOT_Y - y:g}) scale({flip} 1) '
            f'translate({-px:g} {-py:g})">{body}</g>\n')


def compose(parts, anchors, tokens, swaps, extras, show_anchors, view, worn=()):
    if view:
        left, bottom, right, top = view
        x0, y0, w, h = ROOT_X + left, ROOT_Y - top, right - left, top - bottom
    else:
        x0, y0, w, h = 0, 0, PAGE_W, PAGE_H
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" '
           f'viewBox="{x0:g} {y0:g} {w:g} {h:g}">\n']
    for i, part in enumerate(parts):
        file = part["file"]
        for name, swap in swaps:
            if part["name"].startswith(name):
                file = swap
        eyes = [layer for layer in worn if layer[0] == "eyes"]
        if eyes and part["name"] in ("eye L", "eye R"):
            file = eyes[0][1]
        if file == "-":
            continue
        out.append(placed(os.path.join(ART, file), f"p{i}_", tokens, part["position"],
                          part["pivot"], part["mirrored"]))
        for k, (slot, path, xy, pivot, mirrored) in enumerate(worn):
            if SLOTS[slot][0] == part["name"]:
                out.append(placed(path, f"w{k}_", tokens, xy, pivot, mirrored))
    for k, (slot, path, xy, pivot, mirrored) in enumerate(worn):
        if SLOTS[slot][0] == "":
            out.append(placed(path, f"w{k}_", tokens, xy, pivot, mirrored))
    for j, (file, xy) in enumerate(extras):
        path = file if os.path.isabs(file) else os.path.join(REPO, file)
        w, h = svg_size(path)
        out.append(placed(path, f"x{j}_", tokens, xy, (w / 2, h / 2), False))
    if show_anchors:
        for _, (x, y) in anchors:
            out.append(f'<circle cx="{ROOT_X + x:g}" cy="{ROOT_Y - y:g}" r="7" fill="#FF3B6B" '
                       f'stroke="#FFFFFF" stroke-width="3"/>\n')
    out.append("</svg>\n")
    return "".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("out_dir")
    ap.add_argument("--palettes", default="")
    ap.add_argument("--set", action="append", default=[], metavar="PART=FILE")
    ap.add_argument("--add", action="append", default=[], metavar="FILE@X,Y")
    ap.add_argument("--wear", action="append", default=[], metavar="ITEM.svg")
    ap.add_argument("--anchors", action="store_true")
    ap.add_argument("--check", action="store_true",
                    help="only check RIG.md and CATALOGUE.md against the drawings")
    ap.add_argument("--view", help="only this part of the page: left,bottom,right,top in root units")
    ap.add_argument("--tag", default="")
    ap.add_argument("--png")
    ap.add_argument("--artsheet", default=os.path.join(REPO, "build", "artsheet"))
    ap.add_argument("--scale", default="0.5")
    args = ap.parse_args()

    with open(os.path.join(ART, "RIG.md")) as f:
        rig_text = f.read()
    parts = read_parts(rig_text)
    anchors = read_anchors(rig_text)
    mistakes = rig_mistakes(parts)
    if mistakes:
        sys.exit("RIG.md does not match the drawings:\n" + "\n".join(mistakes))
    palettes = read_palettes(os.path.join(ART, "palettes.txt"))
    chosen = [int(n) for n in args.palettes.split(",")] if args.palettes else sorted(palettes)
    swaps = [tuple(s.split("=", 1)) for s in args.set]
    extras = []
    for a in args.add:
        file, xy = a.rsplit("@", 1)
        extras.append((file, numbers(xy)))

    worn = []
    if args.wear or args.check:
        items = read_wardrobe(anchors)
        mistakes = wardrobe_mistakes(items)
        if mistakes:
            sys.exit("CATALOGUE.md does not match the drawings:\n" + "\n".join(mistakes))
        if args.check:
            print(f"RIG.md and CATALOGUE.md match their {len(parts)} parts and {len(items)} items")
            return
        worn = worn_layers(args.wear, items)

    os.makedirs(args.out_dir, exist_ok=True)
    written = []
    for n in chosen:
        if n not in palettes:
            sys.exit(f"no palette {n} in palettes.txt")
        path = os.path.join(args.out_dir, f"unicorn_{n}{args.tag}.svg")
        with open(path, "w") as f:
            f.write(compose(parts, anchors, palettes[n], swaps, extras, args.anchors,
                            numbers(args.view) if args.view else None, worn))
        written.append(path)
    if args.png:
        subprocess.run([args.artsheet, args.png, "--scale", args.scale] + written, check=True)
    print("\n".join(written))


if __name__ == "__main__":
    main()
