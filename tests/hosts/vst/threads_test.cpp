/*
 * Plays each pedal's DLL while two other threads change its parameters and read its displays.
 */
#include "tests/support/commotion.h"
#include "tests/support/plug_ins.h"

namespace {
using Threads = PedalTest;
INSTANTIATE_FOR_EVERY_PEDAL(Threads);

TEST_P(Threads, TwoThreadsMayTurnKnobsWhileItPlays) {
    VstHost host(plugIn(GetParam()));
    Commotion(host).waitForChanges(400);
}
}  // namespace
