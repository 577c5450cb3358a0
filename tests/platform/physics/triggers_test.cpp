#include <string>
#include <vector>

#include "physics_fixture.h"
#include "platform/scene_node.h"

namespace sk::test {
namespace {

// Writes "enter Other" / "exit Other" (the other collider's node) to a shared journal,
// prefixed with its own node's name.
class Recorder : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  std::function<void(Collider&)> onEnter;
  void OnTriggerEnter(Collider& other) override {
    journal->push_back(Node().Name() + " enter " + other.Node().Name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override { journal->push_back(Node().Name() + " exit " + other.Node().Name()); }
};

class TriggerTest : public PhysicsTest {
 protected:
  TriggerTest() {
    Floor();
    zone = Box("Zone", {5, 1, 0}, {2, 2, 2}, 0, true);
    zoneRec = zone->Node().AddComponent<Recorder>();
    zoneRec->journal = &journal;
    hero = Actor("Hero", {0, 0.02f, 0});
    heroRec = hero->Node().AddComponent<Recorder>();
    heroRec->journal = &journal;
    Settle(hero);
  }
  // The engine goes first: its nodes' last exits still reach the journal.
  ~TriggerTest() override { engine.reset(); }
  // One frame of 0.02 s: exactly one physics step.
  void Step() { Frames(1, 0.02f); }
  void WalkTo(float x) {
    hero->Move({x - hero->Node().Position().x, -0.05f, 0});
    Step();
  }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(journal);
    return out;
  }
  using J = std::vector<std::string>;

  std::vector<std::string> journal;
  BoxCollider* zone;
  Recorder* zoneRec;
  CharacterController* hero;
  Recorder* heroRec;
};

TEST_F(TriggerTest, EnterAndExitOnceEachToBothNodes) {
  Step();
  EXPECT_EQ(Take(), J{});
  WalkTo(4.7f);  // capsule reaches over the zone's face at x = 4
  EXPECT_EQ(Take(), (J{"Zone enter Hero", "Hero enter Zone"}));
  WalkTo(5.0f);
  WalkTo(5.2f);
  EXPECT_EQ(Take(), J{}) << "staying inside says nothing";
  WalkTo(6.3f);
  EXPECT_EQ(Take(), J{}) << "still touching by the capsule's back";
  WalkTo(8.0f);
  EXPECT_EQ(Take(), (J{"Zone exit Hero", "Hero exit Zone"}));
  Step();
  EXPECT_EQ(Take(), J{});
}

TEST_F(TriggerTest, ContactsAreFoundInThePhysicsStepOnly) {
  hero->Move({4.7f, -0.05f, 0});
  EXPECT_EQ(Take(), J{}) << "a move does not announce contacts";
  Frames(1, 0.01f);  // less than a physics step owed
  EXPECT_EQ(Take(), J{});
  Frames(1, 0.01f);
  EXPECT_EQ(Take().size(), 2u);
}

TEST_F(TriggerTest, DeactivatingTheActorInsideExitsAtOnceAndReactivatingEntersAgain) {
  WalkTo(5);
  Take();
  hero->Node().SetActive(false);
  EXPECT_EQ(Take(), (J{"Zone exit Hero", "Hero exit Zone"})) << "from inside SetActive";
  Step();
  EXPECT_EQ(Take(), J{});
  hero->Node().SetActive(true);
  EXPECT_EQ(Take(), J{});
  Step();
  EXPECT_EQ(Take(), (J{"Zone enter Hero", "Hero enter Zone"}));
}

TEST_F(TriggerTest, DisablingEitherColliderOrDeactivatingTheZoneExits) {
  WalkTo(5);
  Take();
  zone->SetEnabled(false);
  EXPECT_EQ(Take(), (J{"Zone exit Hero", "Hero exit Zone"}));
  zone->SetEnabled(true);
  Step();
  EXPECT_EQ(Take().size(), 2u);
  hero->SetEnabled(false);
  EXPECT_EQ(Take(), (J{"Zone exit Hero", "Hero exit Zone"}));
  hero->SetEnabled(true);
  Step();
  EXPECT_EQ(Take().size(), 2u);
  zone->Node().SetActive(false);
  EXPECT_EQ(Take(), (J{"Zone exit Hero", "Hero exit Zone"}));
  // A volume switched on around a standing actor (a level exit opening) is entered.
  zone->Node().SetActive(true);
  Step();
  EXPECT_EQ(Take(), (J{"Zone enter Hero", "Hero enter Zone"}));
}

TEST_F(TriggerTest, DestroyedActorLeavesWithAnExitToTheZoneOnly) {
  WalkTo(5);
  Take();
  engine->Destroy(&hero->Node());
  EXPECT_EQ(Take(), J{}) << "destruction waits for the end of the frame";
  Step();
  EXPECT_EQ(Take(), J{"Zone exit Hero"});
  Step();
  EXPECT_EQ(Take(), J{});
}

TEST_F(TriggerTest, AHandlerSwitchingTheActorOffGivesEnterThenExit) {
  zoneRec->onEnter = [](Collider& other) { other.Node().SetActive(false); };
  WalkTo(5);
  // The enter was due to both nodes before the exit began: each node hears enter, then exit.
  EXPECT_EQ(Take(), (J{"Zone enter Hero", "Hero enter Zone", "Zone exit Hero", "Hero exit Zone"}));
  Step();
  EXPECT_EQ(Take(), J{});
}

TEST_F(TriggerTest, OnlyControllersOnCollidingLayersEnter) {
  Box("Crate", {5, 0.5f, 0}, {0.5f, 0.5f, 0.5f});  // a static box inside the volume
  BoxCollider* other = Box("OtherZone", {5, 1, 0.5f}, {1, 1, 1}, 0, true);
  Step();
  EXPECT_EQ(Take(), J{}) << "static colliders and other triggers never enter";
  World().IgnoreLayerCollision(0, 7);
  hero->Node().SetLayer(7);
  WalkTo(5);
  EXPECT_EQ(Take(), J{});
  World().IgnoreLayerCollision(0, 7, false);
  Step();
  // Inside both volumes now; the zone without a recorder only talks to the hero.
  J got = Take();
  EXPECT_EQ(got.size(), 3u);
  EXPECT_NE(std::find(got.begin(), got.end(), "Hero enter OtherZone"), got.end());
  (void)other;
}

TEST_F(TriggerTest, ASceneChangeEndsContactsSilently) {
  WalkTo(5);
  Take();
  hero->Node().SetSurviveSceneLoad(true);
  engine->UnloadSceneNodes();
  EXPECT_EQ(Take(), J{}) << "the unloaded zone is not left by anyone";
  Box("NextZone", {hero->Node().Position().x, 1, 0}, {2, 2, 2}, 0, true);
  Step();
  EXPECT_EQ(Take(), J{"Hero enter NextZone"});
}

TEST_F(TriggerTest, AVolumeMovedOntoAStandingActorIsEntered) {
  zone->Node().SetPosition({0, 1, 0});
  Step();
  EXPECT_EQ(Take(), (J{"Zone enter Hero", "Hero enter Zone"}));
  zone->Node().SetPosition({10, 1, 0});
  Step();
  EXPECT_EQ(Take(), (J{"Zone exit Hero", "Hero exit Zone"}));
}

}  // namespace
}  // namespace sk::test
