"""The parts that a player touches: knobs, switches, sliders, keys and the treadle."""

from dataclasses import dataclass

import numpy as np

from screenprint import GEOMETRIC, LABEL, WHITE, Print, lettering, text_width
from studio import (ALUMINIUM, ANODISED, BAKELITE, BRASS, CHROME, KEYCAP, VOID, Material, Scene, blur, box_distance,
                    chamfer, filmstrip, inside, ramp, round_over)

IVORY = Material("#fbf6e8", gloss=0.2)
SATIN_BLACK = Material("#161619", gloss=0.5)  # A brighter highlight would pass for the pointer.
NICKEL = Material("#dcdcd8", gloss=0.6, metal=0.8)
RUBBER = Material("#232326", gloss=0.22)
AMBER = "#ffb13d"


@dataclass(frozen=True)
class Knob:
    side: int
    radius: float
    cap_radius: float
    flutes: int
    handle_side: int
    dot_radius: float


# Two faces put a big and a small knob 35 pixels apart, so the radii cannot add up to more.
SMALL_KNOB = Knob(side=45, radius=13.8, cap_radius=6.3, flutes=18, handle_side=24, dot_radius=2.35)
BIG_KNOB = Knob(side=63, radius=20.8, cap_radius=13.2, flutes=26, handle_side=28, dot_radius=2.5)


def spun_metal(scene, x, y):
    """The tone of a lathe-turned disc: two bright sectors in line with the light, and fine rings."""
    angle = scene.bearing(x, y) + 0.59
    rings = np.interp(scene.radius(x, y), np.arange(0, 40, 0.5), np.random.RandomState(3).standard_normal(80))
    return (0.42 + 1.75 * np.cos(angle) ** 8 + 0.55 * np.sin(angle) ** 6 + 0.16 * np.cos(angle)) * (1 + 0.07 * rings)


def screw(scene, x, y, level, degrees, radius=3.9):
    """A cross-head screw, countersunk in a surface at the height `level`."""
    distance = scene.radius(x, y)
    scene.build(distance - radius - 0.7, VOID, level - 0.8)
    scene.build(distance - radius, NICKEL, level + 1 - 1.1 * (distance / radius) ** 2, tone=1.15)
    across, along = scene.turned(x, y, degrees)
    arm = (0.14 * radius, 0.6 * radius, 0.2)
    scene.build(np.minimum(box_distance(across, along, *arm), box_distance(along, across, *arm)), ANODISED, level + 0.2)


def knob_body(knob):
    scene = Scene(knob.side, knob.side)
    centre = knob.side / 2
    radius = scene.radius(centre, centre)
    knurl = 0.3 * (1 + np.cos(knob.flutes * scene.bearing(centre, centre))) * ramp(radius - knob.radius, -2.4, -0.6)
    grip = radius - knob.radius + knurl
    crown = 1.1 * (1 - (radius / knob.radius) ** 2)
    scene.build(grip, SATIN_BLACK, 7.5 + round_over(grip, 2.4) + crown)
    cap = radius - knob.cap_radius
    scene.build(cap - 0.5, VOID, 10)
    scene.build(cap, CHROME, 10.2 + 0.6 * chamfer(cap, 1.1), 0.7)
    scene.build(cap + 1.1, ALUMINIUM, 10.86, 0.86 * spun_metal(scene, centre, centre))
    return scene.photograph()


def knob_handle(knob):
    """An inlaid dot, which looks the same wherever the knob carries it."""
    scene = Scene(knob.handle_side, knob.handle_side)
    centre = knob.handle_side / 2
    dot = scene.radius(centre, centre) - knob.dot_radius
    scene.build(dot, IVORY, 0.1 * round_over(dot, knob.dot_radius))
    scene.shine(0.3 * inside(dot), WHITE)
    return scene.photograph()


def selector_angles(count):
    """Where the positions of a rotary selector lie, in degrees from twelve o'clock."""
    return (np.arange(count) - (count - 1) / 2) * min(40, 192 / (count - 1))


def selector(names):
    """A pointer knob above a lit window that names its position."""
    return filmstrip(_selector_frame(name, degrees) for name, degrees in zip(names, selector_angles(len(names))))


def _selector_frame(name, degrees):
    scene = Scene(45, 45)
    skirt = scene.radius(22.5, 22.5) - 11.2
    scene.build(skirt, BAKELITE, 2 + round_over(skirt, 2))
    across, along = scene.turned(22.5, 22.5, degrees)
    blade = box_distance(across, along - 1.2, 4 - 0.16 * along, 12.2, 1.9)
    scene.build(blade, Material("#e6dcc2", gloss=0.7), 5.5 + round_over(blade, 2.6))
    scene.coat(inside(box_distance(across, along - 7, 0.65, 6, 0.4)), ANODISED)

    scene.build(scene.box(4.5, 36, 40.5, 45, 2), ANODISED, 0, 0.4)
    scene.shine(lettering(scene, name, 22.5, 43, 5, room=33), "#ffe0a3")
    return scene.photograph()


