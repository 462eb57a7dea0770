"""A pedal's background: the painted die-cast box with its print, console and screws. Also the about picture."""

from functools import partial

import numpy as np

from controls import screw, spun_metal
from emblems import Inks
from finishes import hammertone
from lamps import edited_window
from panels import MIDDLE
from screenprint import GEOMETRIC, LABEL, LEFT, POSTER, RIGHT, WHITE, Print, lettering, polar, text_width
from studio import (ALUMINIUM, ANODISED, BRASS, VOID, Material, Scene, blur, chamfer, inside, mix, ramp, rgb,
                    round_over)

WIDTH, HEIGHT = 185, 320
EDGE = 6  # The radius of the box's rounded edge. Its flat top lies at height 0.
SCREW_INSET, LAMP_ROW = 16.5, 266.5
DISPLAY_GREY = "#313131"  # What the editor's text controls paint behind their text.
BLACK, GOLD = "#1b1b1f", "#efca78"
KICKER = GEOMETRIC.spaced(0.5)


class Face:
    """A box being finished. Printing comes first; hardware is collected and then fitted over the print."""

    def __init__(self, paint, ink, accent, seed):
        self.scene = Scene(WIDTH, HEIGHT)
        self.print = Print(self.scene)
        self.paint, self.ink, self.accent, self.seed = paint, ink, accent, seed
        self.faint = mix(paint, ink, 0.5)
        self.deep = mix(rgb(paint) * mix(paint, WHITE, 0.35), "#08060c", 0.5)
        self._outline = self.scene.box(0, 0, WIDTH, HEIGHT, 11)
        self._fittings = []
        self._screwdriver = np.random.RandomState(seed)

    def label(self, text, x, baseline, size, **style):
        self.print.text(text, x, baseline, size, self.ink, **style)

    def fit(self, part, *arguments):
        self._fittings.append(partial(part, self.scene, *arguments))

    def meter_well(self, *bounds):
        self.fit(_recess, self.scene.box(*bounds, 0.5), 0.5)

    def badge(self, x, y, radius=13):
        self.fit(_badge, x, y, radius)

    def lamp_seat(self, x, y):
        """A black washer, against which a lamp's glow shows whatever the paint."""
        self.fit(_washer, x, y)

    def screws(self, y):
        for x in (13.5, WIDTH - 13.5):
            self.fit(screw, x, y, 0, self._screwdriver.uniform(0, 90))

    def photograph(self, finish):
        scene = self.scene
        relief, tone = finish(scene, self.seed)
        relief *= 1 - 0.6 * self.print.mask()  # Ink fills the paint's texture.
        shape = round_over(self._outline, EDGE) - EDGE
        scene.build(self._outline, Material(self.paint, gloss=0.7), shape + relief, tone)
        self.print.press(scene)
        self._light_from_nearby()
        scene.build(-self._outline, Material("#101012", gloss=0), -EDGE - 2)
        for fit in self._fittings:
            fit()
        return scene.photograph(opaque=True)

    def _light_from_nearby(self):
        """The soft box is close: the far corner gets less of it, and the clear coat mirrors it as a broad sheen."""
        scene = self.scene
        falloff = 1.12 - 0.4 * ramp(scene.radius(30, 20), 20, 380)
        scene.albedo *= (falloff * (1 - 0.3 * ramp(self._outline, -20, 2)))[..., None]
        _, along = scene.turned(0, 0, 128)
        sheen = np.exp(-(((along - 62) / 34) ** 2)) * (1 + 0.3 * scene.noise(0.45, self.seed + 3))
        scene.emission += sheen[..., None] * (0.012 + 0.13 * scene.albedo)


def _recess(scene, opening, level):
    """A window whose walls slope down from a polished lip."""
    scene.build(opening - 2.6, Material("#8e9096", gloss=0.6, metal=1), level + 0.3 - 0.7 * chamfer(opening - 2, 2))
    scene.build(opening - 0.7, VOID, level - 1.2)


