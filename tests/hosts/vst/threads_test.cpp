#include <random>
#include <thread>

#include "tests/support/plug_ins.h"

namespace {
using Threads = PedalTest;
INSTANTIATE_FOR_EVERY_PEDAL(Threads);

TEST_P(Threads, TwoThreadsMayTurnKnobsWhileItPlays) {
    VstHost host(plugIn(GetParam()));
    std::atomic<int> running = 2;
    const auto meddle = [&](unsigned seed) {
        std::mt19937 random(seed);
        for (int round = 0; round < 400; ++round) {
            const int index = random() % host.effect->numParams;
            host.set(index, random() % 9 / 8.0f);
            host.text(effGetParamDisplay, index);
            if (round % 50 == 0) host.dispatch(effSetProgram, 0, random() % host.effect->numPrograms);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        --running;
    };
    const Audio notes = pluckedNotes(4200, kTestRate);
    const std::jthread automation(meddle, 1), mouse(meddle, 2);
    do {
        host.time.tempo = 270 - host.time.tempo;
        EXPECT_TRUE(isFinite(host.play(notes)));
    } while (running > 0);
}
}  // namespace
