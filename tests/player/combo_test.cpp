// The combo table: which stroke each press plays for the sword and combo levels bought, the flags
// written into the stroke, and when a chain breaks and starts over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim/anim_attack_data.h"
#include "player_fixture.h"

namespace sk::test {
namespace {

// Plays written press sequences through a real hero's ProcessCombo and compares each returned
// record with the expected clip and flags. Every row sets sword and combo levels, empties the
// chain, then presses X or O one at a time, so a stroke depends on the presses before it in its
// row. The later tests look at the same chain from other sides: records shared between combos,
// what the HUD is told, attack types outside the table, and a hero that has no records.
struct Stroke {
  std::string clip;
  // Stays false on a stroke that opens an empty chain. It is true on the stroke that replaces a
  // broken one, and step is then 0 instead of 1.
  bool first;  // FirstAttackInCombo
  int step;    // ComboStep
  // Depends on the bought level: step 3 ends combo 0 at level 1, while at level 3 the chain runs
  // on to step 5.
  bool last;   // LastAttackInCombo
  bool full;   // FullCombo
  // Can change within a chain, because early strokes fit several combos: X O O reports 0, then 3,
  // then 3.
  int combo;   // ComboIndex
};

struct ComboCase {
  const char* name;
  E_SwordLevel sword;
  std::vector<int> comboLevels;  // per combo; missing ones stay One
  std::string presses;           // 'X' and 'O'
  std::vector<Stroke> strokes;   // one per press
};

class ComboTest : public PlayerTest {
 protected:
  void SetLevels(E_SwordLevel sword, const std::vector<int>& levels) {
    game->SwordLevel = sword;
    // All six slots are written, so no level leaks in from the row before. {1, 1, 2} stores 1, 1,
    // 2, 1, 1, 1, and a listed 0 is stored as 0.
    for (size_t i = 0; i < 6; ++i)
      game->ComboLevel[i] = static_cast<E_ComboLevel>(i < levels.size() ? levels[i] : 1);
  }
};

TEST_F(ComboTest, PressesPickStrokesByTableAndLevels) {
  const std::vector<ComboCase> cases = {
      {"combo 0 in full at level 3", E_SwordLevel::One, {3}, "XXXXO",
       {{"attackX", false, 1, false, false, 0},
        {"attackXX", false, 2, false, false, 0},
        {"attackXXX", false, 3, false, false, 0},
        {"attackXXXX", false, 4, false, false, 0},
        {"attackXXXXX", false, 5, true, true, 0}}},
      {"fourth X needs combo level 2", E_SwordLevel::One, {1}, "XXXX",
       {{"attackX", false, 1, false, false, 0},
        {"attackXX", false, 2, false, false, 0},
        {"attackXXX", false, 3, true, false, 0},  // nothing follows at level 1
        {"attackX", true, 0, false, false, 0}}},
      {"X then O without sword Three restarts on O", E_SwordLevel::Two, {3, 3, 3, 3, 3, 3}, "XO",
       {{"attackX", false, 1, false, false, 0}, {"attackO", true, 0, false, false, 1}}},
      {"X then O with sword Three follows combo 3", E_SwordLevel::Three, {}, "XOO",
       {{"attackX", false, 1, false, false, 0},
        {"attackXO", false, 2, false, false, 3},
        {"attackXOO", false, 3, true, false, 3}}},
      {"O O X is combo 2 from sword Two", E_SwordLevel::Two, {1, 1, 2}, "OOXX",
       {{"attackO", false, 1, false, false, 1},
        {"attackOO", false, 2, false, false, 1},
        {"attackOOX", false, 3, false, false, 2},
        {"attackOOXO", false, 4, true, false, 2}}},
      {"sword Four: X X O is combo 4", E_SwordLevel::Four, {}, "XXO",
       {{"attackX", false, 1, false, false, 0},
        {"attackXX", false, 2, false, false, 0},
        {"attackXXO", false, 3, true, false, 4}}},
      {"sword Five: O X O O O to the end", E_SwordLevel::Five, {1, 1, 1, 1, 1, 3}, "OXOOO",
       {{"attackO", false, 1, false, false, 1},
        {"attackOX", false, 2, false, false, 5},
        {"attackOXO", false, 3, false, false, 5},
        {"attackOXOX", false, 4, false, false, 5},
        {"attackOXOXO", false, 5, true, true, 5}}},
      {"a sixth press after a full combo starts over", E_SwordLevel::One, {3}, "XXXXOX",
       {{"attackX", false, 1, false, false, 0},
        {"attackXX", false, 2, false, false, 0},
        {"attackXXX", false, 3, false, false, 0},
        {"attackXXXX", false, 4, false, false, 0},
        {"attackXXXXX", false, 5, true, true, 0},
        {"attackX", true, 0, false, false, 0}}},
      {"levels never bought (0) count as One", E_SwordLevel::One, {0, 0}, "XXXX",
       {{"attackX", false, 1, false, false, 0},
        {"attackXX", false, 2, false, false, 0},
        {"attackXXX", false, 3, true, false, 0},
        {"attackX", true, 0, false, false, 0}}},
  };
  // One hero serves all rows, which is why each row has to reset the levels and the chain itself.
  MakeHero();
  for (const ComboCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetLevels(c.sword, c.comboLevels);
    // Without this the second row's closing X would still be in the chain, and the third row's
    // first X would play as step 2.
    player->Activate(nullptr);  // empty chain
    // The loop indexes strokes by press number, so a row with unequal lengths must stop here.
    ASSERT_EQ(c.presses.size(), c.strokes.size());
    for (size_t i = 0; i < c.presses.size(); ++i) {
      const AnimAttackData* d = player->ProcessCombo(c.presses[i] == 'X' ? E_AttackType::X : E_AttackType::O);
      ASSERT_NE(d, nullptr) << "press " << i;
      // Flags are compared straight after the press, since a later press can write new ones into
      // the same record.
      const Stroke& s = c.strokes[i];
      EXPECT_EQ(d->AnimName, s.clip) << "press " << i;
      EXPECT_EQ(d->FirstAttackInCombo, s.first) << "press " << i;
      EXPECT_EQ(d->ComboStep, s.step) << "press " << i;
      EXPECT_EQ(d->LastAttackInCombo, s.last) << "press " << i;
      EXPECT_EQ(d->FullCombo, s.full) << "press " << i;
      EXPECT_EQ(d->ComboIndex, s.combo) << "press " << i;
    }
  }
}

// Sword Four lets X X fit both combo 0 and combo 4, so the second press shows which combo's index
// is written to the shared record.
TEST_F(ComboTest, SharedStepsAreTheClipTablesRecords) {
  MakeHero();
  SetLevels(E_SwordLevel::Four, {});
  player->ProcessCombo(E_AttackType::X);
  const AnimAttackData* second = player->ProcessCombo(E_AttackType::X);
  // Combo 0 wins by table order; its step 2 is the very record combo 4 uses.
  EXPECT_EQ(second, Attack(1));
  // Compares addresses, not contents: a flag written for one combo is seen through the other.
  EXPECT_EQ(player->PlayerComboAttacks[4].ComboSteps[1].Data, Attack(1));
  EXPECT_EQ(second->ComboIndex, 0);
  // The table's buttons, not the clip names.
  EXPECT_EQ(player->PlayerComboAttacks[0].ComboSteps[4].AttackType, E_AttackType::O);
  // Indices count from zero, so this is the fifth step. Combo 0 ends on O although its clip is
  // attackXXXXX.
  EXPECT_EQ(player->PlayerComboAttacks[2].ComboSteps[4].AttackType, E_AttackType::X);
}

TEST_F(ComboTest, ChainChangesReachTheHudAndOtherTypesChangeNothing) {
  MakeHero();
  player->ProcessCombo(E_AttackType::X);
  player->ProcessCombo(E_AttackType::O);  // breaks the chain at sword One
  // The HUD gets the whole chain after each press. The second entry is O alone, not X O, because
  // the break dropped the X.
  EXPECT_EQ(hud.progress, (std::vector<std::vector<E_AttackType>>{{E_AttackType::X}, {E_AttackType::O}}));
  EXPECT_EQ(player->ProcessCombo(E_AttackType::Fatality), nullptr);
  EXPECT_EQ(player->ComboProgress, (std::vector<E_AttackType>{E_AttackType::O}));
  // These queries are answered against the chain left above, which holds a single O.
  EXPECT_FALSE(player->NextAttackIsAvailable(E_AttackType::Berserk));
  EXPECT_TRUE(player->NextAttackIsAvailable(E_AttackType::O));
  EXPECT_FALSE(player->NextAttackIsAvailable(E_AttackType::X));  // O X needs sword Five
}

TEST_F(ComboTest, HeroWithoutStrokeRecordsLogsAndGivesNoAttack) {
  SceneNode* n = engine->CreateNode("Bare");
  n->SetActive(false);
  n->AddComponent<Agent>()->BlackBoard.IsPlayer = true;
  auto* bare = n->AddComponent<ComponentPlayer>();
  // The node is switched on only after both components are added and IsPlayer is set, so the
  // player starts with its agent in place.
  n->SetActive(true);
  Frames(1);
  EXPECT_EQ(bare->ProcessCombo(E_AttackType::X), nullptr);
  EXPECT_TRUE(log.Contains("Could not find any combo attack !!! Some shit happens"));
}

}  // namespace
}  // namespace sk::test
