/*
 * Checks a live scene against a table of required components and returns a line of text for each
 * fault. CheckScene first gathers the registered type names found under all root nodes, then tests
 * each rule against that list. A last pass looks at the audio group of the mission's music source.
 */
#include "scene_check.h"

#include <algorithm>
#include <typeindex>

#include "platform/audio/audio_source.h"
#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "world/mission.h"

namespace sk {
namespace {

// A scene holding `holds` (a component type), or named `scene`, must hold every type of `needs`.
struct SceneRule {
  // When set, this alone decides whether the rule applies and scene is ignored. When null, scene
  // must be set, because it is then compared with the scene's name.
  const char* holds;
  const char* scene;
  std::vector<const char*> needs;
};

// The strings must equal the names given to the ComponentRegistry: a misspelt holds would never
// match, and a misspelt need would be reported whenever its rule applies.
const std::vector<SceneRule>& Rules() {
  static const std::vector<SceneRule> rules = {
      {"Mission", nullptr,
       {"Game", "GuiManager", "SpriteUI", "ComponentPlayer", "OnScreenControls", "paused", "VolumeSettings",
        "SoundDataManager", "FullScreenAds", "SupportScript", "TranslationsInGame", "TranslationsSupport"}},
      {"GameZoneDojo", nullptr, {"TranslationsDojo"}},
      {nullptr, "tutorial", {"TranslationsTutorial"}},
      {"ScoreManager", nullptr, {"SpriteUI", "FullScreenAds", "TranslationsScore"}},
      {"ComixLevel", nullptr, {"TranslationsComics"}},
      {nullptr, "comics08", {"TranslationsComingSoon"}},  // the end of the story told so far
      {"MainMenu", nullptr, {"Translations", "TranslationsChapters", "EarnCoins", "RewardedAds", "VolumeSettings"}},
  };
  return rules;
}

// Walks the node and its children depth first. typeid on the dereferenced component gives its
// dynamic type; types without a registry entry are skipped, and each name is kept once.
void CollectTypes(const SceneNode& node, std::vector<std::string>& out) {
  for (int i = 0; i < node.ComponentCount(); ++i)
    if (const TypeDesc* d = ComponentRegistry::Get().Find(std::type_index(typeid(*node.ComponentAt(i)))))
      if (std::find(out.begin(), out.end(), d->name) == out.end()) out.push_back(d->name);
  for (int i = 0; i < node.ChildCount(); ++i) CollectTypes(*node.Child(i), out);
}

}  // namespace

std::vector<std::string> CheckScene(const Engine& engine, std::string_view sceneName) {
  std::vector<std::string> types;
  for (int i = 0; i < engine.RootCount(); ++i) CollectTypes(*engine.Root(i), types);
  auto holds = [&types](std::string_view t) { return std::find(types.begin(), types.end(), t) != types.end(); };

  std::vector<std::string> faults;
  const std::string prefix = std::string(sceneName) + ": ";
  // Rules add up, so one scene can answer to several. A "comics08" without its part gives
  // "comics08: a scene holding this name needs a TranslationsComingSoon".
  for (const SceneRule& rule : Rules()) {
    const bool applies = rule.holds ? holds(rule.holds) : sceneName == rule.scene;
    if (!applies) continue;
    for (const char* need : rule.needs)
      if (!holds(need))
        faults.push_back(prefix + "a scene holding " + (rule.holds ? rule.holds : "this name") + " needs a " + need);
  }
  // The level's music plays through the Music group, so the music volume reaches it.
  for (int i = 0; i < engine.RootCount(); ++i)
    if (const Mission* mission = engine.Root(i)->GetComponentInChildren<Mission>(true))
      if (const AudioSource* music = mission->Music.Get(); music && music->group != E_AudioGroup::Music)
        faults.push_back(prefix + "the mission's music source plays in the Sfx group, not in Music");
  return faults;
}

}  // namespace sk
