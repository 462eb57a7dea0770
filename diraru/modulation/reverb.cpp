/*
 * Turns the input into a mono signal, derives early reflections and two late tails from it, and
 * mixes them back in stereo. update recomputes delays, gains and filters from the knobs and the
 * chosen room, and allocates buffers only on a reinit. render cuts a block into slices; each is
 * written to the input line, read by the reflections and tails, and then shelved and added to the
 * dry signal. The active flag links render to rest, which clears the reverb once after it has
 * sounded.
 */
#include "diraru/modulation/reverb.h"

#include "framework/units.h"

namespace {
// Built from the room table itself, so that the index of a Mode label is also the index of its
// room in update.
constexpr auto kRoomNames = [] {
    std::array<std::string_view, std::size(kReverbRoomModes)> names;
    std::ranges::transform(kReverbRoomModes, names.begin(), &ReverbRoomMode::name);
    return names;
}();

constexpr ParameterInfo kParameters[] = {
    percent("Mix"),
    percent("Decay"),
    linear("Color", -100, 100, "%"),
    list("Mode", kRoomNames),
};
constexpr PresetInfo kPresets[] = {
    {"Default", {42, 61, 0, 0}},         //
    {"On Stage", {42, 61, 0, 0}},        //
    {"Big room", {50, 83, 0, 1}},        //
    {"Hall", {26, 50, 0, 2}},            //
    {"Tunnel", {41, 50, 0, 6}},          //
    {"Concert hall", {40, 50, 0, 3}},    //
    {"Spring verb", {31, 61, -37, 4}},   //
    {"Clean Hi verb", {31, 50, 80, 3}},  //
    {"No Early", {31, 64, -7, 5}},       //
};
constexpr PedalInfo kPedal = {"K06", "Reverb", kParameters, kPresets, /*updatesWhileOff=*/true};

constexpr int kInputLength = 22050;
constexpr float kAllpassFeedback = 0.5f;
constexpr float kFullDamping = 0.4f;
constexpr float kTailGain = 0.1f;
constexpr float kColorReachDb = 9;
}  // namespace

// The extra length is added before scaling to the sample rate, so the right tail stays longer than
// the left by the same time at each rate. The unequal lengths make the tails differ, although both
// are fed the same mono signal.
void CQRVReverbDSP::Tail::allocate(int extraLength, double rate) {
    for (size_t index = 0; index < combs.size(); ++index) {
        combs[index].setBuffer(samplesAtRate(kReverbCombLengths[index] + extraLength, rate));
    }
    for (size_t index = 0; index < allpasses.size(); ++index) {
        allpasses[index].setBuffer(samplesAtRate(kReverbAllpassLengths[index] + extraLength, rate));
        allpasses[index].setFeedback(kAllpassFeedback);
    }
}

void CQRVReverbDSP::Tail::setDecay(float feedback, float damping) {
    for (CCombFilter& comb : combs) {
        comb.setFeedback(feedback);
        comb.setDamping(damping);
    }
}

void CQRVReverbDSP::Tail::clear() {
    for (CCombFilter& comb : combs) comb.clear();
    for (CAllpassFilter& allpass : allpasses) allpass.clear();
}

void CQRVReverbDSP::Tail::process(const float* source, Slice& output, int frames) {
    // The combs add to the output, so it has to start from zero. The all-passes then rework that
    // sum in place, one after the other.
    output.fill(0);
    for (CCombFilter& comb : combs) comb.process(source, output, frames);
    for (CAllpassFilter& allpass : allpasses) allpass.process(output, frames);
}

CQRVReverbDSP::CQRVReverbDSP(double initialSampleRate, int initialBlockSize)
    : CQRVParRelations(kPedal, initialSampleRate, initialBlockSize) {
    inputFilter.setType(kBiquadHighpass2);
    earlyShelfDesign.setType(kBiquadHighShelf2);
    lateShelfDesign.setType(kBiquadHighShelf2);
    initialise();
}

void CQRVReverbDSP::reset() {
    inputFilter.clearState();
    input.history.clear();
    reflections.clear();
    leftTail.clear();
    rightTail.clear();
    shelves.clearState();
    active = false;
}

void CQRVReverbDSP::update(bool reinit) {
    if (reinit) {
        // Allocation comes first because updateTimes below measures delays from the ring position,
        // which allocate may set back. The filters likewise need the new sample rate before
        // updateFilters designs them.
        allocate();
        for (CBiquadFilter* filter : {&inputFilter, &earlyShelfDesign, &lateShelfDesign}) {
            filter->setSampleRate(sampleRate);
        }
        reset();
    }
    const ReverbRoomMode& room = kReverbRoomModes[choice(kMode)];
    updateTimes(room);
    updateLevels(room);
    updateFilters(room);
}

