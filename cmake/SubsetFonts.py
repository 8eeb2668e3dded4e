#!/usr/bin/env python3
"""Cuts the page's typefaces down to the characters the game can show.

usage: SubsetFonts.py TEXT_FOLDER OUT_FOLDER FONT.ttf...

The characters are those of every .txt file under TEXT_FOLDER (the
interface texts of every language and the levels of every alphabet), in
both cases, with printable ASCII, Latin-1 and the common punctuation for
what the code composes (numbers, quotes, dashes, the ellipsis). Each font
is written to OUT_FOLDER as NAME.woff2, without hinting (browsers scale
outlines) and with the layout features a browser applies by default. The
output depends only on the inputs: the fonts' own time stamps are kept.
"""
import pathlib
import sys

try:
    from fontTools import subset
    from fontTools.ttLib import TTFont
except ImportError:
    sys.exit("SubsetFonts.py: fontTools is missing (Debian: apt-get install fonttools python3-brotli)")


def characters(folder):
    found = set()
    for text in sorted(pathlib.Path(folder).rglob("*.txt")):
        content = text.read_text(encoding="utf-8")
        found.update(content, content.upper(), content.lower())
    found.update(chr(c) for c in range(0x20, 0x7F))
    found.update(chr(c) for c in range(0xA0, 0x100))
    found.update("\u2013\u2014\u2018\u2019\u201A\u201C\u201D\u201E\u2022\u2026\u2039\u203A\u00D7\u20AC\u2212")
    return sorted(ord(c) for c in found if c.isprintable() or c == "\u00A0")


def main(arguments):
    if len(arguments) < 3:
        sys.exit(__doc__.strip())
    text_folder, out_folder, fonts = arguments[0], pathlib.Path(arguments[1]), arguments[2:]
    unicodes = characters(text_folder)
    out_folder.mkdir(parents=True, exist_ok=True)
    options = subset.Options()
    options.flavor = "woff2"
    options.hinting = False
    options.desubroutinize = True
    options.name_IDs = ["*"]
    options.drop_tables += ["FFTM"]
    for path in fonts:
        font = TTFont(path, recalcTimestamp=False)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=unicodes)
        subsetter.subset(font)
        font.flavor = "woff2"
        font.save(str(out_folder / (pathlib.Path(path).stem + ".woff2")))


if __name__ == "__main__":
    main(sys.argv[1:])
