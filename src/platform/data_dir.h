#pragma once
// Where the game keeps its files (the key-value store): the --data-dir option when given, else
// the environment variable STEEL_KARMA_DATA_DIR (tests point it at a scratch folder), else
// $XDG_DATA_HOME/steel-karma, else ~/.local/share/steel-karma. Resolved once at start-up by the
// app; the directory is created when missing.
#include <optional>
#include <string>
#include <string_view>

namespace sk {

inline constexpr const char* kStoreFileName = "steel-karma.db";

// The inputs of the choice, as given (empty = not set).
struct DataDirSources {
  std::string_view option;       // --data-dir
  std::string_view envOverride;  // STEEL_KARMA_DATA_DIR
  std::string_view xdgDataHome;  // XDG_DATA_HOME; ignored unless absolute, as XDG asks
  std::string_view home;         // HOME, or the account's home directory
};

// The chosen directory, or empty when none of the sources gives one.
std::string ChooseDataDir(const DataDirSources& sources);

// The sources from the process environment (getenv; the account database when HOME is unset).
// The views point into the environment and into `homeStorage`.
DataDirSources DataDirSourcesFromEnvironment(std::string_view option, std::string& homeStorage);

// Chooses and creates the data directory; nullopt after one log line when there is none or it
// cannot be created.
std::optional<std::string> PrepareDataDir(std::string_view option);

// The store file inside a data directory.
std::string StoreFilePath(std::string_view dataDir);

}  // namespace sk