def _washer(scene, x, y):
    disc = scene.radius(x, y) - 7.6
    scene.build(disc, ANODISED, 0.3 + round_over(disc, 0.8))


def _engrave(scene, mask):
    scene.coat(mask, ANODISED)
    scene.height -= 0.35 * blur(mask, 0.3)


def _badge(scene, x, y, radius):
    """The maker's mark on a brass coin: a Q whose tail is one cycle of a wave."""
    disc = scene.radius(x, y) - radius
    scene.build(disc, BRASS, 0.8 + 0.7 * chamfer(disc, 1.3))
    scene.build(disc + 1.3, BRASS, 1.7, 0.3 + 0.8 * spun_metal(scene, x, y))
    sheet = Print(scene)
    with sheet.at(x, y, scale=radius / 16):
        sheet.circle(0, -1, 7.4, WHITE, 2.6)
        sheet.curve((-4.5, 4), [(1.5, -3, 2.5, 13, 9.5, 7)], WHITE, 2.2)
    _engrave(scene, sheet.mask())


def _plate(scene, top):
    """The black plate that carries the display and the preset keys."""
    plate = scene.box(9, top, 176, 171, 4)
    scene.build(plate, ANODISED, 0.9 + round_over(plate, 1.1), 1 + 0.2 * scene.noise((0.2, 8), seed=2))
    edited_window(scene, 40, 152, lit=False)


def _console(scene):
    _plate(scene, top=122)
    line = scene.box(16, 126, 169, 143)
    _recess(scene, line, 2)
    scene.shine(inside(line), DISPLAY_GREY)


def _tuner_console(scene):
    """One tall pane of black glass covers the lamps, the meters and the texts."""
    _plate(scene, top=28)
    glass, texts = scene.box(16, 33, 169, 143), scene.box(16, 103, 169, 143)
    _recess(scene, glass, 2)
    reflection = 0.3 + ramp(scene.x + 1.2 * scene.y, 150, 146)
    scene.shine(0.007 * reflection * inside(np.maximum(glass, -texts)), "#dfe8ff")
    for word, x in (("FLAT", 42), ("IN TUNE", 92), ("SHARP", 142)):
        scene.shine(0.6 * lettering(scene, word, x, 74, 5, LABEL.spaced(0.25)), WHITE)
    scene.shine(inside(texts), DISPLAY_GREY)


def _bass_band(sheet):
    """The mark that the bass pedals share: a black band with a clef on four strings."""
    sheet.box(0, 0, WIDTH, 28, BLACK)
    sheet.box(0, 28, WIDTH, 29, GOLD)
    with sheet.at(108.5, 16):
        for _ in sheet.both_sides():
            for string, gauge in enumerate((0.5, 0.65, 0.8, 1)):
                sheet.box(9, 3 * string - 5, 16, 3 * string - 5 + gauge, GOLD)
        sheet.curve((-6, -2.4), [(-6, -8.2, 3.2, -8.6, 3.2, -2), (3.2, 3, -1.9, 6, -6.4, 7.6),
                                 (-2.4, 5, 0.5, 2.4, 0.5, -2), (0.5, -7.2, -5, -6.6, -5.1, -2.6)], GOLD)
        for x, y, radius in ((-4.4, -2.2, 1.8), (5.6, -4.2, 1), (5.6, -0.2, 1)):
            sheet.circle(x, y, radius, GOLD)


def _header(face, pedal):
    if pedal.is_bass:
        _bass_band(face.print)
    ink = GOLD if pedal.is_bass else face.ink
    face.print.text("Quorvane", 24, 16, 7, ink, GEOMETRIC.spaced(0.14), LEFT)
    face.print.text("Diraru", 24, 24, 5, ink, GEOMETRIC.spaced(0.75), LEFT)
    face.print.text(pedal.code, 161, 24, 15, ink, POSTER, RIGHT)


