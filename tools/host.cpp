// The host behind ./run. It reads and writes raw interleaved stereo floats, and leaves file formats to sox.
//
//     host DLL RATE IN OUT [--preset NAME] [--protools CODE] [--face]

#include <iostream>
#include <optional>
#include <stdexcept>

#include "diraru/pedal_table.h"
#include "tools/desktop.h"
#include "tools/library.h"

namespace {
struct Options {
    std::string dll;
    float sampleRate;
    std::string input, output;
    std::optional<std::string> preset = {};
    std::optional<std::string> proToolsEffect = {};  ///< Without one, the DLL is a VST plug-in.
    bool showFace = false;                           ///< In place of writing OUT.
};

Options parse(const std::vector<std::string>& arguments) {
    if (arguments.size() < 4) throw std::runtime_error("usage: host DLL RATE IN OUT [--preset NAME] [OPTION...]");
    Options options = {arguments[0], std::stof(arguments[1]), arguments[2], arguments[3]};
    for (size_t index = 4; index < arguments.size(); ++index) {
        if (arguments[index] == "--preset") {
            options.preset = arguments.at(++index);
        } else if (arguments[index] == "--protools") {
            options.proToolsEffect = arguments.at(++index);
        } else if (arguments[index] == "--face") {
            options.showFace = true;
        }
    }
    return options;
}

/// The Pro Tools plug-in shows its presets only on its face, so the host writes the controls as a saved song would.
void recallPreset(ProToolsHost& host, const PedalEntry& pedal, const std::string& name) {
    const auto dsp = pedal.createDsp(CQRVDSPAlgInterface::kMinSampleRate, 1);
    if (!dsp->findPresetByName(name)) throw std::runtime_error("Unknown preset: " + name);
    dsp->applyPresetByName(name);
    for (int index = 2; const CParameter& parameter : dsp->getParameters()) {
        host.set(index++, parameter.normalizedValue());
    }
}

/// Keeps the input looping through the plug-in until the user closes its window.
template <class Host>
void perform(const DesktopWindow& window, Host& host, const Options& options) {
    const std::jthread audio = loopAudio(readRaw(options.input), options.sampleRate,
                                         [&](float** in, float** out, int frames) { host.process(in, out, frames); });
    std::cerr << "Close the pedal's window to finish.\n";
    window.runUntilClosed();
}

void run(const Options& options) {
    const Library library(options.dll);
    if (options.proToolsEffect) {
        const ProToolsPlugIn suite(library.proToolsEntries());
        ProToolsHost host(suite, *options.proToolsEffect, ProToolsPlugIn::kStereo,
                          static_cast<int>(options.sampleRate));
        if (options.preset) recallPreset(host, *findPedal(*options.proToolsEffect), *options.preset);
        if (options.showFace) return perform(ProToolsWindow(host), host, options);
        writeRaw(options.output, host.play(readRaw(options.input)));
    } else {
        VstHost host(library.vstEntry(), options.sampleRate);
        if (options.preset) host.selectProgram(*options.preset);
        if (options.showFace) return perform(EditorWindow(host), host, options);
        writeRaw(options.output, host.play(readRaw(options.input)));
    }
}
}  // namespace

int main(int count, char** arguments) {
    try {
        run(parse({arguments + 1, arguments + count}));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
