#include "platform/log.h"

#include <cstdarg>
#include <cstdio>

namespace sk {
namespace {
LogCapture* g_capture = nullptr;

void LogV(E_LogSeverity severity, const char* format, va_list args) {
  char buffer[1024];
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  if (n < 0) return;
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
  if (g_capture) {
    g_capture->lines_.emplace_back(line);
    g_capture->severities_.push_back(severity);
    return;
  }
  if (severity == E_LogSeverity::Info)
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  else
    std::fprintf(stderr, "%s: %.*s\n", SeverityName(severity), static_cast<int>(line.size()), line.data());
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

LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = previous_; }

std::vector<std::string> LogCapture::LinesAtLeast(E_LogSeverity severity) const {
  std::vector<std::string> out;
  for (size_t i = 0; i < lines_.size(); ++i)
    if (severities_[i] >= severity) out.push_back(lines_[i]);
  return out;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const std::string& l : lines_)
    if (l.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace sk
