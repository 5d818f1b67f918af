// Threads that touched a loaded library's thread_local and are still
// running when the program ends: the leak check at exit must scan them and
// end cleanly. Exits 77 (skipped) when no thread's block fell where the
// sanitizer runtime misreads it (16 bytes into a page), as then the check
// proves nothing.
#include <dlfcn.h>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s library\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    using Touch = std::uintptr_t (*)();
    auto touch = reinterpret_cast<Touch>(dlsym(library, "touch_thread_block"));
    if (!touch) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    std::mutex m;
    std::condition_variable touched;
    std::vector<std::uintptr_t> blocks;
    constexpr int kThreads = 8;
    for (int i = 0; i < kThreads; ++i)
        std::thread([&] {
            const std::uintptr_t b = touch();
            {
                std::lock_guard lock(m);
                blocks.push_back(b);
            }
            touched.notify_one();
            // Alive until the program has ended.
            std::mutex never;
            std::unique_lock wait(never);
            std::condition_variable().wait(wait, [] { return false; });
        }).detach();
    std::unique_lock lock(m);
    touched.wait(lock, [&] { return blocks.size() == kThreads; });
    int misread = 0;
    for (std::uintptr_t b : blocks)
        misread += b % 4096 == 16 ? 1 : 0;
    std::printf("%d of %d thread blocks lie 16 bytes into a page\n", misread, kThreads);
    return misread > 0 ? 0 : 77;
}
