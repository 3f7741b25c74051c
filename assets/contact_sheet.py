#!/usr/bin/env python3
"""Draws an area's pictures side by side, with their names and sizes, into one PNG."""

import argparse
import sys
from fnmatch import fnmatch
from pathlib import Path

from art.kit import label, rect
from art.palette import WHITE
from art.picture import Picture
from pipeline import AssetError, catalog, sheets

WIDTH = 1900
MARGIN = 10
CAPTION_HEIGHT = 36
CAPTION_LETTER_WIDTH = 7
GREY = "#596070"


def cell(name, picture, limit):
    scale = min(1, limit / max(picture.width, picture.height))
    width = max(round(picture.width * scale), CAPTION_LETTER_WIDTH * len(name)) + 2 * MARGIN
    height = round(picture.height * scale)
    cropped = Picture(picture.width, picture.height).add(picture.clipped(0, 0))
    return Picture(width, height + CAPTION_HEIGHT + MARGIN).add(
        cropped.at(width / 2, MARGIN + height / 2, scale),
        label(name, width / 2, height + MARGIN + 11, 13, WHITE, body=True),
        label(f"{picture.width} × {picture.height}", width / 2, height + MARGIN + 27, 13, WHITE, body=True),
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("area", choices=catalog.areas())
    parser.add_argument("png", type=Path)
    parser.add_argument("--only", default="*", metavar="PATTERN", help="the names to show, such as 'bt_*'")
    parser.add_argument("--limit", type=int, default=480, metavar="PIXELS", help="shrink larger pictures to this")
    options = parser.parse_args()
    try:
        found = catalog.collect([options.area])
        cells = [cell(name, found[name], options.limit) for name in found if fnmatch(name, options.only)]
        if not cells:
            raise AssetError(f"no picture of {options.area} matches {options.only}")
        page, _ = sheets.pack(cells, WIDTH)
        page = Picture(page.width, page.height).add(rect(0, 0, page.width, page.height, GREY), page)
        options.png.write_bytes(next(catalog.rendered(options.png.name, page)).content())
    except (AssetError, OSError) as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
