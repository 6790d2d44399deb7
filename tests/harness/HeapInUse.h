#pragma once

#include <malloc.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

/// What the heap has handed out and not had back, in megabytes, the software renderer's textures among it. Under the
/// address sanitizer, whose allocator the C library's counts do not see, its own count: what it holds back to catch
/// late uses is counted as given back.
inline double HeapInUseMegabytes() {
#if __has_feature(address_sanitizer)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#else
    malloc_trim(0);
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
#endif
}
