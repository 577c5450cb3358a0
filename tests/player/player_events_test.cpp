// What the hero's own actions change: injuries and deaths in the statistics and the mission,
// the death achievements, healing to full health, coins, footsteps and the shop buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/agent_action_factory.h"
#include "platform/game_time.h"
#include "platform/input/input_event.h"
#include "world/achievements.h"
#include "player_fixture.h"

namespace sk::test {
namespace {

using O = AgentOrder::E_OrderType;

// Puts a hero into a known state, triggers one thing, and reads the result from Game, the
// blackboard and the HUD's record of calls. Injury and death arrive as blackboard actions and are
// checked at once, while healing, footsteps and shop touches need frames to run. MakeHero has to
// come first in each test, since the helpers use the hero and player it creates. The HUD record
// keeps growing, so the shop tests clear it before every press.
class EventsTest : public PlayerTest {
 protected:
  // No frame runs between this call and the checks after it, so the player has to react while the
  // action is being added.
  void Tell(AgentActionFactory::E_Type type) { hero->BlackBoard.ActionAdd(AgentActionFactory::Create(type)); }
};

TEST_F(EventsTest, InjuryBreaksTheChainAndTheStreak) {
  MakeHero();
  // Sets up a chain, an attack order and a hit streak, so that the injury has all three to clear.
  player->ProcessCombo(E_AttackType::X);
  SetOrder(O::E_ATTACK);
  game->SetHits(7);
  Tell(AgentActionFactory::E_Type::E_INJURY);
  EXPECT_EQ(Order(), O::E_NONE);
  EXPECT_TRUE(player->ComboProgress.empty());
  EXPECT_TRUE(hud.progress.back().empty());
  EXPECT_EQ(game->Hits(), 0);
  EXPECT_EQ(game->NumberOfInjuries, 1);
  EXPECT_EQ(game->NumberOfDeath(), 0);
}

TEST_F(EventsTest, DeathEndsTheMissionAndCountsTowardsAchievements) {
  MakeHero();
  struct Case {
    int deathsBefore;
    // -2 is kept apart from the -1 planted before each death, which is what LastUnlocked must
    // still return in such a row.
    int achievement;  // -2: unchanged
  };
  // The count after the death decides: 48 becomes 49 and unlocks nothing, 49 becomes 50 and gives
  // 1, 99 becomes 100 and gives 2. Passing a threshold gives the same number again, as 51 and 150
  // show.
  for (const Case& c : std::vector<Case>{{48, -2}, {49, 1}, {50, 1}, {99, 2}, {149, 2}}) {
    SCOPED_TRACE(c.deathsBefore);
    game->SetNumberOfDeath(c.deathsBefore);
    // Overwrites the last row's result; otherwise a stale 1 would let the 50 row pass without any
    // unlock.
    Achievements::UnlockAchievement(-1);
    Tell(AgentActionFactory::E_Type::E_DEATH);
    EXPECT_EQ(game->NumberOfDeath(), c.deathsBefore + 1);
    EXPECT_EQ(Achievements::LastUnlocked(), c.achievement == -2 ? -1 : c.achievement);
  }
  EXPECT_EQ(game->Hits(), 0);
  EXPECT_TRUE(player->ComboProgress.empty());
}

TEST_F(EventsTest, HealingClimbsAt33PointsASecondAndEndsAtTheMaximum) {
  MakeHero();
  BlackBoard& bb = hero->BlackBoard;
  const float max = bb.RealMaxHealth();
  // Ten points at 33 a second take about 0.3 s, long enough to catch the climb halfway.
  bb.Health = max - 10;
  player->HealToFullHealth();
  const float start = Time::TimeSinceLevelLoad();
  while (Time::TimeSinceLevelLoad() - start < 1.45f) Frames(1);
  EXPECT_FLOAT_EQ(bb.Health, max - 10);  // a pause first
  while (Time::TimeSinceLevelLoad() - start < 1.5f + 0.2f) Frames(1);
  // At 0.2 s past the 1.5 s pause about 6.6 points are back. The 1.2 tolerance equals roughly
  // 0.036 s of healing, which absorbs frame steps.
  EXPECT_NEAR(bb.Health, max - 10 + 33 * (Time::TimeSinceLevelLoad() - start - 1.5f), 1.2f);
  EXPECT_LT(bb.Health, max);
  Frames(30);
  EXPECT_FLOAT_EQ(bb.Health, max);
  // The HUD receives health as a fraction of the maximum, not as points.
  EXPECT_FLOAT_EQ(hud.health.back(), 1.0f);
}

TEST_F(EventsTest, CoinsAndFootsteps) {
  MakeHero();
  game->SetMoney(100);
  player->AddExperience(25, 3.5f);
  // Only the first argument reaches the money: 100 + 25, with 3.5 having no effect on the sum.
  EXPECT_EQ(game->Money(), 125);

  // Steps follow the motion: none while standing, the run's cadence while running.
  Frames(5);
  EXPECT_FLOAT_EQ(player->StepTime, 0);
  hero->BlackBoard.MotionType = E_MotionType::Run;
  Frames(1);
  const float now = Time::TimeSinceLevelLoad();
  // StepTime is the level time at which the next step is due, so a running step lies 0.35 to 0.38
  // s ahead. The 1e-4 covers float rounding.
  EXPECT_GE(player->StepTime, now + 0.35f - 1e-4f);
  EXPECT_LE(player->StepTime, now + 0.38f + 1e-4f);
  hero->BlackBoard.MotionType = E_MotionType::Walk;
  const float runStep = player->StepTime;
  // The step already scheduled at the run's cadence has to fall due before the walk's interval
  // shows. Stopping in the frame where StepTime changes makes the gap below a full interval, and
  // the 60-frame limit prevents a hang.
  for (int i = 0; i < 60 && player->StepTime == runStep; ++i) Frames(1);
  const float gap = player->StepTime - Time::TimeSinceLevelLoad();
  EXPECT_GE(gap, 0.5f - 1e-4f);
  EXPECT_LE(gap, 0.53f + 1e-4f);
}

// Shop screens: a finger on each button in turn, in the shop's game state, and what the HUD is
// told in the frame the finger lands.
TEST_F(EventsTest, ShopButtonsDriveTheShopScreens) {
  using B = PlayerControls::E_ButtonsName;
  MakeHero();
  game->SetGameState(E_GameState::Shop);
  game->SwordLevel = E_SwordLevel::One;
  Input& in = engine->System<Input>();
  // Returns only the calls of the landing frame: the copy is taken before the finger lifts, so
  // release notices stay out of it.
  auto press = [&](B b) {
    const PlayerControls::Button& button = player->Controls.Get(b);
    const Vec2 at = button.useRadius ? button.Center
                                     : Vec2{button.Left + button.Width / 2, button.Bottom + button.Height / 2};
    hud.calls.clear();
    in.Feed(InputEvent::Finger(InputEvent::E_Kind::FingerDown, 7, at));
    Frames(1);
    std::vector<std::string> landed = hud.calls;
    in.Feed(InputEvent::Finger(InputEvent::E_Kind::FingerUp, 7, at));
    // Two frames let the button pass through its one-frame release status before the next press.
    Frames(2);
    return landed;
  };
  using V = std::vector<std::string>;
  const std::string health = std::to_string(game->CouldBuyHealthLevel());
  const std::string combo1 = std::to_string(game->CouldBuyComboLevel(0));
  // The number after "down" is the button's index in the controls; "reset" comes from the switch
  // to the shop's button set.
  EXPECT_EQ(press(B::Shop), (V{"down 4", "ShowShop", "reset"}));
  EXPECT_EQ(press(B::ShopHealth), (V{"down 8", "click", "ShowShopInfo " + health + " 0"}));
  EXPECT_EQ(press(B::ShopInfoBack), (V{"down 17", "click", "HideShopInfo back", "reset"}));
  EXPECT_EQ(press(B::ShopCombo4), (V{"down 13", "click"}));  // combo 3 needs sword Three: only the click
  // The last number is the shop item: 0 is health and combos start at 2, so combo index 0 is item
  // 2.
  EXPECT_EQ(press(B::ShopCombo1), (V{"down 10", "click", "ShowShopInfo " + combo1 + " 2"}));
  EXPECT_EQ(press(B::ShopInfoBack), (V{"down 17", "click", "HideShopInfo back", "reset"}));
  EXPECT_EQ(press(B::ShopOk), (V{"down 6", "click", "HideShop ok"}));
  // The Shop button takes touches in combat mode but not in shop mode, so this shows that OK
  // switched the controls back.
  EXPECT_TRUE(player->Controls.Get(B::Shop).On);
  // Outside the shop state the screens' buttons do nothing.
  player->Controls.SwitchToShopMode();
  game->SetGameState(E_GameState::Game);
  // The button is on and registers the touch, yet neither a click nor HideShop follows.
  EXPECT_EQ(press(B::ShopCancel), (V{"down 7"}));
}

// A first run has no sword level stored (0): the combo rows the grid shows as open (sword One)
// open their buy dialog; the row that needs sword Two stays locked.
TEST_F(EventsTest, FirstRunSwordLevelZeroOpensTheSwordOneCombos) {
  using B = PlayerControls::E_ButtonsName;
  MakeHero();
  game->SetGameState(E_GameState::Shop);
  game->SwordLevel = static_cast<E_SwordLevel>(0);
  Input& in = engine->System<Input>();
  auto press = [&](B b) {
    const PlayerControls::Button& button = player->Controls.Get(b);
    const Vec2 at = button.useRadius ? button.Center
                                     : Vec2{button.Left + button.Width / 2, button.Bottom + button.Height / 2};
    hud.calls.clear();
    in.Feed(InputEvent::Finger(InputEvent::E_Kind::FingerDown, 7, at));
    Frames(1);
    std::vector<std::string> landed = hud.calls;
    in.Feed(InputEvent::Finger(InputEvent::E_Kind::FingerUp, 7, at));
    Frames(2);
    return landed;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(press(B::Shop), (V{"down 4", "ShowShop", "reset"}));
  struct Row { B button; int item; bool opens; };
  for (const Row& r : {Row{B::ShopCombo1, 2, true}, Row{B::ShopCombo2, 3, true}, Row{B::ShopCombo3, 4, false}}) {
    const std::vector<std::string> landed = press(r.button);
    ASSERT_GE(landed.size(), 2u);
    // A locked row yields just "down" and "click", so the size is tested before the third entry is
    // read. rfind with position 0 is a prefix test.
    EXPECT_EQ(landed.size() > 2 && landed[2].rfind("ShowShopInfo", 0) == 0, r.opens) << r.item;
    if (r.opens) {
      EXPECT_EQ(landed[2], "ShowShopInfo " + std::to_string(game->CouldBuyComboLevel(r.item - 2)) + " " + std::to_string(r.item));
      // The open dialog leaves only its own buttons on, so without going back the next combo row
      // could not be pressed.
      press(B::ShopInfoBack);
    }
  }
}

}  // namespace
}  // namespace sk::test
