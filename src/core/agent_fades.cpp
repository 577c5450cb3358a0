// The agent's timed routines (fades, the loop sound) and its one-shot sounds.
#include <algorithm>

#include "core/agent.h"
#include "core/i_agent_renderer.h"
#include "core/i_combat_effects_manager.h"
#include "core/i_mission.h"
#include "core/i_sound_data_manager.h"
#include "core/i_sprite_effects_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/game_time.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
constexpr float kFadeRate = 4;  // alpha per second: a fade lasts a quarter of a second
const char* const kColor = "_Color";
}  // namespace

// A null clip or a missing audio source makes this do nothing, so callers can pass on whatever a
// lookup gave them.
void Agent::SoundPlay(const SoundClip* clip) {
  if (clip && Audio) Audio->PlayOneShot(clip);
}

void Agent::SoundPlayKnockdown() {
  if (ISoundDataManager* sounds = ISoundDataManager::Instance()) SoundPlay(sounds->KnockDownSound());
}

// The renderer is tested again after each wait, because the routine is suspended between steps.
// Without a transparent material it ends at once and leaves the look untouched.
TimedRoutine Agent::FadeIn() {
  if (TransparentMaterial.empty()) co_return;
  co_await EndOfFrame();
  if (Renderer) {
    Renderer->SetMaterial(TransparentMaterial);
    Renderer->SetColor(kColor, Color::White().WithAlpha(0));
  }
  float alpha = 0;
  while (alpha < 1) {
    // The clamp ends the loop on exactly 1: at 0.1 s a frame alpha goes 0.4, 0.8, then 1 instead
    // of 1.2.
    alpha = std::min(1.0f, alpha + kFadeRate * Time::DeltaTime());
    if (Renderer) Renderer->SetColor(kColor, Color::White().WithAlpha(alpha));
    co_await EndOfFrame();
  }
  if (Renderer) {
    Renderer->SetColor(kColor, Color::White());
    // The normal material comes back only once alpha is 1, so the swap does not show as a jump.
    Renderer->SetMaterial(DiffuseMaterial);
  }
}

TimedRoutine Agent::Fadeout(float delay) {
  if (TransparentMaterial.empty()) co_return;  // the body stays where it fell
  co_await WaitForSeconds(delay);
  if (ICombatEffectsManager* fx = ICombatEffectsManager::Instance()) fx->PlayDisappearEffect(Position(), Forward());
  if (ISpriteEffectsManager* sprites = ISpriteEffectsManager::Instance()) sprites->ReleaseShadow(Node());
  if (Renderer) {
    Renderer->SetMaterial(TransparentMaterial);
    Renderer->SetColor(kColor, Color::White());
  }
  float alpha = 1;
  while (alpha > 0) {
    alpha = std::max(0.0f, alpha - kFadeRate * Time::DeltaTime());
    if (Renderer) Renderer->SetColor(kColor, Color::White().WithAlpha(alpha));
    co_await EndOfFrame();
  }
  // The transparent material stays on at alpha 0; FadeIn is the routine that ends by restoring
  // DiffuseMaterial.
  if (Renderer) Renderer->SetColor(kColor, Color::White().WithAlpha(0));
  // Returning delivers "Deactivate", which stops this very routine once it yields.
  if (IMission* mission = IMission::Instance()) mission->ReturnHuman(Node());
}

void Agent::PlayLoopSound(const SoundClip* clip, float delay, float time, float fadeInTime, float fadeOutTime) {
  StartRoutine(LoopSound(clip, delay, time, fadeInTime, fadeOutTime));
}

TimedRoutine Agent::LoopSound(const SoundClip* clip, float delay, float time, float fadeInTime, float fadeOutTime) {
  AudioSource* audio = Audio;
  if (!audio) co_return;
  // Volume drops to 0 before the delay, so that Play starts silent and the fade-in raises it from
  // there.
  audio->volume = 0;
  audio->loop = true;
  audio->clip = clip;
  co_await EndOfFrame();
  co_await WaitForSeconds(delay);
  audio->Play();
  // A zero fade time means an instant change rather than a division by zero.
  while (audio->volume < 1) {
    audio->volume = fadeInTime > 0 ? std::min(1.0f, audio->volume + Time::DeltaTime() / fadeInTime) : 1.0f;
    if (audio->volume < 1) co_await NextFrame();
  }
  // Both fades count as part of the total time: 5 s with fades of 1 s each holds full volume for 3
  // s. If the fades outlast the total, the hold is 0 and the fade-out follows directly.
  co_await WaitForSeconds(std::max(0.0f, time - fadeInTime - fadeOutTime));
  while (audio->volume > 0) {
    audio->volume = fadeOutTime > 0 ? std::max(0.0f, audio->volume - Time::DeltaTime() / fadeOutTime) : 0.0f;
    if (audio->volume > 0) co_await NextFrame();
  }
  audio->Stop();
  co_await EndOfFrame();
  // SoundPlay uses this same source, so its volume must not be left at the 0 the fade-out ended
  // on.
  audio->volume = 1;
}

}  // namespace sk
