// The follow rig: convergence and its blend per frame, offsets from spawn points and camera
// triggers, shakes on the main camera, scripted moves with their black cuts, the field-of-view
// interpolation and the invulnerable window.
#include "platform/clips/clip_player.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "player/camera_behaviour.h"
#include "player/camera_offset_behaviour.h"
#include "player/effects_fixture.h"
#include "player/i_screen_effects.h"
#include "world/game.h"
#include "world/trigger_camera.h"

namespace sk {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Records the HUD fades with the game time they were asked at.
class FadeRecorder final : public IScreenEffects {
 public:
  struct Call {
    std::string what;
    float at;
  };
  void FadeOut(float duration, float to) override {
    // The numbers are cut to three characters, not rounded: 0.1 becomes "0.1" and 1 becomes "1.0",
    // while 0.25 would read "0.2". Expected strings have to be written in this form.
    calls.push_back({"out " + std::to_string(duration).substr(0, 3) + " to " + std::to_string(to).substr(0, 3), Time::TimeSinceStart()});
  }
  void FadeIn() override { calls.push_back({"in", Time::TimeSinceStart()}); }
  void ShowBloodSplash() override { calls.push_back({"splash", Time::TimeSinceStart()}); }
  std::vector<Call> calls;
};

class CameraTest : public test::EffectsTest {
 protected:
  // The hero and the rig stay inactive until their components and fields are set, so whatever runs
  // on activation finds the player flag, the target, the main camera and its clip library in
  // place. Keep new setup before the matching SetActive(true).
  CameraTest() {
    game = engine->CreateNode("Game")->AddComponent<Game>();
    SceneNode* h = engine->CreateNode("Hero");
    h->SetActive(false);
    hero = h->AddComponent<Agent>();
    hero->BlackBoard.IsPlayer = true;
    offset = h->AddComponent<CameraOffsetBehaviour>();
    h->SetActive(true);

    rig = engine->CreateNode("CameraRig");
    rig->SetActive(false);
    rig->SetPositionAndRotation({0, 5, -17}, Quat::Euler(16, 0, 0));
    rigClips = rig->AddComponent<ClipPlayer>();
    rigClips->AddClip(MakeMove("intro", 3));
    camera = rig->AddComponent<CameraBehaviour>();
    camera->Target = h->Handle();
    SceneNode* main = engine->CreateNode("Main Camera", rig);
    main->AddComponent<Camera>()->fieldOfView = 50;
    shakes = main->AddComponent<ClipPlayer>();
    shakes->libraries = {"Camera"};
    rig->SetActive(true);
    IScreenEffects::SetInstance(&fades);
  }
  // The recorder is a member of this fixture, so the global pointer is cleared before the member
  // is destroyed.
  ~CameraTest() override { IScreenEffects::SetInstance(nullptr); }

  // Makes a clip with two position keys that slide 10 m along x at height 10 over `length`
  // seconds. The list holds pointers, so the returned reference stays valid when later calls make
  // the vector grow.
  static const Clip& MakeMove(const char* name, float length) {
    static std::vector<std::unique_ptr<Clip>> clips;  // clips outlive the players using them
    auto c = std::make_unique<Clip>();
    c->name = name;
    c->length = length;
    c->tracks.push_back({"", {}, {{0, {0, 10, 0}}, {length, {10, 10, 0}}}});
    clips.push_back(std::move(c));
    return *clips.back();
  }
  // The world position of the offset node. The tests compare it directly with offsets such as {0,
  // 8, -4}, without adding the hero's position.
  Vec3 OffsetNow() const { return offset->OffsetTransform()->Position(); }

