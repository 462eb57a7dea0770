"""Flat artwork: lines, shapes and type in coloured inks, to be printed on a scene or used as a mask."""

import math
from contextlib import contextmanager
from functools import cache

import cairo
import numpy as np
from PIL import Image, ImageDraw, ImageFont

from studio import GAMMA, SCALE, rgb

FONTS = "/usr/share/fonts/"
LABEL = FONTS + "truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"
GEOMETRIC = FONTS + "opentype/league-spartan/LeagueSpartan-Bold.otf"
POSTER = FONTS + "opentype/bebas-neue/BebasNeue-Bold.otf"
SLAB = FONTS + "opentype/roboto/slab/RobotoSlab-Bold.otf"
SCRIPT = FONTS + "opentype/lobster/lobster.otf"
BRUSH = FONTS + "opentype/kaushanscript/KaushanScript-Regular.otf"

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
def typeface(path):
    """The font and the height of its capitals."""
    font = ImageFont.truetype(path, TYPE_SIZE)
    return font, -font.getbbox("H", anchor="ls")[1]


@cache
def set_type(text, path, tracking):
    """A line of type, cropped to its ink, and the row of its baseline. `tracking` is in heights of a capital."""
    font, capital = typeface(path)
    sheet = Image.new("L", (int(font.getlength(text) + len(text) * tracking * capital) + 2 * TYPE_SIZE, 2 * TYPE_SIZE))
    baseline = TYPE_SIZE * 3 // 2
    draw = ImageDraw.Draw(sheet)
    if tracking:
        for index, letter in enumerate(text):
            kerned = font.getlength(text[: index + 1]) - font.getlength(letter)
            draw.text((TYPE_SIZE + kerned + index * tracking * capital, baseline), letter, 255, font, "ls")
    else:
        draw.text((TYPE_SIZE, baseline), text, 255, font, "ls")
    bounds = sheet.getbbox()
    return sheet.crop(bounds), baseline - bounds[1]


def text_width(text, size, font=LABEL, tracking=0.06):
    return set_type(text, font, tracking)[0].width * size / typeface(font)[1]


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

    def text(self, text, x, baseline, size, ink, font=LABEL, tracking=0.06, align=CENTRE):
        """`size` is the height of a capital: whole sizes on whole baselines stay crisp at 1:1."""
        letters, letters_baseline = set_type(text, font, tracking)
        reduction = size / typeface(font)[1]
        rows = np.pad(np.asarray(letters), ((0, 0), (0, -letters.width % 4)))
        stencil = cairo.ImageSurface.create_for_data(rows, cairo.FORMAT_A8, rows.shape[1], rows.shape[0])
        with self.at(round(x - align * letters.width * reduction), baseline, scale=reduction):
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


def lettering(scene, text, x, baseline, size, **style):
    """The mask of one line of type."""
    sheet = Print(scene)
    sheet.text(text, x, baseline, size, WHITE, **style)
    return sheet.mask()
