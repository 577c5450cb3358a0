/*
 * Keeps the single run-long Game and its links to the current scene. Awake claims the instance,
 * publishes it to the core code through IGame and makes the node outlast scene loads; OnDestroy
 * and the destructor withdraw both. During play SetMoney and SetHits update the record and then
 * the HUD, and FixedUpdate ends a stale hit streak. ClearInstances drops the links to scene
 * objects but leaves Game itself in place.
 */
#include "world/game.h"

#include "core/enum_field_codec.h"
#include "core/enum_names.h"
#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/scene_manager.h"
#include "platform/scene_node.h"
#include "world/game_core_link.h"
#include "world/game_links.h"
#include "world/level_replay.h"
#include "core/i_camera_behaviour.h"
#include "core/i_combat_effects_manager.h"
#include "core/i_mission.h"
#include "core/i_player.h"
#include "core/i_sound_data_manager.h"
#include "core/i_sprite_effects_manager.h"
#include "world/scene_singletons.h"

namespace sk {
namespace {
Game* g_instance = nullptr;
}

// The links start null and ClearInstances sets the pointers back to null, so a user has to test
// them first, as SetMoney does with hud.
GameHud* GameLinks::hud = nullptr;
GameSounds* GameLinks::sounds = nullptr;
GamePlayer* GameLinks::player = nullptr;
MissionEffects* GameLinks::effects = nullptr;
Vec3 GameLinks::mainCameraPosition;
MissionMusic GameLinks::calmMusic;
MissionMusic GameLinks::actionMusic;
GameCamera* GameLinks::camera = nullptr;

const std::array<E_HealtLevelPrice, 3> Game::PriceHealth = {E_HealtLevelPrice::One, E_HealtLevelPrice::Two,
                                                            E_HealtLevelPrice::Three};
const std::array<E_SwordLevelPrice, 5> Game::PriceSword = {E_SwordLevelPrice::One, E_SwordLevelPrice::Two,
                                                           E_SwordLevelPrice::Three, E_SwordLevelPrice::Four,
                                                           E_SwordLevelPrice::Five};
const std::array<E_ComboLevelPrice, 3> Game::PriceCombo = {E_ComboLevelPrice::One, E_ComboLevelPrice::Two,
                                                           E_ComboLevelPrice::Three};

Game::Game() = default;

Game::~Game() {
  // Only the registered Game may clear the pointers; a duplicate being destroyed must leave the
  // first one reachable. IGame holds a raw pointer to coreLink_, so it is cleared here before the
  // members are destroyed.
  if (g_instance == this) {
    g_instance = nullptr;
    IGame::SetInstance(nullptr);
  }
}

Game* Game::Instance() { return g_instance; }

void Game::Awake() {
  // A duplicate returns before it creates a core link or touches IGame, so the first Game's
  // registration stays intact.
  if (g_instance && g_instance != this) {
    Destroy();  // the first Game of the run stays
    return;
  }
  g_instance = this;
  LevelReplay::Of();  // the level about to be played is kept to watch again
  coreLink_ = std::make_unique<GameCoreLink>(*this);
  IGame::SetInstance(coreLink_.get());
  // Only a root can survive scene loads.
  if (Node().Parent()) Node().SetParent(nullptr);
  Node().SetSurviveSceneLoad(true);
}

void Game::OnDestroy() {
  if (g_instance == this) {
    g_instance = nullptr;
    IGame::SetInstance(nullptr);
  }
}

// Null when no engine is current, so callers have to check the result.
KeyValueStore* Game::Store() const {
  Engine* e = Engine::Current();
  return e ? e->Store() : nullptr;
}

// The enum's name becomes part of the save keys, so renaming a game type would leave its existing
// saves under the old keys.
std::string Game::SlotPrefix() const { return std::string(EnumName(_GameType)); }


void Game::SetMoney(int money) {
  // The cap comes before the HUD call, so the HUD gets the amount really held: 10 coins added at
  // kMaxMoney - 4 are reported as a change to kMaxMoney.
  if (money > kMaxMoney) money = kMaxMoney;
  int old = _Money;
  _Money = money;
  if (GameLinks::hud) GameLinks::hud->SetMoney(old, money);
}

void Game::SetHits(int hits) {
  _Hits = hits;
  // Every call restarts the 3 s wait: a hit at 10.0 s sets the limit to 13.0, and another at 12.5
  // moves it to 15.5. The count is kept in any game state, but the HUD hears of it only in
  // E_GameState::Game.
  TimeToClearHits = Time::TimeSinceLevelLoad() + 3.0f;
  if (_GameState == E_GameState::Game && GameLinks::hud) GameLinks::hud->SetHitsCount(hits);
}

void Game::FixedUpdate() {
  // The _Hits test stops this from calling SetHits again on later steps once the streak is
  // cleared.
  if (TimeToClearHits < Time::TimeSinceLevelLoad() && _Hits > 0) SetHits(0);
  // Screen orientation follows the device on phones; desktop and browser windows are landscape
  // already, so there is nothing to turn here.
}

void Game::LoadScene(std::string_view name) const {
  if (Engine* e = Engine::Current()) e->Scenes().LoadScene(name);
}

// Drops references without deleting anything. IGame and g_instance are not among them, because
// Game outlives the scene.
void Game::ClearInstances() {
  IPlayer::SetInstance(nullptr);
  ISpriteEffectsManager::SetInstance(nullptr);
  ICameraBehaviour::SetInstance(nullptr);
  ICombatEffectsManager::SetInstance(nullptr);
  ISoundDataManager::SetInstance(nullptr);
  IMission::SetInstance(nullptr);
  GameLinks::hud = nullptr;
  GameLinks::sounds = nullptr;
  GameLinks::player = nullptr;
  GameLinks::effects = nullptr;
  GameLinks::camera = nullptr;
  ClearSceneSingletons();  // the singletons' own static references (Player, GuiManager, Mission, ...)
}

void Game::GameCenterPlayerLog() {
  GameCenterSupported = true;
  GameCenterPlayerIsLogged = true;
}
void Game::GameCenterNotSupported() {
  GameCenterSupported = false;
  GameCenterPlayerIsLogged = false;
}
// Leaves the same flags as a logout, supported but not logged in; the error text is not used.
void Game::GameCenterPlayerFailedToLog(std::string_view) {
  GameCenterSupported = true;
  GameCenterPlayerIsLogged = false;
}
void Game::GameCenterPlayerLogOut() {
  GameCenterSupported = true;
  GameCenterPlayerIsLogged = false;
}

// Only these fields can come from scene data. Coins, score, hits and upgrade levels are not
// listed, so they keep their defaults until play or a save sets them.
void RegisterGameComponent() {
  ComponentRegistry::Get()
      .Register<Game>("Game")
      .Field("_CurrentLevel", &Game::_CurrentLevel)
      .Field("GameDifficulty", &Game::GameDifficulty)
      .Field("ControlsButtonOffset", &Game::ControlsButtonOffset)
      .Field("ControlsJoystickOffset", &Game::ControlsJoystickOffset)
      .Field("_ButtonXPositon", &Game::_ButtonXPositon)
      .Field("_ButtonOPositon", &Game::_ButtonOPositon)
      .Field("_ButtonRPositon", &Game::_ButtonRPositon)
      .Field("_JoystickPositon", &Game::_JoystickPositon)
      .Field("_JoystickHatPositon", &Game::_JoystickHatPositon)
      .Field("NextLevelToLoad", &Game::NextLevelToLoad);
}

}  // namespace sk
