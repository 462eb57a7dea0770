/*
 * Declares a clickable picture with text on it, whose setters just store what draw reads later, so
 * they belong before the view is first shown.
 */
#pragma once

#include <string>

#include "platform/toolkit/draw_context.h"
#include "platform/toolkit/view.h"

/// The about box: three lines of text over a picture. It reports a click to its listener.
class CAboutView final : public VSTGUI::CControl {
public:
    // The view starts with no listener and tag 0, so a listener has to be attached separately. The
    // offset runs from the view's top left corner.
    CAboutView(const VSTGUI::CRect& size, VSTGUI::SharedBitmap picture, VSTGUI::CPoint firstLine)
        : CControl(size, nullptr, 0, std::move(picture)), textOffset(firstLine) {}

    void setTexts(std::string versionText, std::string product);
    void setFont(VSTGUI::CFont newFont) { font = newFont; }
    void setFontColor(VSTGUI::CColor color) { fontColor = color; }

    void draw(VSTGUI::CDrawContext& context) const override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint where, int buttons) override;

private:
    const VSTGUI::CPoint textOffset;
    std::string version, productName;
    VSTGUI::CFont font = VSTGUI::kNormalFontSmall;
    VSTGUI::CColor fontColor = {243, 243, 243};
};
