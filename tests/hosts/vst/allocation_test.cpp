/*
 * Counts heap calls through the sanitizer's hooks while a pedal processes audio with its settings
 * at rest, once for each program. The count is global, so it is set to zero just before the call
 * and read right after it.
 */
#include "tests/support/plug_ins.h"

// ASan's own hook; GCC ships no header that declares it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));

namespace {
int heapCalls = 0;
const int hooked = __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++heapCalls; },
                                                             [](const volatile void*) { ++heapCalls; });

using AudioThread = PedalTest;
INSTANTIATE_FOR_EVERY_PEDAL(AudioThread);

TEST_P(AudioThread, LeavesTheHeapAloneWhileTheParametersAreStill) {
    VstHost host(plugIn(GetParam()));
    // Shows that the hooks were installed and do count; otherwise a zero below would mean nothing.
    ASSERT_TRUE(hooked && heapCalls > 0);
    for (int program = 0; program < host.effect->numPrograms; ++program) {
        host.dispatch(effSetProgram, 0, program);
        // One sample lets the program change take effect before counting starts.
        host.play(Samples(1));

        Audio notes = pluckedNotes(9000, kTestRate);
        float* channels[] = {notes.left.data(), notes.right.data()};
        heapCalls = 0;
        host.process(channels, channels, notes.frames());
        EXPECT_EQ(heapCalls, 0) << program;
    }
}
}  // namespace
