/*
 * Reads the meters, asks for the view and gives idle turns while a Commotion works on the same
 * host; apart from finishing without a crash, nothing is asserted.
 */
#include "tests/support/commotion.h"
#include "tests/support/protools.h"

namespace {
using ProToolsThreads = PedalTest;
INSTANTIATE_FOR_EVERY_PEDAL(ProToolsThreads);

TEST_P(ProToolsThreads, ControlsAndMetersMayBeUsedWhileItPlays) {
    const ProToolsPlugIn suite(proToolsEntries());
    ProToolsHost host(suite, GetParam().modelCode);
    // Declared after the host, so it is destroyed before it.
    const Commotion commotion(host);
    for (int round = 0; round < 5; ++round) {
        commotion.waitForChanges(60);
        int32_t values[2];
        bool clips[2];
        host.routines.readMeters(host.instance, values, clips);
        host.viewRect();
        host.idle();
    }
}
}  // namespace
