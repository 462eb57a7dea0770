"""Each pedal's emblem, drawn about the origin in the pedal's inks.

An emblem has 156 x 54 pixels, or a circle of radius 23 on the faces that set it beside the name.
"""

import math
from collections import namedtuple

import numpy as np

from screenprint import GEOMETRIC, graph, polar
from studio import mix

Inks = namedtuple("Inks", "paint ink accent deep")


def _fade(inks, ink, share):
    """An ink thinned towards the paint, like a halftone."""
    return mix(ink, inks.paint, share)


def _star(points, outer, inner, lean=0):
    return [polar(0, 0, radius, 360 * index / points + turn)
            for index in range(points) for radius, turn in ((outer, 0), (inner, 180 / points + lean))]


def _glint(sheet, x, y, radius, ink):
    with sheet.at(x, y):
        sheet.polygon(_star(4, radius, radius * 0.24), ink)


def _sound_waves(sheet, inks, start):
    for _ in sheet.both_sides():
        for index, radius in enumerate(range(start, 78, 9)):
            spread = math.degrees(math.asin(min(0.62, (21 - 2.5 * index) / radius)))
            sheet.arc(0, 0, radius, 90 - spread, 90 + spread, _fade(inks, inks.accent, 0.13 * index), 3.4 - 0.4 * index)


def _wings(sheet, inks, start):
    for _ in sheet.both_sides():
        for row in range(4):
            top, tip = -16 + 8.5 * row, 78 - 12 * row
            sheet.polygon([(start, top), (tip, top), (tip - 7, top + 5.5), (start, top + 5.5)],
                          _fade(inks, inks.accent, 0.14 * row))


def _water(sheet, ink, rows, reach=76):
    for index, y in enumerate(rows):
        end = reach - 12 * index
        sheet.line(graph(lambda x: 1.7 * math.cos(x * 0.42) - y, -end, end), ink, 1.8)


def _driver(sheet, inks, x, radius):
    with sheet.at(x, 0, scale=radius / 25):
        sheet.circle(0, 0, 25, inks.ink)
        sheet.circle(0, 0, 20.5, inks.deep)
        for ring in (17.5, 14, 10.5):
            sheet.circle(0, 0, ring, inks.paint, 1.1)
        sheet.circle(0, 0, 7, inks.accent)
        for degrees in range(0, 360, 45):
            sheet.circle(*polar(0, 0, 22.8, degrees + 22.5), 1, inks.paint)


def _medallion(sheet, inks):
    sheet.circle(0, 0, 22.5, inks.deep)
    sheet.circle(0, 0, 22.5, inks.ink, 1.4)


# Amplifiers and cabinets


def no_emblem(sheet, inks):
    """The power amp shows its valves instead."""


def speaker_cone(sheet, inks):
    _sound_waves(sheet, inks, 32)
    _driver(sheet, inks, 0, 25)


def cabinet(sheet, inks):
    _sound_waves(sheet, inks, 55)
    sheet.box(-44, -24, 44, 24, inks.deep, 4)
    sheet.box(-44, -24, 44, 24, inks.ink, 4, 2)
    for x in (-21, 21):
        _driver(sheet, inks, x, 19)
    sheet.circle(0, -17, 3, inks.accent)


def anchor(sheet, inks):
    _water(sheet, inks.accent, (-2, 6, 14))
    sheet.circle(0, 0, 26, inks.deep)
    sheet.circle(0, 0, 25.5, inks.accent, 1.4)
    sheet.circle(0, -16, 3.6, inks.ink, 2.2)
    sheet.line([(0, -12), (0, 18)], inks.ink, 3.4)
    sheet.line([(-8, -7.5), (8, -7.5)], inks.ink, 2.6)
    sheet.arc(0, 2, 16, 105, 255, inks.ink, 3.2)
    for _ in sheet.both_sides():
        sheet.polygon([(17.5, 0), (19, 10), (10.5, 7)], inks.ink)


