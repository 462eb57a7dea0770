#include "hosts/vst/editor_vst.h"

namespace {
std::unique_ptr<AudioEffect> createEffectInstance(audioMasterCallback host) {
    auto plugIn =
        std::make_unique<CQRVOmniPlugIn>(host, pedalTable().front(), CQRVPlugInInterface::getPresetFilePath());
    plugIn->createEditor<CQRVStompBoxGUIEditorVST>();
    return plugIn;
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
