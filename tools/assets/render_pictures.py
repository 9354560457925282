"""Draws the keyboard pictures into dist-data/img/ as GIF files, keeping a PNG
of each in a preview folder: render_pictures.py TABLES-FOLDER IMG-FOLDER PREVIEW-FOLDER"""

import os
import sys

import cairo
from PIL import Image

from keyboard_picture import SECTIONS, Picture, english_picture
from sheet_file import read_sheet
from text_drawing import has_all_glyphs

MIN_WIDTH, MIN_HEIGHT = 545, 210
DRAWN_SECTIONS = [section[0] for section in SECTIONS]


def pictures_by_name(tables):
    """The sheets of each picture name, in registry order (Marathi Modi after Marathi)."""
    sheets = [read_sheet(os.path.join(tables, name)) for name in sorted(os.listdir(tables))]
    sheets.sort(key=lambda sheet: sheet.icon_id)
    grouped = {}
    for sheet in sheets:
        grouped.setdefault(sheet.help_name, []).append(sheet)
    return grouped


def report_missing_glyphs(sheet):
    """Names every text of the picture that its font cannot draw."""
    context = cairo.Context(cairo.ImageSurface(cairo.FORMAT_RGB24, 1, 1))
    texts = [(key, text) for key, text in sheet.key_caps.items()]
    for name in DRAWN_SECTIONS:
        rows = sheet.section(name)
        texts += [(" ".join(row.keys), text) for row in rows for text in (row.alone, row.after)]
    for keys, text in texts:
        if text and not has_all_glyphs(context, text, sheet.font):
            codes = " ".join(f"U+{ord(c):04X}" for c in text)
            print(f"render_pictures: {sheet.language}: {keys} types {codes}, which "
                  f"{sheet.font} cannot draw", file=sys.stderr)


def save(surface, name, img, preview):
    png = os.path.join(preview, name + ".png")
    surface.write_to_png(png)
    picture = Image.open(png).convert("RGB")
    if picture.width < MIN_WIDTH or picture.height < MIN_HEIGHT:
        sys.exit(f"render_pictures: {name} is smaller than {MIN_WIDTH} by {MIN_HEIGHT}")
    picture.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(
        os.path.join(img, name + ".gif"))


def main(tables, img, preview):
    os.makedirs(img, exist_ok=True)
    os.makedirs(preview, exist_ok=True)
    for name, sheets in pictures_by_name(tables).items():
        for sheet in sheets:
            report_missing_glyphs(sheet)
        save(Picture(sheets).draw(), name, img, preview)
    save(english_picture(), "talvornime-english", img, preview)


if __name__ == "__main__":
    main(*sys.argv[1:4])
