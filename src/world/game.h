#pragma once
// Game: the one object that lives for the whole run. It holds what survives scene changes (game
// type, screen state, difficulty, level and zone to resume, coins, score, hit streak, statistics,
// upgrade levels, control positions), owns every read and write of the save data in the
// KeyValueStore and the upgrade prices, and runs the flows that start, resume and leave game modes
// by loading scenes by name. Reached through Instance(); a second Game destroys itself.
//
// Save data keys are the game type's name followed by a suffix ("SinglePlayerMoney"), so every
// game type has its own slot. The keys a save writes are set in one frame and the store commits
// once per frame, so a save lands whole or not at all. Values read back are checked: a value out
// of range loads as the nearest valid one with one log line, so a damaged save never breaks a run.
//
// The code is split by topic: game.cpp (instance, streak, money), game_save.cpp (save slots,
// statistics, unlocks), game_shop.cpp (levels and prices), game_flow.cpp (scene flows).
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/game_enums.h"
#include "core/upgrade_levels.h"
#include "platform/component.h"
#include "hud_layout/hud_layout.h"
#include "platform/math3d.h"

namespace sk {

class KeyValueStore;
class GameCoreLink;

// Everything Game keeps for the run, in the order of the game's own record: copied whole when a
// replay of a level sets the game back to where the level began, and forward again after.
struct GameData {
  GameData() { ComboLevel.fill(E_ComboLevel::One); }

  std::string _CurrentLevel;
  int _CurrentGameZone = 0;
  int _CurrentSurvivalRound = 0;
  int _Score = 0;
  int _Money = 0;
  int _Hits = 0;
  float TimeToClearHits = 0;
  std::array<E_ComboLevel, 6> ComboLevel;  // all One until read
  E_SwordLevel SwordLevel = E_SwordLevel::One;
  E_HealthLevel HealthLevel = E_HealthLevel::One;
  E_GameState _GameState = E_GameState::Game;
  E_GameType _GameType = E_GameType::ChapterOnly;
  int _NumberOfDeath = 0;
  int NumberOfInjuries = 0;
  int NumberOfBlockedHits = 0;
  int NumberOfKnockdowns = 0;
  int NumberOfCriticals = 0;
  int NumberOfBreakBlocks = 0;
  int NumberOfBarrels = 0;
  E_GameDifficulty GameDifficulty = E_GameDifficulty::Normal;
  Vec2 ControlsButtonOffset;
  Vec2 ControlsJoystickOffset;
  Vec2 _ButtonXPositon;
  Vec2 _ButtonOPositon;
  Vec2 _ButtonRPositon;
  Vec2 _JoystickPositon;
  Vec2 _JoystickHatPositon;
  std::string NextLevelToLoad;
  bool GameCenterSupported = false;
  bool GameCenterPlayerIsLogged = false;
};

class Game : public Component, public GameData {
 public:
  Game();
  ~Game() override;

  static const std::array<E_HealtLevelPrice, 3> PriceHealth;
  static const std::array<E_SwordLevelPrice, 5> PriceSword;
  static const std::array<E_ComboLevelPrice, 3> PriceCombo;

  static Game* Instance();
  // The most coins a save holds (and a purse can reach); more is read back as this.
  static constexpr int kMaxMoney = 1 << 30;

