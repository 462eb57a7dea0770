"""A pedal's background: the painted die-cast box with its print, console and screws. Also the about picture."""

import numpy as np

import emblems
from controls import screw, spun_metal
from lamps import edited_window
from panels import MIDDLE
from screenprint import GEOMETRIC, LEFT, POSTER, RIGHT, WHITE, Print, lettering, polar, text_width
from studio import (ALUMINIUM, ANODISED, BRASS, CHROME, VOID, Material, Scene, blur, chamfer, inside, mix, ramp,
                    round_over)

WIDTH, HEIGHT = 185, 320
EDGE = 5.5  # The radius of the box's rounded edge; its top lies at height 0.
DISPLAY_GREY = "#313131"  # What the editor's text controls paint behind their text.
BASS_BAND, BASS_GOLD = "#17171a", "#e9c474"


class Face:
    """A box being finished. Printing comes first; hardware is collected and fitted over the print."""

    def __init__(self, paint, ink, accent, seed):
        self.scene = Scene(WIDTH, HEIGHT)
        self.print = Print(self.scene)
        self.paint, self.ink, self.accent, self.seed = paint, ink, accent, seed
        self.faint = mix(paint, ink, 0.5)
        self.deep = mix(np.multiply(mix(paint, paint, 0), mix(paint, WHITE, 0.35)), "#08060c", 0.56)
        self.outline = self.scene.box(0, 0, WIDTH, HEIGHT, 10)
        self.fittings = []

    def label(self, text, x, baseline, size, **style):
        self.print.text(text, x, baseline, size, self.ink, **style)

    def recess(self, *bounds):
        self.fittings.append(lambda: _recess(self.scene, self.scene.box(*bounds, 0.5), 0, VOID))

    def badge(self, x, y, radius=14):
        self.fittings.append(lambda: _badge(self.scene, x, y, radius))

    def cast(self, finish):
        """Makes the box, paints it and presses the print on."""
        scene = self.scene
        scene.build(self.outline - 99, Material("#0c0c0e", gloss=0), -EDGE - 2)
        scene.build(self.outline, Material(self.paint, gloss=0.6), round_over(self.outline, EDGE) - EDGE)
        relief, tone = finish(scene, self.seed)
        scene.height += relief
        scene.albedo *= tone[..., None]
        unprinted = scene.albedo.copy()
        self.print.press(scene)
        on_box = inside(self.outline)[..., None]
        scene.albedo = scene.albedo * on_box + unprinted * (1 - on_box)
        self._wear()
        self._light_falloff()
        for fit in self.fittings:
            fit()

    def _wear(self):
        """A few chips along the edge, where a pedal meets its neighbours on the board."""
        chance = self.scene.noise(0.55, self.seed + 1) + 0.8 * self.scene.noise(5, self.seed + 2)
        chips = ramp(chance, 2.7, 3.0) * ramp(self.outline, -5, -3) * inside(self.outline)
        self.scene.coat(chips, ALUMINIUM, 0.7)

    def _light_falloff(self):
        """The soft box is near: the far corner gets less of it, and the clear coat mirrors it as a broad sheen."""
        scene = self.scene
        scene.albedo *= (1.1 - 0.42 * ramp(scene.radius(20, 10), 20, 400))[..., None]
        sheen = np.exp(-((scene.radius(25, 20) / 85) ** 2)) * (1 + 0.25 * scene.noise(0.5, self.seed + 3))
        scene.shine(0.035 * sheen * inside(self.outline + 1), WHITE)


def powder_coat(scene, seed):
    """A finish is a relief and a tone."""
    return 0.022 * scene.noise(0.6, seed), 1 + 0.015 * scene.noise(7, seed + 4)


def metal_flake(scene, seed):
    flakes = scene.noise(0.3, seed)
    return 0.008 * scene.noise(1, seed + 4), 0.97 + 0.09 * flakes + 0.7 * ramp(flakes, 2, 3.2)


