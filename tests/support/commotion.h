#pragma once

#include <array>
#include <atomic>
#include <random>
#include <thread>

#include "tools/protools_host.h"
#include "tools/vst_host.h"

/// While it lives, two threads set an instance's parameters at random, and a third plays through it at a changing
/// tempo and expects finite output.
class Commotion {
public:
    explicit Commotion(VstHost& host);
    explicit Commotion(ProToolsHost& host);

    /// Waits, however busy the machine is, until both have made that many more changes and some audio has been played.
    void waitForChanges(int count) const;

private:
    using Turn = std::function<void(std::mt19937& random)>;

    Commotion(const Turn& change, const Turn& play);
    std::jthread repeat(const Turn& turn, int thread);

    std::array<std::atomic<int>, 3> turns = {};
    const std::array<std::jthread, 3> threads;  ///< The last one plays.
};
