#pragma once

#include "platform/toolkit/displays.h"

/// A meter whose bar grows from the right: the flat half of the tuner's scale.
class CToneMeter final : public VSTGUI::CMeter {
public:
    using CMeter::CMeter;

    /// The bar starts with the left end of the lit picture, wherever that lands.
    void draw(VSTGUI::CDrawContext& context) const override {
        if (!onBitmap) return;
        if (background) context.drawBitmap(*background, rect);
        const int width = litLength(onBitmap->getWidth());
        context.drawBitmap(*onBitmap, {rect.right - width, rect.top, rect.right, rect.bottom});
    }
};
