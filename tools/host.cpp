// The host behind ./run. It reads and writes raw interleaved stereo floats, and leaves file formats to sox.
//
//     host DLL RATE IN OUT [--preset NAME]

#include <fstream>
#include <iostream>
#include <stdexcept>

#include "tools/library.h"

namespace {
Audio readRaw(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path);
    Audio audio;
    for (float frame[2]; file.read(reinterpret_cast<char*>(frame), sizeof frame);) {
        audio.left.push_back(frame[0]);
        audio.right.push_back(frame[1]);
    }
    return audio;
}

void writeRaw(const std::string& path, const Audio& audio) {
    std::ofstream file(path, std::ios::binary);
    for (int index = 0; index < audio.frames(); ++index) {
        const float frame[] = {audio.left[index], audio.right[index]};
        file.write(reinterpret_cast<const char*>(frame), sizeof frame);
    }
    if (!file.flush()) throw std::runtime_error("Cannot write " + path);
}

void run(const std::vector<std::string>& arguments) {
    if (arguments.size() < 4) throw std::runtime_error("usage: host DLL RATE IN OUT [--preset NAME]");
    const Library library(arguments[0]);
    VstHost host(library.vstEntry(), std::stof(arguments[1]));
    for (size_t index = 4; index < arguments.size(); ++index) {
        if (arguments[index] == "--preset") host.selectProgram(arguments.at(++index));
    }
    writeRaw(arguments[3], host.play(readRaw(arguments[2])));
}
}  // namespace

int main(int count, char** arguments) {
    try {
        run({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
