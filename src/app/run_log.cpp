/*
 * Rotates and opens this run's log, then prepares what a crash report needs before any fault
 * happens. RunLog::Start fills g_header and g_crashPath before it installs OnFatalSignal, so the
 * handler finds both complete. The handler writes through Put to the report file, the run log and
 * stderr in turn. The destructor detaches the log descriptor from the logging code before it
 * closes it.
 */
#include "run_log.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/log.h"

namespace sk {
namespace {

constexpr int kKeptLogs = 4;     // steel-karma.log.1 .. .4 besides this run's
constexpr int kKeptCrashes = 5;  // crash reports kept, newest first

// Prepared before any signal: the handler only copies from here and calls write(2).
char g_crashPath[4096];
char g_header[512];

// Loops because write(2) may take only part of the buffer. An error or a zero result drops the
// rest of the text without a report.
void Put(int fd, const char* text) {
  size_t size = std::strlen(text);
  while (size > 0) {
    ssize_t n = ::write(fd, text, size);
    if (n <= 0) return;
    text += n;
    size -= static_cast<size_t>(n);
  }
}

// Builds the digits backwards from the end of the buffer, without printf, which is not
// async-signal-safe. For 11 the digits land at indexes 22 and 21, and Put starts at 21. Stopping
// at index 1 keeps index 0 free for a minus sign.
void PutNumber(int fd, long v) {
  char digits[24];
  int i = sizeof digits - 1;
  digits[i] = '\0';
  bool negative = v < 0;
  unsigned long u = negative ? static_cast<unsigned long>(-v) : static_cast<unsigned long>(v);
  do {
    digits[--i] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u && i > 1);
  if (negative) digits[--i] = '-';
  Put(fd, digits + i);
}

const char* SignalName(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV (invalid memory access)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGFPE: return "SIGFPE (arithmetic fault)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGABRT: return "SIGABRT (aborted)";
  }
  return "a fatal signal";
}

// The report file is optional: when it cannot be opened, the log and stderr still get the signal's
// name. The signal is blocked while its own handler runs, so the one raised at the end takes
// effect once this function returns.
void OnFatalSignal(int sig) {
  int fd = ::open(g_crashPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    Put(fd, g_header);
    Put(fd, "signal ");
    PutNumber(fd, sig);
    Put(fd, ": ");
    Put(fd, SignalName(sig));
    Put(fd, "\n\nbacktrace:\n");
    void* frames[64];
    int n = backtrace(frames, 64);
    backtrace_symbols_fd(frames, n, fd);
    Put(fd, "\nlast log lines:\n");
    WriteRecentLogLines(fd);
    ::close(fd);
  }
  if (LogFile() >= 0) {
    Put(LogFile(), "crashed: ");
    Put(LogFile(), SignalName(sig));
    Put(LogFile(), "\n");
  }
  Put(STDERR_FILENO, "steel-karma: crashed on ");
  Put(STDERR_FILENO, SignalName(sig));
  if (fd >= 0) {
    Put(STDERR_FILENO, "; crash report: ");
    Put(STDERR_FILENO, g_crashPath);
  }
  Put(STDERR_FILENO, "\n");
  // The default action ends the process with the signal, as if no handler had been there.
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

void KeepNewestCrashReports(const std::string& dir) {
  std::error_code ec;
  std::vector<std::filesystem::path> reports;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().filename().string().rfind("crash-", 0) == 0) reports.push_back(e.path());
  std::sort(reports.begin(), reports.end());  // names carry the start time: oldest first
  // With 7 reports, i = 0 and i = 1 pass the test and the two oldest go. Adding to i, rather than
  // subtracting from size(), avoids unsigned wrap-around when there are fewer than 5.
  for (size_t i = 0; i + kKeptCrashes < reports.size(); ++i) std::filesystem::remove(reports[i], ec);
}

}  // namespace

std::string ChooseStateDir(const char* xdgStateHome, const char* home) {
  if (xdgStateHome && xdgStateHome[0] == '/') return std::string(xdgStateHome) + "/steel-karma";
  // An empty HOME counts as unset; otherwise the path would begin at the root directory.
  if (home && *home) return std::string(home) + "/.local/state/steel-karma";
  return {};
}

void RunLog::Start(const std::string& versionText, int argc, const char* const* argv) {
  dir_ = ChooseStateDir(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  std::error_code ec;
  // create_directories returns false for a folder that already exists, so the comma expression
  // tests ec instead.
  if (dir_.empty() || (std::filesystem::create_directories(dir_, ec), ec)) {
    std::fprintf(stderr, "steel-karma: no folder for the log (%s); logging to stderr only\n",
                 dir_.empty() ? "neither XDG_STATE_HOME nor HOME is set" : ec.message().c_str());
    dir_.clear();
    return;
  }
  logPath_ = dir_ + "/steel-karma.log";
  // Works from the oldest down: .3 replaces .4, then .2 becomes .3 and .1 becomes .2. The other
  // direction would overwrite logs not yet moved. Early runs have gaps in the series, so a failed
  // rename is ignored.
  for (int i = kKeptLogs - 1; i >= 1; --i)
    std::filesystem::rename(logPath_ + "." + std::to_string(i), logPath_ + "." + std::to_string(i + 1), ec);
  std::filesystem::rename(logPath_, logPath_ + ".1", ec);
  fd_ = ::open(logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    std::fprintf(stderr, "steel-karma: cannot write the log %s: %s; logging to stderr only\n", logPath_.c_str(),
                 std::strerror(errno));
    return;
  }
  SetLogFile(fd_);

  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string command;
  for (int i = 0; i < argc; ++i) command += (i ? " " : "") + std::string(argv[i]);
  std::string head = versionText + ", started " + stamp + ", pid " + std::to_string(::getpid()) + ": " + command + "\n";
  (void)!::write(fd_, head.data(), head.size());
  // The precision keeps at most 400 bytes of the log's first line, so a long command line is cut
  // here but not in the log.
  std::snprintf(g_header, sizeof g_header, "%s crashed\n%.400s", versionText.c_str(), head.c_str());
  // The pid separates runs started within the same second.
  std::snprintf(g_crashPath, sizeof g_crashPath, "%s/crash-%s-%d.txt", dir_.c_str(), stamp, static_cast<int>(::getpid()));
  KeepNewestCrashReports(dir_);

#ifdef __SANITIZE_ADDRESS__
  return;  // the sanitizer's own report on a fault says more than ours
#endif
  // backtrace() loads its unwinder on first use; do that now, not inside the handler.
  void* warm[2];
  backtrace(warm, 2);
  struct sigaction sa{};
  sa.sa_handler = OnFatalSignal;
  sigemptyset(&sa.sa_mask);
  // SA_RESETHAND restores the default action on entry, so the handler does not run twice for one
  // signal.
  sa.sa_flags = SA_RESETHAND;
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(sig, &sa, nullptr);
}

RunLog::~RunLog() {
  if (fd_ < 0) return;
  // Must come before close, or the crash handler could write to a closed or reused descriptor.
  SetLogFile(-1);
  ::close(fd_);
}

}  // namespace sk
