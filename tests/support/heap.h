#pragma once

#include <windows.h>

#include <array>
#include <span>

/// The bytes allocated on all the heaps of this process.
inline size_t heapInUse() {
    std::array<HANDLE, 64> heaps;
    const DWORD count = GetProcessHeaps(heaps.size(), heaps.data());
    size_t total = 0;
    for (HANDLE heap : std::span(heaps).first(count)) {
        for (PROCESS_HEAP_ENTRY entry = {}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
        }
    }
    return total;
}
