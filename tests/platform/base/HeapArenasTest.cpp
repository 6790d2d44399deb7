#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

/// How many arenas the C library's heap has, from its own report.
int Arenas() {
    char* text = nullptr;
    size_t size = 0;
    FILE* report = open_memstream(&text, &size);
    malloc_info(0, report);
    std::fclose(report);
    const std::string said(text, size);
    std::free(text);
    int arenas = 0;
    for (size_t at = said.find("<heap nr="); at != std::string::npos; at = said.find("<heap nr=", at + 1)) ++arenas;
    return arenas;
}

/// Threads that allocate all at once, as the drawing workers and the renderer's threads do, share the eight arenas
/// that the platform sets as it loads, where each would have had one of its own and kept what it freed.
TEST(HeapArenas, ThreadsThatAllocateAtOnceShareEight) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer has an allocator of its own";
#endif
    if (std::getenv("MALLOC_ARENA_MAX")) GTEST_SKIP() << "the environment sets the arenas";
    std::atomic<bool> go = false;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 24; ++thread) {
        threads.emplace_back([&go] {
            while (!go) std::this_thread::yield();
            std::vector<void*> blocks;
            for (int block = 0; block < 20'000; ++block) blocks.push_back(std::malloc(64 + block % 900));
            for (void* block : blocks) std::free(block);
        });
    }
    go = true;
    threads.clear();
    EXPECT_LE(Arenas(), 8);
}

}  // namespace
