"""The key layout of the keyboard pictures, read from host/ui/picture_layout.h, where the
program's keyboard window finds its keys with the same values."""

import ast
import os
import re

_HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "host", "ui",
                       "picture_layout.h")


def _read(path):
    with open(path, encoding="utf-8") as header:
        text = header.read()
    values = {name: int(value) for name, value in
              re.findall(r"inline constexpr int (kPicture\w+) = (\d+);", text)}
    rows = [(ast.literal_eval('"' + plain + '"'), ast.literal_eval('"' + shifted + '"'),
             int(indent) / 4)
            for plain, shifted, indent in
            re.findall(r'\{u"((?:[^"\\]|\\.)*)", u"((?:[^"\\]|\\.)*)", (\d+)\}', text)]
    if len(values) != 4 or not rows:
        raise RuntimeError(f"no picture layout in {path}")
    return values, rows


_VALUES, KEY_ROWS = _read(_HEADER)
MARGIN = _VALUES["kPictureMargin"]
KEY = _VALUES["kPictureKeySize"]
GAP = _VALUES["kPictureKeyGap"]
TITLE_HEIGHT = _VALUES["kPictureTitleHeight"]
