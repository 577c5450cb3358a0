/*
 * Lets a test see what an agent asks of the rest of the game. The fakes answer with fixed or
 * test-set values and mostly note their calls in public fields. An agent takes ownership of the
 * state objects the planner fake makes, while the planner keeps plain pointers to the latest ones
 * and two logs they share. CoreTest holds the fakes by value and installs them in its constructor,
 * so they are in place before MakeActor wakes an agent.
 */
#pragma once
// Recording stand-ins for the collaborators of the agent core, installed for one test and
// removed after it, plus a fixture that builds an actor node the way a template would.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/agent.h"
#include "core/i_agent_renderer.h"
#include "core/i_camera_behaviour.h"
#include "core/i_combat_effects_manager.h"
#include "core/i_full_screen_ads.h"
#include "core/i_game.h"
#include "core/i_mission.h"
#include "core/i_planner_factory.h"
#include "core/i_player.h"
#include "core/i_sound_data_manager.h"
#include "core/i_sprite_effects_manager.h"
#include "platform/physics/character_controller.h"
#include "support/engine_fixture.h"

namespace sk::test {

// A world state with one typed slot per key.
class FakeWorldState final : public IWorldState {
 public:
  // Stored beside the value so that a read through the wrong getter can be told from a right one.
  enum class E_Kind { Bool, Event, Order };
  struct Slot {
    E_Kind kind;
    int value;
  };
  void SetWSProperty(E_PropKey k, bool v) override { Set(k, E_Kind::Bool, v ? 1 : 0); }
  void SetWSProperty(E_PropKey k, E_EventTypes v) override { Set(k, E_Kind::Event, static_cast<int>(v)); }
  void SetWSProperty(E_PropKey k, AgentOrder::E_OrderType v) override { Set(k, E_Kind::Order, static_cast<int>(v)); }
  // Tells whether the key was written, not whether it is true: after a write of false this returns
  // true while GetBool returns false.
  bool IsWSPropertySet(E_PropKey k) const override { return slots[Index(k)].has_value(); }
  bool GetBool(E_PropKey k) const override { return Read(k, E_Kind::Bool) != 0; }
  E_EventTypes GetEvent(E_PropKey k) const override { return static_cast<E_EventTypes>(Read(k, E_Kind::Event)); }
  AgentOrder::E_OrderType GetOrder(E_PropKey k) const override {
    return static_cast<AgentOrder::E_OrderType>(Read(k, E_Kind::Order));
  }
  // Empties the slots without writing to the journal, so earlier entries stay there for the test
  // to read.
  void Reset() override {
    for (auto& s : slots) s.reset();
    ++resets;
  }
  int SetCount() const {
    int n = 0;
    for (const auto& s : slots) n += s.has_value();
    return n;
  }

  // Indexed by the key's integer with no range check, so a key must lie in 0 to 19.
  std::array<std::optional<Slot>, 20> slots;
  int resets = 0;
  std::vector<std::string>* journal = nullptr;  // writes, in order, as "KEY=value"

 private:
  static size_t Index(E_PropKey k) { return static_cast<size_t>(k); }
  // The last write wins, even with another kind. The journal gets the key as its integer: key 3
  // set to true adds "3=1".
  void Set(E_PropKey k, E_Kind kind, int v) {
    slots[Index(k)] = Slot{kind, v};
    if (journal) journal->push_back(std::to_string(static_cast<int>(k)) + "=" + std::to_string(v));
  }
  // An empty slot and a slot of another kind both read as 0. An event stored as 5 gives false
  // through GetBool, so use IsWSPropertySet to tell "absent" from "zero".
  int Read(E_PropKey k, E_Kind kind) const {
    const auto& s = slots[Index(k)];
    return s && s->kind == kind ? s->value : 0;
  }
};

// Keeps facts exactly as given, duplicates included. Update only counts, so beliefs do not fade
// here.
class FakeMemory final : public IMemory {
 public:
  void AddFact(E_EventTypes e, float belief) override { facts.push_back({e, belief}); }
  void Update() override { ++updates; }
  void Reset() override {
    facts.clear();
    ++resets;
  }
  std::vector<std::pair<E_EventTypes, float>> facts;
  int updates = 0, resets = 0;
};

// Writes call names into a list owned by the planner fake, which keeps one order across managers
// and lets the log outlast them. The goal passed to AddGoal is not kept.
class FakeGOAPManager final : public IGOAPManager {
 public:
  explicit FakeGOAPManager(std::vector<std::string>& calls) : calls_(calls) {}
  void Reset() override { calls_.push_back("goals.Reset"); }
  void UpdateCurrentGoal() override { calls_.push_back("goals.UpdateCurrentGoal"); }
  void ManageGoals() override { calls_.push_back("goals.ManageGoals"); }
  void FindCriticalGoal() override { calls_.push_back("goals.FindCriticalGoal"); }
  void AddGoal(E_GOAPGoals) override { calls_.push_back("goals.AddGoal"); }
  void Initialize() override { calls_.push_back("goals.Initialize"); }
  GOAPGoal* CurrentGoal() const override { return current; }
  // Null until a test sets it; UpdateCurrentGoal and ManageGoals leave it alone.
  GOAPGoal* current = nullptr;

