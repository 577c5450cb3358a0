#pragma once
// Counts every heap allocation of a benchmark program through the global operator new. Include
// it in exactly one file per program (each benchmark is one file) and read g_allocations before
// and after the measured loop. Allocations pair with free() on purpose.
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long long> g_allocations{0};

void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
