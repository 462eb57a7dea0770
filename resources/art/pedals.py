"""The 36 pedals: what each is called, how it is painted and what is printed on it."""

from dataclasses import dataclass

import emblems
from finishes import brushed, hammertone, metal_flake, powder_coat
from panels import (FILTERS, ROOMS, WAVES, arched_knobs, bass_preamp, exciter, gate_lamp, graphic_equaliser,
                    impact_switch, knob_row, level_control, octaver, power_amp, reduction_lamp, speaker, tagline,
                    three_knobs, tone_stack)
from screenprint import BRUSH, GEOMETRIC, POSTER, SCRIPT, Font

CREAM, DARK = "#fcf4e0", "#17151a"

# The lettering of the name tells the kind of pedal.
AMP, DRIVE, TIME, STUDIO = POSTER, BRUSH, SCRIPT, GEOMETRIC

CHORUS = ("MIX", "RATE", "DEPTH", "STEREO")
FLANGER = ("FX TUNE", "RATE", "DEPTH", "REGEN")
THREE_IMPACTS = ("GENTLE", "MEDIUM", "FULL")
FOUR_IMPACTS = ("GENTLE", "MILD", "FIRM", "FULL")
GUITAR_STACKS = ("US CLEAN", "UK CRUNCH", "UK CLASSIC", "MOD. HIGAIN", "US HIGAIN")
BASS_STACKS = ("CLASSIC", "MODERN TUBE", "BRITISH TUBE", "US TUBE")

# The pedals that have keys or meters where the lower two screws would go.
CROWDED_FOOT = "K02 K03 K07 K09 K11 K13 K15 K17 K19 K20 K22 K23 K25 K28".split()


@dataclass(frozen=True)
class Pedal:
    id: int
    code: str
    name: str
    paint: str
    ink: str
    accent: str
    finish: object
    lettering: Font
    emblem: object
    panels: list  # Each a function of panels.py and its labels.

    @property
    def title(self):
        """The instrument, where the name begins with one, and the rest of the name."""
        first, _, rest = self.name.partition(" ")
        return (first, rest) if first in ("Guitar", "Bass") else ("", self.name)

    @property
    def is_bass(self):
        return self.title[0] == "Bass"

    @property
    def compact(self):
        """Whether a control stands where the name would."""
        return self._has(impact_switch) or self._has(exciter)

    @property
    def crowded_foot(self):
        return self.code in CROWDED_FOOT

    @property
    def name_room(self):
        return 112 if self._has(level_control) else 156

    def _has(self, panel):
        return any(entry[0] is panel for entry in self.panels)


