/*
 * Points, rectangles and colours as plain values that the drawing and mouse code pass around.
 * Rectangles exclude their right and bottom edges, so two that share an edge have no pixel in
 * common. Nothing here puts swapped edges in order: a rectangle may be inside out, and isEmpty is
 * the test for that.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace VSTGUI {

struct CPoint {
    int x = 0, y = 0;

    constexpr CPoint operator+(CPoint other) const { return {x + other.x, y + other.y}; }
    constexpr CPoint operator-(CPoint other) const { return {x - other.x, y - other.y}; }
    bool operator==(const CPoint&) const = default;
};

/// Holds the pixels from its top left corner up to, but not including, its right and bottom.
struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    static constexpr CRect at(CPoint corner, int width, int height) {
        return {corner.x, corner.y, corner.x + width, corner.y + height};
    }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr CPoint topLeft() const { return {left, top}; }
    // Halves are dropped towards zero: from 0 to 5 the centre is 2.
    constexpr CPoint centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    constexpr bool contains(CPoint point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    constexpr CRect movedBy(CPoint offset) const { return at(topLeft() + offset, width(), height()); }
    // Rectangles that do not meet give an inside-out result: 0..10 with 20..30 becomes 20..10, of
    // width -10. It counts as empty, and a loop from left to right does not run.
    constexpr CRect intersection(const CRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool operator==(const CRect&) const = default;
};

struct CColor {
    uint8_t red, green, blue;
};
inline constexpr CColor kBlackCColor = {0, 0, 0}, kWhiteCColor = {255, 255, 255}, kGreyCColor = {127, 127, 127};

}  // namespace VSTGUI
