/*
 * Draws the product name, the version and a notice as centred lines over the base view's picture,
 * and passes a left click on to the listener.
 */
#include "gui/controls/about_view.h"

using namespace VSTGUI;

namespace {
constexpr int kLineHeight = 12;
constexpr char kNotice[] = "© Quorvane";
}  // namespace

void CAboutView::setTexts(std::string versionText, std::string product) {
    version = std::move(versionText);
    productName = std::move(product);
}

void CAboutView::draw(CDrawContext& context) const {
    CView::draw(context);
    // With a text offset of 70, the three lines have their tops at 70, 82 and 94 below the view's
    // own.
    CRect line = CRect::at(rect.topLeft() + textOffset, rect.width(), kLineHeight);
    for (const std::string& text : {productName, "Version : " + version + " ", kNotice + std::string(" ")}) {
        context.drawString(text, line, font, fontColor, kCenterText);
        line = line.movedBy({0, kLineHeight});
    }
}

CMouseEventResult CAboutView::onMouseDown(CPoint, int buttons) {
    if (!(buttons & kLButton)) return kMouseEventNotHandled;
    notifyListener(*this);
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}
