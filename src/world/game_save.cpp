// Game: save slots, statistics and unlock records in the key-value store.
#include "core/enum_names.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene_manager.h"
#include "world/achievements.h"
#include "world/game.h"
#include "world/game_links.h"
#include "world/mission.h"

namespace sk {
namespace {

// An int read from saved data (see KeyValueStore::ReadInt).
int ReadChecked(const KeyValueStore& store, const std::string& key, int def, int lo, int hi) {
  return store.ReadInt(key, def, lo, hi);
}

// A missing key gives the default silently, as on a fresh slot. A value of the wrong type, an
// empty name or one that resolves to no scene is logged first, so that LoadScene is not later
// handed a level that does not exist.
std::string ReadLevelName(const KeyValueStore& store, const std::string& key) {
  static const char* kDefault = "level01";
  KeyValueStore::E_ValueType t = store.TypeOf(key);
  if (t == KeyValueStore::E_ValueType::None) return kDefault;
  std::string name = store.GetString(key, kDefault);
  Engine* e = Engine::Current();
  // Without a current engine the scene lookup is skipped and a non-empty string is enough.
  bool known = t == KeyValueStore::E_ValueType::String && !name.empty() &&
               (!e || !e->Res().Resolve("scenes", name, ".json").empty());
  if (!known) {
    Log("save: \"%s\" names no level of this game (\"%s\"); using %s", key.c_str(), name.c_str(), kDefault);
    return kDefault;
  }
  return name;
}

}  // namespace

// The level written is the scene that is active now, not _CurrentLevel, and a missing mission is
// stored as zone 0. Without a store nothing is written and the HUD shows no progress sign.
void Game::Save_Save() {
  KeyValueStore* s = Store();
  if (!s) return;
  const std::string T = SlotPrefix();
  Engine* e = Engine::Current();
  s->SetInt(T + "SaveExist", 1);
  s->SetString(T + "Level", e ? e->Scenes().ActiveSceneName() : std::string());
  Mission* mission = Mission::Instance();
  s->SetInt(T + "GameZone", mission ? mission->GameZoneIndex() : 0);
  s->SetInt(T + "SurvivalRound", _CurrentSurvivalRound);
  s->SetInt(T + "Difficulty", static_cast<int>(GameDifficulty));
  s->SetInt(T + "Money", _Money);
  s->SetInt(T + "Sword", static_cast<int>(SwordLevel));
  s->SetInt(T + "Health", static_cast<int>(HealthLevel));
  for (int i = 0; i < 6; ++i) s->SetInt(T + "Combo" + std::to_string(i), static_cast<int>(ComboLevel[i]));
  s->RequestSavePoint();  // the player is shown this as saved
  if (GameLinks::hud) GameLinks::hud->ShowSaveProgress();
}

// Resets progress only: the money, sword, health and combo keys keep their values, so a Save_Load
// that follows still reads them. Difficulty becomes 0, which is why the start flows set
// GameDifficulty after the load and not before it.
void Game::Save_Clear() {
  KeyValueStore* s = Store();
  if (!s) return;
  const std::string T = SlotPrefix();
  s->SetInt(T + "SaveExist", 0);
  s->SetString(T + "Level", "level01");
  s->SetInt(T + "GameZone", 0);
  s->SetInt(T + "SurvivalRound", 0);
  s->SetInt(T + "Difficulty", 0);
  s->RequestSavePoint();
}

// Does not look at SaveExist; callers ask IsResumePossible for that. Without a store the fields
// keep what they held.
void Game::Save_Load() {
  KeyValueStore* s = Store();
  if (!s) return;
  const std::string T = SlotPrefix();
  _CurrentLevel = ReadLevelName(*s, T + "Level");
  _CurrentGameZone = ReadChecked(*s, T + "GameZone", 0, 0, 1000);
  _CurrentSurvivalRound = ReadChecked(*s, T + "SurvivalRound", 0, 0, 100000);
  GameDifficulty = static_cast<E_GameDifficulty>(ReadChecked(*s, T + "Difficulty", 0, 0, 2));
  SetMoney(ReadChecked(*s, T + "Money", 0, 0, kMaxMoney));
  // A level of 0 means nothing was stored; it is kept as read and counts as One where used.
  SwordLevel = static_cast<E_SwordLevel>(ReadChecked(*s, T + "Sword", 0, 0, 5));
  HealthLevel = static_cast<E_HealthLevel>(ReadChecked(*s, T + "Health", 0, 0, 3));
  for (int i = 0; i < 6; ++i)
    ComboLevel[i] = static_cast<E_ComboLevel>(ReadChecked(*s, T + "Combo" + std::to_string(i), 0, 0, 3));
}

namespace {
// The order is shared with the values array in SaveStatistics and the indices in LoadStatistics:
// entry 3 is "Score", filled from _Score and read back by read(3). A key moved here must be moved
// in both.
const char* const kStatisticKeys[8] = {"NumberOfInjuries",   "NumberOfDeath",     "NumberOfBlockedHits",
                                       "Score",              "NumberOfKnockdowns", "NumberOfCriticals",
                                       "NumberOfBreakBlocks", "NumberOfBarrels"};
}

// Only sets the keys and requests no save point; GameZone calls it right after Save_Save, which
// does.
void Game::SaveStatistics() {
  KeyValueStore* s = Store();
  if (!s) return;
  const std::string T = SlotPrefix();
  const int values[8] = {NumberOfInjuries,   _NumberOfDeath,     NumberOfBlockedHits, _Score,
                         NumberOfKnockdowns, NumberOfCriticals, NumberOfBreakBlocks, NumberOfBarrels};
  for (int i = 0; i < 8; ++i) s->SetInt(T + kStatisticKeys[i], values[i]);
}

void Game::LoadStatistics() {
  KeyValueStore* s = Store();
  if (!s) return;
  const std::string T = SlotPrefix();
  // Counters and score share the bounds of money, 0 to kMaxMoney.
  auto read = [&](int i) { return ReadChecked(*s, T + kStatisticKeys[i], 0, 0, kMaxMoney); };
  NumberOfInjuries = read(0);
  SetNumberOfDeath(read(1));
  NumberOfBlockedHits = read(2);
  _Score = read(3);
  NumberOfKnockdowns = read(4);
  NumberOfCriticals = read(5);
  NumberOfBreakBlocks = read(6);
  NumberOfBarrels = read(7);
}

// Zeroes the stored keys and lets LoadStatistics carry the zeros into the fields, so store and
// memory agree.
void Game::ClearStatistics() {
  KeyValueStore* s = Store();
  if (!s) return;
  const std::string T = SlotPrefix();
  for (const char* k : kStatisticKeys) s->SetInt(T + k, 0);
  LoadStatistics();
}

// The key has no slot prefix, so the answer is shared by all modes. With no store the player
// counts as new.
bool Game::FirstTimePlayer() const {
  KeyValueStore* s = Store();
  return !s || s->GetInt("firstTime", 0) == 0;
}

bool Game::SaveFailing() const {
  KeyValueStore* s = Store();
  return s && s->SaveFailing();
}

// Builds the key from the type asked about, not from the running mode, so it can be called before
// _GameType is set.
bool Game::IsResumePossible(E_GameType type) const {
  KeyValueStore* s = Store();
  return s && s->GetInt(std::string(EnumName(type)) + "SaveExist", 0) == 1;
}

// The unlock records below use keys without a slot prefix, so Save_Clear leaves them alone and
// chapter and survival starts can take their levels from them.
int Game::GetUnlockedMission() const {
  KeyValueStore* s = Store();
  return s ? ReadChecked(*s, "MissionsUnlocked", 0, 0, 1000) : 0;
}
// The space belongs to the key: the record for combo 0 is "Combo 0", while a slot stores its
// prefix followed by "Combo0". UnlockCombo must build the same text.
int Game::GetUnlockedCombo(int comboIndex) const {
  KeyValueStore* s = Store();
  return s ? ReadChecked(*s, "Combo " + std::to_string(comboIndex), 1, 1, 3) : 1;
}
// The trailing space is part of the key and must match the one in UnlockHealth; "Sword " works the
// same way.
int Game::GetUnlockedHealth() const {
  KeyValueStore* s = Store();
  return s ? ReadChecked(*s, "Health ", 1, 1, 3) : 1;
}
int Game::GetUnlockedSword() const {
  KeyValueStore* s = Store();
  return s ? ReadChecked(*s, "Sword ", 1, 1, 5) : 1;
}

// Records only go up: with 3 stored, a count of 5 is written and a count of 2 changes nothing.
void Game::UnlockMission(int count) {
  if (KeyValueStore* s = Store(); s && GetUnlockedMission() < count) {
    s->SetInt("MissionsUnlocked", count);
    s->RequestSavePoint();
  }
}

void Game::UnlockCombo(int comboIndex, E_ComboLevel comboLevel) {
  KeyValueStore* s = Store();
  if (!s) return;
  if (GetUnlockedCombo(comboIndex) < static_cast<int>(comboLevel)) {
    s->SetInt("Combo " + std::to_string(comboIndex), static_cast<int>(comboLevel));
    s->RequestSavePoint();
  }
  // Stands outside the comparison, so reaching Three asks for the achievement even when the record
  // already held it. Combos 0 to 5 map to achievements 3 to 8.
  if (comboLevel == E_ComboLevel::Three) Achievements::UnlockAchievement(comboIndex + 3);
}

void Game::UnlockHealth(E_HealthLevel level) {
  if (KeyValueStore* s = Store(); s && GetUnlockedHealth() < static_cast<int>(level)) {
    s->SetInt("Health ", static_cast<int>(level));
    s->RequestSavePoint();
  }
}

void Game::UnlockSword(E_SwordLevel level) {
  if (KeyValueStore* s = Store(); s && GetUnlockedSword() < static_cast<int>(level)) {
    s->SetInt("Sword ", static_cast<int>(level));
    s->RequestSavePoint();
  }
}

}  // namespace sk