  Game* game = nullptr;
  Agent* hero = nullptr;
  CameraOffsetBehaviour* offset = nullptr;
  SceneNode* rig = nullptr;
  ClipPlayer* rigClips = nullptr;
  ClipPlayer* shakes = nullptr;
  CameraBehaviour* camera = nullptr;
  FadeRecorder fades;
};

TEST_F(CameraTest, TheRigSettlesAboveAndBehindAndLooksJustPastTheHero) {
  hero->Node().SetPosition({3, 0, 2});
  Seconds(8);
  // The default offset {0, 8, -4} is scaled by 0.9 to {0, 7.2, -3.6} and added to the hero at {3,
  // 0, 2}. The 8 s before this give the blend time to close the gap to within the 1e-3 bound.
  ExpectNear(rig->Position(), {3, 7.2f, -1.6f}, 1e-3f);
  Vec3 look = Vec3{3, 0, 2.7f};  // 0.7 m beyond the hero in the rig's horizontal facing
  ExpectNear(rig->Forward(), (look - rig->Position()).Normalized(), 1e-3f);
  EXPECT_EQ(CameraBehaviour::Instance(), camera);
  EXPECT_EQ(ICameraBehaviour::Instance(), camera);
  Vec3 main;
  ASSERT_TRUE(camera->MainCameraPosition(main));
  ExpectNear(GameLinks::mainCameraPosition, main, 1e-5f);
}

// The blend factor is 4 * dt, capped at 1: 4/30 = 0.1333 and 4/60 = 0.0667, while 1/3 s would give
// 1.33 and is held at 1 so that the rig does not overshoot.
TEST_F(CameraTest, EachFrameBlendsTowardsTheOffsetByFourTimesFrameTime) {
  struct Case {
    float dt;
    float factor;
  };
  // 30 fps: 0.133 per frame; 4 fps and slower snap.
  const Case cases[] = {{1.0f / 30, 0.1333f}, {1.0f / 60, 0.0667f}, {0.25f, 1}, {1.0f / 3, 1}};
  Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dt);
    // Every case starts from the same place, so one frame shows one blend step. At 1/30 s the
    // height goes from 0 to 7.2 * 0.1333 = 0.96.
    rig->SetPosition({0, 0, -20});
    Frames(1, c.dt);
    Vec3 desired{0, 7.2f, -3.6f};
    ExpectNear(rig->Position(), Lerp(Vec3{0, 0, -20}, desired, c.factor), 2e-3f);
  }
}

TEST_F(CameraTest, TheSpawnPointTurnsTheDefaultOffset) {
  SceneNode* spawn = engine->CreateNode("spawn");
  spawn->SetPositionAndRotation({5, 0, 5}, Quat::Euler(0, 90, 0));
  hero->Node().SendMessage(Intern("Activate"), MessageArg(spawn->Handle()));
  // A yaw of 90 degrees turns the default {0, 8, -4} into {-4, 8, 0}. Only the spawn point's
  // rotation counts here; its position {5, 0, 5} does not enter the offset.
  ExpectNear(OffsetNow(), {-4, 8, 0}, 1e-4f);
  ExpectNear(offset->GetCameraPosition(), hero->Node().Position() + Vec3{-3.6f, 7.2f, 0}, 1e-4f);
}

