#pragma once

#include <gtest/gtest.h>

#include "diraru/pedal_table.h"
#include "tests/support/signals.h"
#include "tools/vst_host.h"

/// Under Wine, the entry of the pedal's built DLL. Natively, the same adapter linked in, where the sanitizers see it.
VstHost::Entry plugIn(const PedalEntry& pedal);
VstHost::Entry plugIn(std::string_view modelCode);

/// The base of suites that run once for each row of the table of pedals.
class PedalTest : public testing::TestWithParam<PedalEntry> {};

#define INSTANTIATE_FOR_EVERY_PEDAL(Suite)                                                         \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(pedalTable().begin(), pedalTable().end()), \
                             [](const auto& row) { return std::string(row.param.modelCode); })

inline void PrintTo(const PedalEntry& pedal, std::ostream* stream) { *stream << pedal.deliverable; }
inline void PrintTo(const Audio& audio, std::ostream* stream) { *stream << audio.frames() << " frames"; }
