// The host behind ./run. It reads and writes raw interleaved stereo floats, and leaves file formats to sox.
//
//     host DLL RATE IN OUT [--preset NAME]

#include <iostream>
#include <stdexcept>

#include "tools/library.h"

namespace {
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
