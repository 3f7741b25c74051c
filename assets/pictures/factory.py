"""The question factory."""

from art.kit import rect
from art.palette import WHITE
from art.picture import Picture


def pictures():
    # Sets the green send button off from its bar, which may be green too.
    yield "borde_enviar.png", Picture(288, 96).add(rect(0, 0, 288, 96, WHITE, radius=48))
