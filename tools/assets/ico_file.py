"""Writes a 32 by 32 icon with a 256-colour palette and a transparency mask,
the classic bitmap ICO that Windows resource compilers take."""

import struct

from PIL import Image

SIZE = 32
COLOURS = 256


def _palette_image(picture):
    """The picture in 255 colours; index 255 (black) is kept for transparent pixels."""
    rgb = Image.new("RGB", picture.size, (0, 0, 0))
    rgb.paste(picture.convert("RGB"), mask=picture.getchannel("A").point(lambda a: 255 * (a > 0)))
    return rgb.quantize(colors=COLOURS - 1, method=Image.Quantize.MEDIANCUT,
                        dither=Image.Dither.NONE)


def ico_bytes(picture):
    """picture: an RGBA image of 32 by 32 pixels."""
    if picture.size != (SIZE, SIZE):
        raise ValueError("icons are 32 by 32 pixels")
    indexed = _palette_image(picture)
    palette = (indexed.getpalette() or [])[: 3 * (COLOURS - 1)]
    palette += [0] * (3 * COLOURS - len(palette))
    opaque = [alpha >= 128 for alpha in picture.getchannel("A").getdata()]
    pixels = list(indexed.getdata())

    colour_table = b"".join(struct.pack("BBBB", palette[3 * i + 2], palette[3 * i + 1],
                                        palette[3 * i], 0) for i in range(COLOURS))
    xor_rows, and_rows = [], []
    for y in reversed(range(SIZE)):  # bitmaps are stored bottom-up
        row = range(y * SIZE, (y + 1) * SIZE)
        xor_rows.append(bytes(pixels[i] if opaque[i] else COLOURS - 1 for i in row))
        bits = 0
        for i in row:
            bits = (bits << 1) | (0 if opaque[i] else 1)
        and_rows.append(bits.to_bytes(SIZE // 8, "big"))
    image = b"".join(xor_rows) + b"".join(and_rows)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 8, 0, len(image), 0, 0,
                         COLOURS, 0)
    body = header + colour_table + image
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 8, len(body), 6 + 16)
    return directory + entry + body
