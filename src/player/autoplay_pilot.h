#pragma once
// The headless pilot: plays a level unattended by feeding the virtual inputs before each frame,
// the way a player's thumbs would. It walks to the nearest enemy of the current zone, strikes in
// combos the hero owns, rolls away when hurt, pulls levers in reach, walks on to the next zone or
// the level exit when the zone is clear, and presses "Continue" on screens without a hero.
// Deterministic: it reads only the game's state and frame count. No allocation per frame.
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

  bool pressed_[kVirtualButtonCount] = {};  // held for one frame, released on the next
  int presses_ = 0;
  int chain_ = 0;  // how many chains struck so far; picks the next combo
  float lastHealth_ = -1;
  float nextStrike_ = 0, nextRoll_ = 0, nextUse_ = 0, nextContinue_ = 0;
  Vec3 stuckFrom_;
  float stuckCheck_ = 0, sidestepUntil_ = 0;
};

}  // namespace sk
