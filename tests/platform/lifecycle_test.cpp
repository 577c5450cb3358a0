/*
 * Drives an engine frame by frame with Tick and checks which component callbacks run, in what
 * order and how often. Recorder components append "tag.Callback" strings to the list that g_events
 * points at; the LifecycleTest fixture owns that list, and tests clear it between steps so that a
 * comparison covers just the latest one. Further tests cover handles, messages, nodes that survive
 * a scene unload, the maths helpers, the seeded random source, and Engine::Current when one engine
 * replaces another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include <algorithm>
#include "support/engine_fixture.h"

namespace sk {
namespace {

// Set only while a LifecycleTest exists; Note drops its event when this is null.
std::vector<std::string>* g_events = nullptr;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag = "") : tag(std::move(tag)) {}
  std::string tag;
  void Note(const char* what) {
    if (g_events) g_events->push_back(tag + "." + what);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// Overrides a single callback, so the phase lists can show that the callbacks it leaves alone cost
// no entry.
class OnlyUpdate : public Component {
 public:
  void Update() override {}
};

class LifecycleTest : public test::EngineTest {
 protected:
  LifecycleTest() { g_events = &events; }
  // Runs before events and the base fixture with its engine are destroyed, so a callback fired
  // during that teardown finds null instead of a dead vector.
  ~LifecycleTest() override { g_events = nullptr; }
  std::vector<std::string> events;
};

TEST_F(LifecycleTest, OrderAcrossTwoComponentsAndAChild) {
  auto root = std::make_unique<SceneNode>("root");
  root->AddComponent<Recorder>("a");
  root->AddComponent<Recorder>("b");
  SceneNode* raw = root.get();
  engine->Adopt(std::move(root));
  SceneNode* c = engine->CreateNode("child", raw);
  c->AddComponent<Recorder>("c");

  // The root is built detached and wakes only on Adopt: both Awakes come before either OnEnable.
  // The child is created under a live node, so its component wakes and enables as soon as it is
  // added.
  std::vector<std::string> expectAdopt = {"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable", "c.Awake", "c.OnEnable"};
  EXPECT_EQ(events, expectAdopt);
  events.clear();

  // One frame of 0.02 s: starts, one physics step, update, late update, in component order.
  engine->Tick(0.02f);
  std::vector<std::string> expectFrame = {"a.Start",      "b.Start",       "c.Start",       "a.FixedUpdate",
                                          "b.FixedUpdate", "c.FixedUpdate", "a.Update",      "b.Update",
                                          "c.Update",      "a.LateUpdate",  "b.LateUpdate",  "c.LateUpdate"};
  EXPECT_EQ(events, expectFrame);
  events.clear();

  // Switching off the root reaches the child's component too, and the next Tick must then call
  // nothing.
  raw->SetActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"a.OnDisable", "b.OnDisable", "c.OnDisable"}));
  events.clear();
  engine->Tick(0.02f);
  EXPECT_TRUE(events.empty());

  raw->SetActive(true);
  // Destroy only marks the node here: the list still holds nothing but the OnEnable calls from the
  // line before, and the teardown shows up in the next Tick.
  engine->Destroy(raw);
  EXPECT_EQ(events, (std::vector<std::string>{"a.OnEnable", "b.OnEnable", "c.OnEnable"}));
  events.clear();
  engine->Tick(0.0f);  // no physics step; no second Start
  // The doomed nodes still get a full Update and LateUpdate. Teardown then goes node by node,
  // parent first: all of a node's OnDisable calls, then its OnDestroy calls, then the child's.
  std::vector<std::string> expectDestroy = {"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                                            "c.LateUpdate", "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy",
                                            "c.OnDisable", "c.OnDestroy"};
  EXPECT_EQ(events, expectDestroy);
  EXPECT_EQ(engine->RootCount(), 0);
}

TEST_F(LifecycleTest, InactiveNodeWaitsForAwakeAndDisabledComponentForStart) {
  SceneNode* n = engine->CreateNode("n");
  n->SetActive(false);
  Recorder* r = n->AddComponent<Recorder>("r");
  EXPECT_TRUE(events.empty()) << "no Awake on an inactive node";
  // Awake depends on the node being active, OnEnable and Start on the component being enabled as
  // well, so activating the node yields Awake alone.
  r->SetEnabled(false);
  n->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"r.Awake"}));
  events.clear();
  engine->Tick(1.0f / 60.0f);
  EXPECT_TRUE(events.empty()) << "a disabled component does not start";
  r->SetEnabled(true);
  engine->Tick(1.0f / 60.0f);
  // Stops the test before the two index reads below if the list is too short; later events of the
  // frame are left open.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], "r.OnEnable");
  EXPECT_EQ(events[1], "r.Start");
}

TEST_F(LifecycleTest, OnlyOverriddenPhasesAreListed) {
  SceneNode* n = engine->CreateNode("n");
  n->AddComponent<OnlyUpdate>();
  EXPECT_EQ(engine->Lifecycle().ListSize(kPhaseUpdate), 1u);
  EXPECT_EQ(engine->Lifecycle().ListSize(kPhaseFixedUpdate), 0u);
  EXPECT_EQ(engine->Lifecycle().ListSize(kPhaseLateUpdate), 0u);
}

// Destroys a sibling and creates a node during its update; both are safe mid-iteration.
class Destroyer : public Component {
 public:
  // Cleared after use, so the destroy and spawn happen in one Update only and the pointer is not
  // used again once the node is freed.
  SceneNode* victim = nullptr;
  int updates = 0;
  void Update() override {
    ++updates;
    if (victim) {
      Engine::Current()->Destroy(victim);
      victim = nullptr;
      Engine::Current()->CreateNode("spawned")->AddComponent<Recorder>("s");
    }
  }
};

TEST_F(LifecycleTest, DestroyAndCreateDuringUpdate) {
  SceneNode* a = engine->CreateNode("a");
  SceneNode* b = engine->CreateNode("b");
  auto* d = a->AddComponent<Destroyer>();
  b->AddComponent<Recorder>("victim");
  d->victim = b;
  NodeHandle hb(b);
  // Drops the victim's Awake and OnEnable, leaving only what the next frame records.
  events.clear();
  engine->Tick(1.0f / 60.0f);
  // The victim is freed at the end of the frame; the spawned component is awake at once, skips
  // the Update pass it was born in, and starts before its first LateUpdate.
  auto at = [&](const char* e) { return std::find(events.begin(), events.end(), e) - events.begin(); };
  EXPECT_FALSE(hb.IsValid());
  // at() gives an event's index, or events.size() when it is absent. Below the size therefore
  // means "happened", and equal to it means "did not happen".
  EXPECT_LT(at("victim.OnDestroy"), static_cast<long>(events.size()));
  EXPECT_LT(at("s.Awake"), at("s.Start"));
  // Also proves that Start ran: an absent Start would give events.size(), which is not less than
  // any index.
  EXPECT_LT(at("s.Start"), at("s.LateUpdate"));
  EXPECT_EQ(at("s.Update"), static_cast<long>(events.size()));
  events.clear();
  engine->Tick(1.0f / 60.0f);
  EXPECT_EQ(at("s.Start"), static_cast<long>(events.size())) << "Start runs once";
  EXPECT_EQ(d->updates, 2);
}

TEST_F(LifecycleTest, HandlesGoStaleWhenTheObjectDies) {
  SceneNode* n = engine->CreateNode("n");
  NodeHandle h(n);
  EXPECT_EQ(h.Get(), n);
  engine->Destroy(n);
  EXPECT_TRUE(h.IsValid()) << "destruction waits for the end of the frame";
  // A frame of zero length still carries out pending destruction.
  engine->Tick(0);
  EXPECT_FALSE(h.IsValid());
  SceneNode* reused = engine->CreateNode("m");  // likely the same slot
  // A handle must stay stale even if a new node takes over the old one's storage, so comparing
  // addresses alone would not be enough.
  EXPECT_FALSE(h.IsValid());
  EXPECT_NE(h.Get(), reused);
}

class MessageLog : public Component {
 public:
  std::vector<std::string> got;
  void HandleMessage(MessageId id, const MessageArg& arg) override {
    std::string line(NameOf(id));
    // An integer argument is appended to the name, so Activate with 3 is logged as "Activate:3";
    // other kinds log the name alone.
    if (arg.kind == MessageArg::E_Kind::Int) {
      line += ':';
      line += std::to_string(arg.i);
    }
    got.push_back(line);
  }
};

TEST_F(LifecycleTest, MessagesReachEveryComponentEvenDisabledAndInactive) {
  SceneNode* n = engine->CreateNode("n");
  auto* a = n->AddComponent<MessageLog>();
  auto* b = n->AddComponent<MessageLog>();
  b->SetEnabled(false);
  n->SetActive(false);
  static const MessageId kActivate = Intern("Activate");
  n->SendMessage(kActivate, 3);
  EXPECT_EQ(a->got, std::vector<std::string>{"Activate:3"});
  EXPECT_EQ(b->got, std::vector<std::string>{"Activate:3"});
}

TEST_F(LifecycleTest, SurvivingNodesOutliveSceneChanges) {
  SceneNode* keep = engine->CreateNode("keep");
  keep->SetSurviveSceneLoad(true);
  SceneNode* drop = engine->CreateNode("drop");
  NodeHandle hk(keep), hd(drop);
  // Unlike Destroy, this frees the nodes at once: hd is stale without a Tick in between.
  engine->UnloadSceneNodes();
  EXPECT_TRUE(hk.IsValid());
  EXPECT_FALSE(hd.IsValid());
}

TEST(MathTest, LeftHandedFrameAndLookRotation) {
  // Forward is +Z and a positive turn about up leads towards +X, so 90 degrees of yaw takes (0, 0,
  // 1) to (1, 0, 0).
  Quat yaw90 = Quat::AngleAxis(90, Vec3::Up());
  Vec3 f = yaw90 * Vec3::Forward();
  EXPECT_NEAR(f.x, 1, 1e-5);
  EXPECT_NEAR(f.z, 0, 1e-5);
  Quat look = LookRotation({1, 0, 1});
  EXPECT_NEAR(Angle(look.Forward(), Vec3{1, 0, 1}), 0, 1e-3);
  EXPECT_NEAR(look.Up().y, 1, 1e-5);
  // Right side of a node facing +Z is +X: positive dot with its right axis.
  EXPECT_GT(Dot(Vec3{2, 0, 0}, Quat::Identity().Right()), 0);
  EXPECT_NEAR(SignedAngle(Vec3::Forward(), Vec3::Right(), Vec3::Up()), 90, 1e-4);
  EXPECT_NEAR(Angle(Quat::Identity(), yaw90), 90, 1e-3);
  EXPECT_NEAR(Angle(Slerp(Quat::Identity(), yaw90, 0.5f), Quat::Identity()), 45, 1e-3);
  EXPECT_NEAR(Angle(Nlerp(Quat::Identity(), yaw90, 0.5f), Quat::Identity()), 45, 1e-2);
  // At t = 0.5 the curve 3t² - 2t³ gives 0.75 - 0.25 = 0.5, hence 5 on the way from 0 to 10.
  EXPECT_FLOAT_EQ(Smoothstep(0, 10, 0.5f), 5);
  EXPECT_FLOAT_EQ(EaseOut(0, 10, 1), 10);
  Vec3 e = Quat::Euler(10, 20, 30).EulerAngles();
  EXPECT_NEAR(e.x, 10, 1e-3);
  EXPECT_NEAR(e.y, 20, 1e-3);
  EXPECT_NEAR(e.z, 30, 1e-3);
}

TEST(RandomTest, RangesAndInjection) {
  Random::Seed(7);
  bool sawZero = false, sawTop = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    // The bounds checks alone would pass for a generator stuck on 1; these flags prove that 0 and
    // 2 are both drawn.
    sawZero |= v == 0;
    sawTop |= v == 2;
    float f = Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(sawZero && sawTop);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // The injected integer is a value, clamped to the last allowed one: 9 in [0, 4) gives 3. The
  // injected float acts as a fraction of the range: 2 + 1.0 * (3 - 2) = 3.
  Random::InjectInt(9);
  Random::InjectFloat(1.0f);
  EXPECT_EQ(Random::Range(0, 4), 3) << "injected draws are clamped into the range";
  EXPECT_FLOAT_EQ(Random::Range(2.0f, 3.0f), 3.0f) << "float ranges include the upper end";
  Random::Seed(11);
  int a = Random::Range(0, 1000);
  Random::Seed(11);
  EXPECT_EQ(Random::Range(0, 1000), a);
}

}  // namespace
}  // namespace sk

namespace sk {
namespace {

// Assignment deletes the old engine after the new one has been constructed, so the old destructor
// runs while Current already names its successor and must leave it alone. Clearing Current
// unconditionally there would fail the second check.
TEST(EngineCurrentTest, ReplacingAnEngineInOneAssignmentKeepsCurrentSound) {
  auto engine = std::make_unique<Engine>();
  Engine* first = engine.get();
  EXPECT_EQ(Engine::Current(), first);
  engine = std::make_unique<Engine>();  // the new one is built before the old one dies
  EXPECT_EQ(Engine::Current(), engine.get());
  engine.reset();
  EXPECT_EQ(Engine::Current(), nullptr) << "never the engine that died first";
}

}  // namespace
}  // namespace sk
