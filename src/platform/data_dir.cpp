/*
 * Picks the data directory from sources of falling priority, creates it and returns its path.
 * PrepareDataDir gathers the sources as string views, lets ChooseDataDir pick one without touching
 * the file system, then makes the directory. The views own no text, so the string that holds the
 * account's home must outlive the choice.
 */
#include "platform/data_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/log.h"

namespace sk {

namespace {

std::string Join(std::string_view dir, std::string_view leaf) {
  std::string path(dir);
  // Both "/data" and "/data/" give "/data/x" for leaf "x"; an empty dir yields the bare leaf, a
  // relative path.
  if (!path.empty() && path.back() != '/') path += '/';
  path += leaf;
  return path;
}

std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string_view(value) : std::string_view();
}

}  // namespace

std::string ChooseDataDir(const DataDirSources& sources) {
  if (!sources.option.empty()) return std::string(sources.option);
  if (!sources.envOverride.empty()) return std::string(sources.envOverride);
  if (!sources.xdgDataHome.empty() && sources.xdgDataHome.front() == '/')
    return Join(sources.xdgDataHome, "steel-karma");
  if (!sources.home.empty()) return Join(Join(sources.home, ".local/share"), "steel-karma");
  return {};
}

DataDirSources DataDirSourcesFromEnvironment(std::string_view option, std::string& homeStorage) {
  DataDirSources sources;
  sources.option = option;
  sources.envOverride = Env("STEEL_KARMA_DATA_DIR");
  sources.xdgDataHome = Env("XDG_DATA_HOME");
  sources.home = Env("HOME");
  if (sources.home.empty()) {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when there is no fixed limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
      // pw_dir points into buffer, which is freed at the end of this block, so the text is copied
      // to the caller's string before a view is taken.
      homeStorage = found->pw_dir;
      sources.home = homeStorage;
    }
  }
  return sources;
}

std::optional<std::string> PrepareDataDir(std::string_view option) {
  std::string homeStorage;
  const std::string dir = ChooseDataDir(DataDirSourcesFromEnvironment(option, homeStorage));
  if (dir.empty()) {
    Log("Data directory: none found (no --data-dir, STEEL_KARMA_DATA_DIR, XDG_DATA_HOME or HOME)");
    return std::nullopt;
  }
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error || !std::filesystem::is_directory(dir, error)) {
    Log("Data directory: cannot create '%s' (%s)", dir.c_str(),
        error ? error.message().c_str() : "not a directory");
    return std::nullopt;
  }
  return dir;
}

std::string StoreFilePath(std::string_view dataDir) { return Join(dataDir, kStoreFileName); }

}  // namespace sk