def diamond(sheet, inks):
    for _ in sheet.both_sides():
        for degrees, reach in ((72, 60), (81, 70), (90, 76), (99, 70), (108, 60)):
            sheet.line([polar(0, -2, 37, degrees), polar(0, -2, reach, degrees)], inks.deep, 1.2)
    outline = [(-17, -22), (17, -22), (30, -8), (0, 25), (-30, -8)]
    sheet.polygon(outline, inks.accent)
    for _ in sheet.both_sides():
        sheet.polygon([(12, -8), (30, -8), (0, 25)], mix(inks.paint, inks.deep, 0.4))
        sheet.polygon([(0, -22), (17, -22), (12, -8)], inks.paint)
        sheet.line([(0, -22), (12, -8), (17, -22)], inks.ink, 1.1)
        sheet.line([(12, -8), (0, 25)], inks.ink, 1.1)
    sheet.line([(-30, -8), (30, -8)], inks.ink, 1.1)
    sheet.polygon(outline, inks.ink, 2)


def saw_blade(sheet, inks):
    for _ in sheet.both_sides():
        teeth = [(31 + 5 * index, (-1) ** index * (15 - 1.5 * index)) for index in range(10)]
        sheet.line(teeth, inks.accent, 2.4)
    sheet.polygon(_star(16, 27, 20, lean=-10), inks.ink)
    sheet.circle(0, 0, 15, inks.deep)
    sheet.circle(0, 0, 7, inks.accent, 3)
    for degrees in range(0, 360, 60):
        sheet.circle(*polar(0, 0, 12, degrees), 1.1, inks.ink)


def winged_bolt(sheet, inks):
    _wings(sheet, inks, 4)
    bolt = [(0, -26), (16, -26), (6, -7), (17, -7), (-11, 27), (-3, 3), (-14, 3)]
    sheet.polygon(bolt, inks.paint, 7)
    sheet.polygon(bolt, inks.ink)


# Drives and wahs


def river_moon(sheet, inks):
    sheet.circle(0, -7, 19, inks.accent)
    sheet.circle(9, -11, 16, inks.paint)
    for x, y, radius in ((-58, -12, 5), (-37, -20, 3), (-33, -2, 2.5), (13, -13, 5), (42, -19, 3), (60, -7, 4.5)):
        _glint(sheet, x, y, radius, inks.ink)
    _water(sheet, mix(inks.ink, "#3d8fe0", 0.7), (11, 17, 23))


def blast(sheet, inks):
    """A wave driven into the rails, and what comes of it."""
    for _ in sheet.both_sides():
        sheet.line(graph(lambda x: np.clip((79 - x) * 0.9 * math.sin(x * 0.43), -12, 12), 24, 78), inks.ink, 2.2)
    reaches = (27, 24, 33, 38, 30, 28, 25, 29, 35, 37, 31, 25)
    spikes = [polar(0, 0, radius, 30 * index + turn)
              for index, reach in enumerate(reaches) for radius, turn in ((reach, 0), (15, 15))]
    sheet.polygon(spikes, inks.paint, 5)
    for scale, ink in ((1, inks.deep), (0.76, inks.accent), (0.38, inks.ink)):
        with sheet.at(scale=scale):
            sheet.polygon(spikes, ink)


def volcano(sheet, inks):
    for degrees, reach in ((-68, 34), (-45, 25), (-22, 22), (0, 21), (22, 22), (45, 25), (68, 34)):
        sheet.polygon([polar(0, -5, 7, degrees), polar(0, -5, reach, degrees - 5), polar(0, -5, reach, degrees + 5)],
                      inks.accent)
    ridge = [(-76, 24), (-56, 13), (-48, 17), (-27, 10), (-10, -6), (-3, -3), (3, -5), (10, -6), (26, 11), (44, 16),
             (54, 11), (76, 24)]
    sheet.polygon(ridge, inks.deep)
    sheet.polygon([(-10, -6), (10, -6), (17, 3), (10, 1), (9, 14), (3, 4), (-2, 21), (-6, 3), (-14, 8), (-13, -2)],
                  inks.accent)
    sheet.polygon(ridge, inks.ink, 1.6)


