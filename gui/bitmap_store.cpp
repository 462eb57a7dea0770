/*
 * Keeps decoded pictures in a map by resource id, and hands every caller of share the same store
 * of control pictures while someone still holds it.
 */
#include "gui/bitmap_store.h"

#include <mutex>

#include "platform/toolkit/system.h"

using namespace VSTGUI;

namespace {
Mutex gContainerMutex;  // Some hosts load their plug-ins on several threads at once.
// Weak, so that the store goes with its last holder; the next call to share then loads a new one.
std::weak_ptr<const CQRVStompBoxGUIContainer> gStompBoxGUIContainer;
}  // namespace

SharedBitmap CQRVGUIContainerInterface::getBitmap(int id) const {
    const auto found = bitmaps.find(id);
    return found == bitmaps.end() ? nullptr : found->second;
}

bool CQRVGUIContainerInterface::loadBitmap(int id) {
    bitmaps.erase(id);
    const auto bitmap = std::make_shared<CBitmap>(id);
    if (bitmap->isLoaded()) bitmaps[id] = bitmap;
    return bitmap->isLoaded();
}

std::shared_ptr<const CQRVStompBoxGUIContainer> CQRVStompBoxGUIContainer::share() {
    const std::lock_guard lock(gContainerMutex);
    // The lock is held through the loading too, so that a second thread waits for the first store
    // instead of building another.
    if (auto existing = gStompBoxGUIContainer.lock()) return existing;
    const auto container = std::make_shared<CQRVStompBoxGUIContainer>();
    container->loadBitmaps();
    gStompBoxGUIContainer = container;
    return container;
}

void CQRVStompBoxGUIContainer::loadBitmaps() {
    for (const int id : CBitmap::resourceIds()) {
        if (id < kBitmapBackgrounds) loadBitmap(id);
    }
}