TEST_F(CameraTest, CameraTriggersSwitchOrTweenTheOffset) {
  SceneNode* target = engine->CreateNode("offsetNode");
  target->SetLocalPosition({0, 5, -6});
  struct Case {
    const char* what;
    bool withNode;
    float time;
    Vec3 start;
    float after;  // seconds
    Vec3 expected;
  };
  // The halfway values are plain averages: between {0, 8, -4} and {0, 5, -6} lies {0, 6.5, -5}.
  // The 2.05 s case allows a little over the tween's 2 s, so that the last frame has surely passed
  // its end.
  const Case cases[] = {
      {"offset node, time 0: at once", true, 0, {0, 8, -4}, 0, {0, 5, -6}},
      {"offset node, time 2: halfway after 1 s", true, 2, {0, 8, -4}, 1, {0, 6.5f, -5}},
      {"offset node, time 2: there after 2 s", true, 2, {0, 8, -4}, 2.05f, {0, 5, -6}},
      {"no node, time 0: back to default", false, 0, {0, 5, -6}, 1.0f / 60, {0, 8, -4}},
      {"no node, time 0.4: back over 0.4 s", false, 0.4f, {0, 5, -6}, 0.2f, {0, 6.5f, -5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneNode* volume = engine->CreateNode("volume");
    volume->SetActive(false);
    auto* box = volume->AddComponent<BoxCollider>();
    box->isTrigger = true;
    auto* trigger = volume->AddComponent<TriggerCamera>();
    trigger->CameraOffset = c.withNode ? target->Handle() : NodeHandle{};
    trigger->Time = c.time;
    volume->SetActive(true);
    // The start has to be set before the trigger is entered, because the tween runs from where the
    // offset is at that moment.
    offset->OffsetTransform()->SetPosition(c.start);
    // The callback is called directly instead of through a physics contact, so the tween's start
    // time is known and the first case can be checked without running a frame.
    offset->OnTriggerEnter(*box);
    if (c.after > 0) Seconds(c.after);
    ExpectNear(OffsetNow(), c.expected, 0.02f);
    // Longer than the longest tween in the table, 2 s, so no running tween can disturb the start
    // position of the next case.
    Seconds(3);
    engine->Destroy(volume);
  }
}

TEST_F(CameraTest, WalkingIntoATriggerVolumeMovesTheOffset) {
  SceneNode* h = &hero->Node();
  h->SetActive(false);
  h->AddComponent<CharacterController>()->center = {0, 1, 0};
  h->SetActive(true);
  SceneNode* target = engine->CreateNode("offsetNode");
  target->SetLocalPosition({0, 4, -8});
  SceneNode* volume = engine->CreateNode("volume");
  volume->SetActive(false);
  // With the size set below, the volume covers z from 8 to 12. The hero at the origin is outside
  // it until he is moved to z = 10.
  volume->SetPosition({0, 1, 10});
  auto* box = volume->AddComponent<BoxCollider>();
  box->isTrigger = true;
  box->size = {4, 2, 4};
  volume->AddComponent<TriggerCamera>()->CameraOffset = target->Handle();
  volume->SetActive(true);
  Frames(3);
  // The volume alone must change nothing while the hero is outside, so the default offset still
  // holds after three frames.
  ExpectNear(OffsetNow(), {0, 8, -4}, 1e-5f);
  h->SetPosition({0, 0, 10});
  Seconds(0.5f);
  ExpectNear(OffsetNow(), {0, 4, -8}, 1e-4f);
}

TEST_F(CameraTest, ComboShakesPlayOnTheMainCameraAndReturnToRest) {
  Frames(1);
  const char* names[] = {"shakeCombo1", "shakeCombo2", "shakeCombo3"};
  for (int level = 0; level < 3; ++level) {
    SCOPED_TRACE(level);
    camera->ComboShake(level);
    EXPECT_TRUE(shakes->IsPlaying(names[level]));
    Seconds(0.1f);
    EXPECT_GT(shakes->Node().LocalPosition().SqrMagnitude(), 0);  // shaking inside the rig
    Seconds(0.6f);
    EXPECT_FALSE(shakes->IsPlaying());
    // The shake moves the main camera inside the rig, so it has to return to a zero local
    // position. A remainder would shift the view for good and add up with each later shake.
    ExpectNear(shakes->Node().LocalPosition(), {}, 1e-5f);
  }
  camera->BigInjuryShake();
  EXPECT_TRUE(shakes->IsPlaying("shakeInjury"));
  // Only levels 0 to 2 have a clip. Levels on either side of that range must be ignored without a
  // log line.
  camera->ComboShake(3);
  camera->ComboShake(-1);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(CameraTest, AMissingClipDoesNothingAtAll) {
  ClipPlayer* empty = engine->CreateNode("bare")->AddComponent<ClipPlayer>();
  camera->Animation = empty;  // a main camera without shake clips
  Frames(1);
  camera->ComboShake(1);
  camera->PlayCameraAnim("noSuchMove", false, false);
  // With the override set, a move normally starts by fading to black. The clip therefore has to be
  // found missing before the fade is requested, or the screen would go dark for a move that does
  // not play.
  camera->PlayCameraAnim("noSuchMove", true, true);
  Seconds(1);
  EXPECT_FALSE(empty->IsPlaying());
  EXPECT_FALSE(rigClips->IsPlaying());
  EXPECT_TRUE(fades.calls.empty());
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(CameraTest, AMoveWithoutOverrideCrossFadesWithoutBlack) {
  Frames(1);
  camera->PlayCameraAnim("intro", false, true);
  EXPECT_TRUE(rigClips->IsPlaying("intro"));
  EXPECT_TRUE(fades.calls.empty());
}

TEST_F(CameraTest, AScriptedMoveIsCutInAndOutWithBlack) {
  // Steps of 5 ms make the cut times measurable: the 0.011 s bounds below are about two frames.
  const float dt = 1.0f / 200;
  Frames(1, dt);
  float t0 = Time::TimeSinceStart();
  camera->PlayCameraAnim("intro", true, false);
  EXPECT_FALSE(rigClips->IsPlaying("intro"));
  float clipStartedAt = -1;
  // 800 frames of 5 ms are 4 s, enough to pass the last expected fade at 3.2 s and to catch an
  // extra one after it.
  for (int i = 0; i < 800; ++i) {
    Frames(1, dt);
    if (clipStartedAt < 0 && rigClips->IsPlaying("intro")) clipStartedAt = Time::TimeSinceStart() - t0;
  }
  EXPECT_NEAR(clipStartedAt, 0.2f, 0.011f);
  struct Expected {
    const char* what;
    float at;
  };
  // Black in 0.1 s at once; the clip starts under it at 0.2 s, the picture fades in at 0.3 s;
  // black again at 0.2 + 3 - 0.5 = 2.7 s and the follow view fades in at 3.2 s.
  const Expected expected[] = {{"out 0.1 to 1.0", 0}, {"in", 0.3f}, {"out 0.3 to 1.0", 2.7f}, {"in", 3.2f}};
  // Checked with an assert because the loop below indexes the recorded calls by the expected ones.
  ASSERT_EQ(fades.calls.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fades.calls[i].what, expected[i].what);
    EXPECT_NEAR(fades.calls[i].at - t0, expected[i].at, 0.011f);
  }
}

TEST_F(CameraTest, TheFieldOfViewEasesToItsTargetWhilePlaying) {
  Frames(1, 0.1f);
  // The base value is the 50 degrees the fixture gave the main camera before the rig was
  // activated.
  EXPECT_FLOAT_EQ(camera->BaseFov, 50);
  EXPECT_TRUE(camera->FovCameraOk);
  camera->InterpolateFov(30, 1);
  Frames(5, 0.1f);
  EXPECT_NEAR(camera->MainCamera->fieldOfView, 40, 1e-3f);  // Hermite at t = 0.5
  // Brings the total to 1.1 s, past the 1 s duration, so the exact target value is due and not a
  // value near it.
  Frames(6, 0.1f);
  EXPECT_FLOAT_EQ(camera->MainCamera->fieldOfView, 30);
  EXPECT_TRUE(camera->FovCameraOk);
  // Outside play (shop, pause) the interpolation waits.
  camera->InterpolateFov(60, 1);
  game->SetGameState(E_GameState::Shop);
  // Half of the 1 s duration: a running interpolation would already be at 45 degrees.
  Frames(5, 0.1f);
  EXPECT_FLOAT_EQ(camera->MainCamera->fieldOfView, 30);
}

TEST_F(CameraTest, TheTimeShiftMakesTheHeroInvulnerableUntilScaledBack) {
  camera->InterpolateTimeScale(0.5f);
  EXPECT_TRUE(hero->IsInvulnerable());
  EXPECT_FALSE(camera->ShiftOk);
  // The return is due after 1 s, so the checks at 0.5 s and 1.1 s lie on either side of it.
  camera->Invoke(Intern("InterpolateScaleFovBack"), 1);
  Seconds(0.5f);
  EXPECT_TRUE(hero->IsInvulnerable());
  Seconds(0.6f);
  EXPECT_FALSE(hero->IsInvulnerable());
  // A new interpolation cancels a pending return.
  camera->InterpolateTimeScale(0.5f);
  camera->Invoke(Intern("InterpolateScaleFovBack"), 1);
  // Starting this interpolation has to remove the invoke queued on the line above. The 1.5 s wait
  // passes the time it was due, so the hero stays invulnerable only if it was cancelled.
  camera->InterpolateFov(40, 0.2f);
  Seconds(1.5f);
  EXPECT_TRUE(hero->IsInvulnerable());
}

TEST_F(CameraTest, ActivatePlacesTheRigAndTurnsItToTheLookPoint) {
  camera->ReactivateCamera({10, 6, 0}, {10, 0, 5});
  ExpectNear(rig->Position(), {10, 6, 0}, 1e-5f);
  // From {10, 6, 0} to the look point {10, 0, 5} the direction is {0, -6, 5}. No frame runs in
  // between, so the rig is placed by the call itself and not by the follow blend.
  ExpectNear(rig->Forward(), Vec3{0, -6, 5}.Normalized(), 1e-4f);
  EXPECT_EQ(GameLinks::camera, camera);
}

}  // namespace
}  // namespace sk
