#pragma once

#include <string>

#include "platform/toolkit/draw_context.h"
#include "platform/toolkit/view.h"

namespace VSTGUI {

/// The bits of a style.
enum CStyle { kHorizontal = 1, kVertical = 2, kShadowText = 4, k3DIn = 0x80 };

/// A line of text on a plain ground. The user cannot type into it.
class CTextEdit final : public CControl {
public:
    struct Look {
        int style = 0;
        CFont font = kNormalFontSmall;
        CHoriTxtAlign align = kLeftText;
        CColor fontColor = kWhiteCColor, backColor = kBlackCColor, frameColor = kBlackCColor,
               shadowColor = kBlackCColor;
    };

    CTextEdit(const CRect& size, int controlTag, const Look& textLook);

    /// UTF-8.
    const std::string& getText() const { return text; }
    void setText(std::string_view newText);
    void draw(CDrawContext& context) const override;

private:
    const Look look;
    std::string text;
};

/// A bar of LEDs that rises at once and falls by a limited step at each redraw.
class CMeter : public CControl {
public:
    /// `off` may be null.
    CMeter(const CRect& size, SharedBitmap on, SharedBitmap off, int leds, CStyle barStyle);

    void setDecreaseStepValue(float step) { decreaseStep = step; }
    void prepareDraw() override;

protected:
    /// How much of a bar of that many pixels is lit, in whole LEDs.
    int litLength(int pixels) const { return static_cast<int>(ledCount * shown + 0.5f) * pixels / ledCount; }

    const SharedBitmap onBitmap;
    const CStyle style;

private:
    const int ledCount;
    float decreaseStep = 0.1f;
    float shown = 0;
};

/// Grows from the left, or from the bottom.
class CVuMeter final : public CMeter {
public:
    using CMeter::CMeter;

    void draw(CDrawContext& context) const override;
};

}  // namespace VSTGUI
