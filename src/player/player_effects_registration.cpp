/*
 * Binds text names to C++ types and their data members in the shared ComponentRegistry.
 * RegisterPlayerEffectsComponents is the way in; it fetches the registry and passes it to two
 * helpers, one for effects, time scale and projectiles, the other for cameras. Each chained Field
 * call pairs a string key with a pointer to member, so no instance is needed and no member is read
 * here. The keys are separate from the C++ identifiers: renaming a member leaves its key alone,
 * while changing a key breaks the match with scene files that use it.
 */
#include "player/player_effects_registration.h"

#include "platform/component_registry.h"
#include "player/cam_controller.h"
#include "player/camera_behaviour.h"
#include "player/camera_control.h"
#include "player/camera_follow_rotate.h"
#include "player/camera_offset_behaviour.h"
#include "player/camera_switch.h"
#include "player/camera_target.h"
#include "player/camera_target_attributes.h"
#include "player/combat_effects_manager.h"
#include "player/component_chopped_body.h"
#include "player/projectile_manager.h"
#include "player/slow_motion.h"
#include "player/sprite_effects_manager.h"
#include "player/time_scaler.h"
#include "player/ui_waypoint.h"

namespace sk {

namespace {

void RegisterEffects(ComponentRegistry& r) {
  // A plain value type goes through RegisterStruct, components go through Register. It is bound
  // ahead of the manager that follows.
  r.RegisterStruct<CombatEffect>("CombatEffect").Field("Template", &CombatEffect::Template);
  r.Register<CombatEffectsManager>("CombatEffectsManager")
      .Field("Blood", &CombatEffectsManager::Blood)
      .Field("BloodBig", &CombatEffectsManager::BloodBig)
      .Field("BlockHit", &CombatEffectsManager::BlockHit)
      .Field("BlockBreak", &CombatEffectsManager::BlockBreak)
      .Field("Critical", &CombatEffectsManager::Critical)
      .Field("Knockdown", &CombatEffectsManager::Knockdown)
      .Field("Spawn", &CombatEffectsManager::Spawn)
      .Field("Disappear", &CombatEffectsManager::Disappear)
      .Field("Whirl", &CombatEffectsManager::Whirl)
      .Field("Roll", &CombatEffectsManager::Roll);
  // Only these five settings can come from scene data. DryColor, BloodHold, BloodFade and
  // DecalSlots have no key, so they keep their header defaults (25 s, 5 s and 48 slots for the
  // last three) unless code sets them. The atlas size is turned into texture coordinates once, in
  // Awake, so a later change to it has no effect.
  r.Register<SpriteEffectsManager>("SpriteEffectsManager")
      .Field("MaxSprites", &SpriteEffectsManager::MaxSprites)
      .Field("AtlasWidth", &SpriteEffectsManager::AtlasWidth)
      .Field("AtlasHeight", &SpriteEffectsManager::AtlasHeight)
      .Field("BloodColor", &SpriteEffectsManager::BloodColor)
      .Field("ShadowColor", &SpriteEffectsManager::ShadowColor);
  // The running flag and the normal physics step are not bound: a scene can tune the depth and
  // length of a slow motion, but an instance still starts idle.
  r.Register<SlowMotion>("SlowMotion")
      .Field("slowdownFactor", &SlowMotion::slowdownFactor)
      .Field("slowdownLength", &SlowMotion::slowdownLength);
  r.Register<TimeScaler>("TimeScaler")
      .Field("timeScale", &TimeScaler::timeScale)
      .Field("updateTimeScale", &TimeScaler::updateTimeScale);
  r.Register<ComponentChoppedBody>("ComponentChoppedBody")
      .Field("TransparentMaterial", &ComponentChoppedBody::TransparentMaterial)
      .Field("DiffuseMaterial", &ComponentChoppedBody::DiffuseMaterial);
  // Arrow is the template path the pool is filled from. The pool size is a compile-time constant,
  // so scene data cannot raise it.
  r.Register<ProjectileManager>("ProjectileManager").Field("Arrow", &ProjectileManager::Arrow);
}

void RegisterCameras(ComponentRegistry& r) {
  r.Register<CameraBehaviour>("CameraBehaviour").Field("Target", &CameraBehaviour::Target);
  r.Register<CameraOffsetBehaviour>("CameraOffsetBehaviour")
      .Field("DefaultOffset", &CameraOffsetBehaviour::DefaultOffset);
  // The names come without values, so position in the list is all that ties them to enumerators. A
  // new enumerator needs its name at the matching place.
  r.RegisterEnum<CameraTargetAttributes::E_HeightType>({"E_CALM", "E_ENEMIES_ARE_FAR", "E_ENEMIES_ARE_NEAR"});
  r.Register<CameraTargetAttributes>("CameraTargetAttributes")
      .Field("HeightType", &CameraTargetAttributes::HeightType)
      .Field("HieghtSpeed", &CameraTargetAttributes::HieghtSpeed)
      .Field("DistanceModifier", &CameraTargetAttributes::DistanceModifier)
      .Field("VelocityLookAhead", &CameraTargetAttributes::VelocityLookAhead)
      .Field("MaxLookAhead", &CameraTargetAttributes::MaxLookAhead);
  r.Register<CamController>("CamController")
      .Field("currentMount", &CamController::currentMount)
      .Field("cameraa", &CamController::cameraa)
      .Field("speed", &CamController::speed)
      .Field("zoom", &CamController::zoom);
  r.Register<UI_Waypoint>("UI_Waypoint")
      .Field("getir", &UI_Waypoint::getir)
      .Field("gotur", &UI_Waypoint::gotur)
      .Field("speed", &UI_Waypoint::speed);
  r.Register<CameraControl>("CameraControl")
      .Field("lookAt", &CameraControl::lookAt)
      .Field("distance", &CameraControl::distance)
      .Field("currentX", &CameraControl::currentX)
      .Field("currentY", &CameraControl::currentY)
      .Field("sensitivityX", &CameraControl::sensitivityX)
      .Field("sensitivityY", &CameraControl::sensitivityY);
  // As with the height type, these names follow the order of the enumerators; the enum is
  // registered just before the component that has a field for the space.
  r.RegisterEnum<CameraFollowRotate::E_Space>({"Self", "World"});
  r.Register<CameraFollowRotate>("CameraFollowRotate")
      .Field("target", &CameraFollowRotate::target)
      .Field("offsetPosition", &CameraFollowRotate::offsetPosition)
      .Field("offsetPositionSpace", &CameraFollowRotate::offsetPositionSpace)
      .Field("lookAt", &CameraFollowRotate::lookAt)
      .Field("speedH", &CameraFollowRotate::speedH)
      .Field("speedV", &CameraFollowRotate::speedV)
      .Field("yaw", &CameraFollowRotate::yaw)
      .Field("pitch", &CameraFollowRotate::pitch);
  r.Register<CameraTarget>("CameraTarget").Field("m_TargetOffset", &CameraTarget::m_TargetOffset);
  r.Register<CameraSwitch>("CameraSwitch")
      .Field("cameraOne", &CameraSwitch::cameraOne)
      .Field("cameraTwo", &CameraSwitch::cameraTwo)
      .Field("cameraOneListener", &CameraSwitch::cameraOneListener)
      .Field("cameraTwoListener", &CameraSwitch::cameraTwoListener);
}

}  // namespace

// Both helpers get the same registry reference, and no type is registered in both halves.
void RegisterPlayerEffectsComponents() {
  ComponentRegistry& r = ComponentRegistry::Get();
  RegisterEffects(r);
  RegisterCameras(r);
}

}  // namespace sk
