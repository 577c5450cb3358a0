#pragma once
// Reads a store's write-ahead log the way SQLite's recovery will, before SQLite opens it, to tell
// a damaged log from a normal one. SQLite keeps the frames up to the first bad one and silently
// drops the rest, which is right for a write cut short by a crash (those frames were never
// committed) but loses saves when the damage sits in the middle of good frames. Only the store's
// Open() calls it; it reads the whole log once (a few hundred KiB at most in play).
#include <string>

namespace sk {

struct WalCheck {
  bool damaged = false;
  std::string what;   // for the log line: what is wrong and what SQLite will drop
  std::string bytes;  // the log as read, when damaged (to be copied aside as found)
};

// A missing or empty log, a log of whole good frames, stale frames of an earlier generation and a
// torn last frame are all normal. A log whose header is unreadable while frames follow, or whose
// good frames are interrupted by a bad one, is damaged.
WalCheck CheckWal(const std::string& walPath);

}  // namespace sk