def bull(sheet, inks):
    for _ in sheet.both_sides():
        horn = [(28, -10, 48, -6, 70, -25), (58, 2, 30, 2, 10, -4)]
        sheet.curve((9, -15), horn, inks.accent)
        sheet.curve((9, -15), horn, inks.ink, 1.4)
        sheet.curve((13, -2), [(20, -2, 26, 1, 29, 5), (22, 8, 16, 6, 12, 3)], inks.ink)
        sheet.polygon([(-0.3, -18), (11, -16), (16, -5), (9, 12), (10, 18), (6, 22), (-0.3, 22)], inks.ink)
        sheet.polygon([(4, -1), (12, -6), (9.5, 0)], inks.accent)
        sheet.circle(4.5, 16.5, 1.5, inks.paint)
    sheet.arc(0, 22, 4, 70, 290, inks.accent, 1.6)


def flame(sheet, inks):
    _wings(sheet, inks._replace(accent=inks.deep), 10)
    tongues = [(-20, 25, -24, 6, -14, -8), (-14, -3, -11, 0, -9, 1), (-11, -12, -4, -20, 4, -27),
               (2, -16, 10, -12, 11, -3), (13, -5, 15, -8, 15, -12), (25, 4, 20, 25, 0, 25)]
    sheet.curve((0, 25), tongues, inks.paint, 7)
    for scale, ink in ((1, inks.ink), (0.72, "#d9301a"), (0.44, inks.accent)):
        with sheet.at(0, 22 * (1 - scale), scale=scale):
            sheet.curve((0, 25), tongues, ink)


def moving_peak(sheet, inks):
    for index, centre in enumerate((-44, -22, 0, 22, 44)):
        peak = graph(lambda x: (26 + 5.5 * index) / (1 + ((x - centre) / 9) ** 2) - 24, -76, 76)
        sheet.polygon([(-76, 24), *peak, (76, 24)], _fade(inks, inks.accent, 0.8 - 0.2 * index))
        sheet.line(peak, inks.ink, 1.3)
    sheet.line([(-76, 24), (76, 24)], inks.ink, 2)


def rocker(sheet, inks):
    _sound_waves(sheet, inks, 55)
    sheet.polygon([(-40, 24), (-38, 15), (38, 11), (41, 24)], inks.deep)
    sheet.polygon([(-40, 24), (-38, 15), (38, 11), (41, 24)], inks.ink, 1.6)
    for degrees, ink in ((-34, _fade(inks, inks.accent, 0.6)), (-22, inks.accent), (-10, inks.ink)):
        with sheet.at(-12, 8, degrees):
            sheet.box(-27 if ink is inks.ink else 0, -6, 52, 0, ink, 3)
    sheet.circle(-12, 9, 6, inks.ink)
    sheet.circle(-12, 9, 2.6, inks.deep)


# Modulation, delay and reverb


def braid(sheet, inks):
    for voice, ink in enumerate((mix(inks.paint, inks.deep, 0.6), inks.accent, inks.ink)):
        def strand(x):
            return 22 * math.cos(x / 51) * math.sin(x / 9.5 + voice * math.tau / 3)

        sheet.line(graph(strand, -76, 76), inks.paint, 6.5)
        sheet.line(graph(strand, -76, 76), ink, 3.6)


def three_rings(sheet, inks):
    _medallion(sheet, inks)
    for degrees, ink in ((0, inks.ink), (120, inks.accent), (240, mix(inks.accent, inks.paint, 0.5))):
        sheet.circle(*polar(0, 0, 7, degrees), 10.5, ink, 2.2)


def jet(sheet, inks):
    for index in range(22):
        x = -76 + 98 * (index / 21) ** 1.45
        reach = 5 + 17 * (1 - index / 21) * (0.6 + 0.4 * math.cos(index * 0.8))
        sheet.line([(x, -reach), (x, reach)], inks.accent if index % 2 else inks.deep, 0.8 + index * 0.08)
    with sheet.at(48, 0, 90):
        for mirror in sheet.both_sides():
            half = [(-0.2, -29), (3, -18), (4.5, -6), (24, 13), (24, 17), (5, 13), (4, 17), (10, 23), (-0.2, 21)]
            sheet.polygon(half, inks.ink if mirror > 0 else inks.deep)
        sheet.box(-1.3, -17, 1.3, -8, inks.accent, 1.3)