def hammertone(scene, seed):
    dents = np.abs(scene.noise(1.5, seed))
    return 0.085 * blur(-dents, 0.4), 1.04 - 0.16 * ramp(dents, 0.5, 0) + 0.03 * scene.noise(0.3, seed + 4)


def brushed(scene, seed):
    sweep = np.exp(-(((scene.x - 60 + 0.12 * scene.y) / 42) ** 2))
    return 0 * sweep, (0.84 + 0.34 * sweep) * (1 + 0.07 * scene.noise((0.22, 12), seed))


def _recess(scene, opening, level, floor):
    scene.build(opening - 2.2, ANODISED, level, 0.3)
    scene.build(opening - 1.8, CHROME, level + 0.4 - 0.6 * chamfer(opening - 1.8, 1.3), 0.7)
    scene.build(opening - 0.6, VOID, level - 1)
    scene.build(opening, floor, level - 1)


def _monogram(sheet, x, y, radius, ink):
    """The maker's mark: a Q whose tail is a weather vane's arrow."""
    with sheet.at(x, y, scale=radius / 10):
        sheet.circle(0, 0, 7.2, ink, 2.6)
        with sheet.at(degrees=135):
            sheet.line([(0, 1), (0, -8)], ink, 2.2)
            sheet.polygon([(-3.4, -8.6), (0, -14), (3.4, -8.6)], ink)


def _badge(scene, x, y, radius):
    disc = scene.radius(x, y) - radius
    scene.build(disc, BRASS, 0.6 + 0.7 * chamfer(disc, 1.3))
    scene.build(disc + 1.3, BRASS, 1.5, 0.25 + 0.8 * spun_metal(scene, x, y))
    sheet = Print(scene)
    _monogram(sheet, x, y, 0.62 * radius, WHITE)
    scene.coat(sheet.mask(), ANODISED)
    scene.height -= 0.4 * blur(sheet.mask(), 0.3)


def _console(scene, tuner):
    """The black plate that carries the display and the preset keys. The tuner's reaches up to hold its screen."""
    top = 28 if tuner else 122
    plate = scene.box(9, top, 176, 171, 4)
    scene.build(plate, ANODISED, 0.6 + round_over(plate, 1.1), 1 + 0.12 * scene.noise((0.2, 8), seed=2))
    screen = scene.box(15, top + 4, 169, 143, 0.5)
    _recess(scene, screen, 1.7, VOID)
    scene.shine(inside(screen), DISPLAY_GREY)
    edited_window(scene, 40, 152, lit=False)
    if tuner:
        for word, x in (("FLAT", 42), ("IN TUNE", 92), ("SHARP", 142)):
            scene.shine(0.5 * lettering(scene, word, x, 74, 5, tracking=0.25), WHITE)


def _bass_clef(sheet, x, y, ink):
    with sheet.at(x, y):
        sheet.curve((-4.6, -2.4), [(-4.6, -8.2, 4.6, -8.6, 4.6, -2), (4.6, 3, -0.5, 6, -5, 7.6),
                                   (-1, 5, 1.9, 2.4, 1.9, -2), (1.9, -7.2, -3.6, -6.6, -3.7, -2.6)], ink)
        for dot_x, dot_y, radius in ((-3, -2.2, 1.8), (7, -4.2, 1), (7, -0.2, 1)):
            sheet.circle(dot_x, dot_y, radius, ink)


def _header(face, pedal):
    """The maker and the model code. Bass pedals wear them on a black band with a clef and four strings."""
    sheet, ink = face.print, face.ink
    if pedal.is_bass:
        ink = BASS_GOLD
        sheet.box(0, 0, WIDTH, 27, BASS_BAND)
        sheet.box(0, 27, WIDTH, 28, ink)
        for string, gauge in enumerate((0.5, 0.7, 0.9, 1.1)):
            for left, right in ((91, 99), (117, 125)):
                sheet.box(left, 10.5 + 3 * string - gauge / 2, right, 10.5 + 3 * string + gauge / 2, ink)
        _bass_clef(sheet, 106.5, 15, ink)
    sheet.text("QUORVANE", 23, 15, 7, ink, GEOMETRIC, 0.14, LEFT)
    sheet.text("DIRARU", 23, 23, 5, ink, GEOMETRIC, 0.75, LEFT)
    sheet.text(pedal.code, 162, 23, 15, ink, POSTER, 0.06, RIGHT)


