# The table of pedals. The DLL targets, the factories, the embedded pictures and the suite-wide tests come from it.
#
# A row holds the pedal id, the model code, the name, the header of the processing class and the bitmaps that the face
# needs beyond the standard ones. The name gives CQRV<name>DSP, CQRV<name>GUI and <name>Vst.dll.

# Amp, drive and cabinet
pedal(45  K31 Distortion             drive/drive_pedals            301 303)
pedal(50  K32 DistortionBass         drive/drive_pedals            301 303)
pedal(115 K33 OverDriveBass          drive/drive_pedals            301 303)
pedal(110 K34 OverDrive              drive/drive_pedals            301 303)
pedal(25  K27 BluesDriveGuitar       drive/blues_drive             301 303)
pedal(30  K24 CleanPreampGuitar      drive/clean_preamp            301 303)
pedal(40  K29 CrunchPreampGuitar     drive/crunch_preamp           301 303)
pedal(85  K30 HiGainPreampGuitar     drive/hi_gain_preamp          301 303)
pedal(145 K10 BassPreamp             drive/bass_preamp             301 303 401)
pedal(125 K12 PowerAmpGuitar         drive/power_amp               301 303 201 405)
pedal(165 K01 SpeakerSimulatorGuitar drive/guitar_speaker          301 303 117 118)
pedal(160 K05 SpeakerSimulatorBass   drive/bass_speaker            301 303 117 118)
pedal(55  K02 Exciter                drive/exciter                 450 451 452 453 116)

# Modulation, delay and reverb
pedal(90  K19 Chorus                 modulation/chorus             111 112 108)
pedal(95  K11 ChorusBass             modulation/chorus             111 112 108 402)
pedal(65  K23 Flanger                modulation/flanger            111 112 108)
pedal(70  K09 FlangerBass            modulation/flanger            111 112 108 402)
pedal(135 K25 Phaser                 modulation/phaser             111 112 108)
pedal(140 K07 PhaserBass             modulation/phaser             111 112 108 403)
pedal(180 K20 Tremolo                modulation/tremolo            111 112 108 301 303 320)
pedal(5   K22 AutoPan                modulation/auto_pan           111 112 108 320)
pedal(20  K13 BPMDelay               modulation/bpm_delay          111 112 108 400)
pedal(155 K06 Reverb                 modulation/reverb             321)

# Dynamics, EQ, wah and pitch
pedal(100 K17 LevelControl           dynamics/level_control        400 301 303 203 202)
pedal(35  K26 Compressor             dynamics/compressor           400)
pedal(105 K28 NoiseGate              dynamics/noise_gate           301 303 115)
pedal(60  K36 ExpanderGate           dynamics/expander_gate)
pedal(10  K03 AutoTuner              dynamics/auto_tuner           109 110 204 205 206 207 208 209 210 211 212 213)
pedal(80  K16 GraphicEQGuitar        dynamics/graphic_eq           450 451)
pedal(75  K18 GraphicEQBass          dynamics/graphic_eq           450 451)
pedal(130 K21 ParametricEQ           dynamics/parametric_eq        322)
pedal(175 K08 ToneControlGuitar      dynamics/tone_control         404)
pedal(170 K04 ToneControlBass        dynamics/tone_control         403)
pedal(15  K15 AutoWah                dynamics/auto_wah             111 112 108 400)
pedal(150 K35 PedalWah               dynamics/pedal_wah            301 303)
pedal(120 K14 Octaver                dynamics/octaver              301 303)
