"""A drawing of a fixed size in design pixels, with the origin at its top left and y running down."""

from dataclasses import dataclass, replace


@dataclass(frozen=True)
class Trim:
    """Where a trimmed frame's drawing lies in the larger, otherwise empty frame."""

    left: int
    top: int
    full_width: int
    full_height: int


@dataclass(frozen=True)
class Picture:
    width: int
    height: int
    body: str = ""
    trim: Trim | None = None

    def add(self, *shapes):
        """A copy with SVG shapes drawn on top. A picture among them is centred."""
        middle = self.width / 2, self.height / 2
        drawn = (shape.at(*middle) if isinstance(shape, Picture) else shape for shape in shapes)
        return replace(self, body=self.body + "".join(drawn))

    def at(self, x, y, scale=1, angle=0, opacity=1):
        """This picture as a shape for another, centred on (x, y) and turned clockwise by `angle` degrees."""
        move = f"translate({x:g} {y:g}) rotate({angle:g}) scale({scale:g})"
        centre = f"translate({-self.width / 2:g} {-self.height / 2:g})"
        return f'<g transform="{move} {centre}" opacity="{opacity:g}">{self.body}</g>'

    def clipped(self, left, top):
        """This picture as a shape for another, by its top left corner, with nothing outside its bounds."""
        return f'<svg x="{left}" y="{top}" width="{self.width}" height="{self.height}">{self.body}</svg>'

    def trimmed(self, x, y, full_width, full_height):
        """A sheet's frame of the full size that is empty but for this picture, centred on (x, y)."""
        left, top = round(x - self.width / 2), round(y - self.height / 2)
        return replace(self, trim=Trim(left, top, full_width, full_height))

    def svg(self):
        return f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}">{self.body}</svg>'
