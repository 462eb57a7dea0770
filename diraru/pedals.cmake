# The table of pedals. The DLL targets, the factories, the embedded pictures and the suite-wide tests come from it.
#
# A row holds the pedal id, the model code, the name, the header of the processing class and the bitmaps that the face
# needs beyond the standard ones. The name gives CQRV<name>DSP, CQRV<name>GUI and <name>Vst.dll.

# Amp, drive and cabinet

# Modulation, delay and reverb
pedal( 90 K19 Chorus                 modulation/chorus             111 112 108)
pedal( 95 K11 ChorusBass             modulation/chorus             111 112 108 402)
pedal( 65 K23 Flanger                modulation/flanger            111 112 108)
pedal( 70 K09 FlangerBass            modulation/flanger            111 112 108 402)
pedal(135 K25 Phaser                 modulation/phaser             111 112 108)
pedal(140 K07 PhaserBass             modulation/phaser             111 112 108 403)
pedal(180 K20 Tremolo                modulation/tremolo            111 112 108 301 303 320)
pedal(  5 K22 AutoPan                modulation/auto_pan           111 112 108 320)
pedal( 20 K13 BPMDelay               modulation/bpm_delay          111 112 108 400)
pedal(155 K06 Reverb                 modulation/reverb             321)

# Dynamics, EQ, wah and pitch
pedal(100 K17 LevelControl           dynamics/level_control        400 301 303 203 202)
pedal(35  K26 Compressor             dynamics/compressor           400)
pedal(105 K28 NoiseGate              dynamics/noise_gate           301 303 115)
pedal(60  K36 ExpanderGate           dynamics/expander_gate)
pedal(10  K03 AutoTuner              dynamics/auto_tuner           109 110 204 205 206 207 208 209 210 211 212 213)
