// A shared library's thread_local, as the plugins and system libraries the
// program loads have them: glibc gives each thread that touches it a block
// of its own, allocated with malloc when first touched.
#include <cstdint>

namespace {
thread_local char block[16];
}

extern "C" std::uintptr_t touch_thread_block()
{
    block[0] = 1;
    return reinterpret_cast<std::uintptr_t>(&block[0]);
}
