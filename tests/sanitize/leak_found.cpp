// A block nothing points to any more, with threads holding a loaded
// library's thread_local alive at exit: the leak check still names it.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {
void* volatile kept = nullptr;
}

int main(int argc, char** argv)
{
    void* library = argc > 1 ? dlopen(argv[1], RTLD_NOW) : nullptr;
    auto touch = library ? reinterpret_cast<std::uintptr_t (*)()>(dlsym(library, "touch_thread_block")) : nullptr;
    if (!touch) {
        std::fprintf(stderr, "usage: %s library\n", argv[0]);
        return 2;
    }
    std::thread(touch).join();
    touch();
    kept = std::malloc(777);
    kept = nullptr;
    return 0;
}
