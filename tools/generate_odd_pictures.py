#!/usr/bin/python3
"""Writes the small odd pictures that tests/cli/OddPicturesCliTest.cpp imports: files in
forms that Qt reads but cannot write itself. Needs Pillow (Debian: python3-pil); the
outputs are committed under tests/data/odd, so the tests themselves need no Python.

Recipe:  /usr/bin/python3 tools/generate_odd_pictures.py tests/data/odd

Every picture is 48 x 32 when upright, in four flat quadrants (see QUADRANTS), so a test
can tell a turned, flipped or wrongly coloured picture from the colour near each corner.
Flat colours keep JPEG's error far below the tests' tolerance.
"""

import io
import os
import struct
import sys
import zlib

from PIL import Image, ImageOps

WIDTH, HEIGHT = 48, 32

# Upright: top-left red, top-right green, bottom-left blue, bottom-right yellow.
QUADRANTS = {
    "top_left": (220, 40, 40),
    "top_right": (40, 180, 60),
    "bottom_left": (40, 60, 200),
    "bottom_right": (230, 210, 50),
}


def quadrants(colours=QUADRANTS, mode="RGB"):
    picture = Image.new(mode, (WIDTH, HEIGHT))
    half_w, half_h = WIDTH // 2, HEIGHT // 2
    picture.paste(colours["top_left"], (0, 0, half_w, half_h))
    picture.paste(colours["top_right"], (half_w, 0, WIDTH, half_h))
    picture.paste(colours["bottom_left"], (0, half_h, half_w, HEIGHT))
    picture.paste(colours["bottom_right"], (half_w, half_h, WIDTH, HEIGHT))
    return picture


def flat(colour):
    return Image.new("RGB", (WIDTH, HEIGHT), colour)


# The stored pixels for each EXIF orientation: the inverse of what a reader does to turn
# them upright (ImageOps.exif_transpose's table).
STORED_FOR_ORIENTATION = {
    1: lambda p: p,
    2: lambda p: p.transpose(Image.Transpose.FLIP_LEFT_RIGHT),
    3: lambda p: p.transpose(Image.Transpose.ROTATE_180),
    4: lambda p: p.transpose(Image.Transpose.FLIP_TOP_BOTTOM),
    5: lambda p: p.transpose(Image.Transpose.TRANSPOSE),
    6: lambda p: p.transpose(Image.Transpose.ROTATE_90),
    7: lambda p: p.transpose(Image.Transpose.TRANSVERSE),
    8: lambda p: p.transpose(Image.Transpose.ROTATE_270),
}


def write_orientations(folder):
    upright = quadrants()
    for orientation, stored_from in STORED_FOR_ORIENTATION.items():
        stored = stored_from(upright)
        exif = Image.Exif()
        exif[0x0112] = orientation
        buffer = io.BytesIO()
        stored.save(buffer, "JPEG", quality=95, subsampling=0, exif=exif.tobytes())
        # The generator's own check that the tag turns the stored pixels upright.
        assert ImageOps.exif_transpose(Image.open(io.BytesIO(buffer.getvalue()))).size == upright.size
        with open(os.path.join(folder, f"orientation-{orientation}.jpg"), "wb") as out:
            out.write(buffer.getvalue())


# CMYK quadrants as ink amounts (0 = no ink), chosen so the expected colour is clear:
# (255 - C)(255 - K)/255 and so on. The bottom-right quadrant uses black ink only.
CMYK_INK = {
    "top_left": (0, 255, 255, 0),  # red
    "top_right": (255, 0, 255, 0),  # green
    "bottom_left": (255, 255, 0, 0),  # blue
    "bottom_right": (0, 0, 0, 128),  # mid grey from black ink
}


def adobe_transform_offset(data):
    """The offset of the transform byte in the Adobe APP14 segment."""
    start = data.index(b"\xff\xee")
    assert data[start + 4 : start + 9] == b"Adobe"
    return start + 4 + 11


def write_cmyk(folder):
    # Pillow writes CMYK as Photoshop does in plain CMYK JPEGs: inverted (0 = full ink),
    # with an Adobe segment saying so (transform 0).
    picture = quadrants(CMYK_INK, "CMYK")
    buffer = io.BytesIO()
    picture.save(buffer, "JPEG", quality=95)
    data = buffer.getvalue()
    assert data[adobe_transform_offset(data)] == 0
    with open(os.path.join(folder, "cmyk-adobe.jpg"), "wb") as out:
        out.write(data)

    # Photoshop's usual CMYK JPEG is YCCK (Adobe transform 2): the first three inverted
    # inks are stored as YCbCr of their complement. Pillow cannot write that, so the
    # components are computed here, stored as "CMYK", and the transform byte is set to 2.
    def ycck(ink):
        c, m, y, k = ink
        stored = (255 - c, 255 - m, 255 - y, 255 - k)  # the inverted values the file holds
        r, g, b = 255 - stored[0], 255 - stored[1], 255 - stored[2]
        luma = 0.299 * r + 0.587 * g + 0.114 * b
        cb = 128 - 0.168736 * r - 0.331264 * g + 0.5 * b
        cr = 128 + 0.5 * r - 0.418688 * g - 0.081312 * b
        components = [round(max(0, min(255, v))) for v in (luma, cb, cr)] + [stored[3]]
        return tuple(255 - v for v in components)  # Pillow inverts again on saving

    picture = quadrants({key: ycck(ink) for key, ink in CMYK_INK.items()}, "CMYK")
    buffer = io.BytesIO()
    picture.save(buffer, "JPEG", quality=95)
    data = bytearray(buffer.getvalue())
    data[adobe_transform_offset(data)] = 2
    with open(os.path.join(folder, "cmyk-ycck.jpg"), "wb") as out:
        out.write(bytes(data))


def write_grey(folder):
    quadrants().convert("L").save(os.path.join(folder, "grey.jpg"), quality=95)


# Frames and pages: the first is red quadrants as usual, the later ones flat colours, so
# a reader that shows a later frame is seen at once.
LATER_FRAMES = [(30, 30, 220), (20, 200, 20)]


def write_animations(folder):
    frames = [quadrants()] + [flat(colour) for colour in LATER_FRAMES]
    gif_frames = [frame.convert("P", palette=Image.Palette.ADAPTIVE, colors=8) for frame in frames]
    gif_frames[0].save(os.path.join(folder, "animated.gif"), save_all=True, append_images=gif_frames[1:],
                       duration=100, loop=0)
    frames[0].save(os.path.join(folder, "animated.webp"), save_all=True, append_images=frames[1:],
                   duration=100, loop=0, lossless=True)
    frames[0].save(os.path.join(folder, "multipage.tif"), save_all=True, append_images=frames[1:],
                   compression="tiff_deflate")


def png_chunk(kind, payload):
    return struct.pack(">I", len(payload)) + kind + payload + struct.pack(">I", zlib.crc32(kind + payload))


def write_png_bomb(folder):
    # A few dozen bytes whose header declares 100000 x 100000 RGB (30 GB decoded); the
    # data is the start of a stream of zeros, as a real bomb's would be.
    header = struct.pack(">IIBBBBB", 100000, 100000, 8, 2, 0, 0, 0)
    data = zlib.compress(b"\0" * 300001)
    png = b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", data) + png_chunk(b"IEND", b"")
    with open(os.path.join(folder, "bomb-100000x100000.png"), "wb") as out:
        out.write(png)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write_orientations(folder)
    write_cmyk(folder)
    write_grey(folder)
    write_animations(folder)
    write_png_bomb(folder)


if __name__ == "__main__":
    main()
