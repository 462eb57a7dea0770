#include "hosts/vst/omni_plug_in.h"

namespace {
std::unique_ptr<AudioEffect> createEffectInstance(audioMasterCallback host) {
    return std::make_unique<CQRVOmniPlugIn>(host, pedalTable().front(), CQRVPlugInInterface::getPresetFilePath());
}
}  // namespace

extern "C" AEffect* VSTPluginMain(audioMasterCallback host) {
    if (!host || host(nullptr, audioMasterVersion, 0, 0, nullptr, 0) == 0) return nullptr;
    try {
        return createEffectInstance(host).release()->getAeffect();
    } catch (...) {
        return nullptr;
    }
}