PEDALS = (
    Pedal(165, "K01", "Guitar Speaker Simulator", "#c9a46a", DARK, "#9c2f1e", powder_coat, AMP, emblems.speaker_cone,
          [(speaker,)]),
    Pedal(55, "K02", "Exciter", "#f2c81e", DARK, "#ffffff", metal_flake, TIME, emblems.sparkle,
          [(exciter,)]),
    Pedal(10, "K03", "Auto Tuner", "#e9e7e0", DARK, "#1f9d55", powder_coat, STUDIO, emblems.tuning_fork,
          []),
    Pedal(170, "K04", "Bass Tone Control", "#5d6b2f", CREAM, "#f0c04a", hammertone, STUDIO, emblems.three_bands,
          [(tone_stack, BASS_STACKS)]),
    Pedal(160, "K05", "Bass Speaker Simulator", "#5a3a26", CREAM, "#e8a94a", hammertone, AMP, emblems.cabinet,
          [(speaker,)]),
    Pedal(155, "K06", "Reverb", "#136f78", CREAM, "#ffb65c", metal_flake, TIME, emblems.arches,
          [(knob_row, "MIX", "DECAY", "COLOR", ("MODE", ROOMS)), (tagline, "SEVEN SPACES")]),
    Pedal(140, "K07", "Bass Phaser", "#8e1f5c", CREAM, "#ffb04a", metal_flake, TIME, emblems.eclipse,
          [(knob_row, "MIX", "RATE", "DEPTH", "RESO"), (tagline, "SWEEPING NOTCHES"), (impact_switch, *FOUR_IMPACTS)]),
    Pedal(175, "K08", "Guitar Tone Control", "#e6d5a8", DARK, "#c2452d", powder_coat, STUDIO, emblems.three_hills,
          [(tone_stack, GUITAR_STACKS)]),
    Pedal(70, "K09", "Bass Flanger", "#37307f", CREAM, "#6fe0d2", metal_flake, TIME, emblems.tape_reel,
          [(knob_row, *FLANGER), (tagline, "SWEEPING COMB"), (impact_switch, *THREE_IMPACTS)]),
    Pedal(145, "K10", "Bass Preamp", "#1d3557", CREAM, "#e9b949", hammertone, AMP, emblems.anchor,
          [(bass_preamp,)]),
    Pedal(95, "K11", "Bass Chorus", "#155fa0", CREAM, "#8fe3f0", metal_flake, TIME, emblems.three_rings,
          [(knob_row, *CHORUS), (tagline, "STEREO ENSEMBLE"), (impact_switch, *THREE_IMPACTS)]),
    Pedal(125, "K12", "Guitar Power Amp", "#6b1a1e", CREAM, "#f0b050", hammertone, AMP, emblems.no_emblem,
          [(power_amp,)]),
    Pedal(20, "K13", "BPM Delay", "#7fcdb0", DARK, "#fff6e0", powder_coat, TIME, emblems.bouncing_ball,
          [(arched_knobs, ("LEVEL", "TEMPO", "DECAY", "STEREO"), ("MODE", "MONO", "STEREO"))]),
    Pedal(120, "K14", "Octaver", "#2b49b5", CREAM, "#ff8a4a", powder_coat, STUDIO, emblems.keyboard,
          [(octaver,)]),
    Pedal(15, "K15", "Auto Wah", "#a8c832", DARK, "#7a2a8c", metal_flake, DRIVE, emblems.moving_peak,
          [(arched_knobs, ("SENS", "RATE", "DEPTH", "CENTER"), ("MODE", "A", "B"))]),
    Pedal(80, "K16", "Guitar Graphic EQ", "#b9bec4", DARK, "#d9482b", brushed, STUDIO, emblems.skyline,
          [(graphic_equaliser, "100", "200", "400", "800", "1.6k", "3.2k", "6.4k")]),
    Pedal(100, "K17", "Level Control", "#3d4148", CREAM, "#f0563c", brushed, STUDIO, emblems.balance,
          [(level_control,)]),
    Pedal(75, "K18", "Bass Graphic EQ", "#486273", CREAM, "#ffb53d", brushed, STUDIO, emblems.spectrum,
          [(graphic_equaliser, "50", "120", "400", "500", "800", "4.5k", "10k")]),
    Pedal(90, "K19", "Chorus", "#eea3b4", DARK, "#fff6ea", powder_coat, TIME, emblems.braid,
          [(knob_row, *CHORUS), (tagline, "STEREO ENSEMBLE")]),
    Pedal(180, "K20", "Tremolo", "#d6553b", CREAM, "#ffd98a", powder_coat, TIME, emblems.pulses,
          [(three_knobs, "TEMPO", ("WAVE", WAVES), "DEPTH")]),
    Pedal(130, "K21", "Parametric EQ", "#1c5a43", CREAM, "#f2c94c", brushed, STUDIO, emblems.bell_curve,
          [(knob_row, "GAIN", "FREQ", "Q", ("FILTER", FILTERS)), (tagline, "ONE BAND · SIX FILTERS")]),
    Pedal(5, "K22", "Auto Pan", "#4fbfd6", DARK, "#fff6e0", metal_flake, TIME, emblems.pendulum,
          [(knob_row, ("WAVE", WAVES), "TEMPO", "CENTER", "STEREO"), (tagline, "STEREO MOTION")]),
    Pedal(65, "K23", "Flanger", "#a79be0", DARK, "#fff6ea", metal_flake, TIME, emblems.jet,
          [(knob_row, *FLANGER), (tagline, "SWEEPING COMB")]),
    Pedal(30, "K24", "Guitar Clean Preamp", "#bcdcea", DARK, "#ffffff", powder_coat, AMP, emblems.diamond,
          [(three_knobs, "GAIN", "BRIGHT", "OUTPUT")]),
    Pedal(135, "K25", "Phaser", "#5f2a91", CREAM, "#ffc94a", metal_flake, TIME, emblems.moon_phases,
          [(knob_row, "MIX", "RATE", "DEPTH", "RESO"), (tagline, "SWEEPING NOTCHES")]),
    Pedal(35, "K26", "Compressor", "#aab99a", DARK, "#c23a24", hammertone, STUDIO, emblems.spring,
          [(arched_knobs, ("THRESH", "ATTACK", "RELEASE", "RATIO"), ("AUTO GAIN", "OFF", "ON")), (reduction_lamp,)]),
    Pedal(25, "K27", "Guitar Blues Drive", "#172a5e", CREAM, "#f0b94a", metal_flake, DRIVE, emblems.river_moon,
          [(three_knobs, "GAIN", "COLOR", "OUTPUT")]),
    Pedal(105, "K28", "Noise Gate", "#66757e", CREAM, "#ffd24a", hammertone, STUDIO, emblems.portcullis,
          [(three_knobs, "THRESHOLD", "ATTACK", "RELEASE"), (gate_lamp,)]),
    Pedal(40, "K29", "Guitar Crunch Preamp", "#a9541f", CREAM, "#ffc95c", brushed, AMP, emblems.saw_blade,
          [(three_knobs, "GAIN", "MID BOOST", "OUTPUT")]),
    Pedal(85, "K30", "Guitar HiGain Preamp", "#222226", CREAM, "#ee3326", powder_coat, AMP, emblems.winged_bolt,
          [(three_knobs, "GAIN", "LOW CUT", "OUTPUT")]),
    Pedal(45, "K31", "Distortion", "#c01c22", CREAM, "#ffc233", metal_flake, DRIVE, emblems.blast,
          [(three_knobs, "LEVEL", "COLOR", "DISTORTION")]),
    Pedal(50, "K32", "Bass Distortion", "#4a1630", CREAM, "#ff6a2b", metal_flake, DRIVE, emblems.volcano,
          [(three_knobs, "MIX", "COLOR", "DISTORTION")]),
    Pedal(115, "K33", "Bass Overdrive", "#cfa133", DARK, "#fff0c8", hammertone, DRIVE, emblems.bull,
          [(three_knobs, "MIX", "COLOR", "DRIVE")]),
    Pedal(110, "K34", "Overdrive", "#f07f1c", DARK, "#fff0c8", metal_flake, DRIVE, emblems.flame,
          [(three_knobs, "LEVEL", "COLOR", "DRIVE")]),
    Pedal(150, "K35", "Pedal Wah", "#cf2f7b", CREAM, "#ffd84a", metal_flake, DRIVE, emblems.rocker,
          [(three_knobs, "PEDAL", "RESONANCE", "RANGE")]),
    Pedal(60, "K36", "Expander Gate", "#237a48", CREAM, "#e4f06a", powder_coat, STUDIO, emblems.chevrons,
          [(knob_row, "THRESH", "ATTACK", "RELEASE", "RATIO"), (gate_lamp,)]),
)
