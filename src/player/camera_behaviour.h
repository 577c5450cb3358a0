#pragma once
// The level camera rig: trails the hero from its CameraOffsetBehaviour with exponential
// smoothing of position and facing (once per frame after all updates), looking 0.7 m ahead of
// the hero along its own horizontal facing. Two clip players take part: the main camera's (a
// child of the rig) plays the shakes, so a shake adds to whatever the rig does; the rig's own
// plays scripted moves, optionally cut in and out with the HUD's black fade. It also runs the
// field-of-view interpolation that clip events and scene bindings may start.
//
// One per level; registered as Instance(), as the agent core's ICameraBehaviour and as the
// teleport's GameLinks::camera while it lives; it also keeps GameLinks::mainCameraPosition up to
// date. Clip players and the main camera are looked up at creation, the hero's offset at start.
#include <string>

#include "core/i_camera_behaviour.h"
#include "platform/component.h"
#include "platform/math3d.h"
#include "platform/scene_node.h"
#include "world/game_links.h"

namespace sk {

class Camera;
class CameraOffsetBehaviour;
class ClipPlayer;

class CameraBehaviour : public Component, public ICameraBehaviour, public GameCamera {
 public:
  static constexpr float kFollowRate = 4;    // blend factor per second
  static constexpr float kLookAhead = 0.7f;  // metres
  static constexpr float kMoveFade = 0.5f;   // cross-fade of scripted moves

  NodeHandle Target;  // the hero's scene object
  SceneNode* TargetTransform() const { return Target.Get(); }
  Handle<CameraOffsetBehaviour> Offset;
  SceneNode* CameraTransform = nullptr;
  ClipPlayer* Animation = nullptr;        // the main camera's: shakes
  ClipPlayer* ParentAnimation = nullptr;  // the rig's: scripted moves
  Camera* MainCamera = nullptr;

  float CurrentFovTime = 0, FovTime = 0, FovStart = 0, FovCameraEnd = 0;
  float CurrentCameraFov = 60, BaseFov = 60;
  bool FovCameraOk = true;
  float CurrentShiftTime = 0, ShiftTime = 0;
  bool ShiftOk = true;
  float TimeScaleCurrent = 1;

  static CameraBehaviour* Instance();

  void PlayCameraAnim(std::string_view animName, bool overrideBehaviour, bool fade) override;
  void ComboShake(int comboLevel) override;
  void BigInjuryShake();
  void Activate(Vec3 pos, Vec3 lookAt);
  // The teleport's view of the camera (GameLinks::camera).
  bool MainCameraPosition(Vec3& out) const override;
  void ReactivateCamera(Vec3 position, Vec3 lookAt) override { Activate(position, lookAt); }
  void InterpolateFov(float newFov, float inTime);
  void InterpolateTimeScale(float inTime);
  void InterpolateScaleFovBack();
  void UpdateFov();
  void Reset() {}

  TimedRoutine FadeInOutAndCameraPlay(std::string animName);
  TimedRoutine FadeInOutAndCameraPlayEnd(float delay);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void HandleMessage(MessageId name, const MessageArg& arg) override;

 private:
  void PlayShake(std::string_view clip);
  void SetHeroInvulnerable(bool on);
};

}  // namespace sk
