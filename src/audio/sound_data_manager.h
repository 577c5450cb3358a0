#pragma once
// SoundDataManager: the level's shared sound table (one per level scene). Agents, the shop, the
// HUD and the controls play its clips; the mission and the spawn zones switch between its calm
// and action music. It registers itself while it lives as Instance(), as the actor core's sound
// table (ISoundDataManager), as Game's shop sounds (GameLinks::sounds) and as the level's music
// settings (GameLinks::calmMusic / actionMusic), and clears all of them when it goes or when Game
// clears the scene singletons before a scene change.
//
// The music clips are loaded by resource path when the level starts ("Music/" + file name); a
// missing file leaves its clip empty and the level plays no music on that switch.
#include <string>
#include <vector>

#include "core/i_sound_data_manager.h"
#include "platform/component.h"
#include "world/game_links.h"

namespace sk {

class AudioSource;
class SoundClip;

class SoundDataManager : public Component, public ISoundDataManager, public GameSounds {
 public:
  // Scene data.
  std::vector<const SoundClip*> ControlSounds;
  const SoundClip* knockDownSound = nullptr;
  const SoundClip* fatalitySound = nullptr;
  const SoundClip* KatanaOnSound = nullptr;
  const SoundClip* KatanaOffSound = nullptr;
  const SoundClip* ShopBuyHealth = nullptr;
  const SoundClip* ShopBuySword = nullptr;
  const SoundClip* ShopBuyCombo = nullptr;
  std::string ActionFilename = "action1";
  float ActionMusicFadeOutTime = 0.4f;
  float ActionMusicFadeInTime = 0.4f;
  float ActionMusicVolume = 1.0f;
  std::string CalmFilename = "ambi_quiet1";
  float CalmMusicFadeOutTime = 0.4f;
  float CalmMusicFadeInTime = 0.4f;
  float CalmMusicVolume = 1.0f;

  // Loaded when the level starts.
  const SoundClip* ActionMusic = nullptr;
  const SoundClip* CalmMusic = nullptr;

  ~SoundDataManager() override;

  static SoundDataManager* Instance();

  // One of ControlSounds, uniformly at random each call; null when there are none.
  const SoundClip* ControlSound() const override;
  const SoundClip* KnockDownSound() const override { return knockDownSound; }
  const SoundClip* FatalitySound() const override { return fatalitySound; }
  static bool IsSwitchingMusic() { return true; }

  // GameSounds: the shop's purchase clips, once, from a source at `position`.
  void PlayShopClip(E_ShopClip clip, Vec3 position) override;
  const SoundClip* ShopClip(E_ShopClip clip) const;

  // The music settings the mission and spawn zones use, from the fields above.
  MissionMusic CalmSettings() const;
  MissionMusic ActionSettings() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Unregister();
  AudioSource* shopSource_ = nullptr;  // on a child node this component made
};

}  // namespace sk
