"""What is printed around the controls. Each function is one arrangement of controls and takes its labels."""

import math

import numpy as np

from controls import BIG_KNOB, SMALL_KNOB, selector_angles
from screenprint import LEFT, RIGHT, graph, polar, text_width

MIDDLE = 92.5

# The centres of the knobs, from the editor's layout.
ROW = ((26.5, 80.5), (70.5, 80.5), (114.5, 80.5), (158.5, 80.5))
RAISED = ((70.5, 63.5), (114.5, 63.5))
BIG_LEFT, BIG_MIDDLE, BIG_RIGHT = (36.5, 71.5), (97.5, 71.5), (148.5, 71.5)
SMALL_MIDDLE = (92.5, 80.5)
SPEAKER_VOLUME = (62.5, 71.5)

ABOVE_ROW, BELOW_ROW = 56, 111  # Baselines of the knobs' labels.

# A selector's positions: the name in its window and its mark on the enclosure, a text or a curve over -1..1.
WAVES = (
    ("TRIANGLE", lambda x: 2 / math.pi * math.asin(math.sin(-math.pi * x))),
    ("LOG", lambda x: 2 * math.cos(math.pi * x / 2) - 1),
    ("SQUARE", lambda x: 1 if abs(x) < 0.55 else -1),
    ("EXP", lambda x: 1 - 2 * abs(math.sin(math.pi * x / 2))),
    ("SINE", lambda x: math.sin(-math.pi * x)),
)
FILTERS = (
    ("LO SHELF", lambda x: -0.8 * math.tanh(5 * x)),
    ("HI SHELF", lambda x: 0.8 * math.tanh(5 * x)),
    ("PEAK", lambda x: 2 * math.exp(-7 * x * x) - 1),
    ("LO PASS", lambda x: 1 - 2 * max(x, 0) ** 1.5),
    ("HI PASS", lambda x: 1 - 2 * max(-x, 0) ** 1.5),
    ("NOTCH", lambda x: 1 - 2 * math.exp(-7 * x * x)),
)
ROOMS = (("SM ROOM", "1"), ("BIG ROOM", "2"), ("HALL", "3"), ("LG HALL", "4"), ("SPRING", "5"), ("VERB", "6"),
         ("TUNNEL", "7"))


def _scale(face, centre, knob, avoid=None):
    """Eleven marks over the knob's sweep, but none that would run under the neighbour `avoid`."""
    inner = knob.radius + 2.4
    length = 3.6 if knob is BIG_KNOB else 2.4
    for step, degrees in enumerate(np.linspace(-135, 135, 11)):
        tip = polar(*centre, inner + length, degrees)
        if avoid and math.dist(tip, avoid[0]) < avoid[1].radius + 5:
            continue
        if step % 5 == 0 or knob is BIG_KNOB:
            face.print.line([polar(*centre, inner, degrees), tip], face.ink, 1.5 if step % 5 == 0 else 0.9)
        else:
            face.print.circle(*polar(*centre, inner + 0.9, degrees), 0.85, face.ink)


def _knob(face, centre, knob, label, baseline=BELOW_ROW, avoid=None):
    """`label` is a text, or for a selector a text and its positions."""
    if isinstance(label, tuple):
        label, positions = label
        _selector_marks(face, centre, positions)
        baseline += 0
    else:
        _scale(face, centre, knob, avoid)
    face.label(label, centre[0], baseline, 7)


def _selector_marks(face, centre, positions):
    for (_, mark), degrees in zip(positions, selector_angles(len(positions))):
        x, y = polar(*centre, 18.4, degrees)
        if isinstance(mark, str):
            face.label(mark, x, round(y + 3), 6)
        else:
            with face.print.at(round(x), round(y)):
                face.print.line([(3.3 * x, 2.5 * y) for x, y in graph(mark, -1, 1, 40)], face.ink, 1.05)


def _heading(face, text, baseline, left, right):
    """A small title between two rules."""
    centre = (left + right) / 2
    gap = text_width(text, 5, tracking=0.3) / 2 + 4
    face.print.text(text, centre, baseline, 5, face.ink, tracking=0.3)
    for start, end in ((left, centre - gap), (centre + gap, right)):
        face.print.box(start, baseline - 3, end, baseline - 2, face.faint)


def _slide_switch(face, left, top, names):
    """Names, of one line or two, below the positions of a switch 132 pixels wide."""
    for position, name in enumerate(names):
        lines = name.split()
        for row, word in enumerate(lines):
            x = left + (position + 0.5) * 132 / len(names)
            if len(lines) == 1:
                face.label(word, x, top + 20, 6 if top > 200 else 5)
            else:
                face.print.text(word, x, top + 18 + 7 * row, 5, face.ink, tracking=0.01)


def _two_way_switch(face, title, left, right):
    face.label(left, 72, 108, 6, align=RIGHT)
    face.label(right, 116, 108, 6, align=LEFT)
    face.print.text(title, 94, 118, 5, face.ink, tracking=0.2)


def knob_row(face, *labels):
    has_selector = any(isinstance(label, tuple) for label in labels)
    for centre, label in zip(ROW, labels):
        _knob(face, centre, SMALL_KNOB, label, BELOW_ROW + (3 if has_selector else -2))


