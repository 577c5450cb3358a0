#pragma once
// Game's collaborators that live in higher layers (the HUD, the sound table, the hero) reach it
// through these small interfaces. Each registers itself while it exists and clears its slot when it
// goes; an empty slot is simply skipped (menus and the score screen have no HUD).
#include "platform/math3d.h"

namespace sk {

class Agent;
class SceneNode;
class SoundClip;

// The HUD calls Game and the mission make (GuiManager).
class GameHud {
 public:
  enum class E_Message { E_NONE, E_DEATH };
  virtual ~GameHud() = default;
  virtual void SetMoney(int oldValue, int newValue) = 0;
  virtual void SetHitsCount(int hits) = 0;
  virtual void ShowSaveProgress() = 0;
  virtual void SetHealthPercent(float current, float max) = 0;
  virtual void Reset() = 0;
  virtual void FadeIn(float duration) = 0;
  virtual void FadeOut() = 0;
  virtual void ShowMessage(E_Message message) = 0;
};

// The level's sprite effects the mission uses (SpriteEffectsManager): ground shadows under pooled
// enemies and the release of every blood decal when the level restarts.
class MissionEffects {
 public:
  virtual ~MissionEffects() = default;
  virtual void CreateShadow(SceneNode& owner, float width, float length) = 0;
  virtual void ReleaseShadow(SceneNode& owner) = 0;
  virtual void ReleaseAllBlood() = 0;
};

// The calm- or action-music settings of the level's sound table.
struct MissionMusic {
  const SoundClip* clip = nullptr;
  float volume = 0.5f;
  float fadeOutTime = 1.0f;
  float fadeInTime = 1.0f;
};

// The three shop clips of the level's sound table (SoundDataManager).
class GameSounds {
 public:
  enum class E_ShopClip { ShopBuyHealth, ShopBuySword, ShopBuyCombo };
  virtual ~GameSounds() = default;
  // Plays the clip once at a world position (the main camera's).
  virtual void PlayShopClip(E_ShopClip clip, Vec3 position) = 0;
};

// The hero's health as its blackboard holds it.
class GamePlayer {
 public:
  virtual ~GamePlayer() = default;
  virtual float Health() const = 0;
  virtual float RealMaxHealth() const = 0;
  virtual void HealToFullHealth() = 0;
  virtual Agent* PlayerAgent() = 0;
  // The hero stands by a lever and its use control is up instead of the attack buttons.
  virtual bool InUseMode() const { return false; }
};

// The level camera's part in a teleport (CameraBehaviour): where it stands, and putting it back
// behind the hero after the jump.
class GameCamera {
 public:
  virtual ~GameCamera() = default;
  virtual bool MainCameraPosition(Vec3& out) const = 0;
  virtual void ReactivateCamera(Vec3 position, Vec3 lookAt) = 0;
};

struct GameLinks {
  static GameHud* hud;
  static GameSounds* sounds;
  static GamePlayer* player;  // while a hero exists
  static MissionEffects* effects;
  static Vec3 mainCameraPosition;
  static MissionMusic calmMusic;
  static MissionMusic actionMusic;  // while a spawn zone fights
  static GameCamera* camera;
};

}  // namespace sk