def _title(face, text, x, baseline, room, size, font):
    """The name, as large as fits, over a drop shade."""
    face_font, tracking, capitals = font
    text = text.upper() if capitals else text
    size = min(size, int(size * room / text_width(text, size, face_font, tracking)))
    shade = face.deep if face.ink_is_light else mix(face.paint, WHITE, 0.55)
    for offset, ink in ((1.2, shade), (0.6, shade), (0, face.ink)):
        with face.print.at(offset, offset):
            face.print.text(text, x, baseline, size, ink, face_font, tracking)


def _nameplate(face, pedal):
    """The emblem above the name, or beside it where a control takes the lower half of the space."""
    instrument, name = pedal.title
    if pedal.compact:
        emblem_at = (39, 199)
        face.print.text(instrument.upper() or "HARMONIC", 120, 187, 6, face.ink, GEOMETRIC, 0.6)
        _title(face, name, 120, 211, 102, 19, pedal.lettering)
    else:
        emblem_at = (MIDDLE, 203)
        _title(face, name, MIDDLE, 252, pedal.name_room, 17, pedal.lettering)
        if instrument:
            face.print.text(instrument.upper(), 46, 270, 6, face.ink, GEOMETRIC, 0.5)
            face.print.text("SERIES", 139, 270, 6, face.ink, GEOMETRIC, 0.5)
    with face.print.at(*emblem_at):
        pedal.emblem(face.print, emblems.Inks(face.paint, face.ink, face.accent, face.deep))


def background(pedal):
    face = Face(pedal.paint, pedal.ink, pedal.accent, seed=pedal.id)
    face.ink_is_light = mix(pedal.ink, pedal.ink, 0).mean() > 0.5
    _header(face, pedal)
    _nameplate(face, pedal)
    for panel, *labels in pedal.panels:
        panel(face, *labels)
    face.cast(pedal.finish)
    _console(face.scene, tuner=pedal.code == "K03")
    _screws(face, (15,))
    return face.scene.photograph(opaque=True)


def _screws(face, rows):
    turns = np.random.RandomState(face.seed)
    for y in rows:
        for x in (13, WIDTH - 13):
            screw(face.scene, x, y, 0, turns.uniform(0, 90))


def about():
    """The maker's plate. The editor writes three black lines on it, from y = 70 to 106."""
    face = Face("#233244", "#f1e6cc", BASS_GOLD, seed=900)
    for degrees in range(0, 360, 10):
        face.print.line([polar(MIDDLE, 190, 42, degrees), polar(MIDDLE, 190, 56 - degrees % 20 * 0.7, degrees)],
                        face.accent, 1)
    face.print.text("DIRARU", MIDDLE, 274, 15, face.ink, GEOMETRIC, 0.35)
    face.print.text("PEDALS FOR GUITAR AND BASS", MIDDLE, 288, 6, face.accent, tracking=0.2)
    face.print.text("CLICK TO CLOSE", MIDDLE, 307, 5, face.faint, tracking=0.3)
    face.badge(MIDDLE, 190, 36)
    face.cast(hammertone)
    scene = face.scene
    plate = scene.box(7, 30, 178, 118, 4)
    scene.build(plate, ALUMINIUM, 0.6 + round_over(plate, 1.2), 1.9 + 0.07 * scene.noise((0.2, 10), seed=9))
    engraving = lettering(scene, "QUORVANE", MIDDLE, 56, 13, font=GEOMETRIC, tracking=0.16)
    engraving += inside(scene.box(30, 62, 155, 63))
    scene.coat(engraving, ANODISED)
    scene.height -= 0.3 * blur(engraving, 0.25)
    _screws(face, (15, HEIGHT - 15))
    return scene.photograph(opaque=True)
