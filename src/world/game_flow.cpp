// Game: the flows that start, resume and leave game modes. Each clears the scene singletons
// first, then asks the engine for scenes by name; two loads in a row ("Loading", then the target)
// run one after the other, a frame apart.
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "world/game.h"

namespace sk {
namespace {
const char* const kChapterScenes[7] = {"level01", "level02", "level03", "level04", "level05", "level06", "level07"};
}

void Game::StartNewGame(E_GameDifficulty difficulty) {
  ClearInstances();
  _GameType = E_GameType::SinglePlayer;
  GameDifficulty = E_GameDifficulty::Hard;
  Save_Clear();
  Save_Load();
  ClearStatistics();
  GameDifficulty = difficulty;
  if (!FirstTimePlayer()) {
    Save_Clear();
    Save_Load();
    ClearStatistics();
    _CurrentLevel = "Comics01";
    LoadScene("Comics01");
    return;
  }
  if (KeyValueStore* s = Store()) {
    const std::string T = SlotPrefix();
    s->SetInt(T + "Sword", 1);
    s->SetInt(T + "Health", 1);
    for (int i = 0; i < 6; ++i) s->SetInt(T + "Combo" + std::to_string(i), 1);
    s->SetInt("firstTime", 1);
  }
  _GameType = E_GameType::FirstTimeTutorial;
  _CurrentLevel = "tutorial";
  LoadScene("tutorial");
}

void Game::ResumeSinglePlayer() {
  ClearInstances();
  _GameType = E_GameType::SinglePlayer;
  Save_Load();
  LoadStatistics();
  LoadScene(_CurrentLevel);
}

void Game::StartChapterMode(int index) {
  if (index < 0 || index > 6) {
    Log("StartChapterMode: no chapter %d (0-6)", index);
    return;
  }
  ClearInstances();
  _GameType = E_GameType::SinglePlayer;
  Save_Clear();
  Save_Load();
  ClearStatistics();
  GameDifficulty = E_GameDifficulty::Hard;
  _CurrentLevel = kChapterScenes[index];
  for (int i = 0; i < 6; ++i) ComboLevel[i] = static_cast<E_ComboLevel>(GetUnlockedCombo(i));
  SwordLevel = static_cast<E_SwordLevel>(GetUnlockedSword());
  HealthLevel = static_cast<E_HealthLevel>(GetUnlockedHealth());
  LoadScene(_CurrentLevel);
}

void Game::StartSurvivalMode() {
  ClearInstances();
  _GameType = E_GameType::Survival;
  ClearStatistics();
  Save_Clear();
  Save_Load();
  GameDifficulty = E_GameDifficulty::Hard;
  for (int i = 0; i < 6; ++i) ComboLevel[i] = static_cast<E_ComboLevel>(GetUnlockedCombo(i));
  SwordLevel = static_cast<E_SwordLevel>(GetUnlockedSword());
  HealthLevel = static_cast<E_HealthLevel>(GetUnlockedHealth());
  _CurrentLevel = "dojo";
  LoadScene("dojo");
}

void Game::ResumeSurvivalMode() {
  ClearInstances();
  _GameType = E_GameType::Survival;
  Save_Load();
  LoadStatistics();
  GameDifficulty = E_GameDifficulty::Hard;
  _CurrentLevel = "dojo";
  LoadScene("dojo");
}

void Game::StartTutorial() {
  ClearInstances();
  if (KeyValueStore* s = Store()) s->SetInt("firstTime", 1);
  _GameState = E_GameState::Tutorial;
  _GameType = E_GameType::Tutorial;
  _CurrentLevel = "tutorial";
  LoadScene("tutorial");
}

void Game::LoadMainMenu() {
  if (KeyValueStore* s = Store()) s->RequestSavePoint();  // the menu is a safe point
  ClearInstances();
  _CurrentLevel = "MainMenu";
  LoadScene("Loading");
  LoadScene("MainMenu");
}

void Game::LoadScoreScreen() {
  ClearInstances();
  LoadScene("Loading");
  LoadScene("ScoreScreen");
}

void Game::LoadNextLevel(std::string_view nextLevel, int currentZone) {
  _CurrentLevel = nextLevel;
  _CurrentGameZone = currentZone;
  ClearInstances();
  ClearStatistics();
  LoadScene("Loading");
  // Assets no longer referenced are released by the scene change itself (caches keep only data).
  LoadScene(nextLevel);
}

}  // namespace sk
