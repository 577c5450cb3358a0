/*
 * Publishes the level's sound table through several global links and withdraws it again. Awake
 * sets the links to the table, and Start loads the music and publishes its settings. Removal can
 * come from the scene-singleton clearing, OnDestroy or the destructor, so each step checks who
 * owns a link before clearing it.
 */
#include "audio/sound_data_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/sound_cache.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "world/scene_singletons.h"

namespace sk {
namespace {
SoundDataManager* g_instance = nullptr;

// The two table links are cleared only if they still point at owner, so another table's links
// survive. The music settings carry no owner and are reset on each call.
void ClearLinks(const SoundDataManager* owner) {
  if (owner && ISoundDataManager::Instance() == owner) ISoundDataManager::SetInstance(nullptr);
  if (owner && GameLinks::sounds == owner) GameLinks::sounds = nullptr;
  // The defaults of the links stand for "no sound table": no clip, so no music change plays.
  GameLinks::calmMusic = MissionMusic{};
  GameLinks::actionMusic = MissionMusic{};
}

void ClearSoundDataManager() {
  ClearLinks(g_instance);
  g_instance = nullptr;
}

// A resource that is missing or not a sound gives null (the cache logs it once).
const SoundClip* LoadMusic(const std::string& file) {
  if (file.empty()) return nullptr;
  return LoadSound("Music/" + file);
}
}  // namespace

SoundDataManager::~SoundDataManager() { Unregister(); }

SoundDataManager* SoundDataManager::Instance() { return g_instance; }

void SoundDataManager::Awake() {
  g_instance = this;
  ISoundDataManager::SetInstance(this);
  GameLinks::sounds = this;
  // Lets a scene change clear the links through g_instance, even while this component still
  // exists.
  RegisterSceneSingleton(&ClearSoundDataManager);
  SceneNode* holder = Engine::Current()->CreateNode("ShopSound", &Node());
  shopSource_ = holder->AddComponent<AudioSource>();
  shopSource_->spatialBlend = 1;  // heard from where the shop asks: the main camera
}

void SoundDataManager::Start() {
  ActionMusic = LoadMusic(ActionFilename);
  CalmMusic = LoadMusic(CalmFilename);
  // Publishing now would leave the global settings filled by a table that is no longer the current
  // one.
  if (g_instance != this) return;  // cleared by a scene change before it started
  GameLinks::calmMusic = CalmSettings();
  GameLinks::actionMusic = ActionSettings();
}

// May run twice, from OnDestroy and then the destructor; the second call finds no link to this
// object. If a later table has replaced this one, its music settings stay untouched.
void SoundDataManager::Unregister() {
  if (g_instance == this) ClearSoundDataManager();
  if (ISoundDataManager::Instance() == this) ISoundDataManager::SetInstance(nullptr);
  if (GameLinks::sounds == this) GameLinks::sounds = nullptr;
}

void SoundDataManager::OnDestroy() { Unregister(); }

const SoundClip* SoundDataManager::ControlSound() const {
  if (ControlSounds.empty()) return nullptr;
  // Relies on Range leaving out its upper bound: with three sounds the index is 0, 1 or 2.
  return ControlSounds[static_cast<size_t>(Random::Range(0, static_cast<int>(ControlSounds.size())))];
}

MissionMusic SoundDataManager::CalmSettings() const {
  return {CalmMusic, CalmMusicVolume, CalmMusicFadeOutTime, CalmMusicFadeInTime};
}

MissionMusic SoundDataManager::ActionSettings() const {
  return {ActionMusic, ActionMusicVolume, ActionMusicFadeOutTime, ActionMusicFadeInTime};
}

const SoundClip* SoundDataManager::ShopClip(E_ShopClip clip) const {
  switch (clip) {
    case E_ShopClip::ShopBuyHealth:
      return ShopBuyHealth;
    case E_ShopClip::ShopBuySword:
      return ShopBuySword;
    case E_ShopClip::ShopBuyCombo:
      return ShopBuyCombo;
  }
  return nullptr;
}

void SoundDataManager::PlayShopClip(E_ShopClip clip, Vec3 position) {
  const SoundClip* c = ShopClip(clip);
  // An unset clip, or a call before Awake has made the source, plays nothing.
  if (!c || !shopSource_) return;
  // Move the shared source first, so that the clip starts at the requested position.
  shopSource_->Node().SetPosition(position);
  shopSource_->PlayOneShot(c);
}

}  // namespace sk
