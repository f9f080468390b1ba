#include "app/HeapReturn.h"

#include <cstdlib>  // says whether the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>

namespace {

constexpr int kTrimThreshold = 128 * 1024;

}  // namespace
#endif

void returnFreedHeapPromptly() {
#if defined(__GLIBC__)
    // With the defaults, freeing a page of pictures raises the size from which buffers get a mapping
    // of their own, so the next pictures come from the heap and stay resident once freed. A fixed
    // trim threshold keeps large buffers mapped on their own and gives the heap's free top back.
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    mallopt(M_TOP_PAD, 0);
#endif
}
