// Linked into every deliverable. The C++ runtime sets a pool aside for exceptions when it starts and leaves it to the
// end of the process, which would cost a host 19 KB each time it loads and unloads a plug-in.

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {
[[gnu::destructor]] void releaseExceptionPool() { __gnu_cxx::__freeres(); }
}  // namespace
