/*
 * Shifts pitch by taking overlapping frames to the spectrum, moving their bins and adding the
 * resynthesised frames together. Samples enter the tail of the input FIFO while finished ones
 * leave the head of the accumulator, and each full step triggers one frame. Within a frame,
 * analysis turns phase differences into frequencies, the shift gathers them in their target bins,
 * and synthesis integrates them back into phases. The one work buffer holds samples, spectrum and
 * samples again in turn, so these stages must keep their order. Phases carry over between frames
 * until a reset.
 */
#include "diraru/dynamics/pitch_shifter.h"

#include <algorithm>
#include <array>
#include <bit>

#include "framework/fast_math.h"
#include "framework/units.h"

namespace {
/// About 45 ms at the usual rates.
int frameSizeAt(int sampleRate) {
    // Each size is a power of two. Rates not listed, 44100 and 48000 among them, get 2048: about
    // 46 and 43 ms.
    switch (sampleRate) {
        case 8000: return 256;
        case 11025: return 512;
        case 22050: return 1024;
        case 88200:
        case 96000: return 4096;
        case 176400:
        case 192000: return 8192;
        default: return 2048;
    }
}

/// A raised cosine whose second half mirrors the first, so that both ends are 0.
std::vector<float> makeWindow(int size) {
    std::vector<float> window(size);
    for (int index = 0; index < size / 2; ++index) {
        window[index] = window[size - 1 - index] = (1 - std::cos(2 * kPi * index / size)) / 2;
    }
    return window;
}

// Rounds up to a multiple of 4, so 1021 becomes 1024 and loops over four lanes stay inside their
// buffers.
int wholeQuads(int count) { return (count + 3) / 4 * 4; }

Quad binsFrom(int first) { return static_cast<float>(first) + Quad(0, 1, 2, 3); }

/// Into -1/2..1/2.
Quad wrapped(Quad turns) { return turns - nearestInteger(turns); }

/// Advances two phases and keeps them wrapped, so that they are as exact after an hour as at the start.
Quad advancePair(double* phases, Quad turns) {
    const StereoDouble sum = StereoDouble(_mm_loadu_pd(phases)) + StereoDouble(turns);
    const StereoDouble rest = sum - nearestInteger(sum);
    _mm_storeu_pd(phases, rest.lanes);
    return rest.narrowed();
}

std::array<int, 4> truncated(Quad values) { return std::bit_cast<std::array<int, 4>>(_mm_cvttps_epi32(values.lanes)); }
}  // namespace

/// Read without interpolation: their steps are part of the sound.
struct CPitchShifter::TrigTables {
    static constexpr int kSlopes = 4096, kAngles = 2048;
    static constexpr double kSteepestSlope = 8 * kPi;

    TrigTables() {
        for (int index = 0; index < kSlopes; ++index) {
            arctangents[index] = std::atan(kSteepestSlope * index / kSlopes) / (2 * kPi);
        }
        // Slopes of 8 pi and beyond count as vertical, a quarter of a turn.
        arctangents[kSlopes] = 0.25f;
        for (int index = 0; index < kAngles; ++index) {
            phasors[index][0] = std::cos(2 * kPi * index / kAngles);
            phasors[index][1] = -std::sin(2 * kPi * index / kAngles);
        }
    }

    static const TrigTables& shared() {
        // Built on first use and then shared, as the tables depend on no sample rate or interval.
        static const TrigTables instance;
        return instance;
    }

    /// Both of these allow for the sign of the FFT's imaginary parts.
    Quad phaseOf(const ComplexQuad& bins) const {
        // A slope of 1 lands at 162.97 and reads entry 162, which holds about 0.1245 turns instead
        // of 0.125.
        const Quad position = abs(bins.im / bins.re) * static_cast<float>(kSlopes / kSteepestSlope);
        const auto [a, b, c, d] = truncated(min(position, kSlopes));  // NaN, too, becomes the last entry.
        const Quad acute(arctangents[a], arctangents[b], arctangents[c], arctangents[d]);
        // The table covers one quadrant; the sign of the real part mirrors it into the second, and
        // that of the imaginary part into the other two.
        const Quad angle = select(bins.re < 0, 0.5f - acute, acute);
        return select(bins.im > 0, -angle, angle);
    }

    void writeBins(Quad magnitudes, Quad phases, float* pairs) const {
        // Adding a whole turn makes the wrapped phases positive, so truncation rounds down. A
        // phase of -0.25 becomes 1536; the mask folds indices from 2048 up back into the table.
        const auto [a, b, c, d] = truncated((phases + 1) * kAngles);
        const auto at = [&](int index) { return Quad::loadPair(phasors[index & (kAngles - 1)]); };
        (Quad::join(at(a), at(b)) * magnitudes.shuffled<0, 0, 1, 1>()).store(pairs);
        (Quad::join(at(c), at(d)) * magnitudes.shuffled<2, 2, 3, 3>()).store(pairs + 4);
    }

    float arctangents[kSlopes + 1];
    float phasors[kAngles][2];
};