def _slot(scene, distance):
    """A cut in the enclosure with a bright machined lip."""
    scene.build(distance - 0.8, ALUMINIUM, -0.8 * chamfer(distance - 0.8, 0.8), 0.8)
    scene.build(distance, ANODISED, -2, 0.6)


def _thumb(scene, distance, travel):
    """The ridged metal button of a slide switch. `travel` is the coordinate along its way, 0 at its middle."""
    ridges = 0.22 * np.cos(travel * np.pi * 2 / 3) * ramp(-distance, 0.8, 1.6)
    scene.build(distance, ALUMINIUM, 2 + round_over(distance, 1.3) + ridges, 1.45)


def slide_switch(width, height, positions):
    """It keeps to the upper half of its frame: the positions are named on the enclosure below it."""
    stops = (np.arange(positions) + 0.5) * width / positions

    def frame(stop):
        scene = Scene(width, height)
        _slot(scene, scene.box(stops[0] - 8, 3, stops[-1] + 8, 10, 3))
        for detent in stops:
            scene.coat(inside(scene.radius(detent, 6.8) - 0.9), Material("#a0a0a0"))
        x = np.floor(stop) + 0.5
        _thumb(scene, scene.box(x - 7, 2, x + 7, 11, 2), scene.x - x)
        return scene.photograph()

    return filmstrip(map(frame, stops))


def upright_switch(width, height, positions):
    stops = (np.arange(positions) + 0.5) * height / positions

    def frame(stop):
        scene = Scene(width, height)
        _slot(scene, scene.box(3, stops[0] - 7, 10, stops[-1] + 7, 3))
        for detent in stops:
            scene.coat(inside(scene.radius(6.8, detent) - 0.9), Material("#a0a0a0"))
        y = np.floor(stop) + 0.5
        _thumb(scene, scene.box(2, y - 6.5, 11, y + 6.5, 2), scene.y - y)
        return scene.photograph()

    return filmstrip(map(frame, stops))


def toggle_switch():
    """A bat lever in a hexagonal nut, thrown up and then down."""

    def frame(degrees):
        scene = Scene(18, 40)
        radius = scene.radius(9, 20)
        nut = np.max([np.abs(scene.turned(9, 20, flat)[0]) for flat in (0, 60, 120)], axis=0) - 6.8
        scene.build(nut - 0.5, VOID, 0.3)
        scene.build(nut, NICKEL, 1 + 0.7 * chamfer(nut, 1.2), 0.75)
        scene.build(radius - 4.8, CHROME, 2 + round_over(np.abs(radius - 3.9) - 0.9, 0.9))
        scene.build(radius - 3.1, VOID, 1)
        across, along = scene.turned(9, 20, degrees)
        girth = 1.9 + 0.11 * np.clip(along, 0, 13)
        from_axis = np.hypot(across, along - np.clip(along, 0, 13))
        lever = 2.5 + 0.15 * along + np.sqrt(np.maximum(girth**2 - from_axis**2, 0))
        scene.build(from_axis - girth, NICKEL, lever, 1.4)
        return scene.photograph()

    return filmstrip([frame(0), frame(180)])


