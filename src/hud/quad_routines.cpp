/*
 * Keeps one slot per channel and quad with the id of its routine on the owner. Whether a slot is
 * in use is asked of the engine each time, so routines that end by themselves need no clean-up.
 */
#include "hud/quad_routines.h"

#include "platform/component.h"
#include "platform/engine.h"

namespace sk {

QuadRoutines::QuadRoutines(Component& owner) : owner_(owner) { slots_.reserve(96); }

bool QuadRoutines::Live(const Slot& s) const {
  Engine* e = Engine::Current();
  return s.id && e && e->Routines().IsRunning(s.id);
}

// May return a slot whose routine has ended; callers check Live().
QuadRoutines::Slot* QuadRoutines::Find(E_Channel channel, const SpriteQuad* quad) {
  for (Slot& s : slots_)
    if (s.quad == quad && s.channel == channel) return &s;
  return nullptr;
}

void QuadRoutines::Run(E_Channel channel, SpriteQuad* quad, TimedRoutine routine, E_Tag tag) {
  Slot* slot = Find(channel, quad);
  if (slot && Live(*slot)) owner_.StopRoutine(slot->id);
  if (!slot) {
    // Reuses a slot whose routine has ended, so the list grows only when all are running.
    for (Slot& s : slots_)
      if (!Live(s)) {
        slot = &s;
        break;
      }
  }
  if (!slot) slot = &slots_.emplace_back();
  slot->quad = quad;
  slot->channel = channel;
  slot->tag = tag;
  // Clears the old id first, so the new routine's opening steps don't find it under the new tag.
  slot->id = {};
  // The routine runs to its first wait inside StartRoutine; a routine that ends there leaves a
  // dead id, which reads as not running.
  slot->id = owner_.StartRoutine(std::move(routine));
}

void QuadRoutines::Stop(E_Channel channel, SpriteQuad* quad) {
  if (Slot* s = Find(channel, quad); s && Live(*s)) {
    owner_.StopRoutine(s->id);
    s->id = {};
  }
}

QuadRoutines::E_Tag QuadRoutines::Running(E_Channel channel, const SpriteQuad* quad) const {
  for (const Slot& s : slots_)
    if (s.quad == quad && s.channel == channel) return Live(s) ? s.tag : E_Tag::None;
  return E_Tag::None;
}

}  // namespace sk