def tape_reel(sheet, inks):
    _medallion(sheet, inks)
    sheet.circle(0, 0, 19, inks.ink)
    for degrees in (0, 120, 240):
        with sheet.at(degrees=degrees):
            window = [polar(0, 0, 8, -18), *(polar(0, 0, 15, turn) for turn in range(-30, 31, 10)), polar(0, 0, 8, 18)]
            sheet.polygon(window, inks.deep)
            sheet.polygon(window, inks.deep, 2)
            sheet.arc(0, 0, 10, -17, 17, inks.accent, 3)
    sheet.circle(0, 0, 2.6, inks.deep)


def moon_phases(sheet, inks):
    for _ in sheet.both_sides():
        for x, radius, shadow in ((39, 14, 1.15), (66, 10, 0.6)):
            with sheet.at(x, 0):
                sheet.circle(0, 0, radius, inks.ink, 1.2)
                sheet.clip_circle(0, 0, radius)
                sheet.circle(0, 0, radius, inks.ink)
                sheet.circle(-shadow * radius, 0, radius * 1.1, inks.deep)
    sheet.circle(0, 0, 18, inks.accent)
    for x, y, radius in ((-6, -6, 4), (7, 3, 3), (-3, 9, 2.2), (6, -9, 1.6)):
        sheet.circle(x, y, radius, _fade(inks, inks.accent, 0.22))
    for degrees in range(0, 360, 15):
        sheet.circle(*polar(0, 0, 22, degrees), 0.8, inks.ink)


def eclipse(sheet, inks):
    _medallion(sheet, inks)
    sheet.polygon(_star(16, 20, 12.5), inks.accent)
    sheet.circle(0, 0, 12.5, inks.ink)
    sheet.circle(2.4, -1.2, 11, inks.deep)


def pulses(sheet, inks):
    for x in range(-75, 76, 5):
        swell = abs(math.cos(x * math.pi / 50))
        reach = 1 + 22 * swell * (1 - abs(x) / 190)
        sheet.line([(x, -reach), (x, reach)], inks.ink if swell > 0.7 else inks.deep, 3)


def pendulum(sheet, inks):
    for degrees, share in ((232, 0.75), (208, 0.55), (183, 0.3), (157, 0), (128, None)):
        ink = inks.ink if share is None else _fade(inks, inks.accent, share)
        sheet.line([(0, -23), polar(0, -23, 40, degrees)], ink, 1.4)
        sheet.circle(*polar(0, -23, 40, degrees), 7.5, ink)
    sheet.circle(0, -23, 3, inks.ink)
    for x, letter in ((-62, "L"), (62, "R")):
        sheet.circle(x, 1, 12, inks.ink, 1.8)
        sheet.text(letter, x + 0.5, 7, 12, inks.ink, GEOMETRIC)


def bouncing_ball(sheet, inks):
    left, span, height, radius = -76, 52, 38, 8
    for bounce in range(6):
        for share in np.linspace(0, 1, round(span / 2.2)):
            sheet.circle(left + span * share, 22 - 4 * height * share * (1 - share), 1.1, inks.deep)
        sheet.circle(left + span / 2, 22 - height, radius, mix("#e8553a", inks.accent, min(1, bounce / 4)))
        sheet.circle(left + span / 2, 22 - height, radius, inks.ink, 1.3)
        left, span, height, radius = left + span, span * 0.7, height * 0.72, radius * 0.78
    sheet.line([(-76, 24), (76, 24)], inks.ink, 2)