  // Properties.
  const std::string& CurrentLevel() const { return _CurrentLevel; }
  void SetCurrentLevel(std::string_view level) { _CurrentLevel = level; }
  int CurrentGameZone() const { return _CurrentGameZone; }
  void SetCurrentGameZone(int zone) { _CurrentGameZone = zone; }
  int CurrentSurvivalRound() const { return _CurrentSurvivalRound; }
  void SetCurrentSurvivalRound(int round) { _CurrentSurvivalRound = round; }
  int Score() const { return _Score; }
  void SetScore(int score) { _Score = score; }
  int Money() const { return _Money; }
  void SetMoney(int money);  // at most kMaxMoney; tells the HUD
  int Hits() const { return _Hits; }
  void SetHits(int hits);  // restarts the streak timer
  int NumberOfDeath() const { return _NumberOfDeath; }
  void SetNumberOfDeath(int n) { _NumberOfDeath = n; }
  E_GameState GameState() const { return _GameState; }
  void SetGameState(E_GameState state) { _GameState = state; }
  E_GameType GameType() const { return _GameType; }
  bool FirstTimePlayer() const;
  // Lower-left corners of the control pictures and their touch areas, in pixels: the HUD layout's
  // corner at the current screen size, moved by the scene's position (an offset) and the player's
  // customisation offset.
  Vec2 ButtonXPositon() const { return HudLayout::ButtonX.Corner() + _ButtonXPositon + ControlsButtonOffset; }
  Vec2 ButtonOPositon() const { return HudLayout::ButtonY.Corner() + _ButtonOPositon + ControlsButtonOffset; }
  Vec2 ButtonRPositon() const { return HudLayout::ButtonRoll.Corner() + _ButtonRPositon + ControlsButtonOffset; }
  Vec2 JoystickPositon() const { return HudLayout::Joystick.Corner() + _JoystickPositon + ControlsJoystickOffset; }
  Vec2 JoystickHatPositon() const {
    return HudLayout::JoystickHatCorner() + _JoystickHatPositon + ControlsJoystickOffset;
  }

  // Queries.
  static bool IsLowEndHardware() { return false; }
  bool HealthLevelMaxed() const;
  bool SwordLevelMaxed() const;
  // The sword level that gates combos and prices: nothing stored yet (0) counts as One.
  int EffectiveSwordLevel() const;
  bool ComboLevelMaxed(int index) const;
  bool CouldBuyHealthLevel() const;
  bool CouldBuySwordLevel() const;
  bool CouldBuyComboLevel(int index) const;
  int GetUnlockedMission() const;
  int GetUnlockedCombo(int comboIndex) const;
  int GetUnlockedHealth() const;
  int GetUnlockedSword() const;
  bool IsResumePossible(E_GameType type) const;
  // While the store cannot write (disk full, read-only file): the HUD's saving indicator shows
  // kSaveFailingNotice for as long as this holds. Nothing is lost meanwhile; the store retries.
  bool SaveFailing() const;
  static constexpr const char* kSaveFailingNotice = "progress not saved";
  bool IsGameCenterPlayerLogged() const { return GameCenterPlayerIsLogged; }
  // Prices of the next level (a level of 0, nothing stored yet, counts as One).
  int NextHealthPrice() const;
  int NextSwordPrice() const;
  int NextComboPrice(int index) const;

  // Overridable operations.
  virtual void Save_Save();
  virtual void Save_Clear();
  virtual void Save_Load();
  virtual void ClearStatistics();
  virtual void SaveStatistics();
  virtual void LoadStatistics();
  virtual void UnlockMission(int count);
  virtual void UnlockCombo(int comboIndex, E_ComboLevel comboLevel);
  virtual void UnlockHealth(E_HealthLevel level);
  virtual void UnlockSword(E_SwordLevel level);
  virtual void LoadMainMenu();
  virtual void StartNewGame(E_GameDifficulty difficulty);
  virtual void ResumeSinglePlayer();
  virtual void StartChapterMode(int index);
  virtual void ResumeSurvivalMode();
  virtual void StartSurvivalMode();
  virtual void StartTutorial();
  virtual void LoadScoreScreen();
  virtual void LoadNextLevel(std::string_view nextLevel, int currentZone);
  virtual void BuyHealthLevel();
  virtual void BuySwordLevel();
  virtual void BuyComboLevel(int index);

  static void ClearInstances();
  void GameCenterPlayerLog();
  void GameCenterNotSupported();
  void GameCenterPlayerFailedToLog(std::string_view error);
  void GameCenterPlayerLogOut();

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  // The save-slot prefix of the current game type ("SinglePlayer", "Survival", ...).
  std::string SlotPrefix() const;

 private:
  KeyValueStore* Store() const;
  void LoadScene(std::string_view name) const;
  std::unique_ptr<GameCoreLink> coreLink_;
};

void RegisterGameComponent();

}  // namespace sk
