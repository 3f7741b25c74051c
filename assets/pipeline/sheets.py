"""Packs frames into the texture of a sprite sheet."""

from dataclasses import replace

from art.picture import Picture, Trim

GAP = 2
WIDTH_STEP = 32
MAX_WIDTH = 2048


def build(frames):
    """The smallest texture found for these named frames, and each frame's entry in the property list."""
    # Frames that differ only in where they lie, like the board's tokens, share one rectangle.
    drawings = {name: replace(frame, trim=None) for name, frame in frames.items()}
    distinct = sorted(dict.fromkeys(drawings.values()), key=lambda drawing: -drawing.height)
    texture, corners = min(
        (pack(distinct, width) for width in range(WIDTH_STEP, MAX_WIDTH + 1, WIDTH_STEP)),
        key=lambda packed: packed[0].width * packed[0].height,
    )
    corner_of = dict(zip(distinct, corners))
    return texture, {name: _entry(frame, *corner_of[drawings[name]]) for name, frame in frames.items()}


def pack(drawings, width):
    """Lays the drawings out in rows of about this width. Returns the whole, and each one's top left corner."""
    corners, shapes = [], []
    x = y = right = bottom = 0
    for drawing in drawings:
        if x > 0 and x + drawing.width > width:
            x, y = 0, bottom + GAP
        corners.append((x, y))
        shapes.append(drawing.clipped(x, y))
        right, bottom = max(right, x + drawing.width), max(bottom, y + drawing.height)
        x += drawing.width + GAP
    return Picture(right, bottom).add(*shapes), corners


def _entry(frame, x, y):
    trim = frame.trim or Trim(0, 0, frame.width, frame.height)
    return {
        "x": x,
        "y": y,
        "width": frame.width,
        "height": frame.height,
        "left": trim.left,
        "top": trim.top,
        "fullWidth": trim.full_width,
        "fullHeight": trim.full_height,
    }