def arches(sheet, inks):
    for _ in sheet.both_sides():
        for index, (x, half, top) in enumerate(((42, 10, -12), (62, 6.5, -2), (74.5, 3.5, 7))):
            _arch(sheet, x, half, top, _fade(inks, inks.ink, 0.2 + 0.15 * index))
            _arch(sheet, x, half - 1.6, top + 1.6, inks.deep)
    for index, half in enumerate((28, 22, 17, 12.5, 9)):
        _arch(sheet, 0, half, 24 - half * 1.8, mix(inks.ink, inks.accent, index / 4))
        _arch(sheet, 0, half - 1.8, 25.8 - half * 1.8, inks.deep)
    _arch(sheet, 0, 5, 14, inks.accent)
    sheet.box(-78, 24, 78, 25.5, inks.ink)


def _arch(sheet, x, half, top, ink):
    sheet.arc(x, top + half, half, -90, 90, ink)
    sheet.box(x - half, top + half - 0.2, x + half, 24, ink)


# Dynamics, tone and pitch


def sparkle(sheet, inks):
    sheet.circle(0, 0, 23, inks.ink)
    with sheet.at(degrees=45):
        _glint(sheet, 0, 0, 14, inks.paint)
    _glint(sheet, 0, 0, 21, inks.accent)
    for degrees in range(0, 360, 45):
        sheet.circle(*polar(0, 0, 17, degrees + 22.5), 1, inks.paint)


def tuning_fork(sheet, inks):
    _sound_waves(sheet, inks, 23)
    sheet.curve((-7, -24), [(-7, 0), (-7, 10, 7, 10, 7, 0), (7, -24)], inks.ink, 3.8)
    sheet.line([(0, 8), (0, 21)], inks.ink, 3.8)
    sheet.circle(0, 22.5, 3.6, inks.ink)


def three_bands(sheet, inks):
    sheet.line([(-76, 0), (76, 0)], inks.ink, 1.4)
    for x, radius, cycles in ((-36, 24, 1), (12, 19, 2), (50, 14, 3)):
        with sheet.at(x, 0):
            sheet.circle(0, 0, radius, inks.deep)
            sheet.circle(0, 0, radius, inks.ink, 1.8)
            reach = 0.72 * radius
            sheet.line(graph(lambda t: -0.42 * radius * math.sin(t / reach * math.pi * cycles), -reach, reach),
                       inks.accent, radius / 7.5)


def three_hills(sheet, inks):
    for centre, height, ink in ((-36, 38, "#2f6f73"), (36, 38, "#d99a2b"), (0, 48, inks.accent)):
        hill = graph(lambda x: height * math.cos((x - centre) / 80 * math.pi) ** 2 - 24, centre - 40, centre + 40)
        sheet.polygon(hill, ink)
        sheet.polygon(hill, inks.ink, 1.6)


def keyboard(sheet, inks):
    """Three Cs, an octave apart."""
    sheet.box(-77, -22, 77, 23, inks.deep, 3)
    for key in range(15):
        sheet.box(-74.5 + 10 * key, -19.5, -65.5 + 10 * key, 20.5, inks.ink if key % 7 else inks.accent, 1.2)
    for key in range(14):
        if key % 7 not in (2, 6):
            sheet.box(-68 + 10 * key, -21, -62 + 10 * key, 5, inks.deep, 1)


def skyline(sheet, inks):
    for column, storeys in enumerate((3, 5, 7, 8, 6, 4, 3, 4, 6, 8, 7, 5, 3)):
        for storey in range(storeys):
            x, y = -77.5 + 12 * column, 21 - 6 * storey
            sheet.box(x + 1, y, x + 11, y + 4, inks.accent if storey == storeys - 1 else inks.ink, 0.8)


def spectrum(sheet, inks):
    for column, reach in enumerate((14, 22, 25, 19, 12, 8, 12, 16, 11, 6)):
        x = -76.5 + 15.5 * column
        sheet.box(x + 1, -reach, x + 12.5, -1, inks.ink, 1.5)
        sheet.box(x + 1, 1, x + 12.5, reach, inks.accent, 1.5)


