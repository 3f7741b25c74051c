"""The templates that pictures are drawn from. Shapes are SVG text for `Picture.add`; the rest are pictures."""

import functools
import math
import re
from html import escape
from pathlib import Path

from art.palette import GOLD, GREEN, PAPER, PETALS, SILVER, THEMES, VIOLET, WHITE, darker
from art.picture import Picture
from pipeline import AssetError

SCREEN_WIDTH = 720
SCREEN_HEIGHT = 1280
HEADER_HEIGHT = 106
MARGIN = 8  # Between a row and the side of the screen.
EDGE = 6  # The darker lower edge of every slab and disc.
RADIUS = 22
GLYPH_TABLE = Path("/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss")


def grid(x, y):
    """Where a point of the screens' 480 × 800 grid, whose y runs up, lies in a full-screen picture."""
    return x * 1.5, SCREEN_HEIGHT - y * 1.6


def polar(x, y, distance, angle):
    """The point at a distance from (x, y), `angle` degrees clockwise from straight up."""
    return x + distance * math.sin(math.radians(angle)), y - distance * math.cos(math.radians(angle))


def themed(name, draw):
    """`name` and its "_claro" twin, each drawn by `draw(theme)`."""
    stem, extension = name.rsplit(".", 1)
    return [(f"{stem}{theme.suffix}.{extension}", draw(theme)) for theme in THEMES]


def switched(stem, draw):
    """STEM_on.png and STEM_off.png, each drawn by `draw(on)`."""
    return [(f"{stem}_on.png", draw(True)), (f"{stem}_off.png", draw(False))]


def sheet(name, frames):
    """Makes (name, picture) pairs frames of the sprite sheet NAME.plist. Several areas may add to one sheet."""
    return [(f"{name}:{frame}", picture) for frame, picture in frames]


def element(tag, content="", **attributes):
    """Any SVG element. Underscores in attribute names become hyphens."""
    values = {name: f"{value:g}" if isinstance(value, float) else value for name, value in attributes.items()}
    written = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in values.items())
    return f"<{tag}{written}>{content}</{tag}>"


def rect(left, top, width, height, fill, radius=0, **style):
    return element("rect", x=left, y=top, width=width, height=height, rx=radius, fill=fill, **style)


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def polygon(points, fill, **style):
    return element("polygon", points=_points(points), fill=fill, stroke_linejoin="round", **style)


def line(points, colour, width, **style):
    ends = {"stroke_linecap": "round", "stroke_linejoin": "round"}
    return element("polyline", points=_points(points), fill="none", stroke=colour, stroke_width=width, **ends, **style)


def gradient(left, top, width, height, upper, lower):
    name = f"fade{upper[1:]}{lower[1:]}"
    stops = element("stop", offset=0, stop_color=upper) + element("stop", offset=1, stop_color=lower)
    return element("linearGradient", stops, id=name, x2=0, y2=1) + rect(left, top, width, height, f"url(#{name})")


def star(x, y, radius, fill, **style):
    """Five points. A stroke of the same colour rounds them."""
    points = [polar(x, y, radius * (0.5 if corner % 2 else 1), corner * 36) for corner in range(10)]
    return polygon(points, fill, **{"stroke": fill, "stroke_width": radius / 5, **style})


def label(text, x, y, size, fill=WHITE, body=False, anchor="middle", **style):
    """Lines of Lato Black (Semibold with `body`); the first is centred on y. `anchor`: start, middle or end."""
    font = {"font_family": "Lato", "font_weight": 600 if body else 900, "font_size": size, "text_anchor": anchor}
    return "".join(
        element("text", escape(words), x=x, y=y + size * (0.36 + 1.28 * index), fill=fill, **font, **style)
        for index, words in enumerate(text.split("\n"))
    )


def glyph(name, x, y, size, fill=WHITE, **style):
    """A Material icon, centred on (x, y)."""
    if name not in _glyph_codes():
        raise AssetError(f"there is no glyph '{name}'; {GLYPH_TABLE} lists them")
    font = {"font_family": "Material Icons", "font_size": size}
    return element("text", f"&#x{_glyph_codes()[name]};", x=x - size / 2, y=y + size / 2, fill=fill, **font, **style)


def icon(name, size, fill=WHITE, box=None):
    """A bare glyph. A larger `box` (width, height) widens the area that takes touches."""
    width, height = box or (size, size)
    return Picture(width, height).add(glyph(name, width / 2, height / 2, size, fill))


def slab(width, height, colour, radius=RADIUS, edge=EDGE):
    return Picture(width, height).add(
        rect(0, edge, width, height - edge, darker(colour), radius),
        rect(0, 0, width, height - edge, colour, radius),
    )


