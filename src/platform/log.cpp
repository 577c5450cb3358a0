/*
 * Formats messages into single lines and routes them. The printf-style functions go through LogV
 * to LogLine, which gives the line to the active LogCapture alone or else to the recent-line ring,
 * the log file and the terminal. These destinations are globals shared by all callers. QuietStderr
 * redirects descriptor 2 and sets g_terminal, so that LogLine can still reach the real terminal.
 */
#include "platform/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace sk {
namespace {
LogCapture* g_capture = nullptr;
int g_file = -1;
int g_terminal = -1;  // while a QuietStderr lives: where our own lines still go
timespec g_fileStart{};

// The last lines for a crash report: fixed slots, no allocation, readable from a signal handler.
constexpr int kRecentLines = 40;
constexpr size_t kRecentWidth = 240;
char g_recent[kRecentLines][kRecentWidth];
int g_recentNext = 0;
int g_recentCount = 0;

void WriteAll(int fd, const char* data, size_t size) {
  // write may take only part of the data, so the loop continues with the rest. On an error the
  // remainder is dropped.
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n <= 0) return;
    data += n;
    size -= static_cast<size_t>(n);
  }
}

// "severity: text" (info lines without the word), cut to `cap` bytes with the newline kept.
size_t FormatLine(char* out, size_t cap, std::string_view line, E_LogSeverity severity) {
  int n = severity == E_LogSeverity::Info
              ? std::snprintf(out, cap, "%.*s\n", static_cast<int>(line.size()), line.data())
              : std::snprintf(out, cap, "%s: %.*s\n", SeverityName(severity), static_cast<int>(line.size()), line.data());
  if (n < 0) return 0;
  // snprintf returns the length the whole text needed. With cap 240, a longer line keeps 238
  // bytes, then the newline and the terminating zero, and 239 is returned.
  if (static_cast<size_t>(n) >= cap) {
    out[cap - 2] = '\n';
    return cap - 1;
  }
  return static_cast<size_t>(n);
}

void Keep(std::string_view line, E_LogSeverity severity) {
  FormatLine(g_recent[g_recentNext], kRecentWidth, line, severity);
  g_recentNext = (g_recentNext + 1) % kRecentLines;
  if (g_recentCount < kRecentLines) ++g_recentCount;
}

void ToFile(std::string_view line, E_LogSeverity severity) {
  if (g_file < 0) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // The nanosecond difference may be negative and still adds up: from 3.9 s to 5.1 s gives 2 - 0.8
  // = 1.2.
  double t = static_cast<double>(now.tv_sec - g_fileStart.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec - g_fileStart.tv_nsec);
  char buffer[1100];
  int head = std::snprintf(buffer, sizeof buffer, "[%9.3f] ", t);
  if (head < 0) return;
  size_t n = FormatLine(buffer + head, sizeof buffer - static_cast<size_t>(head), line, severity);
  WriteAll(g_file, buffer, static_cast<size_t>(head) + n);
}

void LogV(E_LogSeverity severity, const char* format, va_list args) {
  char buffer[1024];
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  if (n < 0) return;
  // On overflow vsnprintf reports the untruncated length, so the view is limited to the 1023
  // characters actually stored.
  LogLine(std::string_view(buffer, n < static_cast<int>(sizeof buffer) ? n : sizeof buffer - 1), severity);
}
}  // namespace

const char* SeverityName(E_LogSeverity severity) {
  switch (severity) {
    case E_LogSeverity::Info: return "info";
    case E_LogSeverity::Warning: return "warning";
    case E_LogSeverity::Error: return "error";
  }
  return "error";
}

void LogLine(std::string_view line, E_LogSeverity severity) {
  // A captured line stops here and reaches neither the ring nor the log file.
  if (g_capture) {
    g_capture->lines_.emplace_back(line);
    g_capture->severities_.push_back(severity);
    return;
  }
  Keep(line, severity);
  ToFile(line, severity);
  if (g_terminal >= 0) {
    char buffer[1100];
    WriteAll(g_terminal, buffer, FormatLine(buffer, sizeof buffer, line, severity));
  } else if (severity == E_LogSeverity::Info) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  } else {
    std::fprintf(stderr, "%s: %.*s\n", SeverityName(severity), static_cast<int>(line.size()), line.data());
  }
}

void Log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  LogV(E_LogSeverity::Error, format, args);
  va_end(args);
}

void LogInfo(const char* format, ...) {
  va_list args;
  va_start(args, format);
  LogV(E_LogSeverity::Info, format, args);
  va_end(args);
}

void LogWarning(const char* format, ...) {
  va_list args;
  va_start(args, format);
  LogV(E_LogSeverity::Warning, format, args);
  va_end(args);
}

void SetLogFile(int fd) {
  g_file = fd;
  clock_gettime(CLOCK_MONOTONIC, &g_fileStart);
}

int LogFile() { return g_file; }

void WriteRecentLogLines(int fd) {
  // Finds the oldest slot. With 3 lines kept and next at 3 it is 0; once the ring is full it is
  // the slot due to be overwritten next. Adding kRecentLines keeps the dividend from going
  // negative.
  int first = (g_recentNext - g_recentCount + kRecentLines) % kRecentLines;
  for (int i = 0; i < g_recentCount; ++i) {
    const char* l = g_recent[(first + i) % kRecentLines];
    WriteAll(fd, l, strnlen(l, kRecentWidth));
  }
}

QuietStderr::QuietStderr(bool active) {
  if (!active) return;
  // Text already buffered belongs to the terminal, so it is flushed before the descriptor changes.
  std::fflush(stderr);
  int target = g_file >= 0 ? g_file : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (target < 0) return;
  saved_ = ::dup(STDERR_FILENO);
  if (saved_ >= 0) {
    ::dup2(target, STDERR_FILENO);
    g_terminal = saved_;
  }
  // Descriptor 2 now has its own duplicate, so the one opened here can be closed. The log file's
  // descriptor belongs to the caller and stays open.
  if (target != g_file) ::close(target);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  // Flushed before the switch back, so that buffered library output still goes to the quiet
  // target.
  std::fflush(stderr);
  g_terminal = -1;
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}

// Captures form a chain through previous_, so they must be destroyed in reverse order of creation,
// as nested scopes do.
LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = previous_; }

std::vector<std::string> LogCapture::LinesAtLeast(E_LogSeverity severity) const {
  std::vector<std::string> out;
  // lines_ and severities_ grow together and share indices; the comparison relies on the enum
  // running from Info up to Error.
  for (size_t i = 0; i < lines_.size(); ++i)
    if (severities_[i] >= severity) out.push_back(lines_[i]);
  return out;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts matching lines, not occurrences: a line holding the fragment twice counts once.
int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const std::string& l : lines_)
    if (l.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace sk
