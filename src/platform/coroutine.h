#pragma once
// The one place that includes the coroutine header, so a toolchain with only the experimental
// header can be served here.
#if __has_include(<coroutine>)
#include <coroutine>
namespace sk::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace sk::coro
#else
#include <experimental/coroutine>
namespace sk::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace sk::coro
#endif