def pill(width, height, colour):
    return slab(width, height, colour, radius=(height - EDGE) / 2)


def card(width, height):
    """Paper, for black text."""
    return slab(width, height, PAPER)


def tile(width, height, colour, name, fill=WHITE):
    """A slab with a glyph."""
    size = 0.62 * min(width, height)
    return slab(width, height, colour).add(glyph(name, width / 2, (height - EDGE) / 2, size, fill))


def disc(size, colour, name=None, fill=WHITE):
    """A round slab, with a glyph if one is named."""
    edge = min(EDGE, round(size / 18))
    radius = (size - edge) / 2
    return Picture(size, size).add(
        circle(size / 2, radius + edge, radius, darker(colour)),
        circle(size / 2, radius, radius, colour),
        glyph(name, size / 2, radius, 0.58 * size, fill) if name else "",
    )


def badge(size, colour, name=None, fill=WHITE, rim=WHITE):
    """A flat disc whose rim sets it off from whatever lies under it."""
    middle = size / 2
    return Picture(size, size).add(
        circle(middle, middle, middle, rim),
        circle(middle, middle, middle - max(2, size / 24), colour),
        glyph(name, middle, middle, 0.64 * size, fill) if name else "",
    )


def row(height, colour=PAPER, radius=RADIUS, above=4, below=8):
    """A slab across the screen. Rows are stacked by their height, so the gaps between them are part of it."""
    face = slab(SCREEN_WIDTH - 2 * MARGIN, height - above - below, colour, radius)
    return Picture(SCREEN_WIDTH, height).add(face.at(SCREEN_WIDTH / 2, above + face.height / 2))


def choice(size, on, content):
    """One of several options, showing a picture. The chosen one is violet and ticked."""
    tick = badge(30, GREEN, "check").at(size - 15, 15) if on else ""
    face = slab(size - 8, size - 8, VIOLET if on else SILVER, radius=20)
    return Picture(size, size).add(face, content.at(size / 2, (size - EDGE) / 2), tick)


def background(theme, floor=None):
    """The whole screen, opaque, with the mark as a faint watermark. Below the y of `floor` it carries white text."""
    return Picture(SCREEN_WIDTH, SCREEN_HEIGHT).add(
        gradient(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, theme.top, theme.bottom),
        rect(0, floor, SCREEN_WIDTH, SCREEN_HEIGHT, theme.floor) if floor else "",
        flower(720, won=(), empty=theme.ink, heart=theme.ink).at(570, 1130, angle=-14, opacity=0.04),
    )


def header(theme):
    """The bar on top of a screen. Its picture reaches 10 pixels lower, which leaves a gap above the first row."""
    return Picture(SCREEN_WIDTH, HEADER_HEIGHT + 10).add(rect(0, 0, SCREEN_WIDTH, HEADER_HEIGHT, theme.header))


def footer(theme):
    """The band below a list, edged with the categories' colours. It is as high as it ever shows."""
    step = SCREEN_WIDTH / len(PETALS)
    stripe = (rect(place * step, 0, step + 1, EDGE, category.colour) for place, category in enumerate(PETALS))
    mark = flower(64, won=(), empty=WHITE, heart=WHITE).at(SCREEN_WIDTH / 2, 62, opacity=0.22)
    return Picture(SCREEN_WIDTH, 200).add(rect(0, 0, SCREEN_WIDTH, 200, theme.header), *stripe, mark)


def petal(size, place, colour):
    """The petal at `place` (0 to 6, clockwise from the top) of a flower of this size."""
    turn = f"translate({size / 2} {size / 2}) rotate({place * 360 / len(PETALS):g})"
    shape = element("ellipse", cy=-0.305 * size, rx=0.109 * size, ry=0.19 * size, fill=colour, transform=turn)
    return Picture(size, size).add(shape)


def flower(size, won=PETALS, empty=SILVER, heart=GOLD):
    """The game's mark. The petals of the categories not `won` take the colour `empty`."""
    petals = (petal(size, place, each.colour if each in won else empty) for place, each in enumerate(PETALS))
    return Picture(size, size).add(*petals, circle(size / 2, size / 2, 0.088 * size, heart))


def logo(fill=WHITE):
    """The mark and the name, side by side."""
    return Picture(344, 72).add(flower(72).at(36, 37), label("Kwizendor", 80, 37, 54, fill, anchor="start"))


def _points(points):
    return " ".join(f"{x:g},{y:g}" for x, y in points)


@functools.cache
def _glyph_codes():
    return dict(re.findall(r'"(\w+)": (\w+)', GLYPH_TABLE.read_text()))