 private:
  std::vector<std::string>& calls_;
};

// Makes fake planner state and remembers the last of each for the test to inspect.
class FakePlanner final : public IPlannerFactory {
 public:
  std::unique_ptr<IWorldState> CreateWorldState() override {
    auto ws = std::make_unique<FakeWorldState>();
    ws->journal = &journal;
    // Taken before the unique_ptr is returned, because ownership then passes to the caller.
    lastWorldState = ws.get();
    return ws;
  }
  std::unique_ptr<IMemory> CreateMemory() override {
    auto m = std::make_unique<FakeMemory>();
    lastMemory = m.get();
    return m;
  }
  std::unique_ptr<IGOAPManager> CreateGOAPManager(Agent&) override {
    auto g = std::make_unique<FakeGOAPManager>(calls);
    lastGoals = g.get();
    return g;
  }
  // An empty action pointer; its deleter does nothing, since there is nothing to free.
  GOAPActionPtr CreateGOAPAction(E_GOAPAction, Agent&) override { return GOAPActionPtr(nullptr, [](GOAPAction*) {}); }

  // Borrowed pointers, valid only while the owner keeps the object. A second actor's state
  // replaces the first's here, so use WS and Mem when a test has several actors.
  FakeWorldState* lastWorldState = nullptr;
  FakeMemory* lastMemory = nullptr;
  FakeGOAPManager* lastGoals = nullptr;
  // Shared by everything this planner makes. With two actors the entries interleave, and nothing
  // in them says whose they are.
  std::vector<std::string> calls;
  std::vector<std::string> journal;
};

class FakeGame final : public IGame {
 public:
  E_GameDifficulty GameDifficulty() const override { return difficulty; }
  E_HealthLevel HealthLevel() const override { return healthLevel; }
  int Hits() const override { return hits; }
  void SetHits(int h) override { hits = h; }
  int Score() const override { return score; }
  void SetScore(int s) override { score = s; }
  // Adds to the running total rather than replacing it. The statistic's integer is the index and
  // must lie in 0 to 3.
  void AddToStatistic(E_Statistic s, int n) override { stats[static_cast<size_t>(s)] += n; }
  int Stat(E_Statistic s) const { return stats[static_cast<size_t>(s)]; }

