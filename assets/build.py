#!/usr/bin/env python3
"""Makes the game's pictures, fonts, dictionaries, sounds and question sets in a folder."""

import argparse
import sys
from pathlib import Path

from pipeline import AssetError, catalog, outputs, sounds, texts

SOURCES = Path(__file__).resolve().parent
LATO = Path("/usr/share/fonts/truetype/lato")
FONTS = {"Arial MT Black.ttf": "Lato-Black.ttf", "Arial GEO.ttf": "Lato-Semibold.ttf"}


def all_outputs(dense, repack):
    yield from catalog.outputs(catalog.collect(catalog.areas()), dense, repack)
    yield from texts.outputs(sorted((SOURCES / "texts").glob("*.txt")))
    yield from sounds.outputs()
    for name, face in FONTS.items():
        yield outputs.Output(f"fonts/{name}", (LATO / face).read_bytes())
    for file in sorted((SOURCES / "questions").rglob("*")):
        if file.is_file():
            yield outputs.Output(str(file.relative_to(SOURCES)), file.read_bytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("--dense", action="store_true", help="also render the pictures at double size, under 2x/")
    parser.add_argument("--repack", type=Path, help="a program that rewrites each picture for quick decoding")
    options = parser.parse_args()
    try:
        outputs.update(options.folder, list(all_outputs(options.dense, options.repack)))
    except (AssetError, OSError) as error:
        sys.exit(f"assets: error: {error}")


if __name__ == "__main__":
    main()
