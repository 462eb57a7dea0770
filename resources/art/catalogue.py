"""Every picture by its resource id. Usage: catalogue.py FOLDER [ID...]"""

import sys
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

from PIL import Image

import controls
import enclosure
import lamps
import panels
from pedals import PEDALS


def _pair(first_id, draw, *arguments, **options):
    """A picture at rest and, under the next id, pressed or lit."""
    return {first_id + active: partial(draw, *arguments, bool(active), **options) for active in (0, 1)}


def _selector(positions):
    return partial(controls.selector, [name for name, _ in positions])


PICTURES = {
    100: controls.treadle,
    **_pair(103, controls.key, 53, "PRESET", menu=True),
    **_pair(105, controls.key, 27, ""),
    107: lamps.edited_lamp,
    108: partial(controls.push_button, 53, "TAP"),
    109: partial(controls.push_button, 53, "A4 +"),
    110: partial(controls.push_button, 53, "A4 −"),
    **_pair(111, controls.key, 53, "SYNC", menu=True),
    **_pair(113, controls.key, 53, "FILE", menu=True),
    115: partial(controls.push_button, 45, "LEARN"),
    116: partial(controls.push_button, 53, "x5"),
    **_pair(117, controls.speaker_key),
    119: partial(Image.new, "RGBA", (20, 30)),  # The two hidden buttons.
    120: partial(Image.new, "RGBA", (20, 30)),
    200: lamps.status_lamp,
    201: lamps.valve_window,
    **_pair(202, lamps.level_meter),
    **_pair(204, lamps.centre_bar),
    **_pair(206, lamps.cents_meter),
    **_pair(208, lamps.in_tune_lamp),
    **_pair(210, lamps.tuning_arrow, False),
    **_pair(212, lamps.tuning_arrow, True),
    300: partial(controls.knob_body, controls.SMALL_KNOB),
    301: partial(controls.knob_body, controls.BIG_KNOB),
    302: partial(controls.knob_handle, controls.SMALL_KNOB),
    303: partial(controls.knob_handle, controls.BIG_KNOB),
    320: _selector(panels.WAVES),
    321: _selector(panels.ROOMS),
    322: _selector(panels.FILTERS),
    400: partial(controls.slide_switch, 40, 20, 2),
    401: controls.toggle_switch,
    402: partial(controls.slide_switch, 132, 23, 3),
    403: partial(controls.slide_switch, 132, 23, 4),
    404: partial(controls.slide_switch, 132, 23, 5),
    405: partial(controls.upright_switch, 18, 70, 4),
    450: partial(controls.fader_track, 18, 80),
    451: partial(controls.fader_cap, 18, 25),
    452: partial(controls.fader_track, 85, 19),
    453: partial(controls.fader_cap, 31, 18),
    **{500 + pedal.id // 5: partial(enclosure.background, pedal) for pedal in PEDALS},
    900: enclosure.about,
}


def _save(folder, picture_id):
    PICTURES[picture_id]().save(folder / f"{picture_id}.png", optimize=True)


if __name__ == "__main__":
    with ProcessPoolExecutor() as pool:
        list(pool.map(partial(_save, Path(sys.argv[1])), [int(word) for word in sys.argv[2:]] or PICTURES))
