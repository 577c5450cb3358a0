#pragma once
// The headless pilot: plays a level unattended by feeding the virtual inputs before each frame,
// the way a player's thumbs would. It walks to the nearest enemy of the current zone, strikes in
// combos the hero owns, rolls away when hurt, pulls levers in reach, walks on to the next zone or
// the level exit when the zone is clear, and presses "Continue" on screens without a hero.
// Its skill sets how well it fights: how fast it strikes, how often it rolls out of an enemy's
// stroke it sees coming, whether it backs off when hurt and how often it hesitates. Perfect is
// the pilot that gets through the levels; Average wins some boss fights and loses others; Poor
// mostly loses them.
// Deterministic: it reads only the game's state and its own seeded draws (never the game's random
// sequence). No allocation per frame.
//
// Wiring: keep one pilot for the run and call BeforeFrame from the host's per-frame hook:
//   AutoplayPilot pilot;
//   host.Run(engine, options, [&pilot](Engine& e, int64_t f) { pilot.BeforeFrame(e, f); });
#include <cstdint>

#include "platform/input/virtual_input.h"
#include "platform/math3d.h"

namespace sk {

class Agent;
class ComponentPlayer;
class Engine;
class Input;

class AutoplayPilot {
 public:
  enum class E_Skill { Perfect = 0, Average = 1, Poor = 2 };
  struct Skill {
    float strikeGap;    // seconds between presses while striking
    float dodgeChance;  // share of the strokes it sees coming that it rolls out of
    float hesitation;   // share of half-second windows in which it stands and does nothing
    float guardBreakChance;  // share of chains against a blocking enemy that it starts with O
    bool backsOffHurt;  // rolls away from its enemy when a blow takes it under half health
  };
  static const Skill& SkillOf(E_Skill skill);
  // "perfect", "average" or "poor"; false for anything else.
  static bool ParseSkill(const char* text, E_Skill& out);

  explicit AutoplayPilot(E_Skill skill = E_Skill::Perfect, uint64_t seed = 1);
  void BeforeFrame(Engine& engine, int64_t frame);
  // The same choices written into `intent` instead of the engine's input: a driver that turns
  // them into device events (a flow test's virtual pad) plays through the host's own path.
  void BeforeFrame(int64_t frame, Input& intent);

  // What the pilot did in the last frame (for tests and logs).
  int Presses() const { return presses_; }

 private:
  void Press(Input& in, E_VirtualButton button);
  void Steer(Input& in, const ComponentPlayer& player, Vec3 worldDirection);
  void Fight(Input& in, ComponentPlayer& player, const Agent& enemy, float now);
  bool Travel(Input& in, ComponentPlayer& player, float now);
  const Agent* NearestEnemy(const ComponentPlayer& player) const;
  // The stroke of the enemy fought that is on its way to the hero (null when none).
  const void* IncomingStroke(const Agent& enemy, const Agent& hero) const;
  float Draw();  // [0, 1), from the pilot's own sequence

  const Skill* skill_;
  uint64_t random_;
  const void* lastStroke_ = nullptr;  // the last incoming stroke judged, so each is judged once
  float hesitateUntil_ = 0, nextHesitationCheck_ = 0;

  bool pressed_[kVirtualButtonCount] = {};  // held for one frame, released on the next
  int presses_ = 0;
  int chain_ = 0;  // how many chains struck so far; picks the next combo
  float lastHealth_ = -1;
  float nextStrike_ = 0, nextRoll_ = 0, nextUse_ = 0, nextContinue_ = 0;
  Vec3 stuckFrom_;
  float stuckCheck_ = 0, sidestepUntil_ = 0;
  // Escapes tried since the pilot last got nearer its goal: each goes the other way, for longer.
  int escapes_ = 0;
  float bestDistance_ = 0;
  Vec3 travelGoal_;
};

}  // namespace sk
