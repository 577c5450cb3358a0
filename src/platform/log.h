#pragma once
// One line of text per failure. Lines go to stderr unless a LogCapture is alive (tests), which
// collects them instead. Formatting uses a fixed stack buffer: logging never allocates, so it is
// safe on the frame path. Main thread only, like the rest of the engine.
#include <string>
#include <string_view>
#include <vector>

namespace sk {

// printf-style; the text is cut at 1 KiB.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogLine(std::string_view line);

// While alive, log lines are collected here instead of being printed (innermost capture wins).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  friend void LogLine(std::string_view line);
  std::vector<std::string> lines_;
  LogCapture* previous_ = nullptr;
};

}  // namespace sk
