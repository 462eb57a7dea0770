"""Everything that lights up: lamps, meters, the tuner's arrows and the power amp's valves."""

import numpy as np

from controls import AMBER, screw
from screenprint import LABEL, WHITE, Print, lettering
from studio import (ALUMINIUM, ANODISED, CHROME, VOID, Material, Scene, blur, chamfer, filmstrip, inside, mix, ramp,
                    round_over)

RED, GREEN, BLUE, YELLOW = "#ff3320", "#3dff6a", "#3d9bff", "#ffd93d"

# The colour of each frame, and whether it is lit.
STATUS_FRAMES = (
    (RED, False),  # effect off
    (RED, True),  # effect on
    (AMBER, False),  # a dynamics pedal at rest
    (AMBER, True),  # a dynamics pedal at work; the delay sampling
    (BLUE, True),  # waiting for the first tap
    (GREEN, True),  # first tap taken; the delay playing
    *[(RED, False)] * 4,  # spare
)


def status_lamp():
    return filmstrip(_jewel(*frame) for frame in STATUS_FRAMES)


def _jewel(colour, lit):
    scene = Scene(15, 15)
    radius = scene.radius(7.5, 7.5)
    scene.build(radius - 6.2, VOID, 0.3)
    scene.build(radius - 5.7, CHROME, 0.6 + round_over(np.abs(radius - 4.7) - 1.1, 1.1), tone=0.6)
    scene.build(radius - 3.9, Material(mix(colour, "#000000", 0.68), gloss=1), 1 + 0.6 * round_over(radius - 3.9, 3.9))
    if lit:
        scene.shine(1.1 * inside(radius - 3.9), colour)
        scene.shine(1.1 * np.exp(-((radius / 1.8) ** 2)), "#fff4dc")
        scene.glow((0.42 * ramp(radius, 10, 5.5) + 0.4 * ramp(radius, 5.5, 3)) * ramp(radius, 1.5, 3.5), colour)
    return scene.photograph()


def edited_window(scene, left, top, lit):
    """The annunciator between the console's keys that says the preset was changed."""
    window = scene.box(left + 1.5, top + 2, left + 24.5, top + 13, 2)
    scene.build(window, Material("#17120c", gloss=0.7), scene.height - 0.5)
    word = lettering(scene, "EDIT", left + 13, top + 10, 5, LABEL.spaced(0.2))
    scene.shine((1.1 * word + 0.35 * blur(word, 2) + 0.02) * inside(window) if lit else 0.05 * word, AMBER)


def edited_lamp():
    """It is only on the face while lit, so a click changes nothing in it."""
    scene = Scene(26, 15)
    edited_window(scene, 0, 0, lit=True)
    return filmstrip([scene.photograph()] * 2)


def level_meter(lit):
    """One bar for every two rows, from -60 dB at the bottom to 0 dB at the top."""
    scene = Scene(6, 81)
    scene.build(scene.box(-1, -1, 7, 82), VOID, 0)
    bars = inside(np.abs(scene.x - 3) - 2.5) * np.where(scene.y % 2 < 1, 1, 0.3)
    for colour, top, bottom in ((RED, 0, 8), (YELLOW, 8, 24), (GREEN, 24, 81)):
        scene.shine(bars * (scene.y >= top) * (scene.y < bottom) * (1 if lit else 0.03), colour)
    return scene.photograph()


def _segments(scene, mask, colour, lit, spread):
    """Segments of the tuner's display, faintly visible while dark."""
    scene.coat(mask, Material(mix(colour, "#141416", 0.88), gloss=0))
    if lit:
        scene.shine(mask, colour)
        scene.shine(0.22 * ramp(blur(mask, spread), 0.55, 1), "#fff0c0")
        scene.glow(0.9 * blur(mask, spread) * (1 - mask), colour)
    return scene.photograph()


def cents_meter(lit):
    """Twelve like bars, because the meter on the flat side slides its picture along."""
    scene = Scene(72, 26)
    bars = inside(np.maximum(np.abs(scene.x % 6 - 3.5) - 1.5, np.abs(scene.y - 13) - 8))
    return _segments(scene, bars, AMBER, lit, spread=1)


