"""Draws the keyboard picture of one or two languages that share a picture:
the keys with what each key and Shift+key types, then the key sequences of
vowels, signs and conjuncts, all read from the language tables."""

import unicodedata

import cairo

from picture_layout import GAP, KEY, KEY_ROWS, MARGIN, TITLE_HEIGHT
from text_drawing import KEY_FONT, LATIN_FONT, draw_fitted, draw_text, hex_colour

CELL_GAP = 4
HEADING_HEIGHT = 20

BACKGROUND = "#f2f4f8"
KEY_FILL = "#ffffff"
UNUSED_FILL = "#e6e9ef"
BORDER = "#9aa7bf"
LATIN = "#6b778c"
TITLE = "#1f3f77"
LAYER_COLOURS = ["#14254a", "#9a3d0c"]
# The invisible joiners are shown by name.
JOINER_NAMES = {"\u200c": "ZWNJ", "\u200d": "ZWJ"}

# Each section: its rows, heading, the most lines of cells it may fill, and
# the width of a cell. Consonants are shown when no single key types them.
SECTIONS = [("vowel", "Vowels: alone, and after {consonant}", 3, 74),
            ("consonant", "Consonants typed with several keys", 2, 56),
            ("sign", "Signs after {consonant}", 2, 56),
            ("conjunct", "Conjuncts", 1, 56)]


def keyboard_width():
    widest = max(offset + len(plain) for plain, _, offset in KEY_ROWS)
    return int(MARGIN * 2 + widest * (KEY + GAP))


def rounded_rectangle(context, x, y, width, height, radius):
    context.new_sub_path()
    context.arc(x + width - radius, y + radius, radius, -1.5708, 0)
    context.arc(x + width - radius, y + height - radius, radius, 0, 1.5708)
    context.arc(x + radius, y + height - radius, radius, 1.5708, 3.1416)
    context.arc(x + radius, y + radius, radius, 3.1416, 4.7124)
    context.close_path()


def box(context, x, y, width, height, fill):
    rounded_rectangle(context, x + 0.5, y + 0.5, width - 1, height - 1, 5)
    context.set_source_rgb(*hex_colour(fill))
    context.fill_preserve()
    context.set_source_rgb(*hex_colour(BORDER))
    context.set_line_width(1)
    context.stroke()


