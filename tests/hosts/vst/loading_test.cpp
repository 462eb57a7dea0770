// What only the real DLLs can show: loading, unloading, living side by side, and the 32-bit calling convention.

#include <windows.h>

#include <array>
#include <bit>
#include <deque>

#include "tests/support/heap.h"
#include "tests/support/plug_ins.h"
#include "tools/library.h"

namespace {
/// Makes a C call with the stack pointer `offset` bytes off the 16-byte boundary that our own compiler would keep.
template <class Result, class... Parameters>
intptr_t callMisaligned(int offset, Result (*function)(Parameters...), std::type_identity_t<Parameters>... arguments) {
    // Each argument must be four bytes, as pointers, ints and floats are here, or bit_cast does
    // not compile. Eight words are room enough for the dispatcher's six arguments; the words left
    // over are zero.
    const std::array<uint32_t, 8> words = {std::bit_cast<uint32_t>(arguments)...};
    const uint32_t* source = words.data();
    auto target = reinterpret_cast<intptr_t>(function);
    // Ebx keeps the old stack pointer, because a callee must preserve that register. The new one
    // is 64 bytes lower, rounded down to a multiple of 16, plus the offset. The 32 bytes copied
    // there end at least 20 bytes below the old top (64 - 12 - 32), so they overwrite nothing on
    // the stack above. Restoring esp also drops the arguments, as the caller must after a C call.
    asm volatile(
        "mov %%esp, %%ebx\n"
        "lea -64(%%esp), %%edi\n"
        "and $-16, %%edi\n"
        "add %%edx, %%edi\n"
        "mov %%edi, %%esp\n"
        "mov $8, %%ecx\n"
        "rep movsl\n"
        "call *%%eax\n"
        "mov %%ebx, %%esp"
        : "+a"(target), "+S"(source), "+d"(offset)
        :
        : "ebx", "ecx", "edi", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "memory", "cc");
    return target;
}

using EveryDll = PedalTest;
INSTANTIATE_FOR_EVERY_PEDAL(EveryDll);

TEST_P(EveryDll, SoundsTheSameFromAMisalignedStackAndThroughMain) {
    const Library library(Library::pathOf(GetParam().deliverable));
    const Audio notes = pluckedNotes(9000, kTestRate);
    for (int offset : {4, 8, 12}) {
        VstHost aligned(library.vstEntry());
        VstHost host([&](audioMasterCallback callback) {
            return reinterpret_cast<AEffect*>(
                callMisaligned(offset, library.find<AEffect*(audioMasterCallback)>("main"), callback));
        });
        AEffect* effect = host.effect;
        // Offsets 4, 8 and 12 pick programs 1, 2 and 3, wrapped round if the pedal has too few.
        const int program = offset / 4 % effect->numPrograms;
        aligned.dispatch(effSetProgram, 0, program);
        aligned.set(1, 0.7f);
        callMisaligned(offset, effect->dispatcher, effect, effSetProgram, 0, program, nullptr, 0);
        callMisaligned(offset, effect->setParameter, effect, 1, 0.7f);
        const Audio played = processInBlocks(notes, 128, [&](float** in, float** out, int frames) {
            callMisaligned(offset, effect->processReplacing, effect, in, out, frames);
        });
        EXPECT_EQ(played, aligned.play(notes)) << offset;
        callMisaligned(offset, effect->dispatcher, effect, effMainsChanged, 0, false, nullptr, 0);
    }
}

TEST(Dlls, AllPlayInOneProcessWithoutDisturbingEachOther) {
    const Audio notes = pluckedNotes(9000, kTestRate);
    std::vector<Library> libraries;
    // A deque does not move its elements when it grows at the end. Declared after the libraries,
    // it is destroyed before them, so each instance is gone before its DLL is.
    std::deque<VstHost> together;
    std::vector<Audio> alone;
    for (const PedalEntry& pedal : pedalTable()) {
        const Library library(Library::pathOf(pedal.deliverable));
        alone.push_back(VstHost(library.vstEntry()).play(notes));
    }
    for (const PedalEntry& pedal : pedalTable()) {
        together.emplace_back(libraries.emplace_back(Library::pathOf(pedal.deliverable)).vstEntry());
    }
    for (size_t row = 0; row < together.size(); ++row) {
        EXPECT_EQ(together[row].play(notes), alone[row]) << pedalTable()[row].deliverable;
    }
}

// Takes slots until Windows has none left, counts them and gives them all back.
size_t freeThreadLocalSlots() {
    std::vector<DWORD> slots;
    for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) slots.push_back(slot);
    for (DWORD slot : slots) TlsFree(slot);
    return slots.size();
}

TEST(Dlls, AThousandLoadsAndUnloadsLeakNothingOfOurs) {
    const std::string path = Library::pathOf("LevelControlVst");
    const auto visit = [&] {
        const Library library(path);
        VstHost(library.vstEntry()).play(Samples(128));
    };
    // What is set up once and then kept is no leak, so some loads come before the first
    // measurement.
    for (int round = 0; round < 10; ++round) visit();
    const size_t heapBefore = heapInUse();
    const size_t slotsBefore = freeThreadLocalSlots();
    for (int round = 0; round < 1000; ++round) visit();

    // If the DLL were still loaded, the rounds might only have raised its reference count and
    // would show nothing about unloading.
    EXPECT_EQ(GetModuleHandleA(path.c_str()), nullptr);
    // MinGW's own runtime loses about 400 bytes a load, even in an empty DLL.
    EXPECT_LT(heapInUse(), heapBefore + 1000 * 600);
    EXPECT_EQ(freeThreadLocalSlots(), slotsBefore);
}
}  // namespace
