"""Finds the pictures that the modules in pictures/ define, and turns them into files and sprite sheets."""

import importlib
import pkgutil
import plistlib
from collections import defaultdict

import pictures
from pipeline import AssetError, sheets
from pipeline.outputs import Output


def areas():
    return sorted(module.name for module in pkgutil.iter_modules(pictures.__path__))


def collect(area_names):
    """Every picture of these areas by name. A sheet's frame is named "SHEET:FRAME"."""
    return merge({area: importlib.import_module(f"pictures.{area}").pictures() for area in area_names})


def merge(tables):
    found, owners = {}, {}
    for area, table in tables.items():
        for name, picture in table:
            if name in found:
                raise AssetError(f"{name} is defined twice: in pictures/{owners[name]}.py and in pictures/{area}.py")
            found[name], owners[name] = picture, area
    return found


def rendered(path, picture, zoom=1, repack=None):
    """`repack` is a program that writes the PNG data again in the form that the game decodes quickest. With it, the
    picture's pixels are packed beside it too, under its name with ".pixels" added, from the very file written."""
    render = ("rsvg-convert", f"--zoom={zoom}")
    if not repack:
        yield Output(path, picture.svg().encode(), (render,))
        return
    written = (render, (str(repack),))
    yield Output(path, picture.svg().encode(), written)
    yield Output(f"{path}.pixels", picture.svg().encode(), (*written, (str(repack), "--pixels")))


def outputs(found, dense, repack=None):
    files, frames = {}, defaultdict(dict)
    for name, picture in found.items():
        sheet, _, frame = name.rpartition(":")
        if sheet:
            frames[sheet][frame] = picture
        elif picture.trim:
            raise AssetError(f"{name} is trimmed, which only a sheet's frame can be")
        else:
            files[name] = picture

    for sheet, its_frames in frames.items():
        texture_name = f"{sheet}.png"
        if texture_name in files:
            raise AssetError(f"{texture_name} is defined twice: as a picture and as a sheet")
        files[texture_name], rectangles = sheets.build(its_frames)
        yield Output(f"img/{sheet}.plist", plistlib.dumps({"texture": texture_name, "frames": rectangles}))

    for name, picture in files.items():
        yield from rendered(f"img/{name}", picture, repack=repack)
        if dense:
            yield from rendered(f"2x/img/{name}", picture, zoom=2, repack=repack)
