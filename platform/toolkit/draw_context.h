#pragma once

#include <string_view>

#include "platform/toolkit/bitmap.h"
#include "platform/toolkit/system.h"

namespace VSTGUI {

struct CFont {
    const wchar_t* name;
    int pixels;
};
inline constexpr CFont kNormalFontVerySmall = {L"Arial", 9}, kNormalFontSmall = {L"Arial", 11},
                       kNormalFontVeryBig = {L"Arial", 18};

enum CHoriTxtAlign { kLeftText, kCenterText };

/// A picture off the screen. Views are composed in it and the window only ever gets the result, so nothing flickers.
class CDrawContext {
public:
    /// Throws std::bad_alloc when Windows has no room for it.
    CDrawContext(int width, int height);

    /// Limits all drawing that follows.
    void setClipRect(const CRect& area) { clip = area.intersection(bounds); }

    void fillRect(const CRect& area, CColor color);
    /// Blends the bitmap into `area`, whose top left corner gets the bitmap's point `offset`.
    void drawBitmap(const CBitmap& bitmap, const CRect& area, CPoint offset = {});
    /// One line of UTF-8, centred vertically. A text too long for `area` is set more tightly rather than cut off.
    void drawString(std::string_view text, const CRect& area, CFont font, CColor color, CHoriTxtAlign align);

    void copyTo(HDC destination) const;
    Pixel pixel(CPoint point) const { return row(point.y)[point.x]; }

private:
    Pixel* row(int y) const { return pixels + y * bounds.width(); }

    const CRect bounds;
    CRect clip = bounds;
    Pixel* pixels = nullptr;
    Handle<HBITMAP> surface;
    Handle<HDC> context;  ///< After `surface`, which cannot be deleted while a context has it selected.
};

}  // namespace VSTGUI
