// Times the built DLLs on plucked notes, at 48 kHz in blocks of 128, and prints a Markdown table.
//
//     tools/benchmark [K06 ...]
//
// A yardstick is the time of one scalar biquad on both channels, measured alongside, so that figures from different
// machines compare. Every figure is the best of many short passes, taken in turns, because machines are noisy.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <iterator>
#include <limits>
#include <map>
#include <vector>

#include "diraru/pedal_table.h"
#include "framework/biquad_section.h"
#include "tools/library.h"

namespace {
constexpr int kSampleRate = 48000, kBlockSize = 128, kPasses = 60;
/// Long enough to hold several of the octaver's and the tuner's analysis frames.
constexpr int kFrames = 192 * kBlockSize;

/// A setting on which the pedal does real work, and what that may cost. A pedal listed twice is timed on both.
struct Workload {
    std::string_view modelCode;
    double budget;  ///< In yardsticks.
    std::string_view preset = "Default";
    std::string_view parameter = {};  ///< Moved after the preset is chosen.
    float value = 0;
};

constexpr Workload kWorkloads[] = {
    // Amp, drive and cabinet
    {"K01", 4},
    {"K05", 4},
    {"K12", 6},
    {"K10", 6},
    {"K31", 4},
    {"K32", 4},
    {"K33", 4},
    {"K34", 4},
    {"K27", 2.5},
    {"K24", 2.5},
    {"K29", 2.5},
    {"K30", 2.5},
    {"K02", 2.5},
    // Modulation, delay and reverb
    {"K06", 7, "Hall"},
    {"K25", 2.5, "Hard"},
    {"K07", 2.5, "Fast Phase"},
    {"K19", 1.5, "Vibrato 2"},
    {"K11", 1.5, "Medium chorus"},
    {"K23", 1.5, "Destroyer"},
    {"K09", 1.5},
    {"K20", 1.5, "Gap"},
    {"K22", 1.5, "Whirlbox rotary"},
    {"K13", 1.5, "Default", "Mode", 1},
    // Dynamics, EQ, wah and pitch
    {"K14", 30},
    {"K15", 4, "Fast & Deep"},
    {"K35", 4},
    {"K03", 4},
    {"K26", 1.5},
    {"K26", 3, "Hi Sustain"},
    {"K36", 3, "Half 2:1"},
    {"K28", 1.5},
    {"K16", 2.5, "Guitar Hard"},
    {"K18", 2.5, "Chaos"},
    {"K21", 1.5},
    {"K08", 1.5},
    {"K04", 1.5, "Vintage"},
};

std::vector<Workload> workloadsOf(std::string_view modelCode) {
    std::vector<Workload> listed;
    std::ranges::copy_if(kWorkloads, std::back_inserter(listed),
                         [modelCode](const Workload& workload) { return workload.modelCode == modelCode; });
    if (listed.empty()) listed.push_back({modelCode, 1.5});
    return listed;
}

/// Keeps the best time, in nanoseconds a frame, of `process` over some audio.
struct Stopwatch {
    double best = std::numeric_limits<double>::infinity();

    template <class Process>
    void time(Audio& input, Process process) {
        float left[kBlockSize], right[kBlockSize];
        float* out[] = {left, right};
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; frame += kBlockSize) {
            float* in[] = {&input.left[frame], &input.right[frame]};
            process(in, out, kBlockSize);
        }
        const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count() / kFrames);
    }
};

[[gnu::noipa]] void runYardstick(const BiquadSection section, float (&state)[2], const float* in, float* out,
                                 int frames) {
    float s1 = state[0], s2 = state[1];
    for (int index = 0; index < frames; ++index) {
        const float scaled = section.gain * in[index];
        const float output = scaled + s1;
        s1 = section.b1 * scaled - section.a1 * output + s2;
        s2 = section.b2 * scaled - section.a2 * output;
        out[index] = output;
    }
    state[0] = s1;
    state[1] = s2;
}

struct Contestant {
    Contestant(const PedalEntry& pedal, const Workload& setting)
        : workload(setting),
          library(Library::pathOf(pedal.deliverable)),
          host(library.vstEntry(), kSampleRate, kBlockSize) {
        host.selectProgram(workload.preset);
        if (!workload.parameter.empty()) host.set(host.indexOf(workload.parameter), workload.value);
    }

    void takeTurn(Audio& notes, Audio& silence) {
        const auto process = std::bind_front(&VstHost::process, &host);
        playing.time(notes, process);
        // The first silent pass is where filters fall through the denormal range, the second where they would stay.
        fading.time(silence, process);
        resting.time(silence, process);
    }

    const Workload workload;
    const Library library;
    VstHost host;
    Stopwatch playing, fading, resting;
};

void report(std::deque<Contestant>& contestants, double yardstick) {
    std::printf("| Pedal | Preset | ns a frame | Yardsticks | Budget | Silence / note |\n|---|---|--:|--:|--:|--:|\n");
    // All 36 at once, each on its costliest workload.
    std::map<std::string_view, double> costliest;
    for (Contestant& pedal : contestants) {
        const double cost = pedal.playing.best;
        costliest[pedal.workload.modelCode] = std::max(costliest[pedal.workload.modelCode], cost);
        std::printf("| %s | %s | %.1f | %.2f | %g%s | %.2f |\n", pedal.host.text(effGetEffectName).c_str(),
                    pedal.host.text(effGetProgramName).c_str(), cost, cost / yardstick, pedal.workload.budget,
                    cost / yardstick > pedal.workload.budget ? " (over)" : "",
                    std::max(pedal.fading.best, pedal.resting.best) / cost);
    }
    double total = 0;
    for (const auto& [modelCode, cost] : costliest) total += cost;
    std::printf("| All together | | %.1f | %.1f | 125 | |\n", total, total / yardstick);
    std::printf("\nOne yardstick was %.2f ns; all together take %.1f %% of one core.\n", yardstick,
                total * kSampleRate / 1e7);
}
}  // namespace

int main(int count, char** arguments) {
    const std::vector<std::string_view> wanted(arguments + 1, arguments + count);
    std::vector<PedalEntry> pedals(pedalTable().begin(), pedalTable().end());
    std::ranges::sort(pedals, {}, &PedalEntry::modelCode);
    std::deque<Contestant> contestants;
    for (const PedalEntry& pedal : pedals) {
        if (!wanted.empty() && !std::ranges::count(wanted, pedal.modelCode)) continue;
        for (const Workload& workload : workloadsOf(pedal.modelCode)) contestants.emplace_back(pedal, workload);
    }

    Audio notes = pluckedNotes(kFrames, kSampleRate), silence = Samples(kFrames);
    const BiquadSection section = designButterworthLowpassSection(1000, kSampleRate);
    float state[2][2] = {};
    Stopwatch yardstick;
    for (int pass = 0; pass < kPasses; ++pass) {
        for (Contestant& pedal : contestants) {
            yardstick.time(notes, [&](float** in, float** out, int frames) {
                for (int channel : {0, 1}) runYardstick(section, state[channel], in[channel], out[channel], frames);
            });
            pedal.takeTurn(notes, silence);
        }
    }
    report(contestants, yardstick.best);
}