def bell_curve(sheet, inks):
    """One band lifted out of a flat line, printed like a poster sun: a bell cut by stripes over a rule."""
    rule, height, width = 20, 45, 14

    def rise(x):
        return height / (1 + (x / width) ** 2)

    def flank(lift):
        """How far either side of the middle the bell stands `lift` above the rule."""
        return width * math.sqrt(height / lift - 1)

    def outline(left, right, steps=240):
        return graph(lambda x: rise(x) - rule, left, right, steps)

    bell = outline(-76, 76)
    for ray, degrees in enumerate(range(-80, 81, 10)):
        reach = 40 if ray % 2 else 46
        sheet.line([polar(0, rule, 25, degrees), polar(0, rule, reach, degrees)], _fade(inks, inks.ink, 0.35), 1.3)
    sheet.polygon([(-76, rule), *bell, (76, rule)], inks.accent)
    # The stripes widen towards the rule, where they cut the bell's skirt into bands.
    for lift, gap in ((4.5, 2.6), (10.5, 2), (16.5, 1.5), (22.5, 1.1)):
        low, high = flank(lift), flank(lift + gap)
        sheet.polygon([*outline(-low, -high, 24), *outline(high, low, 24)], inks.paint)
    sheet.line(bell, inks.ink, 1.4)
    sheet.line([(-76, rule + 3), (76, rule + 3)], inks.ink, 2)


def balance(sheet, inks):
    for _ in sheet.both_sides():
        sheet.curve((0, -17), [(12, -23, 22, -12, 35, -17)], inks.ink, 2.4)
        sheet.line([(21, 9), (35, -16), (49, 9)], inks.ink, 1)
        sheet.curve((19, 9), [(23, 20, 47, 20, 51, 9)], inks.accent)
    sheet.polygon([(-1.2, -18), (1.2, -18), (2.6, 19), (13, 25), (-13, 25), (-2.6, 19)], inks.ink)
    sheet.circle(0, -19, 4.6, inks.ink)
    sheet.circle(0, -19, 2.4, inks.accent)


def spring(sheet, inks):
    for turn in range(6):
        x = -27 + 9 * turn
        sheet.line([(x + 4.5, -17), (x + 9, 17)], inks.deep, 2.4)
        sheet.line([(x, 17), (x + 4.5, -17)], inks.accent, 3.4)
    for _ in sheet.both_sides():
        sheet.box(28, -24, 35, 24, inks.ink, 1.5)
        sheet.polygon([(39, 0), (56, -16), (56, -6.5), (76, -6.5), (76, 6.5), (56, 6.5), (56, 16)], inks.ink)


def portcullis(sheet, inks):
    """Noise on the way in, quiet on the way out."""
    jitter = np.random.RandomState(28).uniform(0.25, 1, 22)
    sheet.line([(-76 + 2.2 * index, 4 + (-1) ** index * 15 * reach) for index, reach in enumerate(jitter)],
               inks.accent, 1.3)
    sheet.line([(29, 4), (76, 4)], inks.accent, 2)
    _arch(sheet, 0, 25, -26, inks.ink)
    _arch(sheet, 0, 20, -21, inks.deep)
    for x in (-14, -7, 0, 7, 14):
        top = -1 - math.sqrt(21**2 - x * x)
        sheet.polygon([(x - 1.1, top), (x + 1.1, top), (x + 1.1, 16), (x, 22), (x - 1.1, 16)], inks.ink)
    for y, half in ((-11, 18), (-2, 21), (7, 21)):
        sheet.box(-half, y, half, y + 2, inks.ink)


def chevrons(sheet, inks):
    sheet.circle(0, 0, 4, inks.accent)
    for _ in sheet.both_sides():
        for index, x in enumerate((8, 18, 30, 44, 60)):
            reach, weight = 7 + 4.4 * index, 3 + index
            tip = x + reach * 0.45
            sheet.polygon([(x, -reach), (x + weight, -reach), (tip + weight, 0), (x + weight, reach), (x, reach),
                           (tip, 0)], mix(inks.accent, inks.ink, index / 4))
