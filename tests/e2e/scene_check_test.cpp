// Every scene of the build list is wired as the player meets it: the loader accepts it (unique
// ids, required references set and of the right kind) and the scene check finds every part its
// kind of scene is made of. Each fixture is a shipped level with one fault put in, and must fail
// naming it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "level_fixture.h"
#include "platform/resources.h"
#include "scene_check.h"

namespace sk {
namespace {

using nlohmann::json;

class SceneCheck : public test::TestLevel {};

// The names are collected before the first load, and "testlevel" is appended by hand so that it
// gets checked even if the build list leaves it out.
TEST_F(SceneCheck, EveryShippedSceneHoldsWhatItsKindNeeds) {
  SceneManager& scenes = engine->Scenes();
  std::vector<std::string> names;
  for (int i = 0; i < scenes.SceneCount(); ++i) names.push_back(scenes.SceneName(i));
  names.push_back("testlevel");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // A scene that fails to load ends the whole test, since CheckScene needs a loaded scene.
    // Faults found by CheckScene are only added as failures, so one run reports them for every
    // scene it reaches.
    ASSERT_TRUE(scenes.LoadSceneNow(name)) << scenes.LastError();
    for (const std::string& fault : CheckScene(*engine, name)) ADD_FAILURE() << fault;
  }
}

// Searches depth first, each node before its children, and returns the first match. The pointer
// leads into the caller's tree, so edits through it change that tree; a missing key reads as an
// empty string.
json* FindNode(json& nodes, const std::string& key, const std::string& value) {
  for (json& n : nodes) {
    if (n.value(key, std::string()) == value) return &n;
    if (n.contains("children"))
      if (json* c = FindNode(n["children"], key, value)) return c;
  }
  return nullptr;
}
json* ComponentOf(json& node, const std::string& type) {
  if (node.contains("components"))
    for (json& c : node["components"])
      if (c.value("type", std::string()) == type) return &c;
  return nullptr;
}
// Same order as FindNode: a node's own components are tried before its children, so the outermost
// holder on a branch wins.
json* FindComponent(json& nodes, const std::string& type) {
  for (json& n : nodes) {
    if (json* c = ComponentOf(n, type)) return c;
    if (n.contains("children"))
      if (json* c = FindComponent(n["children"], type)) return c;
  }
  return nullptr;
}

struct Fault {
  const char* name;
  std::function<void(json& nodes)> apply;
  const char* mustMention;  // in the loader's error or in a scene-check line
};

// Builds a content folder of its own, with the real asset folders linked in and only "scenes"
// written fresh. Each fixture then differs from level01 by a single edit.
TEST_F(SceneCheck, FixturesWithOneFaultEachFailNamingIt) {
  const std::filesystem::path content = engine->Res().ContentDir();
  // The process id keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("sk-scenecheck-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "scenes");
  // The link targets are made absolute because a relative one would be resolved from the temporary
  // folder.
  for (const auto& entry : std::filesystem::directory_iterator(content))
    if (entry.is_directory() && entry.path().filename() != "scenes")
      std::filesystem::create_directory_symlink(std::filesystem::absolute(entry.path()), dir / entry.path().filename());
  json level = json::parse(std::ifstream(content / "scenes" / "level01.json"));

  // Each edit relies on level01 holding the node or component it changes. Renaming one there means
  // changing the row here too.
  const Fault faults[] = {
      {"nosaving", [](json& n) { FindComponent(n, "GuiManager")->erase("SaveGame"); }, "SaveGame: expected a reference"},
      {"hudinput", [](json& n) { (*FindComponent(n, "GuiManager"))["mobileInput"] = {{"ref", "gui"}}; },
       "mobileInput: expected a reference to a node holding a OnScreenControls"},
      {"nopausesettings", [](json& n) { FindComponent(n, "paused")->erase("settingsMenuUI"); }, "settingsMenuUI"},
      {"pauseinput", [](json& n) { FindComponent(n, "paused")->erase("mobileInput"); }, "mobileInput"},
      {"nomusic", [](json& n) { FindComponent(n, "Mission")->erase("Music"); }, "Music: expected a reference"},
      {"musicgroup", [](json& n) { ComponentOf(*FindNode(n, "id", "mission"), "AudioSource")->erase("group"); },
       "not in Music"},
      {"duplicateid", [](json& n) { (*FindNode(n, "name", "Sounds"))["id"] = "gui"; }, "\"gui\" is already the id"},
      {"noadverts", [](json& n) { FindNode(n, "id", "adverts")->erase("components"); }, "needs a FullScreenAds"},
      {"nosupport", [](json& n) { (*FindNode(n, "name", "Support"))["components"] = json::array(); },
       "needs a SupportScript"},
      {"notranslations", [](json& n) { (*FindNode(n, "name", "Translations"))["components"] = json::array(); },
       "needs a TranslationsInGame"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    // A fresh copy for each row, so faults do not add up from one fixture to the next.
    json scene = level;
    f.apply(scene["nodes"]);
    std::ofstream(dir / "scenes" / (std::string(f.name) + ".json")) << scene.dump();
  }
  std::ofstream(dir / "scenes" / "build.json") << R"({"scenes": []})";

  EngineConfig config;
  config.contentDir = dir.string();
  Engine fixtures(config);
  fixtures.SetStore(std::make_unique<MemoryKeyValueStore>());
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    std::string report;
    // A fault may stop the load or only show up in the scene check, so the text comes from
    // whichever applies. A fault nobody notices leaves the report empty and fails the search
    // below.
    if (fixtures.Scenes().LoadSceneNow(f.name)) {
      for (const std::string& line : CheckScene(fixtures, f.name)) report += line + "\n";
    } else {
      report = fixtures.Scenes().LastError();
    }
    EXPECT_NE(report.find(f.mustMention), std::string::npos) << report;
  }
  // The checks above are EXPECTs, so this is reached even when a fixture misses its message.
  // Removing the folder deletes the links, not the assets they lead to.
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sk
