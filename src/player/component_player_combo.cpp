// ComponentPlayer: the combo table and the matching of each press against it. A chain of presses
// follows the first combo (in table order) whose steps it spells with the sword and combo levels
// bought; a press that fits no combo starts a new chain.
#include "anim/anim_attack_data.h"
#include "anim/anim_set_player.h"
#include "platform/log.h"
#include "player/component_player.h"
#include "player/i_player_hud.h"
#include "world/game.h"

namespace sk {

namespace {

struct StepDef {
  E_AttackType type;
  E_ComboLevel level;
  int data;  // index into the hero's attack table
};
struct ComboDef {
  E_SwordLevel sword;
  StepDef steps[5];
};

constexpr E_AttackType X = E_AttackType::X;
constexpr E_AttackType O = E_AttackType::O;
constexpr E_ComboLevel L1 = E_ComboLevel::One, L2 = E_ComboLevel::Two, L3 = E_ComboLevel::Three;

// The buttons are the table's, not the clip names': combo 0 ends on O, combo 2 is O O X X X.
constexpr ComboDef kCombos[ComponentPlayer::kComboCount] = {
    {E_SwordLevel::One, {{X, L1, 0}, {X, L1, 1}, {X, L1, 2}, {X, L2, 3}, {O, L3, 4}}},
    {E_SwordLevel::One, {{O, L1, 5}, {O, L1, 6}, {O, L1, 7}, {X, L2, 8}, {X, L3, 9}}},
    {E_SwordLevel::Two, {{O, L1, 5}, {O, L1, 6}, {X, L1, 17}, {X, L2, 18}, {X, L3, 19}}},
    {E_SwordLevel::Three, {{X, L1, 0}, {O, L1, 10}, {O, L1, 11}, {X, L2, 12}, {X, L3, 13}}},
    {E_SwordLevel::Four, {{X, L1, 0}, {X, L1, 1}, {O, L1, 14}, {X, L2, 15}, {X, L3, 16}}},
    {E_SwordLevel::Five, {{O, L1, 5}, {X, L1, 20}, {O, L1, 21}, {O, L2, 22}, {O, L3, 23}}},
};

// Levels read from a fresh save are 0: they count as One.
int AtLeastOne(int level) { return level < 1 ? 1 : level; }
int SwordLevelNow() {
  const Game* game = Game::Instance();
  return game ? game->EffectiveSwordLevel() : 1;
}
int ComboLevelNow(int combo) {
  const Game* game = Game::Instance();
  return AtLeastOne(game ? static_cast<int>(game->ComboLevel[static_cast<size_t>(combo)]) : 1);
}

}  // namespace

void ComponentPlayer::BuildComboTable() {
  for (int c = 0; c < kComboCount; ++c) {
    Combo& combo = PlayerComboAttacks[static_cast<size_t>(c)];
    combo.SwordLevel = kCombos[c].sword;
    for (int s = 0; s < kMaxComboLength; ++s) {
      const StepDef& def = kCombos[c].steps[s];
      ComboStep& step = combo.ComboSteps[static_cast<size_t>(s)];
      step.AttackType = def.type;
      step.ComboLevel = def.level;
      step.Data = AnimSet ? AnimSet->AttackData[static_cast<size_t>(def.data)].get() : nullptr;
    }
  }
}

bool ComponentPlayer::ComboMatches(int combo, int length, const std::vector<E_AttackType>& chain) const {
  const Combo& c = PlayerComboAttacks[static_cast<size_t>(combo)];
  if (static_cast<int>(c.SwordLevel) > SwordLevelNow() || length > kMaxComboLength) return false;
  const int bought = ComboLevelNow(combo);
  for (int j = 0; j < length; ++j) {
    const ComboStep& step = c.ComboSteps[static_cast<size_t>(j)];
    if (step.AttackType != chain[static_cast<size_t>(j)] || static_cast<int>(step.ComboLevel) > bought) return false;
  }
  return true;
}

void ComponentPlayer::WriteComboFlags(AnimAttackData* d, bool first, int combo, int step, bool full) const {
  d->FirstAttackInCombo = first;
  d->LastAttackInCombo = first ? false : !(NextAttackIsAvailable(E_AttackType::X) || NextAttackIsAvailable(E_AttackType::O));
  d->ComboIndex = combo;
  d->FullCombo = full;
  d->ComboStep = step;
}

const AnimAttackData* ComponentPlayer::ProcessCombo(E_AttackType type) {
  if (type != E_AttackType::X && type != E_AttackType::O) return nullptr;
  ComboProgress.push_back(type);
  const int n = static_cast<int>(ComboProgress.size());
  for (int i = 0; i < kComboCount; ++i) {
    if (!ComboMatches(i, n, ComboProgress)) continue;
    AnimAttackData* d = PlayerComboAttacks[static_cast<size_t>(i)].ComboSteps[static_cast<size_t>(n - 1)].Data;
    if (!d) break;  // a table without records: reported below
    WriteComboFlags(d, false, i, n, n == kMaxComboLength);
    ShowComboProgress();
    return d;
  }
  // The chain is broken (or was full): this press starts a new one.
  ComboProgress.clear();
  ComboProgress.push_back(type);
  for (int i = 0; i < kComboCount; ++i) {
    const ComboStep& first = PlayerComboAttacks[static_cast<size_t>(i)].ComboSteps[0];
    if (first.AttackType != type || !first.Data) continue;
    WriteComboFlags(first.Data, true, i, 0, false);
    ShowComboProgress();
    return first.Data;
  }
  Log("Could not find any combo attack !!! Some shit happens");
  return nullptr;
}

bool ComponentPlayer::NextAttackIsAvailable(E_AttackType type) const {
  if (type != E_AttackType::X && type != E_AttackType::O) return false;
  if (static_cast<int>(ComboProgress.size()) >= kMaxComboLength) return false;
  // The chain as it would be after this press; fixed storage, no allocation.
  E_AttackType next[kMaxComboLength];
  const int n = static_cast<int>(ComboProgress.size()) + 1;
  for (int j = 0; j + 1 < n; ++j) next[j] = ComboProgress[static_cast<size_t>(j)];
  next[n - 1] = type;
  for (int i = 0; i < kComboCount; ++i) {
    const Combo& c = PlayerComboAttacks[static_cast<size_t>(i)];
    if (static_cast<int>(c.SwordLevel) > SwordLevelNow()) continue;
    const int bought = ComboLevelNow(i);
    bool all = true;
    for (int j = 0; j < n && all; ++j) {
      const ComboStep& step = c.ComboSteps[static_cast<size_t>(j)];
      all = step.AttackType == next[j] && static_cast<int>(step.ComboLevel) <= bought;
    }
    if (all) return true;
  }
  return false;
}

void ComponentPlayer::ClearCombo() {
  ComboProgress.clear();
  ClearBufferedOrder();
  ShowComboProgress();
}

void ComponentPlayer::ShowComboProgress() {
  if (PlayerHud* hud = PlayerHud::Instance()) hud->ShowComboProgress(ComboProgress);
}

}  // namespace sk
