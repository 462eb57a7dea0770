#pragma once

#include <memory>
#include <vector>

#include "platform/toolkit/geometry.h"

namespace VSTGUI {

/// In the byte order of a Windows bitmap. The colours are already multiplied by alpha.
struct Pixel {
    uint8_t blue = 0, green = 0, red = 0, alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. It holds no GDI object.
class CBitmap {
public:
    CBitmap() = default;
    /// Decodes a "PNG" resource of the module. The bitmap is empty when that is missing or damaged.
    explicit CBitmap(int resourceId);

    /// The ids of all the "PNG" resources of the module.
    static std::vector<int> resourceIds();

    bool isLoaded() const { return !pixels.empty(); }
    int getWidth() const { return width; }
    int getHeight() const { return height; }
    CRect bounds() const { return {0, 0, width, height}; }
    /// Transparent outside the picture.
    Pixel pixel(CPoint point) const { return bounds().contains(point) ? pixels[point.y * width + point.x] : Pixel(); }

    /// The picture moved right and down by fractions of a pixel, and so one pixel larger.
    CBitmap shifted(double right, double down) const;

private:
    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

using SharedBitmap = std::shared_ptr<const CBitmap>;

}  // namespace VSTGUI
