/*
 * Drives the level camera from three directions: LateUpdate follows the target, clips add shakes
 * and scripted moves, and messages or direct calls start effects. Awake registers the rig and
 * finds the camera and clip players, and Start then finds the offset that following depends on.
 * InterpolateFov only records a start, an end and a duration; UpdateFov, called from LateUpdate,
 * does the stepping.
 */
#include "player/camera_behaviour.h"

#include <algorithm>

#include "core/agent.h"
#include "platform/clips/clip_player.h"
#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene_node.h"
#include "player/camera_offset_behaviour.h"
#include "world/game.h"
#include "world/scene_singletons.h"

namespace sk {

namespace {
CameraBehaviour* g_instance = nullptr;

void ClearInstance() { g_instance = nullptr; }

const MessageId kInterpolateScaleFovBack = Intern("InterpolateScaleFovBack");
const MessageId kComboShake = Intern("ComboShake");
const MessageId kBigInjuryShake = Intern("BigInjuryShake");
const MessageId kInterpolateTimeScale = Intern("InterpolateTimeScale");
const char* const kComboShakes[] = {"shakeCombo1", "shakeCombo2", "shakeCombo3"};

// Eases in and out, with t held to 0..1 so the result never leaves the range a to b. From 60 to 40
// at t = 0.25 the weight is 0.0625 * 2.5 = 0.15625, giving 56.875.
float Hermite(float a, float b, float t) {
  t = Clamp01(t);
  return a + (b - a) * t * t * (3 - 2 * t);
}
}  // namespace

CameraBehaviour* CameraBehaviour::Instance() { return g_instance; }

void CameraBehaviour::Awake() {
  g_instance = this;
  ICameraBehaviour::SetInstance(this);
  GameLinks::camera = this;
  RegisterSceneSingleton(&ClearInstance);
  CameraTransform = &Node();
  ParentAnimation = Node().GetComponent<ClipPlayer>();
  MainCamera = Node().GetComponentInChildren<Camera>(true);
  if (MainCamera) {
    Animation = MainCamera->Node().GetComponent<ClipPlayer>();
    // Starting from the camera's own value keeps the first UpdateFov from changing the view.
    BaseFov = CurrentCameraFov = MainCamera->fieldOfView;
  }
}

void CameraBehaviour::Start() {
  SceneNode* target = Target.Get();
  CameraOffsetBehaviour* offset = target ? target->GetComponentInChildren<CameraOffsetBehaviour>(true) : nullptr;
  if (!offset) Log("CameraBehaviour %s: the target has no CameraOffsetBehaviour; the camera stays put", Node().Name().c_str());
  Offset = Handle<CameraOffsetBehaviour>(offset);
}

void CameraBehaviour::OnDestroy() {
  // Each registration is cleared only if it still points here, so a rig that registered later
  // keeps its place.
  if (g_instance == this) g_instance = nullptr;
  if (ICameraBehaviour::Instance() == this) ICameraBehaviour::SetInstance(nullptr);
  if (GameLinks::camera == this) GameLinks::camera = nullptr;
}

bool CameraBehaviour::MainCameraPosition(Vec3& out) const {
  if (!MainCamera) return false;
  out = MainCamera->Node().Position();
  return true;
}

void CameraBehaviour::LateUpdate() {
  Game* game = Game::Instance();
  // Runs before the target check, so the field of view still advances when there is nothing to
  // follow.
  if (game && game->GameState() == E_GameState::Game) UpdateFov();
  SceneNode* target = Target.Get();
  CameraOffsetBehaviour* offset = Offset.Get();
  if (!target || !offset) return;

  // At 60 frames per second k is about 0.067. Frames of 0.25 s or longer reach the cap of 1, so
  // the rig lands on the wanted position instead of overshooting it.
  float k = std::min(1.0f, kFollowRate * Time::DeltaTime());
  Vec3 pos = Lerp(CameraTransform->Position(), offset->GetCameraPosition(), k);
  CameraTransform->SetPosition(pos);

  Vec3 forward = CameraTransform->Forward();
  // Dropping the height before normalizing keeps the look-ahead point level with the target,
  // however steeply the camera looks down.
  Vec3 flat = Vec3{forward.x, 0, forward.z}.Normalized();
  Vec3 look = target->Position() + flat * kLookAhead;
  Vec3 wanted = (look - pos).Normalized();
  Vec3 facing = Lerp(forward, wanted, k);
  // Nearly opposite directions can cancel out in the blend; a vector that short gives no usable
  // direction, so the old rotation stays.
  if (facing.SqrMagnitude() > 1e-8f) CameraTransform->SetRotation(LookRotation(facing));
  // Published after the rig has moved, so readers get this frame's position.
  MainCameraPosition(GameLinks::mainCameraPosition);
  if (MainCamera) {
    MainCamera->hasFocus = true;
    MainCamera->focus = target->Position() + Vec3::Up() * 1.1f;
  }
}

void CameraBehaviour::UpdateFov() {
  if (!FovCameraOk) {
    CurrentFovTime += Time::DeltaTime();
    if (CurrentFovTime > FovTime) {
      // Holding the time at its end makes the last step evaluate at exactly 1, so the view settles
      // on FovCameraEnd.
      CurrentFovTime = FovTime;
      FovCameraOk = true;
    }
    if (CurrentFovTime >= 0)
      CurrentCameraFov = Hermite(FovStart, FovCameraEnd, FovTime > 0 ? CurrentFovTime / FovTime : 1.0f);
  }
  // Written on each call, even with no interpolation running, so a value set directly on the
  // camera is replaced by CurrentCameraFov.
  if (MainCamera) MainCamera->fieldOfView = CurrentCameraFov;
}

void CameraBehaviour::InterpolateFov(float newFov, float inTime) {
  CancelInvoke(kInterpolateScaleFovBack);
  // Starting from the current value lets a new interpolation interrupt a running one without a
  // jump.
  FovStart = CurrentCameraFov;
  FovCameraEnd = newFov;
  FovTime = inTime;
  CurrentFovTime = 0;
  FovCameraOk = false;
}

// Makes the hero invulnerable; InterpolateScaleFovBack is the counterpart that lifts it.
void CameraBehaviour::InterpolateTimeScale(float inTime) {
  CancelInvoke(kInterpolateScaleFovBack);
  CurrentShiftTime = 0;
  ShiftTime = inTime;
  ShiftOk = false;
  SetHeroInvulnerable(true);
}

void CameraBehaviour::InterpolateScaleFovBack() {
  CancelInvoke(kInterpolateScaleFovBack);
  SetHeroInvulnerable(false);
}

void CameraBehaviour::SetHeroInvulnerable(bool on) {
  SceneNode* target = Target.Get();
  if (Agent* hero = target ? target->GetComponent<Agent>() : nullptr) hero->BlackBoard.Invulnerable = on;
}

void CameraBehaviour::PlayShake(std::string_view clip) {
  if (!Animation || !Animation->HasClip(clip)) return;
  Animation->State(clip).SetBlendMode(E_ClipBlendMode::Blend);
  Animation->Play(clip);
}

void CameraBehaviour::ComboShake(int comboLevel) {
  if (comboLevel < 0 || comboLevel > 2) return;  // only the last three steps of a chain shake
  PlayShake(kComboShakes[comboLevel]);
}

void CameraBehaviour::BigInjuryShake() { PlayShake("shakeInjury"); }

// Places the rig at once, without smoothing; following then continues from this pose in the next
// LateUpdate that has a target and an offset.
void CameraBehaviour::Activate(Vec3 pos, Vec3 lookAt) {
  CameraTransform->SetPosition(pos);
  CameraTransform->LookAt(lookAt);
}

void CameraBehaviour::PlayCameraAnim(std::string_view animName, bool overrideBehaviour, bool) {
  if (!ParentAnimation || !ParentAnimation->HasClip(animName)) return;
  if (overrideBehaviour) {
    // The routine gets its own string, because it can outlive the text that the view points to.
    StartRoutine(FadeInOutAndCameraPlay(std::string(animName)));
    return;
  }
  ParentAnimation->State(animName).SetBlendMode(E_ClipBlendMode::Blend);
  ParentAnimation->CrossFade(animName, kMoveFade);
}

// ComboShake and InterpolateTimeScale also need the matching argument kind; with another kind, as
// with an unknown name, the message is ignored.
void CameraBehaviour::HandleMessage(MessageId name, const MessageArg& arg) {
  if (name == kInterpolateScaleFovBack) InterpolateScaleFovBack();
  else if (name == kBigInjuryShake) BigInjuryShake();
  else if (name == kComboShake && arg.kind == MessageArg::E_Kind::Int) ComboShake(arg.i);
  else if (name == kInterpolateTimeScale && arg.kind == MessageArg::E_Kind::Float) InterpolateTimeScale(arg.f);
}

}  // namespace sk
