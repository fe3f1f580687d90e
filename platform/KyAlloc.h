#pragma once

#include <cstddef>

// The kernel's allocator: null on failure, never throws.
void* kyrxAlloc(size_t size);
void* kyrxRealloc(void* memory, size_t size);
void kyrxFree(void* memory);
