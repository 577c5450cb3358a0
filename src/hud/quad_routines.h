#pragma once
// The HUD's timed effects per quad: at most one fade, one pulse and one move run on a quad at a
// time, and starting another of the same kind stops the one before. Without this, a fade-out
// still running when the same digit is asked back would hide it again, and a button asked in and
// out again within its delay would arrive in the wrong mode.
//
// All routines run on the owner component (the GuiManager), so they die with it. Slots are
// reserved up front; steady play does not allocate.
#include <cstdint>
#include <vector>

#include "platform/routine.h"

namespace sk {

class Component;
struct SpriteQuad;

class QuadRoutines {
 public:
  enum class E_Channel : uint8_t { Fade, Pulse, Move };
  // What a fade does, readable while it runs.
  enum class E_Tag : uint8_t { None, FadeIn, FadeOut, Other };

  explicit QuadRoutines(Component& owner);

  void Run(E_Channel channel, SpriteQuad* quad, TimedRoutine routine, E_Tag tag = E_Tag::Other);
  void Stop(E_Channel channel, SpriteQuad* quad);
  // The tag of the routine running on this quad and channel, None when none runs.
  E_Tag Running(E_Channel channel, const SpriteQuad* quad) const;

 private:
  struct Slot {
    const SpriteQuad* quad = nullptr;
    E_Channel channel = E_Channel::Fade;
    E_Tag tag = E_Tag::None;
    RoutineId id;
  };
  bool Live(const Slot& s) const;
  Slot* Find(E_Channel channel, const SpriteQuad* quad);

  Component& owner_;
  std::vector<Slot> slots_;
};

}  // namespace sk
