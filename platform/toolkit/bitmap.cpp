/*
 * Decodes PNG resources into premultiplied pixels and makes copies moved by part of a pixel. The
 * constructor finds the resource, lets libpng decode it and multiplies the colours by alpha. It
 * sets the members last, so a failure at any step leaves an empty bitmap. Since the colours are
 * premultiplied, `shifted` can mix each channel by itself.
 */
#include "platform/toolkit/bitmap.h"

#include <png.h>

#include <cmath>
#include <span>

#include "platform/toolkit/system.h"

namespace VSTGUI {
namespace {
constexpr wchar_t kResourceType[] = L"PNG";
constexpr uint8_t Pixel::*kChannels[] = {&Pixel::blue, &Pixel::green, &Pixel::red, &Pixel::alpha};

std::span<const char> findResource(int id) {
    const HINSTANCE module = getModuleInstance();
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), kResourceType);
    if (!resource) return {};
    // The span points into the loaded module, so nothing has to be freed and it is valid as long
    // as the module is.
    return {static_cast<const char*>(LockResource(LoadResource(module, resource))), SizeofResource(module, resource)};
}

// Exceptions must not pass through the Windows function that calls this. Returning false ends the
// enumeration, and the ids found so far remain.
BOOL CALLBACK collectId(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR ids) noexcept try {
    // Resources named by text have no number and are passed over.
    if (IS_INTRESOURCE(name)) reinterpret_cast<std::vector<int>*>(ids)->push_back(LOWORD(name));
    return true;
} catch (const std::bad_alloc&) {
    return false;
}

Pixel premultiplied(Pixel straight) {
    // Adding 127 rounds to the nearest: colour 200 at alpha 128 gives 25727 / 255, which is 100.
    // The result never exceeds alpha.
    const auto scale = [&](uint8_t colour) { return static_cast<uint8_t>((colour * straight.alpha + 127) / 255); };
    return {scale(straight.blue), scale(straight.green), scale(straight.red), straight.alpha};
}
}  // namespace

CBitmap::CBitmap(int resourceId) {
    const std::span<const char> file = findResource(resourceId);
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    // Releases libpng's state on every way out, including an exception from the vector.
    const std::unique_ptr<png_image, decltype(&png_image_free)> decoder(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return;

    // Matches the member order of Pixel, into which libpng writes directly. Pictures without alpha
    // become opaque.
    image.format = PNG_FORMAT_BGRA;
    std::vector<Pixel> decoded(image.width * image.height);
    if (!png_image_finish_read(&image, nullptr, decoded.data(), 0, nullptr)) return;

    std::ranges::transform(decoded, decoded.begin(), premultiplied);
    width = image.width;
    height = image.height;
    pixels = std::move(decoded);
}

std::vector<int> CBitmap::resourceIds() {
    std::vector<int> ids;
    EnumResourceNamesW(getModuleInstance(), kResourceType, collectId, reinterpret_cast<LONG_PTR>(&ids));
    return ids;
}

CBitmap CBitmap::shifted(double right, double down) const {
    CBitmap result;
    result.width = width + 1;
    result.height = height + 1;
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            // Pixels are appended row by row, the order in which `pixel` looks them up.
            Pixel& mixed = result.pixels.emplace_back();
            for (const auto channel : kChannels) {
                const auto across = [&](int row) {
                    // Mixes a pixel with its left neighbour. With `right` at 0.25, a lone alpha of
                    // 200 becomes 150 in its own column and 50 in the next.
                    return std::lerp(pixel({x, row}).*channel, pixel({x - 1, row}).*channel, right);
                };
                mixed.*channel = static_cast<uint8_t>(std::lerp(across(y), across(y - 1), down) + 0.5);
            }
        }
    }
    return result;
}

}  // namespace VSTGUI
