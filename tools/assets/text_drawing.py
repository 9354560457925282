"""Shaped text on a Cairo surface through Pango, fitted into boxes."""

import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402

LATIN_FONT = "DejaVu Sans"
KEY_FONT = "DejaVu Sans Mono"


def hex_colour(value):
    value = value.lstrip("#")
    return tuple(int(value[i:i + 2], 16) / 255 for i in (0, 2, 4))


def layout(context, text, family, size, bold=False):
    result = PangoCairo.create_layout(context)
    font = Pango.FontDescription()
    font.set_family(family)
    font.set_absolute_size(size * Pango.SCALE)
    if bold:
        font.set_weight(Pango.Weight.BOLD)
    result.set_font_description(font)
    result.set_text(text, -1)
    return result


def draw_text(context, text, family, size, colour, x, y, bold=False):
    """Draws text with its top-left corner at (x, y); returns its pixel width."""
    shaped = layout(context, text, family, size, bold)
    context.set_source_rgb(*hex_colour(colour))
    context.move_to(x, y)
    PangoCairo.show_layout(context, shaped)
    return shaped.get_pixel_extents()[1].width


def draw_fitted(context, text, family, size, colour, box, bold=False, by_ink=True):
    """Draws text centred in box (x, y, width, height), shrunk to fit. Scripts
    are centred by their ink; Latin text (by_ink False) by its line, so that
    "_", "-" and "." keep their places on the line."""
    if not text:
        return
    x, y, width, height = box
    shaped = layout(context, text, family, size, bold)
    ink = shaped.get_pixel_extents()[0 if by_ink else 1]
    if ink.width <= 0 or ink.height <= 0:
        return
    scale = min(1.0, width / ink.width, height / ink.height)
    context.save()
    context.translate(x + width / 2, y + height / 2)
    context.scale(scale, scale)
    context.translate(-(ink.x + ink.width / 2), -(ink.y + ink.height / 2))
    context.set_source_rgb(*hex_colour(colour))
    context.move_to(0, 0)
    PangoCairo.show_layout(context, shaped)
    context.restore()


def has_all_glyphs(context, text, family):
    """False when the font (or its fallbacks) draws a box for some character."""
    return layout(context, text, family, 20).get_unknown_glyphs_count() == 0