def _title(face, text, font, x, baseline, room):
    """The name, as large as fits, over a drop shade."""
    size = min(17 if font.capitals_only else 20, int(1.08 * room / text_width(text, 1, font)))
    shade = face.deep if rgb(face.ink).mean() > 0.5 else mix(face.paint, WHITE, 0.6)
    for offset, ink in ((1.4, shade), (0.7, shade), (0, face.ink)):
        with face.print.at(offset, offset):
            face.print.text(text, x, baseline, size, ink, font, room=room)


def _emblem(face, pedal, x, y, scale):
    with face.print.at(x, y, scale=scale):
        pedal.emblem(face.print, Inks(face.paint, face.ink, face.accent, face.deep))


def _nameplate(face, pedal):
    """The emblem above the name. An instrument that would make the name too small goes beside the lamp."""
    instrument, name = pedal.title
    if pedal.is_bass and text_width(pedal.name, 16, pedal.lettering) <= pedal.name_room:
        name = pedal.name
    _emblem(face, pedal, MIDDLE, 202, 0.95)
    _title(face, name, pedal.lettering, MIDDLE, 251, pedal.name_room)
    if instrument:
        face.label(instrument, 78, 270, 6, font=KICKER, align=RIGHT)
        face.label("Series", 107, 270, 6, font=KICKER, align=LEFT)


def _compact_nameplate(face, pedal):
    """The emblem beside the name, where a control takes the lower half of the space."""
    instrument, name = pedal.title
    _emblem(face, pedal, 38, 199, 1)
    face.label(instrument or "Harmonic", 120, 186, 7, font=KICKER)
    _title(face, name, pedal.lettering, 120, 212, 102)


def background(pedal):
    face = Face(pedal.paint, pedal.ink, pedal.accent, seed=pedal.id)
    _header(face, pedal)
    (_compact_nameplate if pedal.compact else _nameplate)(face, pedal)
    for panel, *labels in pedal.panels:
        panel(face, *labels)
    if pedal.panels:
        face.fit(_console)
    else:
        face.fit(_tuner_console)
    face.lamp_seat(MIDDLE, LAMP_ROW)
    face.screws(SCREW_INSET)
    if not pedal.crowded_foot:
        face.screws(LAMP_ROW)
    return face.photograph(pedal.finish)


def _makers_plate(scene):
    """The editor writes three black lines on it, from y = 70 to 106."""
    plate = scene.box(9, 30, 176, 116, 4)
    sweep = 1.25 + 0.55 * np.exp(-(((scene.x - 85 + 0.4 * scene.y) / 45) ** 2))
    scene.build(plate, ALUMINIUM, 0.8 + round_over(plate, 1.6), sweep * (1 + 0.045 * scene.noise((0.2, 10), seed=9)))
    _engrave(scene, lettering(scene, "Quorvane", MIDDLE, 55, 13, GEOMETRIC.spaced(0.16)))
    _engrave(scene, inside(scene.box(30, 62, 155, 63)))


def about():
    face = Face("#1f3047", "#f6ecd4", GOLD, seed=900)
    for step in range(36):
        ray = [polar(MIDDLE, 186, radius, 10 * step) for radius in (41, 48 if step % 2 else 55)]
        face.print.line(ray, GOLD)
    face.label("Diraru", MIDDLE, 269, 15, font=GEOMETRIC.spaced(0.35))
    face.print.text("PEDALS FOR GUITAR AND BASS", MIDDLE, 283, 6, GOLD, LABEL.spaced(0.2))
    face.label("CLICK TO CLOSE", MIDDLE, 306, 5, font=LABEL.spaced(0.3))
    face.badge(MIDDLE, 186, 36)
    face.fit(_makers_plate)
    face.screws(SCREW_INSET)
    face.screws(HEIGHT - SCREW_INSET)
    return face.photograph(hammertone)