void CQRVReverbDSP::allocate() {
    input.history.resize(samplesAtRate(kInputLength, sampleRate) + 1);
    // After a drop in sample rate the old position can lie outside the shorter ring: 23000 in a
    // ring of 22051, for example, starts again at 0.
    if (input.ringPosition >= input.history.size()) input.ringPosition = 0;
    leftTail.allocate(0, sampleRate);
    rightTail.allocate(kReverbStereoSpread, sampleRate);
}

void CQRVReverbDSP::updateTimes(const ReverbRoomMode& room) {
    // The precision of each step decides which sample a tap falls on.
    const double decay = value(kDecay) / 100.0;
    const double spread = static_cast<float>(room.tapSpread.at(decay) * sampleRate / kRoomSampleRate) / 100.0;
    reflections.configure(kReflectionPatterns[room.pattern], spread, input, sampleRate);
    preDelay = input.wholeDelay(room.preDelay.at(decay) * sampleRate / kRoomSampleRate);

    for (Tail* tail : {&leftTail, &rightTail}) {
        // The room gives feedback in thousandths and damping in percent: 840 becomes 0.84, and 50
        // percent becomes 0.4 * 0.5 = 0.2.
        tail->setDecay(room.combFeedback.at(decay) / 1000, kFullDamping * room.dampingPercent / 100);
    }
}

void CQRVReverbDSP::updateLevels(const ReverbRoomMode& room) {
    // The lower half of Mix brings the reverb in, and the upper half takes the dry signal out.
    const float mix = value(kMix) / 50;
    // Mix 25 gives wet 0.5 and dry 1, Mix 50 gives 1 for both, and Mix 75 gives wet 1 and dry 0.5.
    const float wet = std::min(mix, 1.0f);
    dryGain = std::min(2 - mix, 1.0f);

    const float early = wet * dbToGain(room.earlyLevel / 100.0);
    const float late = wet * dbToGain(room.lateLevel / 100.0) * kTailGain;
    const float width = room.widthPercent / 100.0f;
    // A width of 50 percent keeps 0.75 of the late signal on its own side and sends 0.25 across;
    // 100 sends nothing, and 0 splits it evenly into mono. The early lanes cross with zero gain,
    // since the reflections have already done their own crossing.
    straightGains = Quad::join(early, late * (1 + width) / 2);
    crossGains = Quad::join(0.0f, late * (1 - width) / 2);
}

void CQRVReverbDSP::updateFilters(const ReverbRoomMode& room) {
    const float colorDb = kColorReachDb * value(kColor) / 100;
    // The two design filters only work out coefficients; the audio runs through shelves, which
    // handles both at once. Color shifts both by the same amount: at 50 it adds 4.5 dB, so a room
    // shelf of -20 tenths ends at +2.5 dB.
    const auto design = [colorDb](CBiquadFilter& filter, ReverbRoomMode::Shelf shelf) {
        filter.setFrequency(shelf.hertz);
        filter.setGain(shelf.tenthsOfDb / 10.0f + colorDb);
        return filter.getCoefficients();
    };
    inputFilter.setFrequency(room.highpassHertz);
    shelves.set(design(earlyShelfDesign, room.earlyShelf), design(lateShelfDesign, room.lateShelf));
}

void CQRVReverbDSP::render(AudioBlock block) {
    active = true;
    block.forEachSlice(kSliceFrames, [&](AudioBlock slice) { renderSlice(slice); });
}

void CQRVReverbDSP::renderSlice(AudioBlock slice) {
    float* newest = input.history.head();
    for (int index = 0; index < slice.frames; ++index) {
        newest[index] = inputFilter.process(0.5f * (slice.in[0][index] + slice.in[1][index])).left();
    }

    Slice earlyLeft, earlyRight, lateLeft, lateRight;
    reflections.process(newest, earlyLeft, earlyRight, slice.frames);
    leftTail.process(newest - preDelay, lateLeft, slice.frames);
    rightTail.process(newest - preDelay, lateRight, slice.frames);
    // Must wait until the reflections and both tails have read, because their delays count back
    // from the slice just written.
    input.advance(slice.frames);

    for (int index = 0; index < slice.frames; ++index) {
        const Quad raw(earlyLeft[index], earlyRight[index], lateLeft[index], lateRight[index]);
        const Quad wet = shelves.process(straightGains * raw + crossGains * raw.swapped());
        // Adding the upper pair to the lower joins the late signal to the early one, left to left
        // and right to right.
        slice.write(index, dryGain * slice.read(index) + wet + wet.upperPair());
    }
}

void CQRVReverbDSP::rest() {
    // Rendering sets the flag and reset drops it, so repeated calls while the pedal is off don't
    // clear the buffers again.
    if (active) reset();
}