CPitchShifter::CPitchShifter(int sampleRate, int framesInOverlap, float semitones)
    : frameSize(frameSizeAt(sampleRate)),
      oversampling(framesInOverlap),
      step(frameSize / oversampling),
      pitchFactor(std::exp2(semitones / 12)),
      tables(TrigTables::shared()),
      fft(frameSize),
      window(makeWindow(frameSize)),
      inFifo(frameSize),
      fftWork(frameSize),
      outputAccum(frameSize + step) {
    // An octave up in a frame of 2048 keeps bins 0 to 511, because bin 512 would land on 1024,
    // just outside the half spectrum.
    for (int bin = 0; bin < frameSize / 2 && bin * pitchFactor < frameSize / 2; ++bin) {
        targetBins.push_back(static_cast<int>(bin * pitchFactor));
    }
    lastPhase.resize(wholeQuads(targetBins.size()));
    analysis = {lastPhase, lastPhase};
    // The targets never decrease, so the last one is the highest and sets how many bins synthesis
    // needs.
    sumPhase.resize(wholeQuads(targetBins.back() + 1));
    synthesis.magnitudes = synthesis.frequencies = std::vector<float>(sumPhase.size());
}

void CPitchShifter::reset() {
    for (auto* buffer : {&inFifo, &outputAccum, &lastPhase}) std::ranges::fill(*buffer, 0);
    std::ranges::fill(sumPhase, 0);
    stepPosition = 0;
}

void CPitchShifter::process(const float* in, float* out, int count) {
    for (int done = 0; done < count;) {
        // Stops at the next step boundary, so a frame is processed as soon as its last sample is
        // in. Copying the input before writing the output lets both be the same buffer.
        const int length = std::min(count - done, step - stepPosition);
        std::copy_n(in + done, length, &inFifo[frameSize - step + stepPosition]);
        std::copy_n(&outputAccum[stepPosition], length, out + done);
        done += length;
        stepPosition += length;
        if (stepPosition == step) processFrame();
    }
}

void CPitchShifter::processFrame() {
    applyWindow(inFifo.data(), window, fftWork.data());
    // The windowed copy is already in the work buffer, so the FIFO can make room for the next
    // step.
    std::shift_left(inFifo.begin(), inFifo.end(), step);
    stepPosition = 0;

    fft.transform(fftWork.data(), CFft::kForward);
    analyse();
    shift();
    synthesise();
    fft.transform(fftWork.data(), CFft::kInverse);
    overlapAdd();
}

/// How far a partial at the very centre of each bin turns from one frame to the next.
Quad CPitchShifter::expectedTurns(Quad bins) const { return wrapped(bins * (static_cast<float>(step) / frameSize)); }

void CPitchShifter::analyse() {
    for (int bin = 0; bin < std::ssize(lastPhase); bin += 4) {
        const ComplexQuad values = ComplexQuad::load(&fftWork[2 * bin]);
        const Quad bins = binsFrom(bin), phase = tables.phaseOf(values);
        // Whatever turn is left beyond that of the bin's centre. With 4 frames overlapping, 0.1
        // turns in bin 10 means a frequency of 10.4 bins. The old phase must be read before it is
        // replaced below.
        const Quad excess = wrapped(phase - Quad::load(&lastPhase[bin]) - expectedTurns(bins));
        phase.store(&lastPhase[bin]);
        (2 * sqrt(values.power())).store(&analysis.magnitudes[bin]);
        (bins + excess * oversampling).store(&analysis.frequencies[bin]);
    }
}

/// Where bins meet, their magnitudes add up and the highest gives the frequency.
void CPitchShifter::shift() {
    std::ranges::fill(synthesis.magnitudes, 0);
    for (size_t bin = 0; bin < targetBins.size(); ++bin) {
        synthesis.magnitudes[targetBins[bin]] += analysis.magnitudes[bin];
        synthesis.frequencies[targetBins[bin]] = analysis.frequencies[bin] * pitchFactor;
    }
}

void CPitchShifter::synthesise() {
    const float turnsPerBin = 1.0f / oversampling;
    for (int bin = 0; bin < std::ssize(sumPhase); bin += 4) {
        const Quad bins = binsFrom(bin);
        // The inverse of the analysis: the distance from the bin's centre becomes turns per step,
        // on top of those of the centre.
        const Quad turns = (Quad::load(&synthesis.frequencies[bin]) - bins) * turnsPerBin + expectedTurns(bins);
        const Quad phases =
            Quad::join(advancePair(&sumPhase[bin], turns), advancePair(&sumPhase[bin + 2], turns.upperPair()));
        tables.writeBins(Quad::load(&synthesis.magnitudes[bin]), phases, &fftWork[2 * bin]);
    }
    // These upper bins still hold the spectrum of the input, which would otherwise sound
    // unshifted.
    std::fill(fftWork.begin() + 2 * sumPhase.size(), fftWork.end(), 0.0f);
}

/// Drops the step that has been played in the same pass.
void CPitchShifter::overlapAdd() {
    const Quad scale = 2.0f / (frameSize / 2 * oversampling);
    // Reading one step ahead of the write moves the buffer down in place. The last step of the
    // accumulator is never written and stays 0, so new samples start from this frame alone.
    for (int index = 0; index < frameSize; index += 4) {
        const Quad grain = scale * Quad::load(&window[index]) * Quad::load(&fftWork[index]);
        (Quad::load(&outputAccum[index + step]) + grain).store(&outputAccum[index]);
    }
}
