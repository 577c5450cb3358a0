#pragma once
// Counts every heap allocation of a benchmark program at the malloc level: malloc, calloc,
// realloc and the aligned forms are replaced for the whole process (this executable's
// definitions take precedence over the C library's), so libraries that never call operator new
// (the collision library's allocator, the C library itself) are counted too. operator new goes
// through malloc and is counted there. Include it in exactly one file per program (each
// benchmark is one file) and read g_allocations before and after the measured loop.
// Call sites: a bench sets g_traceAllocations around its measured loop; every allocation then
// also calls sk_allocation_traced, so `gdb -ex 'break sk_allocation_traced' -ex 'commands' -ex
// 'bt 14' -ex 'c' -ex 'end' -ex run BENCH` prints the stack of each one and nothing from setup.
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <malloc.h>

inline std::atomic<long long> g_allocations{0};
inline std::atomic<bool> g_traceAllocations{false};

extern "C" {
__attribute__((noinline)) inline void sk_allocation_traced() { asm volatile(""); }
}

inline void CountAllocation() {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (g_traceAllocations.load(std::memory_order_relaxed)) sk_allocation_traced();
}

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);

void* malloc(size_t n) noexcept {
  CountAllocation();
  return __libc_malloc(n);
}
void* calloc(size_t count, size_t n) noexcept {
  CountAllocation();
  return __libc_calloc(count, n);
}
void* realloc(void* p, size_t n) noexcept {
  CountAllocation();
  return __libc_realloc(p, n);
}
void* memalign(size_t alignment, size_t n) noexcept {
  CountAllocation();
  return __libc_memalign(alignment, n);
}
void* aligned_alloc(size_t alignment, size_t n) noexcept {
  CountAllocation();
  return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, size_t alignment, size_t n) noexcept {
  CountAllocation();
  void* p = __libc_memalign(alignment, n);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
void free(void* p) noexcept { __libc_free(p); }
}
