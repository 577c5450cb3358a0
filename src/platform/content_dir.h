#pragma once
// Where the game data is: the --content-dir option (or STEEL_KARMA_CONTENT_DIR) when given, else
// the first of these that holds a game (a scenes/build.json): a content/ folder next to the
// executable; the installed data folder of the prefix the executable sits in (an installed game,
// wherever its prefix was moved); the checkout and build tree, for the executable of that
// build tree; the data folder of the prefix the game was built for; steel-karma/ under each of
// $XDG_DATA_DIRS (default /usr/local/share:/usr/share). An installed data folder holds the source
// and the generated content merged; a build tree keeps them apart. A folder given explicitly is
// the only place the game is looked for; what it lacks of the generated content comes from the
// game found by itself.
#include <string>
#include <string_view>
#include <vector>

namespace sk {

// The inputs of the search, as given (empty = not set).
struct ContentSources {
  std::string_view option;       // --content-dir
  std::string_view envOverride;  // STEEL_KARMA_CONTENT_DIR
  std::string_view exeDir;       // the folder of the running executable
  std::string_view buildDir;     // the build tree this executable was built in
  std::string_view buildContent;    // that tree's source content (the checkout's content/)
  std::string_view buildGenerated;  // that tree's generated content
  std::string_view dataFromExe;     // the installed data folder relative to the executable's folder
  std::string_view installedDir;    // the installed data folder of the configured prefix
  std::string_view xdgDataDirs;     // XDG_DATA_DIRS
};

struct ContentRoots {
  std::string content;    // source content: scenes, templates, ...
  std::string generated;  // generated content: clips, sounds, textures (same folder when installed)
};

// Whether a folder holds a game's data (its scene build list).
bool IsContentDir(const std::string& dir);

// The first place that holds the game data; false when none does, with every place looked at in
// `tried` (in order).
bool FindContent(const ContentSources& sources, ContentRoots& out, std::vector<std::string>& tried);

// The sources of this process: the environment, /proc/self/exe and the build's own paths.
// The views point into the environment, static strings and `storage`.
ContentSources ContentSourcesOfThisProcess(std::string_view option, std::string& storage);

// A system data file (a font) under each of $XDG_DATA_DIRS in order; empty when none has it, with
// every path looked at in `tried`.
std::string FindSystemDataFile(std::string_view relative, std::vector<std::string>& tried);

// The content folders of the build tree (the defaults when the engine is given none).
const char* BuildContentDir();
const char* BuildGeneratedDir();

}  // namespace sk
