#include "platform/content_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

// The build's own places, given by CMake for this file only (so the rest compiles the same in every
// clone and hits the compiler cache).
#ifndef SK_CONTENT_DIR
#define SK_CONTENT_DIR "content"
#endif
#ifndef SK_GENERATED_DIR
#define SK_GENERATED_DIR "build/content"
#endif
#ifndef SK_BUILD_DIR
#define SK_BUILD_DIR ""
#endif
#ifndef SK_INSTALLED_DATA_DIR
#define SK_INSTALLED_DATA_DIR ""
#endif
#ifndef SK_DATA_FROM_EXE
#define SK_DATA_FROM_EXE "../share/steel-karma"
#endif

namespace sk {
namespace {

std::string Join(std::string_view dir, std::string_view leaf) {
  std::string path(dir);
  if (!path.empty() && path.back() != '/') path += '/';
  path += leaf;
  return path;
}

std::string Canonical(std::string_view path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::path(path), ec);
  return ec ? std::string(path) : p.string();
}

// The absolute entries of an XDG_DATA_DIRS value (XDG ignores relative ones), or its default.
std::vector<std::string> XdgDataDirs(std::string_view value) {
  if (value.empty()) value = "/usr/local/share:/usr/share";
  std::vector<std::string> dirs;
  while (!value.empty()) {
    size_t colon = value.find(':');
    std::string_view dir = value.substr(0, colon);
    value = colon == std::string_view::npos ? std::string_view() : value.substr(colon + 1);
    if (!dir.empty() && dir.front() == '/') dirs.emplace_back(dir);
  }
  return dirs;
}

}  // namespace

const char* BuildContentDir() { return SK_CONTENT_DIR; }
const char* BuildGeneratedDir() { return SK_GENERATED_DIR; }

bool IsContentDir(const std::string& dir) {
  std::error_code ec;
  return !dir.empty() && std::filesystem::is_regular_file(Join(dir, "scenes/build.json"), ec);
}

bool FindContent(const ContentSources& s, ContentRoots& out, std::vector<std::string>& tried) {
  tried.clear();
  auto offer = [&](const std::string& content, const std::string& generated) {
    tried.push_back(content);
    if (!IsContentDir(content)) return false;
    out = {content, generated};
    return true;
  };
  // An explicit folder is the only place the game is looked for: a typo must not fall back to
  // another game. What it lacks of the generated content (textures, sounds, clips) still comes from
  // the game found by itself, so a folder of a few scenes runs on the shipped assets.
  std::string_view chosen = !s.option.empty() ? s.option : s.envOverride;
  if (!chosen.empty()) {
    ContentSources automatic = s;
    automatic.option = automatic.envOverride = {};
    ContentRoots found;
    std::vector<std::string> ignored;
    std::string generated = FindContent(automatic, found, ignored) ? found.generated : std::string(chosen);
    tried = {std::string(chosen)};
    if (!IsContentDir(tried[0])) return false;
    out = {std::string(chosen), generated};
    return true;
  }
  if (!s.exeDir.empty()) {
    std::string beside = Join(s.exeDir, "content");
    if (offer(beside, beside)) return true;
    if (!s.dataFromExe.empty()) {
      std::string prefixData = Canonical(Join(s.exeDir, s.dataFromExe));
      if (offer(prefixData, prefixData)) return true;
    }
    if (!s.buildDir.empty() && Canonical(s.exeDir) == Canonical(s.buildDir) &&
        offer(std::string(s.buildContent), std::string(s.buildGenerated)))
      return true;
  }
  if (!s.installedDir.empty() && offer(std::string(s.installedDir), std::string(s.installedDir))) return true;
  for (const std::string& dir : XdgDataDirs(s.xdgDataDirs)) {
    std::string data = Join(dir, "steel-karma");
    if (offer(data, data)) return true;
  }
  return false;
}

std::string FindSystemDataFile(std::string_view relative, std::vector<std::string>& tried) {
  tried.clear();
  const char* env = std::getenv("XDG_DATA_DIRS");
  std::error_code ec;
  for (const std::string& dir : XdgDataDirs(env ? env : "")) {
    tried.push_back(Join(dir, relative));
    if (std::filesystem::is_regular_file(tried.back(), ec)) return tried.back();
  }
  return {};
}

ContentSources ContentSourcesOfThisProcess(std::string_view option, std::string& storage) {
  ContentSources s;
  s.option = option;
  if (const char* env = std::getenv("STEEL_KARMA_CONTENT_DIR")) s.envOverride = env;
  if (const char* env = std::getenv("XDG_DATA_DIRS")) s.xdgDataDirs = env;
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    storage = exe.parent_path().string();
    s.exeDir = storage;
  }
  s.buildDir = SK_BUILD_DIR;
  s.buildContent = SK_CONTENT_DIR;
  s.buildGenerated = SK_GENERATED_DIR;
  s.installedDir = SK_INSTALLED_DATA_DIR;
  s.dataFromExe = SK_DATA_FROM_EXE;
  return s;
}

}  // namespace sk
