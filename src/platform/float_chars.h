#pragma once
// Floating-point std::from_chars where the standard library has it (libstdc++). The browser
// build's libc++ 13 has only the integer forms; there strtod on a terminated copy stands in (the
// browser build runs in the C locale, so the decimal point is '.'). Callers pass a number they have
// already matched, so strtod's extra forms (leading spaces, hex, inf) never reach it.
#include <charconv>
#include <system_error>
#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cstdlib>
#include <string>
#endif

namespace sk {

inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value, std::chars_format::general);
#else
  const std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  const char* ptr = first + (end - text.c_str());
  if (ptr == first) return {first, std::errc::invalid_argument};
  if (errno == ERANGE) return {ptr, std::errc::result_out_of_range};
  value = v;
  return {ptr, std::errc()};
#endif
}

}  // namespace sk