def centre_bar(lit):
    scene = Scene(6, 26)
    return _segments(scene, inside(scene.box(1, 1, 5, 25, 1)), GREEN, lit, spread=1)


def tuning_arrow(sharp, lit):
    """The two lamps do not sit symmetrically about the middle one; the arrows within them do."""
    scene = Scene(55, 38)
    sheet = Print(scene)
    with sheet.at(20 if sharp else 30, 20, mirror=-1 if sharp else 1):
        sheet.polygon([(0, -11), (15, 0), (0, 11)], WHITE)
        sheet.polygon([(-11, -11), (-6, -11), (-6, 11), (-11, 11)], WHITE)
    return _segments(scene, sheet.mask(), RED, lit, spread=2.4)


def in_tune_lamp(lit):
    scene = Scene(44, 38)
    radius = scene.radius(23, 20)
    return _segments(scene, inside(np.minimum(np.abs(radius - 10.5) - 1.5, radius - 6)), GREEN, lit, spread=2.4)


def valve_window():
    return filmstrip([_valve_window_frame(lit=False), _valve_window_frame(lit=True)])


def _valve_window_frame(lit):
    scene = Scene(173, 48)
    frame = scene.box(3, 1, 170, 47, 5)
    opening = scene.box(14, 5, 159, 43, 3)
    scene.build(frame, ALUMINIUM, 0.8 * round_over(frame, 1.5), 1.15 + 0.08 * scene.noise((0.2, 9), seed=8))
    scene.build(opening - 1, CHROME, 1.2 - chamfer(opening - 1, 1))
    perforation = ramp(np.hypot(scene.x % 3 - 1.5, scene.y % 3 - 1.5), 0.6, 1.1)
    scene.build(opening, ANODISED, -7, 0.3 + perforation)
    for x in (35, 69.3, 103.7, 138):
        _valve(scene, x, opening, perforation, lit)
    screw(scene, 8.5, 24, 1.2, 20, radius=2.6)
    screw(scene, 164.5, 24, 1.2, 65, radius=2.6)
    return scene.photograph()


def _valve(scene, x, opening, perforation, lit):
    """An output valve lying on its back: base, glass, getter, micas, anode and heater."""
    glass = np.maximum(scene.box(x - 10, 7.5, x + 10, 60, 9), opening)
    within = inside(glass)
    scene.build(glass, Material("#1d1c1e", gloss=1), -7 + 0.62 * round_over(scene.box(x - 10, 7.5, x + 10, 60, 9), 10))
    scene.coat(within * ramp(scene.y, 14, 11.5), CHROME, 0.55)
    anode = inside(scene.box(x - 5.5, 18, x + 5.5, 33, 0.5))
    scene.coat(anode, Material("#55565c", gloss=1), 0.75 + 0.35 * np.cos((scene.x - x) * 1.7))
    for y in (16.5, 34.5):
        scene.coat(inside(scene.box(x - 8, y - 0.5, x + 8, y + 0.5)), Material("#b9b4a6", gloss=1))
    base = inside(scene.box(x - 10, 38, x + 10, 50)) * within
    scene.coat(base, Material("#3a2014", gloss=0.8))
    scene.shine(0.3 * inside(scene.box(x - 7.4, 15, x - 6.4, 36, 0.5)), "#e8f0ff")
    if lit:
        heater = sum(np.exp(-(((scene.x - x) / 3) ** 2) - ((scene.y - y) / 2) ** 2) for y in (15.5, 35.5))
        slit = inside(scene.box(x - 0.9, 20, x + 0.9, 31, 0.9))
        bloom = np.exp(-(((scene.x - x) / 10) ** 2) - ((scene.y - 26) / 15) ** 2)
        scene.shine(1.7 * (heater + slit) * within, "#ffb85c")
        spill = 0.75 * within * (1 - 0.75 * anode) * (1 - base) + 0.5 * (1 - within) * perforation
        scene.shine(bloom * spill * inside(opening), "#ff6d14")
