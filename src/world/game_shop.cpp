// Game: upgrade levels, prices and purchases.
#include "platform/key_value_store.h"
#include "world/game.h"
#include "world/game_links.h"

namespace sk {
namespace {
// Levels are defined from One up; a level of 0 (nothing stored yet) counts as One.
int Effective(int level) { return level < 1 ? 1 : level; }

void PlayShopClip(GameSounds::E_ShopClip clip) {
  if (GameLinks::sounds) GameLinks::sounds->PlayShopClip(clip, GameLinks::mainCameraPosition);
}
}  // namespace

bool Game::HealthLevelMaxed() const { return HealthLevel == E_HealthLevel::Three; }
bool Game::SwordLevelMaxed() const { return SwordLevel == E_SwordLevel::Five; }
int Game::EffectiveSwordLevel() const { return Effective(static_cast<int>(SwordLevel)); }
// An index outside 0 to 5 is reported as not maxed, so callers have to check the range themselves,
// as CouldBuyComboLevel does.
bool Game::ComboLevelMaxed(int index) const {
  return index >= 0 && index < 6 && ComboLevel[index] == E_ComboLevel::Three;
}

// The current level is the index of the next price: level 1, or an unset 0, reads PriceHealth[1],
// and level 2 reads PriceHealth[2]. Entry 0 is never used, and an index past the table gives 0.
int Game::NextHealthPrice() const {
  int i = Effective(static_cast<int>(HealthLevel));
  return i < static_cast<int>(PriceHealth.size()) ? static_cast<int>(PriceHealth[i]) : 0;
}
int Game::NextSwordPrice() const {
  int i = Effective(static_cast<int>(SwordLevel));
  return i < static_cast<int>(PriceSword.size()) ? static_cast<int>(PriceSword[i]) : 0;
}
int Game::NextComboPrice(int index) const {
  if (index < 0 || index >= 6) return 0;
  int i = Effective(static_cast<int>(ComboLevel[index]));
  return i < static_cast<int>(PriceCombo.size()) ? static_cast<int>(PriceCombo[i]) : 0;
}

// The maxed test has to stand beside the price test, because a price of 0 from past the end of the
// table would pass for any balance that is not negative.
bool Game::CouldBuyHealthLevel() const { return !HealthLevelMaxed() && _Money >= NextHealthPrice(); }
bool Game::CouldBuySwordLevel() const { return !SwordLevelMaxed() && _Money >= NextSwordPrice(); }
bool Game::CouldBuyComboLevel(int index) const {
  return index >= 0 && index < 6 && !ComboLevelMaxed(index) && _Money >= NextComboPrice(index);
}

// Does not check the balance or the top level itself; CouldBuyHealthLevel is the test to make
// first.
void Game::BuyHealthLevel() {
  if (KeyValueStore* s = Store()) s->RequestSavePoint();  // a purchase is a safe point
  // Charged before the level rises, since the price depends on the level: going from 1 to 2 costs
  // PriceHealth[1], and after the step the same call would read PriceHealth[2].
  SetMoney(_Money - NextHealthPrice());
  int level = Effective(static_cast<int>(HealthLevel));
  if (level == 1 || level == 2) HealthLevel = static_cast<E_HealthLevel>(level + 1);
  // Only story purchases raise the lasting unlock record; in other modes the new level stays in
  // this Game's fields until the slot is saved.
  if (_GameType == E_GameType::SinglePlayer) UnlockHealth(HealthLevel);
  if (GameLinks::hud && GameLinks::player)
    GameLinks::hud->SetHealthPercent(GameLinks::player->Health(), GameLinks::player->RealMaxHealth());
  PlayShopClip(GameSounds::E_ShopClip::ShopBuyHealth);
}

void Game::BuySwordLevel() {
  if (KeyValueStore* s = Store()) s->RequestSavePoint();  // a purchase is a safe point
  SetMoney(_Money - NextSwordPrice());
  PlayShopClip(GameSounds::E_ShopClip::ShopBuySword);
  int level = Effective(static_cast<int>(SwordLevel));
  // An unset 0 counts as 1 and so becomes 2, and level 5 stays 5.
  SwordLevel = static_cast<E_SwordLevel>(level < 5 ? level + 1 : 5);
  if (_GameType == E_GameType::SinglePlayer) UnlockSword(SwordLevel);
}

void Game::BuyComboLevel(int index) {
  // Tested before anything is charged, because the index goes straight into ComboLevel below.
  if (index < 0 || index >= 6) return;
  if (KeyValueStore* s = Store()) s->RequestSavePoint();  // a purchase is a safe point
  SetMoney(_Money - NextComboPrice(index));
  int level = Effective(static_cast<int>(ComboLevel[index]));
  if (level == 1 || level == 2) ComboLevel[index] = static_cast<E_ComboLevel>(level + 1);
  if (_GameType == E_GameType::SinglePlayer) UnlockCombo(index, ComboLevel[index]);
  PlayShopClip(GameSounds::E_ShopClip::ShopBuyCombo);
}

}  // namespace sk
