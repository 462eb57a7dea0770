/*
 * Keeps an instance busy from three threads: two repeat a change and the third plays, each with
 * its own random generator and its own count of turns. The public constructors bind the host to
 * these functions, and waitForChanges() follows the counts. The threads hold references to the
 * host, so it must outlive the Commotion.
 */
#include "tests/support/commotion.h"

#include <gtest/gtest.h>

#include "tests/support/signals.h"

using namespace std::chrono_literals;

namespace {
/// Any stronger order would synchronise the threads, and so hide their races from the sanitizer.
constexpr auto kUnordered = std::memory_order_relaxed;

// Gives 0, 1/8, 2/8 and so on up to 1, with both ends included.
float anyValue(std::mt19937& random) { return random() % 9 / 8.0f; }

void changeVst(VstHost& host, std::mt19937& random) {
    const int index = random() % host.effect->numParams;
    host.set(index, anyValue(random));
    host.text(effGetParamDisplay, index);
    if (random() % 50 == 0) host.dispatch(effSetProgram, 0, random() % host.effect->numPrograms);
}

void changeProTools(ProToolsHost& host, std::mt19937& random) {
    const int index = 1 + random() % host.countControls();
    host.set(index, anyValue(random));
}

template <class Host, class Tempo>
auto player(Host& host, Tempo& tempo) {
    return [&host, &tempo, notes = pluckedNotes(4200, kTestRate)](std::mt19937& random) {
        tempo = 60 + random() % 120;
        EXPECT_TRUE(isFinite(host.play(notes)));
    };
}
}  // namespace

Commotion::Commotion(VstHost& host)
    : Commotion(std::bind_front(changeVst, std::ref(host)), player(host, host.time.tempo)) {}

Commotion::Commotion(ProToolsHost& host)
    : Commotion(std::bind_front(changeProTools, std::ref(host)), player(host, host.tempo)) {}

// The counters are declared before the threads, so they exist before a thread starts and until the
// last one has been joined.
Commotion::Commotion(const Turn& change, const Turn& play)
    : threads{repeat(change, 0), repeat(change, 1), repeat(play, 2)} {}

std::jthread Commotion::repeat(const Turn& turn, int thread) {
    return std::jthread([this, turn, thread](std::stop_token stop) {
        for (std::mt19937 random(thread); !stop.stop_requested(); std::this_thread::sleep_for(100us)) {
            turn(random);
            turns[thread].fetch_add(1, kUnordered);
        }
    });
}

void Commotion::waitForChanges(int count) const {
    // The goals start from the present counts, so turns made before the call do not help to reach
    // them.
    const int goals[] = {turns[0].load(kUnordered) + count, turns[1].load(kUnordered) + count,
                         turns[2].load(kUnordered) + 1};
    for (int thread = 0; const int goal : goals) {
        while (turns[thread].load(kUnordered) < goal) std::this_thread::sleep_for(1ms);
        ++thread;
    }
}