  E_GameDifficulty difficulty = E_GameDifficulty::Normal;
  E_HealthLevel healthLevel = E_HealthLevel::One;
  int hits = 0, score = 0;
  std::array<int, 4> stats{};
};

struct EffectCall {
  std::string name;
  Vec3 pos, dir;
};

class FakeEffects final : public ICombatEffectsManager {
 public:
  void PlayBloodEffect(Vec3 p, Vec3 d) override { calls.push_back({"Blood", p, d}); }
  void PlayBloodBigEffect(Vec3 p, Vec3 d) override { calls.push_back({"BloodBig", p, d}); }
  void PlayBlockHitEffect(Vec3 p, Vec3 d) override { calls.push_back({"BlockHit", p, d}); }
  void PlayBlockBreakEffect(Vec3 p, Vec3 d) override { calls.push_back({"BlockBreak", p, d}); }
  void PlayCriticalEffect(Vec3 p, Vec3 d) override { calls.push_back({"Critical", p, d}); }
  void PlayKnockdownEffect(Vec3 p, Vec3 d) override { calls.push_back({"Knockdown", p, d}); }
  void PlayDisappearEffect(Vec3 p, Vec3 d) override { calls.push_back({"Disappear", p, d}); }
  // Joins the effect names in call order, so a blood effect followed by a critical one gives
  // "Blood,Critical", and no calls give an empty string.
  std::string Names() const {
    std::string s;
    for (const auto& c : calls) s += (s.empty() ? "" : ",") + c.name;
    return s;
  }
  std::vector<EffectCall> calls;
};

class FakeSprites final : public ISpriteEffectsManager {
 public:
  void CreateBlood(SceneNode&) override { ++bloods; }
  void CreateBloodSlatter(SceneNode&, float lo, float hi) override { slatters.push_back({lo, hi}); }
  void ReleaseShadow(SceneNode&) override { ++shadowsReleased; }
  int bloods = 0, shadowsReleased = 0;
  std::vector<std::pair<float, float>> slatters;
};

class FakeMission final : public IMission {
 public:
  // Notes the kind asked for and hands out no body, so the calling code must accept null.
  SceneNode* GetDeadBody(Agent&, E_DeadBodyType t) override {
    bodies.push_back(t);
    return nullptr;
  }
  // Keeps the node's address only; the node may be gone later, so compare the pointer and do not
  // follow it.
  void ReturnHuman(SceneNode& n) override { returned.push_back(&n); }
  std::vector<E_DeadBodyType> bodies;
  std::vector<SceneNode*> returned;
};

class FakeCamera final : public ICameraBehaviour {
 public:
  // Copies the name, as a view need not outlive the call, and appends the flags: "hit" with the
  // first flag alone is kept as "hit+o".
  void PlayCameraAnim(std::string_view n, bool o, bool f) override { anims.push_back(std::string(n) + (o ? "+o" : "") + (f ? "+f" : "")); }
  std::vector<std::string> anims;
};

class FakePlayer final : public IPlayer {
 public:
  void AddExperience(int exp, float mod) override { experience.push_back({exp, mod}); }
  std::vector<std::pair<int, float>> experience;
};

class FakeAds final : public IFullScreenAds {
 public:
  void reklamiGosterButton() override { ++shown; }  // a show cycle asked for
  // Not counted, so `shown` reflects the other call alone.
  void reklamiHemenGoster() override {}
  int shown = 0;
};

class FakeSounds final : public ISoundDataManager {
 public:
  const SoundClip* KnockDownSound() const override { return nullptr; }
  const SoundClip* FatalitySound() const override { return nullptr; }
};

class FakeRenderer final : public Component, public IAgentRenderer {
 public:
  void SetMaterial(std::string_view m) override { materials.emplace_back(m); }
  // Only the alpha is kept, which is enough to follow a fade; the property name and the other
  // channels are dropped.
  void SetColor(std::string_view, Color c) override { alphas.push_back(c.a); }
  bool IsVisible() const override { return visible; }
  std::vector<std::string> materials;
  std::vector<float> alphas;
  bool visible = true;
};

// Attack record stand-in: the receive operations read only these two fields.
struct TestAttackData {
  float HitMomentum = 0;
  bool BreakBlock = false;
};

// Installs every fake for the test's life and builds actors.
class CoreTest : public EngineTest {
 protected:
  CoreTest();
  ~CoreTest() override;

  // An actor node with a controller and an agent; `player` marks the hero.
  Agent* MakeActor(const char* name, bool player = false, Vec3 position = {}, Quat rotation = {});
  // The cast is unchecked: it holds because the agent got its world state from `planner`, which
  // makes nothing but FakeWorldState.
  FakeWorldState& WS(Agent& a) { return static_cast<FakeWorldState&>(*a.WorldState); }
  FakeMemory& Mem(Agent& a) { return static_cast<FakeMemory&>(*a.Memory); }

  FakePlanner planner;
  FakeGame game;
  FakeEffects effects;
  FakeSprites sprites;
  FakeMission mission;
  FakeCamera camera;
  FakePlayer player;
  FakeAds ads;
  FakeSounds sounds;
};

}  // namespace sk::test
