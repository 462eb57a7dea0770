#include <thread>

#include "tests/support/protools.h"

namespace {
TEST(ProToolsThreads, ControlsAndMetersMayBeUsedWhileItPlays) {
    const ProToolsPlugIn suite(proToolsEntries());
    ProToolsHost host(suite, "K20");
    const Audio notes = pluckedNotes(1200, kTestRate);
    const std::jthread audio([&](std::stop_token stop) {
        for (int round = 0; !stop.stop_requested(); ++round) {
            host.set(1 + round % host.countControls(), round % 3 / 2.0f);
            EXPECT_TRUE(isFinite(host.play(notes)));
        }
    });
    for (int round = 0; round < 300; ++round) {
        int32_t values[2];
        bool clips[2];
        host.routines.readMeters(host.instance, values, clips);
        host.set(1 + round % host.countControls(), round % 5 / 4.0f);
        host.tempo = 60 + round;
        host.viewRect();
        host.idle();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}
}  // namespace