def fader_track(width, height):
    scene = Scene(width, height)
    if height > width:
        _slot(scene, scene.box(width / 2 - 1.5, 7, width / 2 + 1.5, height - 7, 1.5))
    else:
        _slot(scene, scene.box(7, height // 2 - 1.5, width - 7, height // 2 + 1.5, 1.5))
    return scene.photograph()


def fader_cap(width, height):
    """A dished cap with a white index line."""
    scene = Scene(width, height)
    across, along = scene.turned(width / 2, height / 2, 0 if height > width else 90)
    cap = box_distance(across, along, 5.5, 8, 1.6)
    dish = 0.035 * np.minimum(np.abs(along), 6) ** 2
    scene.build(cap, Material("#26272b", gloss=0.6), 3 + round_over(cap, 1.5) + dish)
    scene.coat(inside(box_distance(across, along, 5, 0.95, 0)), IVORY, 1.8)
    return scene.photograph()


def _keycap(scene, pressed):
    """A key in its well, filling the scene."""
    well = scene.box(0.5, 0, scene.size[0] - 0.5, scene.size[1], 3.2)
    scene.build(well, VOID, 0)
    cap = well + 1
    pillow = 0.55 * (1 - (2 * scene.y / scene.size[1] - 1) ** 2)
    relief = 0.35 if pressed else 1
    scene.build(cap, KEYCAP, relief * (round_over(cap, 1.5) + pillow), 0.45 if pressed else 1)


def _legend(scene, text, baseline, menu, lit):
    sheet = Print(scene)
    centre = scene.size[0] / 2 - (4 if menu else 0)
    if text:
        sheet.text(text, centre, baseline, 7, WHITE)
    else:
        for row in (1, 4, 7):
            sheet.box(centre - 5, baseline - row, centre + 6, baseline - row + 1, WHITE)
    if menu:
        x = round(centre + text_width(text, 7) / 2) + 3
        sheet.polygon([(x, baseline - 5), (x + 6, baseline - 5), (x + 3, baseline - 1.5)], WHITE)
    mask = sheet.mask()
    if lit:
        scene.shine(1.1 * mask + 0.3 * blur(mask, 1.8), AMBER)
    else:
        scene.coat(mask, IVORY, 0.9)


def key(width, text, pressed, menu=False):
    """Without a text the key shows three bars."""
    scene = Scene(width, 15)
    _keycap(scene, pressed)
    _legend(scene, text, 11, menu, lit=pressed)
    return scene.photograph()


def push_button(width, text):
    return filmstrip(key(width, text, pressed) for pressed in (False, True))


def speaker_key(pressed):
    """A large key faced like a cabinet, with piping and grille cloth."""
    scene = Scene(53, 38)
    _keycap(scene, pressed)
    cloth = scene.box(5, 5, 48, 22, 2)
    weave = np.sin(scene.x * np.pi * 2 / 3) * np.sin(scene.y * np.pi * 2 / 3)
    level = 0.7 if pressed else 2.2
    scene.build(cloth - 1.1, BRASS, level + 0.6 * round_over(np.abs(cloth - 0.5) - 0.6, 0.6), 1.3)
    cones = sum(inside(scene.radius(x, 13.5) - 7) for x in (17, 36))
    tone = (1 + 0.7 * weave) * (1 - 0.72 * blur(cones, 0.5)) * (0.6 if pressed else 1)
    scene.build(cloth, Material("#9c8d70", gloss=0.05), level - 0.4, tone)
    _legend(scene, "SELECT", 33, menu=True, lit=pressed)
    return scene.photograph()


def treadle():
    return filmstrip([_treadle_frame(pressed=False), _treadle_frame(pressed=True)])


def _treadle_frame(pressed):
    """Hinged along its far edge. At rest its front face shows; pressed, it sinks into the shade of its well."""
    scene = Scene(161, 38)
    well = scene.box(0, 0, 161, 37, 5.5)
    scene.build(well, VOID, 3)
    drop = 2 if pressed else 0
    inset = 2.5 if pressed else 1.5
    scene.build(scene.box(inset, 4, 161 - inset, 35.5, 4), ALUMINIUM, 3, 0.34 - 0.25 * ramp(scene.y, 31, 36))
    plate = scene.box(inset, 1.2 + drop, 161 - inset, 32.5 + drop, 4)
    level = 0.5 - 0.03 * scene.y if pressed else 3 + 0.035 * scene.y
    exposure = 0.36 + 0.3 * ramp(scene.y, 2, 20) if pressed else 1.2 - 0.3 * ramp(scene.y, 6, 32)
    streaks = 1 + 0.07 * scene.noise((0.2, 9), seed=5)
    sweep = 0.68 + 0.72 * np.exp(-(((scene.x - 62 + 0.5 * scene.y) / 34) ** 2))
    scene.build(plate, ALUMINIUM, level + 0.8 * round_over(plate, 2.2), streaks * sweep * exposure)

    for left in (7, 125):
        pad = scene.box(left, 6 + drop, left + 29, 28 + drop, 2.5)
        ribs = 0.45 * np.cos((scene.y - drop - 17) * np.pi / 2) * ramp(-pad, 0.6, 1.6)
        scene.build(pad, RUBBER, level + 1.8 + round_over(pad, 1) + ribs, 0.7 if pressed else 1)
    engraving = lettering(scene, "QUORVANE", 80.5, 18 + drop, 8, GEOMETRIC.spaced(0.14))
    engraving += lettering(scene, "ON · OFF", 80.5, 27 + drop, 5, LABEL.spaced(0.3))
    scene.coat(engraving, ANODISED)
    scene.height -= 0.3 * blur(engraving, 0.25)
    return scene.photograph()