def three_knobs(face, left, middle, right):
    baseline = BELOW_ROW + (3 if isinstance(middle, tuple) else -2)
    _knob(face, BIG_LEFT, BIG_KNOB, left, baseline)
    _knob(face, SMALL_MIDDLE, SMALL_KNOB, middle, baseline)
    _knob(face, BIG_RIGHT, BIG_KNOB, right, baseline)


def arched_knobs(face, labels, switch):
    for centre, label, baseline in zip((ROW[0], *RAISED, ROW[3]), labels, (ABOVE_ROW, 91, 91, ABOVE_ROW)):
        _knob(face, centre, SMALL_KNOB, label, baseline)
    _two_way_switch(face, *switch)


def big_and_two_small(face, labels, switch=None):
    _knob(face, BIG_LEFT, BIG_KNOB, labels[0], BELOW_ROW - 2 if not switch else 41, avoid=(ROW[1], SMALL_KNOB))
    for centre, label in zip(ROW[1:], labels[1:]):
        _knob(face, centre, SMALL_KNOB, label, ABOVE_ROW if switch else BELOW_ROW - 2, avoid=(BIG_LEFT, BIG_KNOB))
    if switch:
        _two_way_switch(face, *switch)
    face.badge(157, 76)


def tone_stack(face, types):
    for centre, label in zip(ROW, ("VOLUME", "BASS", "MID", "TREBLE")):
        _knob(face, centre, SMALL_KNOB, label, ABOVE_ROW)
    face.label("TYPE", 26.5, 105, 7)
    face.print.polygon([(41, 98.5), (45.5, 101.5), (41, 104.5)], face.ink)
    _slide_switch(face, 48, 95, types)


def impact_switch(face, *names):
    _heading(face, "IMPACT", 230, 32, 150)
    _slide_switch(face, 25, 231, names)


def tagline(face, text, baseline=45):
    _heading(face, text, baseline, 13, 172)


def gate_lamp(face):
    face.label("GATE", 86, 40, 5, align=RIGHT)
    face.label("CLOSED", 105, 40, 5, align=LEFT)


def reduction_lamp(face):
    face.print.text("GAIN REDUCTION", MIDDLE, 39, 5, face.ink, tracking=0.15)


def bass_preamp(face):
    _knob(face, BIG_LEFT, BIG_KNOB, "GAIN", BELOW_ROW - 2)
    _knob(face, BIG_RIGHT, BIG_KNOB, "OUTPUT", BELOW_ROW - 2)
    _heading(face, "ULTRA", 48, 70, 119)
    for x, name in ((80, "LOW"), (109, "HIGH")):
        face.label(name, x, 59, 7)
    face.label("ON", 94.5, 71, 5)
    face.label("OFF", 94.5, 98, 5)


def power_amp(face):
    _knob(face, BIG_LEFT, BIG_KNOB, "VOLUME", BELOW_ROW - 2)
    _knob(face, BIG_MIDDLE, BIG_KNOB, "PRESENCE", BELOW_ROW - 2)
    _heading(face, "TYPE", 39, 132, 174)
    for position, (valve, power) in enumerate((("EL34", 50), ("EL34", 100), ("6L6", 50), ("6L6", 100))):
        y = round(42 + (position + 0.5) * 17.5)
        face.label(valve, 148, y - 1, 6, align=LEFT)
        face.label(f"{power} W", 148, y + 6, 5, align=LEFT)


def speaker(face):
    _knob(face, SPEAKER_VOLUME, BIG_KNOB, "VOLUME", BELOW_ROW - 2)
    face.label("SPEAKER", 145.5, 100, 7)
    face.label("TYPE", 145.5, BELOW_ROW - 2, 7)


def _fader_scale(face, left, right, top):
    """Rules behind faders whose tracks start at `top`; a cap's line travels 55 pixels from 12.5 below that."""
    for step in range(5):
        y = math.floor(top + 12.5 + step * 55 / 4)
        face.print.box(left, y, right, y + 1, face.ink if step == 2 else face.faint)


def graphic_equaliser(face, *bands):
    _fader_scale(face, 19, 141, 33)
    _fader_scale(face, 150, 164, 33)
    for index, band in enumerate(bands):
        face.print.text(band, 26 + 18 * index, 118, 6, face.ink, tracking=0)
    face.label("OUT", 157, 118, 6)
    for mark, baseline in (("+", 49), ("0", 76), ("−", 104)):
        face.label(mark, 13, baseline, 6 if mark == "0" else 8)


def exciter(face):
    _knob(face, ROW[0], SMALL_KNOB, "MIX", BELOW_ROW - 2)
    _knob(face, ROW[3], SMALL_KNOB, "DRIVE", BELOW_ROW - 2)
    _heading(face, "HARMONICS", 39, 49, 135)
    _fader_scale(face, 50, 134, 37)
    for index in range(5):
        face.label(str(index + 1), 56 + 18 * index, 120, 6)
    for x in np.linspace(66, 120, 5).round():
        face.print.box(x, 231, x + 1, 243, face.faint)
    face.label("500 Hz", 53, 240, 6, align=RIGHT)
    face.label("10 kHz", 134, 240, 6, align=LEFT)
    face.label("FREQUENCY", 93.5, 254, 6)


def level_meters(face):
    for left, name in ((14, "IN"), (158, "OUT")):
        face.recess(left, 188, left + 13, 269)
        face.label(name, left + 6.5, 183, 6)
        face.label("L R", left + 6.5, 277, 5)
