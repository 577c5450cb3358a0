/*
 * Runs the start-up registrations in one fixed sequence: the platform's component types, then the
 * game's, then the planner with its goals and actions. The order of the calls carries the
 * dependencies between them, so a new module has to be placed with care.
 */
#include "registration.h"

#include "ads/ads_registration.h"
#include "ai/actions/game_actions_install.h"
#include "ai/enemies/enemy_registration.h"
#include "ai/goals/game_goals_install.h"
#include "ai/planner_factory.h"
#include "anim/anim_registration.h"
#include "audio/game_audio_registration.h"
#include "core/core_registration.h"
#include "hud/hud_registration.h"
#include "platform/audio/audio_components.h"
#include "platform/clips/clip_components.h"
#include "platform/physics/physics_components.h"
#include "platform/render/render_components.h"
#include "player/player_effects_registration.h"
#include "player/player_registration.h"
#include "menus/menu_registration.h"
#include "sample_components.h"
#include "shop/shop_registration.h"
#include "world/world_registration.h"

namespace sk {

void RegisterAllComponents() {
  // Engine components first: game components' fields may name engine types.
  RegisterPhysicsComponents();
  RegisterClipComponents();
  RegisterAudioComponents();
  RegisterRenderComponents();
  // The game's modules start here. A new one belongs between this line and InstallPlanner, after
  // any module whose types its fields name.
  RegisterCoreComponents();
  RegisterAnimComponents();
  RegisterEnemyComponents();
  RegisterWorldComponents();
  RegisterHudComponents();
  RegisterPlayerComponents();
  RegisterPlayerEffectsComponents();
  RegisterMenuComponents();
  RegisterShopComponents();
  RegisterAdsComponents();
  RegisterGameAudioComponents();
  RegisterSampleComponents();
  InstallPlanner();  // before the first actor is built
  InstallGameGoals();
  InstallGameActions();
}

}  // namespace sk
