"""Writes an icon file with a 32 by 32 image in 256 colours with a transparency
mask (the classic image every resource compiler and Windows version takes),
followed by 32-bit images with alpha at 16, 20, 24, 32, 40 and 48 pixels, from
which Windows picks the size a display at 100 % to 200 % scaling asks for."""

import struct

from PIL import Image

PALETTE_SIZE = 32
COLOURS = 256
ALPHA_SIZES = (16, 20, 24, 32, 40, 48)


def _palette_image(picture):
    """The picture in 255 colours; index 255 (black) is kept for transparent pixels."""
    rgb = Image.new("RGB", picture.size, (0, 0, 0))
    rgb.paste(picture.convert("RGB"), mask=picture.getchannel("A").point(lambda a: 255 * (a > 0)))
    return rgb.quantize(colors=COLOURS - 1, method=Image.Quantize.MEDIANCUT,
                        dither=Image.Dither.NONE)


def _mask_rows(transparent, size):
    """The AND mask, bottom-up, one bit a pixel (1: transparent), rows padded to 32 bits."""
    stride = (size + 31) // 32 * 4
    rows = []
    for y in reversed(range(size)):
        bits = 0
        for x in range(size):
            bits = (bits << 1) | (1 if transparent[y * size + x] else 0)
        bits <<= stride * 8 - size
        rows.append(bits.to_bytes(stride, "big"))
    return b"".join(rows)


def _header(size, bits, image_bytes, colours):
    # The height counts the colour image and the mask together.
    return struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0, image_bytes, 0, 0,
                       colours, 0)


def _palette_bitmap(picture):
    size = PALETTE_SIZE
    indexed = _palette_image(picture)
    palette = (indexed.getpalette() or [])[: 3 * (COLOURS - 1)]
    palette += [0] * (3 * COLOURS - len(palette))
    transparent = [alpha < 128 for alpha in picture.getchannel("A").getdata()]
    pixels = list(indexed.getdata())
    colour_table = b"".join(struct.pack("BBBB", palette[3 * i + 2], palette[3 * i + 1],
                                        palette[3 * i], 0) for i in range(COLOURS))
    rows = [bytes(COLOURS - 1 if transparent[i] else pixels[i]
                  for i in range(y * size, (y + 1) * size)) for y in reversed(range(size))]
    image = b"".join(rows) + _mask_rows(transparent, size)
    return _header(size, 8, len(image), COLOURS) + colour_table + image


def _alpha_bitmap(picture):
    size = picture.size[0]
    pixels = list(picture.getdata())  # (r, g, b, a), not premultiplied
    rows = [b"".join(struct.pack("BBBB", b, g, r, a) for r, g, b, a in
                     pixels[y * size:(y + 1) * size]) for y in reversed(range(size))]
    image = b"".join(rows) + _mask_rows([a == 0 for *_, a in pixels], size)
    return _header(size, 32, len(image), 0) + image


def ico_bytes(pictures):
    """pictures: RGBA images by side in pixels, for 32 and every size of ALPHA_SIZES."""
    missing = {PALETTE_SIZE, *ALPHA_SIZES} - set(pictures)
    if missing:
        raise ValueError(f"no picture of {sorted(missing)} pixels")
    images = [(PALETTE_SIZE, 8, _palette_bitmap(pictures[PALETTE_SIZE]))]
    images += [(size, 32, _alpha_bitmap(pictures[size])) for size in ALPHA_SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for size, bits, body in images:
        colours = COLOURS % 256 if bits == 8 else 0  # 256 is written as 0
        entries += struct.pack("<BBBBHHII", size, size, colours, 0, 1, bits, len(body), offset)
        offset += len(body)
    return directory + entries + b"".join(body for *_, body in images)