class Picture:
    def __init__(self, sheets):
        self.sheets = sheets  # one, or a language and a second script beneath it
        self.width = keyboard_width()
        self.cell_height = 16 + 22 * len(sheets)

    def cells_per_row(self, cell_width):
        return (self.width - 2 * MARGIN + CELL_GAP) // (cell_width + CELL_GAP)

    def key_texts(self, key):
        texts = [sheet.key_caps.get(key, "") for sheet in self.sheets]
        return [text if is_assigned(text) else "" for text in texts]

    def draw_key(self, context, x, y, plain, shifted):
        lower, upper = self.key_texts(plain), self.key_texts(shifted)
        used = any(lower) or any(upper)
        box(context, x, y, KEY, KEY, KEY_FILL if used else UNUSED_FILL)
        draw_text(context, shifted, KEY_FONT, 11, LATIN, x + 5, y + 2)
        draw_text(context, plain, KEY_FONT, 11, LATIN, x + 5, y + KEY - 17)
        layers = len(self.sheets)
        column = (KEY - 20) / layers
        for layer in range(layers):
            colour = LAYER_COLOURS[layer]
            left = x + 18 + layer * column
            size = 21 if layers == 1 else 17
            for text, top in ((upper[layer], y + 3), (lower[layer], y + KEY - 26)):
                if text in JOINER_NAMES:
                    draw_fitted(context, JOINER_NAMES[text], LATIN_FONT, 10, colour,
                                (left, top + 5, column - 2, 12), by_ink=False)
                else:
                    draw_fitted(context, text, self.sheets[layer].font, size, colour,
                                (left, top, column - 2, 22))

    def draw_keyboard(self, context, top):
        for row, (plain, shifted, offset) in enumerate(KEY_ROWS):
            y = top + row * (KEY + GAP)
            for column, (lower, upper) in enumerate(zip(plain, shifted)):
                x = MARGIN + (offset + column) * (KEY + GAP)
                self.draw_key(context, x, y, lower, upper)
        return top + len(KEY_ROWS) * (KEY + GAP)

    def cells(self, section, lines, cell_width):
        """(label, [text per layer]) of a section, in the first language's order."""
        result = []
        for row in self.sheets[0].section(section):
            if section == "consonant" and min(len(key) for key in row.keys) < 2:
                continue
            texts = []
            for sheet in self.sheets:
                match = sheet.row_for_key(section, row.keys[0])
                texts.append(cell_text(section, match) if match else "")
            if any(texts) and all(is_assigned(text) for text in texts):
                result.append((" ".join(row.keys[:2]), texts))
        return result[:lines * self.cells_per_row(cell_width)]

    def section_height(self, section, lines, cell_width):
        count = len(self.cells(section, lines, cell_width))
        if count == 0:
            return 0
        lines = -(-count // self.cells_per_row(cell_width))
        return HEADING_HEIGHT + lines * (self.cell_height + CELL_GAP)

    def draw_cell(self, context, x, y, width, label, texts):
        box(context, x, y, width, self.cell_height, KEY_FILL)
        draw_fitted(context, label, KEY_FONT, 11, LATIN, (x + 3, y + 1, width - 6, 15),
                    by_ink=False)
        for layer, text in enumerate(texts):
            draw_fitted(context, text, self.sheets[layer].font, 18, LAYER_COLOURS[layer],
                        (x + 3, y + 16 + 22 * layer, width - 6, 20))

    def draw_section(self, context, top, section, heading, lines, cell_width):
        cells = self.cells(section, lines, cell_width)
        if not cells:
            return top
        consonant = self.sheets[0].sample_consonant
        draw_text(context, heading.format(consonant=consonant), LATIN_FONT, 12, TITLE,
                  MARGIN, top + 2, bold=True)
        top += HEADING_HEIGHT
        for index, (label, texts) in enumerate(cells):
            line, column = divmod(index, self.cells_per_row(cell_width))
            self.draw_cell(context, MARGIN + column * (cell_width + CELL_GAP),
                           top + line * (self.cell_height + CELL_GAP), cell_width, label, texts)
        return top + self.section_height(section, lines, cell_width) - HEADING_HEIGHT

    def title(self):
        first = self.sheets[0]
        if len(self.sheets) == 1:
            script = "" if first.script == first.language else f" ({first.script})"
            return f"{first.language}{script} — Talvorn Indic"
        return (f"{first.language} — {first.script} (blue) with "
                f"{self.sheets[1].script} (brown) — Talvorn Indic")

    def height(self):
        sections = sum(self.section_height(name, lines, width) + 6
                       for name, _, lines, width in SECTIONS)
        return TITLE_HEIGHT + len(KEY_ROWS) * (KEY + GAP) + 8 + sections + MARGIN

    def draw(self):
        surface = cairo.ImageSurface(cairo.FORMAT_RGB24, self.width, self.height())
        context = cairo.Context(surface)
        context.set_source_rgb(*hex_colour(BACKGROUND))
        context.paint()
        draw_text(context, self.title(), LATIN_FONT, 16, TITLE, MARGIN, 10, bold=True)
        legend = "upper: Shift+key    lower: key"
        draw_text(context, legend, LATIN_FONT, 11, LATIN, self.width - MARGIN - 190, 14)
        top = self.draw_keyboard(context, TITLE_HEIGHT) + 8
        for name, heading, lines, width in SECTIONS:
            top = self.draw_section(context, top, name, heading, lines, width) + 6
        return surface


def is_assigned(text):
    """False for text holding a code point that no Unicode character has."""
    return all(unicodedata.name(c, None) or c in "\u200c\u200d" for c in text)


def cell_text(section, row):
    if section == "vowel":
        return "  ".join(text for text in (row.alone, row.after) if text)
    if section == "sign":
        return row.after or row.alone
    return row.alone


def english_picture():
    """The built-in English keyboard: every key types what it shows."""
    width = keyboard_width()
    height = TITLE_HEIGHT + len(KEY_ROWS) * (KEY + GAP) + 40
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
    context = cairo.Context(surface)
    context.set_source_rgb(*hex_colour(BACKGROUND))
    context.paint()
    draw_text(context, "English — TalvornIME", LATIN_FONT, 16, TITLE, MARGIN, 10, bold=True)
    for row, (plain, shifted, offset) in enumerate(KEY_ROWS):
        y = TITLE_HEIGHT + row * (KEY + GAP)
        for column, (lower, upper) in enumerate(zip(plain, shifted)):
            x = MARGIN + (offset + column) * (KEY + GAP)
            box(context, x, y, KEY, KEY, KEY_FILL)
            draw_fitted(context, upper, LATIN_FONT, 20, LAYER_COLOURS[0],
                        (x + 8, y + 2, KEY - 16, 26), by_ink=False)
            draw_fitted(context, lower, LATIN_FONT, 20, LAYER_COLOURS[0],
                        (x + 8, y + KEY - 28, KEY - 16, 26), by_ink=False)
    note = ("The built-in English keyboard leaves typing untouched. "
            "Choose a language in the tray menu to type in its script.")
    draw_text(context, note, LATIN_FONT, 12, LATIN, MARGIN, height - 30)
    return surface
