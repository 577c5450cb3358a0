#pragma once
// One line of text per event worth telling. Each line has a severity: info (normal play: an
// advert loaded, a mode switched), warning (something is missing but the game goes on as
// designed: no sound device, no pad support) and error (a failure: bad data, a lost write, a
// broken invariant). `Log` is an error, as most lines are failures; the others say so.
// Lines go to stderr (warnings and errors with their severity in front) unless a LogCapture is
// alive (tests), which collects them instead. Formatting uses a fixed stack buffer: logging never
// allocates, so it is safe on the frame path. Main thread only, like the rest of the engine.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

enum class E_LogSeverity : uint8_t { Info, Warning, Error };

// printf-style; the text is cut at 1 KiB.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void LogLine(std::string_view line, E_LogSeverity severity = E_LogSeverity::Error);
const char* SeverityName(E_LogSeverity severity);

// The run's log file: from now on every line (all severities) is also written to `fd`, with the
// seconds since the file was set in front; -1 stops. The caller owns the descriptor.
void SetLogFile(int fd);
int LogFile();
// The last lines logged (a fixed ring), written to `fd` oldest first. Async-signal-safe: it only
// reads static buffers and calls write(2), so a crash handler may call it.
void WriteRecentLogLines(int fd);

// While alive, the process's standard error goes to the log file (or nowhere when there is none):
// libraries that print their own noise while a device opens (the sound system's configuration
// probing) stay off the terminal; the game's own log lines still reach it. Not nested; `active` false makes it do nothing (--verbose).
class QuietStderr {
 public:
  explicit QuietStderr(bool active = true);
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

// While alive, log lines are collected here instead of being printed (innermost capture wins).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  E_LogSeverity Severity(size_t i) const { return severities_[i]; }
  // The lines of `severity` or worse.
  std::vector<std::string> LinesAtLeast(E_LogSeverity severity) const;
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  void Clear() {
    lines_.clear();
    severities_.clear();
  }

 private:
  friend void LogLine(std::string_view line, E_LogSeverity severity);
  std::vector<std::string> lines_;
  std::vector<E_LogSeverity> severities_;
  LogCapture* previous_ = nullptr;
};

}  // namespace sk
