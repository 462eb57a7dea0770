"""What is printed around the controls. Each function is one arrangement of controls and takes its labels."""

import math

import numpy as np

from controls import BIG_KNOB, SMALL_KNOB, selector_angles
from screenprint import LABEL, LEFT, RIGHT, graph, polar, text_width

MIDDLE = 92.5

# The centres of the knobs, from the editor's layout.
ROW = ((26.5, 80.5), (70.5, 80.5), (114.5, 80.5), (158.5, 80.5))
RAISED = ((70.5, 63.5), (114.5, 63.5))
BIG_LEFT, BIG_MIDDLE, BIG_RIGHT = (36.5, 71.5), (97.5, 71.5), (148.5, 71.5)
SMALL_MIDDLE = (92.5, 80.5)
SPEAKER_VOLUME = (62.5, 71.5)

# The baselines of the knobs' labels.
ABOVE_ROW, BELOW_ROW, BELOW_SELECTOR = 56, 109, 114

# A selector's positions: the name in its window and its mark on the enclosure, a text or a curve over -1..1.
WAVES = (
    ("TRIANGLE", lambda x: 2 / math.pi * math.asin(math.sin(-math.pi * x))),
    ("LOG", lambda x: 2 * math.cos(math.pi * x / 2) - 1),
    ("SQUARE", lambda x: 1 if abs(x) < 0.55 else -1),
    ("EXP", lambda x: 1 - 2 * abs(math.sin(math.pi * x / 2))),
    ("SINE", lambda x: math.sin(-math.pi * x)),
)
FILTERS = (
    ("LOW SHELF", lambda x: -0.8 * math.tanh(5 * x)),
    ("HIGH SHELF", lambda x: 0.8 * math.tanh(5 * x)),
    ("PEAK", lambda x: 2 * math.exp(-7 * x * x) - 1),
    ("LOW PASS", lambda x: 1 - 2 * max(x, 0) ** 1.5),
    ("HIGH PASS", lambda x: 1 - 2 * max(-x, 0) ** 1.5),
    ("NOTCH", lambda x: 1 - 2 * math.exp(-7 * x * x)),
)
ROOMS = (("SMALL ROOM", "1"), ("BIG ROOM", "2"), ("HALL", "3"), ("LONG HALL", "4"), ("SPRING", "5"), ("VERB", "6"),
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


def _knob(face, centre, knob, label, baseline=BELOW_ROW):
    """`label` is a text, or for a selector a text and its positions."""
    if isinstance(label, tuple):
        label, positions = label
        _selector_marks(face, centre, positions)
    else:
        _scale(face, centre, knob)
    face.label(label, centre[0], baseline, 7, room=34 if centre in ROW + RAISED else 50)


def _selector_marks(face, centre, positions):
    for (_, mark), degrees in zip(positions, selector_angles(len(positions))):
        x, y = polar(*centre, 17.8, degrees)
        if isinstance(mark, str):
            face.label(mark, x, round(y + 3), 6)
        else:
            with face.print.at(round(x), round(y)):
                face.print.line([(3.1 * across, 2.4 * down) for across, down in graph(mark, -1, 1, 40)], face.ink, 1.05)


def _heading(face, text, baseline, left, right):
    """A small title between two rules."""
    centre = (left + right) / 2
    gap = text_width(text, 5, LABEL.spaced(0.3)) / 2 + 4
    face.label(text, centre, baseline, 5, font=LABEL.spaced(0.3))
    for start, end in ((left, centre - gap), (centre + gap, right)):
        face.print.box(start, baseline - 3, end, baseline - 2, face.faint)


def _slide_switch(face, left, baseline, names, size):
    """Names, a word to a line, below the positions of a switch 132 pixels wide."""
    pitch = 132 / len(names)
    for position, name in enumerate(names):
        for row, word in enumerate(name.split()):
            face.label(word, left + (position + 0.5) * pitch, baseline + 7 * row, size, room=pitch - 4)


def _two_way_switch(face, title, left, right):
    face.label(left, 72, 108, 6, align=RIGHT)
    face.label(right, 116, 108, 6, align=LEFT)
    face.label(title, 94, 118, 5, font=LABEL.spaced(0.2))


def _line_of_knobs(face, places, labels):
    has_selector = any(isinstance(label, tuple) for label in labels)
    for (centre, knob), label in zip(places, labels):
        _knob(face, centre, knob, label, BELOW_SELECTOR if has_selector else BELOW_ROW)


def knob_row(face, *labels):
    _line_of_knobs(face, [(centre, SMALL_KNOB) for centre in ROW], labels)


def three_knobs(face, *labels):
    _line_of_knobs(face, [(BIG_LEFT, BIG_KNOB), (SMALL_MIDDLE, SMALL_KNOB), (BIG_RIGHT, BIG_KNOB)], labels)


def arched_knobs(face, labels, switch):
    for centre, label, baseline in zip((ROW[0], *RAISED, ROW[3]), labels, (ABOVE_ROW, 91, 91, ABOVE_ROW)):
        _knob(face, centre, SMALL_KNOB, label, baseline)
    _two_way_switch(face, *switch)


def _close_knobs(face):
    """A big knob and two small ones, the first two so close that their scales give way to each other."""
    _scale(face, BIG_LEFT, BIG_KNOB, avoid=(ROW[1], SMALL_KNOB))
    for centre in ROW[1:3]:
        _scale(face, centre, SMALL_KNOB, avoid=(BIG_LEFT, BIG_KNOB))
    face.badge(158, 79)


def octaver(face):
    _close_knobs(face)
    for label, x in (("CLEAN", 32), ("LOWER", 72), ("UPPER", 114.5)):
        face.label(label, x, BELOW_ROW, 7)
    _heading(face, "OCTAVES", 54, 66, 127)


def level_control(face):
    _close_knobs(face)
    for label, x, baseline in (("GAIN", 36.5, 41), ("LEFT", 74, ABOVE_ROW), ("RIGHT", 114.5, ABOVE_ROW)):
        face.label(label, x, baseline, 7)
    _two_way_switch(face, "STEREO MODE", "NORMAL", "WIDE")
    for left, name in ((14, "IN"), (158, "OUT")):
        face.meter_well(left, 188, left + 13, 269)
        face.label(name, left + 6.5, 183, 6)


def tone_stack(face, types):
    for centre, label in zip(ROW, ("VOLUME", "BASS", "MID", "TREBLE")):
        _knob(face, centre, SMALL_KNOB, label, ABOVE_ROW)
    face.label("TYPE", 26.5, 105, 7)
    face.print.polygon([(41, 98.5), (45.5, 101.5), (41, 104.5)], face.ink)
    _slide_switch(face, 48, 112, types, 5)


def impact_switch(face, *names):
    _heading(face, "IMPACT", 230, 32, 150)
    _slide_switch(face, 25, 251, names, 6)


def tagline(face, text):
    _heading(face, text, 46, 13, 172)


def gate_lamp(face):
    face.lamp_seat(95.5, 37.5)
    face.label("GATE", 84, 40, 5, align=RIGHT)
    face.label("CLOSED", 107, 40, 5, align=LEFT)


def reduction_lamp(face):
    face.lamp_seat(MIDDLE, 49.5)
    face.label("GAIN REDUCTION", MIDDLE, 39, 5, font=LABEL.spaced(0.15))


def bass_preamp(face):
    _knob(face, BIG_LEFT, BIG_KNOB, "GAIN")
    _knob(face, BIG_RIGHT, BIG_KNOB, "OUTPUT")
    _heading(face, "ULTRA", 47, 70, 119)
    for x, name in ((80, "LOW"), (109, "HIGH")):
        face.label(name, x, 58, 7)
    face.label("ON", 94.5, 70, 5)
    face.label("OFF", 94.5, 99, 5)


def power_amp(face):
    _knob(face, BIG_LEFT, BIG_KNOB, "VOLUME")
    _knob(face, BIG_MIDDLE, BIG_KNOB, "PRESENCE")
    _heading(face, "TYPE", 39, 132, 174)
    for position, (valve, power) in enumerate((("EL34", 50), ("EL34", 100), ("6L6", 50), ("6L6", 100))):
        y = round(42 + (position + 0.5) * 17.5)
        face.label(valve, 148, y, 6, align=LEFT)
        face.label(f"{power} W", 148, y + 6, 5, align=LEFT)


def speaker(face):
    _knob(face, SPEAKER_VOLUME, BIG_KNOB, "VOLUME")
    for decibels, degrees in (("−40", -132), ("−20", -45), ("0", 45), ("+20", 132)):
        x, y = polar(*SPEAKER_VOLUME, 31 + len(decibels), degrees)
        face.label(decibels, x, round(y + 2.5), 5)
    face.label("SPEAKER", 145.5, 100, 7)
    face.label("TYPE", 145.5, BELOW_ROW, 7)


def _fader_scale(face, left, right, top):
    """Rules behind faders whose tracks start at `top`; a cap's line travels 55 pixels from 12.5 below that."""
    for step in range(5):
        y = math.floor(top + 12.5 + step * 55 / 4)
        face.print.box(left, y, right, y + 1, face.ink if step == 2 else face.faint)


def graphic_equaliser(face, *bands):
    _fader_scale(face, 19, 141, 33)
    _fader_scale(face, 150, 164, 33)
    for index, band in enumerate(bands):
        face.label(band, 26 + 18 * index, 118, 6, room=14)
    face.label("OUT", 157, 118, 6)
    for mark, baseline in (("+", 49), ("0", 76), ("−", 104)):
        face.label(mark, 13, baseline, 6 if mark == "0" else 8)


def exciter(face):
    _knob(face, ROW[0], SMALL_KNOB, "MIX")
    _knob(face, ROW[3], SMALL_KNOB, "DRIVE")
    _heading(face, "HARMONICS", 36, 49, 135)
    _fader_scale(face, 50, 134, 37)
    for index in range(5):
        face.label(str(index + 1), 56 + 18 * index, 120, 6)
    for x in np.linspace(66, 120, 5).round():
        face.print.box(x, 232, x + 1, 243, face.faint)
    face.label("500 Hz", 53, 240, 6, align=RIGHT)
    face.label("10 kHz", 134, 240, 6, align=LEFT)
    face.label("OVERSAMPLING", 39.5, 256, 5, room=50)
    face.label("FREQUENCY", 93.5, 226, 6)
