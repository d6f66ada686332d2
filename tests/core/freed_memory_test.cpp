#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "freed_memory.h"

namespace {

// The process's resident pages, from Linux's /proc.
long ResidentKib()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4;
}

// glibc's allocator gives freed memory back on request; AddressSanitizer's
// keeps freed blocks in quarantine, and other allocators have no such request.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
constexpr bool kGivesBackOnRequest = true;
#else
constexpr bool kGivesBackOnRequest = false;
#endif

TEST(FreedMemory, GoesBackToTheSystem)
{
    if (!kGivesBackOnRequest)
        GTEST_SKIP() << "this allocator does not give freed memory back on request";
    // 32 MiB in small blocks, which the allocator takes from its heap; the
    // last one stays, so that freeing the rest cannot shrink the heap's end.
    constexpr int kBlocks = 32 * 1024;
    std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
    for (auto &block : blocks) {
        block = std::make_unique<char[]>(1000);
        block[0] = 1;
        block[999] = 1;
    }
    for (int i = 0; i + 1 < kBlocks; ++i)
        blocks[i].reset();
    const long kept = ResidentKib();
    ReturnFreedMemory();
    EXPECT_LT(ResidentKib(), kept - 16 * 1024);
}

}  // namespace
