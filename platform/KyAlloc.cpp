#include "KyAlloc.h"

#include <cstdlib>

// Plain malloc underneath, so memory may cross between the kernel, its modules
// and their hosts whichever side frees it.
void* kyrxAlloc(size_t size) { return std::malloc(size); }

void* kyrxRealloc(void* memory, size_t size) { return std::realloc(memory, size); }

void kyrxFree(void* memory) { std::free(memory); }
