#pragma once

#include "hosts/protools/custom_ui_interface.h"
#include "platform/protools/view.h"

/// Stands for the custom UI among the host's views, and passes on the host's requests to draw.
class CQRVEffectView final : public CCustomView {
public:
    static std::unique_ptr<CPlugInView> create() { return std::make_unique<CQRVEffectView>(); }

    void setCustomUI(IEffectCustomUI* ui) { customUI = ui; }

    void draw(const ViewRect& rect) override {
        if (customUI) customUI->setWindowPosition(rect);
    }

private:
    IEffectCustomUI* customUI = nullptr;
};
