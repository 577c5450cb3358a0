/*
 * Takes a cut body from its spawn to its return to the mission. Awake collects the fall players
 * and renderers below the node once. Activate places the body, starts its falls and sound, and
 * launches Fadeout, which handles the rest up to the return. Since bodies are pooled, Activate
 * also has to undo what an earlier Fadeout changed.
 */
#include "player/component_chopped_body.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/clips/clip_player.h"
#include "platform/game_time.h"
#include "platform/render/actor_renderer.h"
#include "platform/scene_node.h"
#include "player/combat_effects_manager.h"
#include "player/i_screen_effects.h"
#include "player/sprite_effects_manager.h"
#include "world/mission.h"

namespace sk {

namespace {
const MessageId kActivate = Intern("Activate");
constexpr float kLieTime = 5;
constexpr float kFadeRate = 4;  // alpha per second
const char* const kColor = "_Color";
}  // namespace

void ComponentChoppedBody::Awake() {
  Transform = &Node();
  Audio = Node().GetComponent<AudioSource>();
  Node().GetComponentsInChildren<ClipPlayer>(Falls, true);
  for (ClipPlayer* fall : Falls) {
    // The fall ends lying still: hold the last frame.
    fall->SetWrapMode(E_WrapMode::ClampForever);
    if (!fall->clip.empty())
      if (ClipStateRef s = fall->State(fall->clip)) s.SetWrapMode(E_WrapMode::ClampForever);
  }
  // The first fall and first part are null when there are none; the loops over the lists then
  // simply do nothing.
  Anims = Falls.empty() ? nullptr : Falls.front();
  Node().GetComponentsInChildren<ActorRenderer>(Parts, true);
  Renderer = Parts.empty() ? nullptr : Parts.front();
}

void ComponentChoppedBody::HandleMessage(MessageId name, const MessageArg& arg) {
  if (name != kActivate || arg.kind != MessageArg::E_Kind::Node) return;
  if (SceneNode* spawn = arg.node.Get()) Activate(*spawn);
}

void ComponentChoppedBody::Activate(SceneNode& spawn) {
  Transform->SetPositionAndRotation(spawn.Position(), spawn.Rotation());
  for (ClipPlayer* fall : Falls) fall->Play();
  if (Audio) Audio->Play();
  // Replaces the transparent material left on the parts by an earlier fade. With no name set, they
  // keep the one they have.
  if (!DiffuseMaterial.empty())
    for (ActorRenderer* part : Parts) part->SetMaterial(DiffuseMaterial);
  StartRoutine(Fadeout(kLieTime));
  if (IScreenEffects* screen = IScreenEffects::Instance()) screen->ShowBloodSplash();
}

TimedRoutine ComponentChoppedBody::Fadeout(float delay) {
  // Leaving here also skips the blood pool and the return to the mission.
  if (TransparentMaterial.empty()) co_return;  // the piece stays
  co_await WaitForSeconds(0.1f);
  if (SpriteEffectsManager* sprites = SpriteEffectsManager::Instance()) sprites->CreateBloodSlatter(*Transform, 2, 3);
  // With the 5 s passed by Activate, the puff comes about 5.1 s after activation.
  co_await WaitForSeconds(delay);
  if (CombatEffectsManager* fx = CombatEffectsManager::Instance())
    fx->PlayDisappearEffect(Transform->Position(), Transform->Forward());
  auto fade = [this](float alpha) {
    for (ActorRenderer* part : Parts) part->MaterialInstance()->SetColor(kColor, Color::White().WithAlpha(alpha));
  };
  // The swap comes before the first fade call, because the colour is set on the material the part
  // has at that moment.
  for (ActorRenderer* part : Parts) part->SetMaterial(TransparentMaterial);
  fade(1);
  float alpha = 1;
  while (alpha > 0) {
    // Alpha is clamped at 0, so a long frame cannot make it negative. At 0.02 s per frame each
    // step is 0.08, and the fade takes 13 frames.
    alpha = std::max(0.0f, alpha - kFadeRate * Time::DeltaTime());
    fade(alpha);
    co_await EndOfFrame();
  }
  fade(0);
  if (Mission* mission = Mission::Instance()) mission->ReturnDeadBody(Node());
}

}  // namespace sk
