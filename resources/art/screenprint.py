"""Flat artwork: lines, shapes and type in coloured inks, to be printed on a scene or used as a mask."""

import math
from contextlib import contextmanager
from dataclasses import dataclass, replace
from functools import cache

import cairo
import numpy as np
from PIL import Image, ImageDraw, ImageFont

from studio import GAMMA, SCALE, rgb

FONT_FOLDER = "/usr/share/fonts/"


@dataclass(frozen=True)
class Font:
    file: str
    tracking: float = 0  # In heights of a capital.
    extra_weight: int = 0  # An outline around every letter, in pixels at TYPE_SIZE.
    capitals_only: bool = False

    def spaced(self, tracking):
        return replace(self, tracking=tracking)


LABEL = Font("truetype/roboto/unhinted/RobotoCondensed-Bold.ttf", tracking=0.06)
GEOMETRIC = Font("opentype/league-spartan/LeagueSpartan-Bold.otf", tracking=0.05, capitals_only=True)
POSTER = Font("opentype/bebas-neue/BebasNeue-Bold.otf", tracking=0.07, capitals_only=True)
SCRIPT = Font("opentype/lobster/lobster.otf")
BRUSH = Font("opentype/kaushanscript/KaushanScript-Regular.otf", extra_weight=4)

WHITE = "#ffffff"
LEFT, CENTRE, RIGHT = 0.0, 0.5, 1.0
TYPE_SIZE = 200  # Type is set this large and scaled down, which keeps hinting out of its shapes.


def polar(x, y, radius, degrees):
    """The point at `degrees` clockwise from twelve o'clock."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def graph(function, left, right, steps=240):
    """The points of a curve, with positive values upwards."""
    return [(x, -function(x)) for x in np.linspace(left, right, steps + 1)]


@cache
def _set_type(text, font):
    """A line of type cropped to its ink, the row of its baseline, and the height of its capitals."""
    face = ImageFont.truetype(FONT_FOLDER + font.file, TYPE_SIZE)
    capital = -face.getbbox("H", anchor="ls")[1]
    text = text.upper() if font.capitals_only else text
    sheet = Image.new("L", (2 * TYPE_SIZE * (len(text) + 1), 2 * TYPE_SIZE))
    baseline = TYPE_SIZE * 3 // 2
    # Untracked type is set in one piece, which keeps a script's joins and ligatures.
    for index, piece in enumerate(text if font.tracking else [text]):
        kerned = face.getlength(text[: index + len(piece)]) - face.getlength(piece)
        origin = (TYPE_SIZE + kerned + index * font.tracking * capital, baseline)
        ImageDraw.Draw(sheet).text(origin, piece, 255, face, "ls", stroke_width=font.extra_weight)
    bounds = sheet.getbbox()
    return sheet.crop(bounds), baseline - bounds[1], capital


def text_width(text, size, font=LABEL):
    letters, _, capital = _set_type(text, font)
    return letters.width * size / capital


class Print:
    """Shapes are filled, or outlined where a `width` is given."""

    def __init__(self, scene):
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *(side * SCALE for side in scene.size))
        self.pen = cairo.Context(self.surface)
        self.pen.scale(SCALE, SCALE)
        self.pen.set_line_cap(cairo.LINE_CAP_ROUND)
        self.pen.set_line_join(cairo.LINE_JOIN_ROUND)

    @contextmanager
    def at(self, x=0, y=0, degrees=0, scale=1, mirror=1):
        """Moves the origin. A clip set inside ends with it."""
        self.pen.save()
        self.pen.translate(x, y)
        self.pen.scale(scale * mirror, scale)
        self.pen.rotate(math.radians(degrees))
        yield
        self.pen.restore()

    def both_sides(self):
        """Runs a loop's body once as it is written and once mirrored."""
        for mirror in (1, -1):
            with self.at(mirror=mirror):
                yield mirror

    def clip_box(self, left, top, right, bottom):
        self.pen.rectangle(left, top, right - left, bottom - top)
        self.pen.clip()

    def clip_circle(self, x, y, radius):
        self.pen.arc(x, y, radius, 0, math.tau)
        self.pen.clip()

    def line(self, points, ink, width=1):
        self._trace(points)
        self._ink(ink, width)

    def polygon(self, points, ink, width=None):
        self._trace(points)
        self.pen.close_path()
        self._ink(ink, width)

    def curve(self, start, segments, ink, width=None):
        """A path whose segments are lines (x, y) or cubic curves (x1, y1, x2, y2, x, y)."""
        self.pen.move_to(*start)
        for segment in segments:
            (self.pen.line_to if len(segment) == 2 else self.pen.curve_to)(*segment)
        self._ink(ink, width)

    def circle(self, x, y, radius, ink, width=None):
        self.arc(x, y, radius, 0, 360, ink, width)

    def arc(self, x, y, radius, start, end, ink, width=None):
        self.pen.arc(x, y, radius, math.radians(start - 90), math.radians(end - 90))
        self._ink(ink, width)

    def box(self, left, top, right, bottom, ink, corner=0, width=None):
        corners = ((right - corner, bottom - corner), (left + corner, bottom - corner),
                   (left + corner, top + corner), (right - corner, top + corner))
        for quarter, centre in enumerate(corners):
            self.pen.arc(*centre, corner, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        self.pen.close_path()
        self._ink(ink, width)

    def text(self, text, x, baseline, size, ink, font=LABEL, align=CENTRE, room=math.inf):
        """`size` is the height of a capital: whole sizes on whole baselines stay crisp at 1:1.

        A text wider than `room` is condensed to fit.
        """
        letters, letters_baseline, capital = _set_type(text, font)
        width = min(text_width(text, size, font), room)
        rows = np.pad(np.asarray(letters), ((0, 0), (0, -letters.width % 4)))
        stencil = cairo.ImageSurface.create_for_data(rows, cairo.FORMAT_A8, rows.shape[1], rows.shape[0])
        with self.at(round(x - align * width), baseline):
            self.pen.scale(width / letters.width, size / capital)
            self.pen.set_source_rgb(*rgb(ink))
            self.pen.mask_surface(stencil, 0, -letters_baseline)

    def mask(self):
        return self._pixels()[..., 3]

    def press(self, scene, thickness=0.05):
        """Prints on the scene's surface. Ink stands a little proud and hides metal."""
        pixels = self._pixels()
        alpha = pixels[..., 3]
        colour = (pixels[..., 2::-1] / np.maximum(alpha, 1e-3)[..., None]) ** GAMMA
        scene.albedo += (colour - scene.albedo) * alpha[..., None]
        scene.metal *= 1 - alpha
        scene.height += thickness * alpha

    def _pixels(self):
        self.surface.flush()
        shape = (self.surface.get_height(), self.surface.get_width(), 4)
        return np.ndarray(shape, np.uint8, self.surface.get_data()).astype(np.float32) / 255

    def _trace(self, points):
        for point in points:
            self.pen.line_to(*point)

    def _ink(self, ink, width):
        self.pen.set_source_rgb(*rgb(ink))
        if width:
            self.pen.set_line_width(width)
            self.pen.stroke()
        else:
            self.pen.fill()


def lettering(scene, text, x, baseline, size, font=LABEL, room=math.inf):
    """The mask of one line of type."""
    sheet = Print(scene)
    sheet.text(text, x, baseline, size, WHITE, font, room=room)
    return sheet.mask()
