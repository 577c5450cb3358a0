#pragma once
// The run's own records in $XDG_STATE_HOME/steel-karma/ (else ~/.local/state/steel-karma/): the log
// of this run, steel-karma.log, with the last few runs' logs beside it (steel-karma.log.1 the one
// before, up to .4), and on a fatal signal a crash report (the signal, a backtrace, the last log
// lines) whose path is printed on stderr. The newest few crash reports are kept. A sanitizer build
// leaves faults to the sanitizer's report.
#include <string>

namespace sk {

class RunLog {
 public:
  // Opens the log (rotating the older ones) and installs the crash handler. Without a usable state
  // folder the game runs on with stderr only, after saying so once.
  void Start(const std::string& versionText, int argc, const char* const* argv);
  ~RunLog();

  const std::string& Dir() const { return dir_; }
  const std::string& LogPath() const { return logPath_; }

 private:
  std::string dir_, logPath_;
  int fd_ = -1;
};

// The state folder chosen from XDG_STATE_HOME (when absolute) and HOME; empty when neither is set.
std::string ChooseStateDir(const char* xdgStateHome, const char* home);

}  // namespace sk
