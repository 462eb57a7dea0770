#include "hosts/protools/rendering.h"

namespace {
/// Far above any host's block, so that in practice none is split.
constexpr int kLongestMonoBlock = 16384;
}  // namespace

CQRVEffectProcessRTAS::CQRVEffectProcessRTAS(const PedalEntry& pedal, const ProcessSetup& insertion)
    : CEffectProcess(insertion),
      CQRVEffectProcessSpecific(pedal, insertion),
      unheard(channelCount() == 1 ? kLongestMonoBlock : 0) {}

void CQRVEffectProcessRTAS::renderRTAS(const float* const* inputs, float* const* outputs, int frames) {
    syncToHostTempo();
    if (channelCount() == 1) {
        renderMono(inputs[0], outputs[0], frames);
    } else {
        processBlock({{inputs[0], inputs[1]}, {outputs[0], outputs[1]}, frames});
    }
}

void CQRVEffectProcessRTAS::renderMono(const float* input, float* output, int frames) {
    for (int start = 0; start < frames; start += kLongestMonoBlock) {
        const int length = std::min(frames - start, kLongestMonoBlock);
        std::copy_n(input + start, length, unheard.data());
        processBlock({{unheard.data(), input + start}, {unheard.data(), output + start}, length});
    }
}

CQRVEffectProcessAS::CQRVEffectProcessAS(const PedalEntry& pedal, const ProcessSetup& insertion)
    : CEffectProcess(insertion), CQRVEffectProcessSpecific(pedal, insertion) {}

int CQRVEffectProcessAS::renderAudioSuite() {
    syncToHostTempo();
    const int frames = framesToRender();
    for (int start = 0; start < frames; start += kChunkFrames) {
        processBlock(chunkAt(start, std::min(frames - start, kChunkFrames)));
        idleCustomUI();  // Keeps the editor alive during a long render.
    }
    for (int channel : {0, 1}) {
        if (ChannelRecord* input = getInputChannel(channel)) input->frames = 0;
        if (ChannelRecord* output = getOutputChannel(channel)) output->frames = frames;
    }
    return frames;
}

int CQRVEffectProcessAS::framesToRender() const {
    for (int channel : {1, 0}) {
        const ChannelRecord* input = getInputChannel(channel);
        if (input && getOutputChannel(channel)) return std::max(input->frames, 0);
    }
    return 0;
}

AudioBlock CQRVEffectProcessAS::chunkAt(int start, int frames) {
    AudioBlock chunk = {{}, {}, frames};
    for (int channel : {0, 1}) {
        const ChannelRecord *input = getInputChannel(channel), *output = getOutputChannel(channel);
        chunk.in[channel] = input ? input->samples + start : silence.data();
        chunk.out[channel] = output ? output->samples + start : discarded[channel].data();
    }
    return chunk;
}
