#include "hosts/protools/custom_ui_interface.h"

std::unique_ptr<IEffectCustomUI> createCustomUI(CQRVEffectProcess&) { return nullptr; }
