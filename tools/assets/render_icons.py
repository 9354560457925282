"""Draws the icons: one per language from its table (a syllable of its own
script on the script's colour) and the program's two icons.
render_icons.py TABLES-FOLDER LANGUAGE-ICON-FOLDER PROGRAM-ICON-FOLDER PREVIEW-FOLDER"""

import os
import sys

import cairo
from PIL import Image

from ico_file import ALPHA_SIZES, PALETTE_SIZE, ico_bytes
from keyboard_picture import rounded_rectangle
from sheet_file import read_sheet
from text_drawing import LATIN_FONT, draw_fitted, hex_colour

SCALE = 4  # drawn large and reduced, for smooth edges at every size

SCRIPT_COLOURS = {
    "Devanagari": "#d2571c", "Bengali": "#23804f", "Gujarati": "#7b3fa0",
    "Gurmukhi": "#1d68b0", "Odia": "#b0304a", "Tamil": "#9c4a1f", "Telugu": "#b07d00",
    "Kannada": "#c0185a", "Malayalam": "#00808c", "Modi": "#6d4c41",
    "Meetei Mayek": "#5a36ad", "Ol Chiki": "#2f7a2f", "Sora Sompeng": "#43596b",
}
PROGRAM_ICONS = [  # (resource id, text, font, colour)
    (107, "अ", "Noto Sans Devanagari", "#1f4f9a"),
    (138, "En", LATIN_FONT, "#5d6878"),
]


def icon_image(text, font, colour, size):
    """The icon drawn for a side of size pixels: corners, margin and letters in proportion
    (the 32-pixel design scaled), each size drawn on its own rather than shrunk from another."""
    unit = size * SCALE / 32
    side = size * SCALE
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, side, side)
    context = cairo.Context(surface)
    rounded_rectangle(context, 0, 0, side, side, 6 * unit)
    context.set_source_rgb(*hex_colour(colour))
    context.fill()
    margin = 4 * unit
    draw_fitted(context, text, font, 26 * unit, "#ffffff",
                (margin, margin, side - 2 * margin, side - 2 * margin), bold=True)
    # Cairo keeps premultiplied BGRA; Pillow reads it as such.
    large = Image.frombuffer("RGBA", (side, side), bytes(surface.get_data()), "raw", "BGRa", 0, 1)
    return large.resize((size, size), Image.Resampling.LANCZOS)


def write_icon(text, font, colour, path, preview):
    pictures = {size: icon_image(text, font, colour, size)
                for size in sorted({PALETTE_SIZE, *ALPHA_SIZES})}
    with open(path, "wb") as out:
        out.write(ico_bytes(pictures))
    for size, picture in pictures.items():
        picture.save(os.path.join(preview, f"{os.path.basename(path)}-{size}.png"))


def main(tables, language_icons, program_icons, preview):
    os.makedirs(preview, exist_ok=True)
    for name in sorted(os.listdir(tables)):
        sheet = read_sheet(os.path.join(tables, name))
        write_icon(sheet.icon_text, sheet.font, SCRIPT_COLOURS[sheet.script],
                   os.path.join(language_icons, f"TalvornIndic-{sheet.icon_id}.ico"), preview)
    for resource, text, font, colour in PROGRAM_ICONS:
        write_icon(text, font, colour, os.path.join(program_icons, f"TalvornIME-{resource}.ico"),
                   preview)


if __name__ == "__main__":
    main(*sys.argv[1:5])
