/*
 * Plays and stops the emitters and sounds of level objects on timers, and offers small helpers for
 * clips and node lists. Each effect becomes two independent routines, one to play and one to stop,
 * both started at once on the host chosen by Host. The installed interaction effects object feeds
 * a usable object's records into the same StartEffect functions.
 */
#include "world/world_object_effects.h"

#include "core/i_interaction_effects.h"
#include "core/interaction_game_object.h"

#include "platform/audio/audio_source.h"
#include "platform/clips/clip_player.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene_node.h"
#include "world/mission.h"

namespace sk {
namespace {

// Asked anew for each effect, so the routines land on the mission present at that moment.
Component& Host(Component& fallback) {
  Mission* m = Mission::Instance();
  return m ? static_cast<Component&>(*m) : fallback;
}

TimedRoutine EmitterAfter(Handle<ParticleEmitter> emitter, float delay, bool play) {
  if (delay > 0) co_await WaitForSeconds(delay);
  // The handle is resolved only after the wait, because the emitter may have been destroyed
  // meanwhile.
  if (ParticleEmitter* e = emitter.Get()) {
    if (play)
      PlayEmitters(*e);
    else
      StopEmitters(*e);
  }
}

TimedRoutine SoundAfter(Handle<AudioSource> source, float delay, bool play) {
  if (delay > 0) co_await WaitForSeconds(delay);
  if (AudioSource* a = source.Get()) {
    if (play)
      a->Play();
    else
      a->Stop();
  }
}

// Gathers the whole group first and only then calls `fn` on each emitter.
template <class Fn>
void ForEachEmitter(ParticleEmitter& emitter, Fn fn) {
  // Emitter groups are a handful of nodes; the list lives only for this call.
  std::vector<ParticleEmitter*> all;
  emitter.Node().GetComponentsInChildren<ParticleEmitter>(all, true);
  for (ParticleEmitter* e : all) fn(*e);
}

}  // namespace

void PlayEmitters(ParticleEmitter& emitter) {
  ForEachEmitter(emitter, [](ParticleEmitter& e) { e.Play(); });
}

void StopEmitters(ParticleEmitter& emitter) {
  ForEachEmitter(emitter, [](ParticleEmitter& e) { e.Stop(); });
}

void StartEffect(const InteractionParticle& effect, SceneNode* attachTo, Component& fallbackHost) {
  ParticleEmitter* emitter = effect.Emitter.Get();
  if (!emitter) return;
  // The emitter stays under the new parent afterwards; nothing here moves it back when the effect
  // ends.
  if (attachTo) emitter->Node().SetParent(attachTo, true);
  Component& host = Host(fallbackHost);
  Handle<ParticleEmitter> h(emitter);
  host.StartRoutine(EmitterAfter(h, effect.Delay, true));
  // Both delays count from now: with Delay 0.5 and Life 2 the emitter plays at 0.5 s and stops at
  // 2.5 s.
  host.StartRoutine(EmitterAfter(h, effect.Delay + effect.Life, false));
}

void StartEffect(const InteractionSound& effect, Component& fallbackHost) {
  AudioSource* source = effect.Audio.Get();
  if (!source) return;
  // Without a Parent the source stays where it is in the scene.
  if (SceneNode* parent = effect.Parent.Get()) source->Node().SetParent(parent, true);
  Component& host = Host(fallbackHost);
  Handle<AudioSource> h(source);
  host.StartRoutine(SoundAfter(h, effect.Delay, true));
  host.StartRoutine(SoundAfter(h, effect.Delay + effect.Life, false));
}

// Every clip is stopped even when `clip` is empty or unknown; only the posing is skipped then.
void PoseAtFirstFrame(ClipPlayer* player, std::string_view clip) {
  if (!player) return;
  player->Stop();
  if (clip.empty() || !player->HasClip(clip)) return;
  player->Play(clip);
  player->State(clip).SetTime(0);
  // Writes the pose to the nodes at once. It has to come after the time is set and before the
  // Stop, while the clip is still playing.
  player->Sample();
  player->Stop();  // the pose stays as written
}

float ClipLengthOf(const ClipPlayer* player, std::string_view clip) {
  return player && !clip.empty() ? player->ClipLength(clip) : 0.0f;
}

// Handles whose node is gone are skipped.
void SetNodesActive(const std::vector<NodeHandle>& nodes, bool active) {
  for (const NodeHandle& h : nodes)
    if (SceneNode* n = h.Get()) n->SetActive(active);
}

namespace {
// Holds no state of its own; the object passed in supplies the records and also serves as the
// fallback host.
class WorldInteractionEffects final : public IInteractionEffects {
 public:
  void StartEffects(InteractionGameObject& object) override {
    // LinkOnRoot hangs the emitter on the object's entry transform; without it the emitter keeps
    // its parent. Sounds have no such flag and follow their own Parent.
    for (const InteractionParticle& e : object.Emitters)
      StartEffect(e, e.LinkOnRoot ? object.GetEntryTransform() : nullptr, object);
    for (const InteractionSound& s : object.Sounds) StartEffect(s, object);
  }
};
}  // namespace

void InstallInteractionEffects() {
  static WorldInteractionEffects effects;
  IInteractionEffects::SetInstance(&effects);
}

}  // namespace sk
