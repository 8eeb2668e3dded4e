#!/usr/bin/env python3
"""Makes the page's icons from the game's launcher icon.

usage: SiteIcons.py ICON.png OUT_FOLDER

Writes icon-192.png and icon-512.png (the icon scaled), and
icon-maskable.png at 512 px: the icon over its own top-to-bottom colours,
so that a launcher that cuts the icon to a circle or a squircle finds no
transparent corners (the board sits within the central safe circle).
"""
import pathlib
import sys

try:
    from PIL import Image
except ImportError:
    sys.exit("SiteIcons.py: Pillow is missing (Debian: apt-get install python3-pil)")


def main(arguments):
    if len(arguments) != 2:
        sys.exit(__doc__.strip())
    icon = Image.open(arguments[0]).convert("RGBA")
    out = pathlib.Path(arguments[1])
    out.mkdir(parents=True, exist_ok=True)
    for size in (192, 512):
        icon.resize((size, size), Image.LANCZOS).save(out / f"icon-{size}.png", optimize=True)
    full = icon.resize((512, 512), Image.LANCZOS)
    top, bottom = full.getpixel((256, 4)), full.getpixel((256, 507))
    shade = Image.new("RGBA", (512, 512))
    for y in range(512):
        share = y / 511
        colour = tuple(round(a + (b - a) * share) for a, b in zip(top[:3], bottom[:3])) + (255,)
        shade.paste(colour, (0, y, 512, y + 1))
    Image.alpha_composite(shade, full).save(out / "icon-maskable.png", optimize=True)


if __name__ == "__main__":
    main(sys.argv[1:])
