/*
 * Checks the transform against a slow direct sum at each power of two from 4 to 4096, then runs it
 * backwards.
 */
#include "diraru/dynamics/fft.h"

#include <gtest/gtest.h>

#include <complex>

#include "tests/support/signals.h"

namespace {
// Real parts take the even slots and imaginary parts the odd. The last bin is purely real, so it
// fits in slot 1, where bin 0 has no imaginary part to store.
Samples packedDft(const Samples& samples) {
    const int size = std::ssize(samples);
    Samples packed(size);
    for (int bin = size / 2; bin >= 0; --bin) {
        const std::complex<double> turn = std::polar(1.0, 2 * kPi * bin / size);
        std::complex<double> sum, phasor = 1;
        for (double sample : samples) sum += sample * std::exchange(phasor, phasor * turn);
        packed[bin == size / 2 ? 1 : 2 * bin] = sum.real();
        if (bin > 0 && bin < size / 2) packed[2 * bin + 1] = sum.imag();
    }
    return packed;
}

TEST(Fft, AgreesWithADirectTransformAndComesBackTimesHalfItsLength) {
    for (int size = 4; size <= 4096; size *= 2) {
        CFft fft(size);
        const Samples input = noise(1, size);
        Samples data = input;
        fft.transform(data.data(), 0);
        EXPECT_GT(cancellationDb(data, packedDft(input)), 125) << size;
        fft.transform(data.data(), CFft::kInverse);
        EXPECT_GT(cancellationDb(data, noise(size / 2, size)), 125) << size;
    }
}
}  // namespace
