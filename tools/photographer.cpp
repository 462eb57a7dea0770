// The program behind tools/screenshots. It writes each face as <code>.bgra, in raw pixels.
//
//     photographer FOLDER [CODE...]

#include <fstream>
#include <iostream>
#include <set>

#include "diraru/pedal_table.h"
#include "tools/desktop.h"
#include "tools/library.h"

namespace {
constexpr int kRate = 48000;
constexpr int kTicksToSettle = 3;

// Locals are destroyed in reverse order: the window goes first, then the host closes its effect,
// and the library goes last, because the effect's code lives in the DLL.
void photograph(const PedalEntry& pedal, const std::string& path) {
    const Library library(Library::pathOf(pedal.deliverable));
    VstHost host(library.vstEntry(), kRate);
    const EditorWindow window(host);
    for (int note = 0; note < 4; ++note) host.play(pluck(110, 0.9, kRate * 3 / 4, kRate));  // Lets the tuner settle.
    for (int tick = 0; tick < kTicksToSettle; ++tick) host.dispatch(effEditIdle);
    handleMessages(30);

    const std::vector<uint32_t> pixels = window.capture();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(pixels.data()), 4 * pixels.size());
}
}  // namespace

int main(int count, char** arguments) try {
    if (count < 2) throw std::runtime_error("usage: photographer FOLDER [CODE...]");
    // With only FOLDER given this range is empty, and the table's codes are used instead. The set
    // sorts and drops duplicates, so B A A gives A, then B.
    std::set<std::string> codes(arguments + 2, arguments + count);
    if (codes.empty()) {
        for (const PedalEntry& pedal : pedalTable()) codes.emplace(pedal.modelCode);
    }
    for (const std::string& code : codes) {
        // An unknown code ends the run here, but the pictures of codes sorted before it are
        // already written.
        if (!findPedal(code)) throw std::runtime_error("Unknown pedal: " + code);
        photograph(*findPedal(code), arguments[1] + ("/" + code + ".bgra"));
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
