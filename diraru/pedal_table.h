#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>

#include "framework/dsp_alg_interface.h"

/// One row of pedals.cmake.
struct PedalEntry {
    int pedalId;
    std::string_view modelCode;
    std::string_view deliverable;
    std::unique_ptr<CQRVDSPAlgInterface> (*createDsp)(double sampleRate, int blockSize);
};

/// The pedals in this binary: one in a VST plug-in, all of them anywhere else.
std::span<const PedalEntry> pedalTable();

inline const PedalEntry* findPedal(int pedalId) {
    const auto row = std::ranges::find(pedalTable(), pedalId, &PedalEntry::pedalId);
    return row == pedalTable().end() ? nullptr : &*row;
}

inline const PedalEntry* findPedal(std::string_view modelCode) {
    const auto row = std::ranges::find(pedalTable(), modelCode, &PedalEntry::modelCode);
    return row == pedalTable().end() ? nullptr : &*row;
}
