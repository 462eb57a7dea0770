// Linked into every deliverable. MinGW's runtime takes two things when a DLL is loaded and counts on the end of the
// process to give them back, but a host may load and unload plug-ins all day:
//
// - a pool of 19 KB for exceptions;
// - one of the process's 1088 thread-local slots. When none is left, it aborts the host.

#include <windows.h>

namespace __gnu_cxx {
void __freeres() noexcept;
}

using SlotAllocator = DWORD(WINAPI*)();

// The linker's --wrap leads the runtime's import of TlsAlloc through here.
extern const SlotAllocator realTlsAlloc asm("___real__imp__TlsAlloc@0");
extern const SlotAllocator wrappedTlsAlloc asm("___wrap__imp__TlsAlloc@0");

namespace {
DWORD runtimeSlot = TLS_OUT_OF_INDEXES;

DWORD WINAPI allocateRuntimeSlot() { return runtimeSlot = realTlsAlloc(); }

[[gnu::destructor]] void releaseRuntime() {
    __gnu_cxx::__freeres();
    if (runtimeSlot != TLS_OUT_OF_INDEXES) TlsFree(runtimeSlot);
}
}  // namespace

const SlotAllocator wrappedTlsAlloc = allocateRuntimeSlot;
