/*
 * Composes a picture in one block of memory that is written in two ways: fills and bitmaps set its
 * pixels directly, while text goes through GDI. Each drawing method cuts its work to the clip
 * rectangle, which setClipRect keeps within the bounds, so the pixel loops need no range check of
 * their own. The finished picture leaves through copyTo.
 */
#include "platform/toolkit/draw_context.h"

#include <numeric>

namespace VSTGUI {
namespace {
/// Beyond this share of their width, squeezed letters run into each other.
constexpr double kTightestSqueeze = 0.85;

// Expects colours already multiplied by their alpha, as the upper one is added unscaled; one
// larger than its alpha could wrap past 255. Adding 127 rounds the division: under alpha 128, a
// lower 200 contributes 25527 / 255 = 100.
Pixel blend(Pixel over, Pixel under) {
    const auto mix = [&](uint8_t upper, uint8_t lower) {
        return static_cast<uint8_t>(upper + (lower * (255 - over.alpha) + 127) / 255);
    };
    return {mix(over.blue, under.blue), mix(over.green, under.green), mix(over.red, under.red), 255};
}

/// Selects a font into a context for as long as it lives.
class SelectedFont {
public:
    // The negative height asks for the size of the letters without their internal leading. The
    // font is declared before the previous object, so it exists when it is selected, and it is
    // deleted only after the destructor has put the previous one back.
    SelectedFont(HDC target, CFont description)
        : context(target),
          font(CreateFontW(-description.pixels, 0, 0, 0, FW_NORMAL, false, false, false, DEFAULT_CHARSET, OUT_TT_PRECIS,
                           CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, FF_SWISS, description.name)),
          previous(SelectObject(context, font.get())) {}
    ~SelectedFont() { SelectObject(context, previous); }

private:
    const HDC context;
    const Handle<HFONT> font;
    const HGDIOBJ previous;
};

/// The distance from each letter to the next, squeezed so that the text fits into `room` if it can.
std::vector<int> letterAdvances(HDC context, const std::wstring& text, int room) {
    std::vector<int> ends(text.size());
    SIZE size = {};
    GetTextExtentExPointW(context, text.data(), text.size(), 0, nullptr, ends.data(), &size);
    if (size.cx > room) {
        const double squeeze = std::max(kTightestSqueeze, static_cast<double>(room) / size.cx);
        // The ends are scaled, not the single widths, so rounding errors cannot add up. For a room
        // of 90, ends of 30, 60 and 100 become 27, 54 and 90, which is 27, 27 and 36 as advances.
        // For a room of 50 the squeeze stops at 0.85, and drawString clips the rest.
        for (int& end : ends) end = static_cast<int>(end * squeeze + 0.5);
    }
    std::adjacent_difference(ends.begin(), ends.end(), ends.begin());
    return ends;
}
}  // namespace

CDrawContext::CDrawContext(int width, int height) : bounds{0, 0, width, height}, context(CreateCompatibleDC(nullptr)) {
    BITMAPINFO format = {};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // The top row comes first.
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 8 * sizeof(Pixel);
    void* memory = nullptr;
    // The surface owns this memory, and `pixels` is valid only as long as it lives.
    surface.reset(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &memory, nullptr, 0));
    if (!surface || !context) throw std::bad_alloc();
    pixels = static_cast<Pixel*>(memory);
    SelectObject(context.get(), surface.get());
    SetBkMode(context.get(), TRANSPARENT);
}

void CDrawContext::fillRect(const CRect& area, CColor color) {
    const CRect target = area.intersection(clip);
    for (int y = target.top; y < target.bottom; ++y) {
        for (int x = target.left; x < target.right; ++x) row(y)[x] = {color.blue, color.green, color.red, 255};
    }
}

void CDrawContext::drawBitmap(const CBitmap& bitmap, const CRect& area, CPoint offset) {
    // Where the bitmap's own corner falls. An area at x = 10 with an offset of 10 puts it at 0, so
    // x = 15 reads column 15.
    const CPoint origin = area.topLeft() - offset;
    const CRect target = area.intersection(clip);
    for (int y = target.top; y < target.bottom; ++y) {
        for (int x = target.left; x < target.right; ++x) {
            row(y)[x] = blend(bitmap.pixel(CPoint{x, y} - origin), row(y)[x]);
        }
    }
}

void CDrawContext::drawString(std::string_view text, const CRect& area, CFont font, CColor color, CHoriTxtAlign align) {
    const std::wstring wide = fromUtf8(text);
    const SelectedFont selected(context.get(), font);
    const std::vector<int> advances = letterAdvances(context.get(), wide, area.width());
    TEXTMETRICW metrics = {};
    GetTextMetricsW(context.get(), &metrics);

    const int spare = std::max(0, area.width() - std::accumulate(advances.begin(), advances.end(), 0));
    const int left = area.left + (align == kCenterText ? spare / 2 : 0);
    const int top = area.top + (area.height() - metrics.tmHeight) / 2;
    // Only the sides of the area cut the text. Above and below it may reach beyond a low area, up
    // to the clip.
    const RECT visible = toNative(clip.intersection({area.left, clip.top, area.right, clip.bottom}));
    SetTextColor(context.get(), RGB(color.red, color.green, color.blue));
    ExtTextOutW(context.get(), left, top, ETO_CLIPPED, &visible, wide.data(), wide.size(), advances.data());
    GdiFlush();  // GDI batches its work, and the next view writes to the pixels directly.
}

void CDrawContext::copyTo(HDC destination) const {
    BitBlt(destination, 0, 0, bounds.width(), bounds.height(), context.get(), 0, 0, SRCCOPY);
    GdiFlush();
}

}  // namespace VSTGUI
