#pragma once

#include <random>
#include <string>

#include "framework/dsp_alg_interface.h"
#include "framework/text.h"

/// A well-formed preset file with two presets for the pedal, in which each parameter gets values that it cannot have.
inline std::string wildPresetFile(const CQRVDSPAlgInterface& dsp) {
    const std::string values[] = {"1e99", "nan", "-inf", "65536", "-1"};
    std::string text = "<plist><dict><key>Effect " + fourCCToString(dsp.effectId()) + "</key><dict>";
    for (const int shift : {0, 1}) {
        text += "<key>Preset 001</key><dict><key>Name</key><string>Wild</string><key>Values</key><array>";
        for (int index = 0; index < dsp.parameterCount(); ++index) {
            text += "<real>" + values[(index + shift) % std::size(values)] + "</real>";
        }
        text += "</array></dict>";
    }
    return text + "</dict></dict></plist>";
}

/// The text after one to three random edits.
inline std::string mutated(std::string text, std::mt19937& random) {
    constexpr std::string_view kFragments[] = {"<",    ">",   "/",      "\"",      "&",    "&#", "nan",
                                               "-inf", "e99", "<dict>", "</dict>", "\xE2", ""};
    for (int edits = 1 + random() % 3; edits > 0; --edits) {
        const size_t at = random() % text.size(), length = random() % 4;
        text.replace(at, length, kFragments[random() % std::size(kFragments)]);
    }
    return text;
}
