// Playback: wrap modes, cross-fades (plain and queued), layers, events, unknown clips.
#include <gtest/gtest.h>

#include <cmath>

#include "clip_test_util.h"
#include "platform/game_time.h"
#include "platform/log.h"

namespace sk::test {
namespace {

// One frame, the same step Run uses by default, for tests that need just a single update.
constexpr float kDt = 1.0f / 60.0f;

// One clip mode and player default, with the state and pose expected after running for runFor
// seconds.
struct WrapCase {
  const char* name;
  E_WrapMode clipMode;
  E_WrapMode playerDefault;
  float runFor;        // seconds of a 0.5 s clip
  bool playing;        // afterwards
  float sampledTime;   // time the pose shows
};

// Adds the case parameter to the shared fixture, so each case starts with a fresh actor and
// player.
class WrapModeTest : public ClipTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapModeTest, TimePastTheEnd) {
  const WrapCase& c = GetParam();
  // The player's mode counts only for clips whose own mode is Default; LoopWraps has a Once player
  // and still loops.
  player->SetWrapMode(c.playerDefault);
  Add(TimeClip("clip", 0.5f, c.clipMode));
  ASSERT_TRUE(player->Play("clip"));
  Run(c.runFor);
  EXPECT_EQ(player->IsPlaying("clip"), c.playing);
  // TimeClip moves the bone so that x equals the sampled time, which makes the wrapped time
  // readable from the pose.
  EXPECT_NEAR(X(), c.sampledTime, 1e-3f);
}

// All clips last 0.5 s. Looping for 1.2 s leaves 1.2 - 2 * 0.5 = 0.2. Ping-pong at 0.7 is on its
// way back, at 1.0 - 0.7 = 0.3, and at 1.2 it is 0.2 into its second round trip. Once and
// ClampForever both show the last frame past the end, but only ClampForever still counts as
// playing.
INSTANTIATE_TEST_SUITE_P(
    Clips, WrapModeTest,
    ::testing::Values(WrapCase{"OnceStopsOnLastFrame", E_WrapMode::Once, E_WrapMode::Once, 0.7f, false, 0.5f},
                      WrapCase{"OnceMidway", E_WrapMode::Once, E_WrapMode::Once, 0.3f, true, 0.3f},
                      WrapCase{"LoopWraps", E_WrapMode::Loop, E_WrapMode::Once, 1.2f, true, 0.2f},
                      WrapCase{"PingPongComesBack", E_WrapMode::PingPong, E_WrapMode::Once, 0.7f, true, 0.3f},
                      WrapCase{"PingPongSecondTrip", E_WrapMode::PingPong, E_WrapMode::Once, 1.2f, true, 0.2f},
                      WrapCase{"ClampHoldsAndPlays", E_WrapMode::ClampForever, E_WrapMode::Once, 2.0f, true, 0.5f},
                      WrapCase{"DefaultTakesPlayers", E_WrapMode::Default, E_WrapMode::Loop, 1.2f, true, 0.2f},
                      WrapCase{"DefaultOnce", E_WrapMode::Default, E_WrapMode::Once, 0.7f, false, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipTest, StateTimeAndNormalizedTimeFollowSpeed) {
  Add(TimeClip("walk", 0.5f, E_WrapMode::Loop));
  ClipStateRef walk = player->State("walk");
  // Speed is set on the state before Play, and Play must leave it as it is.
  walk.SetSpeed(2.0f);
  player->Play("walk");
  Run(0.4f);
  // 0.4 s at speed 2 is 0.8 s of clip time. That is 0.8 / 0.5 = 1.6 lengths, and the pose shows
  // 0.8 - 0.5 = 0.3, so the state's time is unwrapped while the sampled time is wrapped.
  EXPECT_NEAR(walk.Time(), 0.8f, 1e-3f);
  EXPECT_NEAR(walk.NormalizedTime(), 1.6f, 1e-3f);  // keeps counting past a loop
  EXPECT_NEAR(X(), 0.3f, 1e-3f);
  EXPECT_FLOAT_EQ(walk.Length(), 0.5f);
  EXPECT_FLOAT_EQ(player->ClipLength("walk"), 0.5f);
}

TEST_F(ClipTest, CrossFadeMovesWeightsLinearlyAndStopsTheOldClip) {
  // The poses are constant at x = 0 and x = 1, so the blended x equals the weight of "b".
  Add(PoseClip("a", 1.0f, E_WrapMode::Loop, 0.0f));
  Add(PoseClip("b", 1.0f, E_WrapMode::Loop, 1.0f));
  player->Play("a");
  Run(0.1f);
  ASSERT_TRUE(player->CrossFade("b", 0.5f));
  ClipStateRef a = player->State("a"), b = player->State("b");
  struct Step {
    float after;  // seconds since the cross-fade started
    float wa, wb;
  };
  float elapsed = 0;
  for (Step s : {Step{0.1f, 0.8f, 0.2f}, Step{0.25f, 0.5f, 0.5f}, Step{0.4f, 0.2f, 0.8f}}) {
    // Step times count from the start of the fade, so each run covers only the difference: 0.1,
    // then 0.15, then 0.15 s.
    Run(s.after - elapsed);
    elapsed = s.after;
    EXPECT_NEAR(a.Weight(), s.wa, 0.02f) << "at " << s.after;
    EXPECT_NEAR(b.Weight(), s.wb, 0.02f) << "at " << s.after;
    EXPECT_NEAR(X(), s.wb, 0.02f) << "the pose is the weighted blend";
    EXPECT_TRUE(player->IsPlaying("a"));
  }
  // This brings the total to 0.6 s, past the 0.5 s fade, so "a" must have stopped rather than
  // linger at weight 0.
  Run(0.2f);
  EXPECT_FALSE(player->IsPlaying("a"));
  EXPECT_FLOAT_EQ(b.Weight(), 1.0f);
  EXPECT_NEAR(X(), 1.0f, 1e-4f);
}

TEST_F(ClipTest, CrossFadeLeavesOtherLayersAlone) {
  Add(PoseClip("base", 1.0f, E_WrapMode::Loop, 0.0f));
  Add(PoseClip("upper", 1.0f, E_WrapMode::Loop, 1.0f, {"arm"}));
  Add(PoseClip("other", 1.0f, E_WrapMode::Loop, 2.0f));
  // The layer is set before Play; "upper" then shares no layer with "base" or "other", and neither
  // starting nor fading those may stop it.
  player->State("upper").SetLayer(1);
  player->Play("base");
  player->Play("upper");
  player->CrossFade("other", 0.2f);
  // Longer than the 0.2 s fade, so "base" has had time to fade out and stop.
  Run(0.5f);
  EXPECT_TRUE(player->IsPlaying("upper"));
  EXPECT_FALSE(player->IsPlaying("base"));
}

TEST_F(ClipTest, QueuedCrossFadeWaitsForTheLayerToFinish) {
  Add(TimeClip("attack", 0.5f, E_WrapMode::Once));
  Add(PoseClip("idle", 1.0f, E_WrapMode::Loop, 9.0f));
  player->Play("attack");
  player->CrossFadeQueued("idle", 0.2f, E_QueueMode::CompleteOthers);
  Run(0.3f);
  EXPECT_FALSE(player->IsPlaying("idle")) << "still queued behind the attack";
  EXPECT_NEAR(X(), 0.3f, 1e-3f);
  // At 0.55 s the attack is over and "idle" is about 0.05 s into its 0.2 s fade, roughly a quarter
  // of full weight.
  Run(0.25f);  // the attack ends at 0.5
  EXPECT_FALSE(player->IsPlaying("attack"));
  EXPECT_TRUE(player->IsPlaying("idle"));
  EXPECT_LT(player->State("idle").Weight(), 1.0f) << "fading in";
  // The rest of the fade passes here, leaving "idle" alone on the bone.
  Run(0.3f);
  EXPECT_FLOAT_EQ(player->State("idle").Weight(), 1.0f);
  EXPECT_NEAR(X(), 9.0f, 1e-4f);
}

TEST_F(ClipTest, QueuedPlayNowRestartsAPlayingClipSmoothly) {
  Add(TimeClip("swing", 1.0f, E_WrapMode::Once));
  player->Play("swing");
  Run(0.6f);
  // A clip cannot fade against itself with one state, so the old pass carries on from 0.6 while a
  // copy starts at 0. The returned handle follows the copy.
  ClipStateRef swing = player->CrossFadeQueued("swing", 0.2f, E_QueueMode::PlayNow);
  ASSERT_TRUE(swing);
  Run(0.1f);
  EXPECT_NEAR(swing.Time(), 0.1f, 1e-3f) << "the name answers with the fresh copy";
  // Halfway through the fade the pose mixes the old pass (0.7) and the new one (0.1).
  EXPECT_NEAR(X(), 0.5f * 0.7f + 0.5f * 0.1f, 0.02f);
  // The copy is now at 0.3 s, and the 0.2 s fade is over, so x shows the copy's time alone.
  Run(0.2f);
  EXPECT_NEAR(X(), 0.3f, 1e-3f) << "the old pass has faded out";
  EXPECT_TRUE(player->IsPlaying("swing"));
  // The copy reaches 1.1 s, past its length of 1.0, and stops as a Once clip does; no earlier pass
  // is left playing either.
  Run(0.8f);
  EXPECT_FALSE(player->IsPlaying("swing")) << "the copy ends like the clip";
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ClipTest, QueuedCopiesBeyondCapacityRestartInPlace) {
  Add(TimeClip("swing", 1.0f, E_WrapMode::Loop));
  player->Play("swing");
  Run(0.1f);
  // Asks for two more copies than the player has slots for. No frame runs between the calls, so no
  // copy can fade out and free its slot, and the calls past capacity have to restart a pass that
  // exists.
  for (int i = 0; i < ClipPlayer::kQueuedCopies + 2; ++i) player->CrossFadeQueued("swing", 1.0f, E_QueueMode::PlayNow);
  EXPECT_EQ(log.Count("no free slot for a queued copy"), 1) << "said once per player, however often it recurs";
  EXPECT_TRUE(player->IsPlaying("swing"));
  // The one-second fades run out here; whichever passes end, the looping clip must survive.
  Run(1.0f);
  EXPECT_TRUE(player->IsPlaying("swing"));
}

TEST_F(ClipTest, HigherLayerOverridesWhatItCovers) {
  Add(PoseClip("legs", 1.0f, E_WrapMode::Loop, 1.0f, {"arm", "leg"}));
  Add(PoseClip("wave", 1.0f, E_WrapMode::Loop, 5.0f, {"arm"}));
  // "wave" moves to layer 1 before Play, so it covers the arm without stopping "legs" on layer 0.
  player->State("wave").SetLayer(1);
  player->Play("legs");
  player->Play("wave");
  Run(0.1f);
  EXPECT_NEAR(X(arm), 5.0f, 1e-4f);
  EXPECT_NEAR(X(leg), 1.0f, 1e-4f) << "the lower layer keeps what the upper one leaves";
  // A partly weighted upper layer leaves the rest of its bones' weight to the layers below.
  player->State("wave").SetWeight(0.25f);
  Run(kDt);
  // 0.25 * 5 + 0.75 * 1 = 2.0: the upper layer takes its share first and the lower one fills what
  // is left.
  EXPECT_NEAR(X(arm), 0.25f * 5.0f + 0.75f * 1.0f, 1e-4f);
  // The layer order decides, not the start order.
  player->State("legs").SetLayer(2);
  Run(kDt);
  // "legs" on layer 2 is now above "wave" on layer 1 and has full weight, so nothing of the arm is
  // left for "wave".
  EXPECT_NEAR(X(arm), 1.0f, 1e-4f);
}

TEST_F(ClipTest, RotationsBlendAlongTheShorterArc) {
  Add(PoseClip("left", 1.0f, E_WrapMode::Loop, 0, {"bone"}, -170.0f));
  Add(PoseClip("right", 1.0f, E_WrapMode::Loop, 0, {"bone"}, 170.0f));
  player->Play("left");
  // A fade length of 0 gives "right" its full weight at once. With "left" set to 1 as well, the
  // two count equally on one layer.
  player->Blend("right", 1.0f, 0.0f);
  player->State("left").SetWeight(1.0f);
  Run(kDt);
  // Half way between -170 and 170 the short way is 180, not 0.
  EXPECT_NEAR(Angle(bone->LocalRotation(), Quat::Euler(0, 180, 0)), 0.0f, 0.5f);
}

TEST_F(ClipTest, EventsFireOncePerLoop) {
  Clip& c = Add(TimeClip("walk", 0.5f, E_WrapMode::Loop));
  // An event at time 0 has to fire at the start of playback as well as at each wrap.
  AddEvent(c, 0.0f, "FootDown");
  AddEvent(c, 0.25f, "FootUp");
  player->Play("walk");
  Run(1.9f);  // passes 0, 0.5, 1.0, 1.5 and 0.25, 0.75, 1.25, 1.75
  EXPECT_EQ(recorder->Count("FootDown"), 4);
  EXPECT_EQ(recorder->Count("FootUp"), 4);
  // A long frame never fires an event more than a few times.
  recorder->received.clear();
  engine->Tick(0.33f);
  player->State("walk").SetSpeed(100.0f);
  // 0.3 s at speed 100 would be 30 s of clip time, or 60 loops of 0.5 s. The bound covers both
  // long ticks together.
  engine->Tick(0.3f);
  EXPECT_LE(recorder->Count("FootUp"), 5);
}

// Runs one event through the wrap modes and through backward playback. The 1.85 s run stops just
// short of the next pass, which for both ping-pong and the backward loop would come at 1.9.
TEST_F(ClipTest, EventsPerWrapMode) {
  struct Case {
    E_WrapMode mode;
    float speed;
    int expected;  // fires of an event at 0.1 s of a 0.5 s clip over 1.85 s
  };
  // Ping-pong passes 0.1 at 0.1, 0.9, 1.1; backwards from 0.5 a loop passes it at 0.4, 0.9, 1.4.
  for (Case k : {Case{E_WrapMode::Once, 1, 1}, Case{E_WrapMode::ClampForever, 1, 1},
                 Case{E_WrapMode::PingPong, 1, 3}, Case{E_WrapMode::Loop, -1, 3}}) {
    player->Stop();
    clips.clear();
    // A new player per case keeps states, speeds and wrap modes from carrying over. It sits on the
    // same node as the recorder, which therefore receives its events.
    ClipPlayer* p = actor->AddComponent<ClipPlayer>();
    auto c = TimeClip("clip", 0.5f, k.mode);
    AddEvent(*c, 0.1f, "Mark");
    p->AddClip(*c);
    // At speed -1 playback from 0 wraps to the end of the clip and runs down, so the mark at 0.1
    // is first reached after 0.4 s.
    p->State("clip").SetSpeed(k.speed);
    recorder->received.clear();
    p->Play("clip");
    Run(1.85f);
    EXPECT_EQ(recorder->Count("Mark"), k.expected) << WrapModeName(k.mode) << " speed " << k.speed;
    p->Stop();
    engine->Destroy(p);
    // Runs a frame after the Destroy request while the clip, owned by the local pointer, is still
    // alive.
    Frames(1);
  }
}

TEST_F(ClipTest, FadingOutClipsFireNoEvents) {
  Clip& c = Add(TimeClip("swing", 1.0f, E_WrapMode::Once));
  AddEvent(c, 0.5f, "Hit");
  Add(PoseClip("idle", 1.0f, E_WrapMode::Loop, 0));
  player->Play("swing");
  Run(0.4f);
  // The fade starts at 0.4, so "swing" passes its event at 0.5 while still fading out. The event
  // must stay silent: an interrupted stroke no longer hits.
  player->CrossFade("idle", 0.3f);
  Run(0.3f);
  EXPECT_EQ(recorder->Count("Hit"), 0);
}

// Play is called from inside event delivery, so the player must cope with its states changing
// while it handles events.
TEST_F(ClipTest, EventHandlersMayPlayClips) {
  class Chainer : public Component {
   public:
    ClipPlayer* player = nullptr;
    void HandleMessage(MessageId id, const MessageArg&) override {
      if (id == Intern("Done")) player->Play("next");
    }
  };
  Clip& c = Add(TimeClip("first", 0.2f, E_WrapMode::Once));
  // The event lies exactly on the end of a Once clip and must fire before or as the clip stops,
  // not be lost.
  AddEvent(c, 0.2f, "Done");
  Add(PoseClip("next", 1.0f, E_WrapMode::Loop, 7.0f));
  actor->AddComponent<Chainer>()->player = player;
  player->Play("first");
  Run(0.3f);
  // The clip started by the handler must not be stopped by the end of "first".
  EXPECT_TRUE(player->IsPlaying("next"));
  EXPECT_NEAR(X(), 7.0f, 1e-4f);
}

TEST_F(ClipTest, UnknownClipLogsOnceAndChangesNothing) {
  Add(TimeClip("idle", 1.0f, E_WrapMode::Loop));
  player->Play("idle");
  Run(0.3f);
  const float before = player->State("idle").Time();
  // Cleared so that the counts below cover only the refused requests.
  log.Clear();
  EXPECT_FALSE(player->Play("nope"));
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("nope"));
  EXPECT_FALSE(player->CrossFade("", 0.2f));
  EXPECT_FALSE(player->CrossFadeQueued("null", 0.2f, E_QueueMode::PlayNow));
  // One line per refused request: Play, CrossFade and CrossFadeQueued make three.
  EXPECT_EQ(log.Lines().size(), 3u);
  EXPECT_FALSE(player->IsPlaying("nope"));
  // A state handle for an unknown name tests false, so callers can check it before use.
  EXPECT_FALSE(player->State("nope"));
  EXPECT_EQ(player->ClipLength("nope"), 0.0f);
  EXPECT_TRUE(player->IsPlaying("idle"));
  // No frame has run since the time was read, so even a restart of "idle" by a refused call would
  // show here.
  EXPECT_FLOAT_EQ(player->State("idle").Time(), before);
  EXPECT_EQ(log.Lines().size(), 3u) << "asking is silent";
}

TEST_F(ClipTest, StopAndRewind) {
  Add(TimeClip("a", 1.0f, E_WrapMode::Loop));
  // "b" moves the arm and sits on layer 1, so it neither shares a bone with "a" nor is stopped by
  // its start.
  Add(TimeClip("b", 1.0f, E_WrapMode::Loop, "arm"));
  player->State("b").SetLayer(1);
  player->Play("a");
  player->Play("b");
  Run(0.5f);
  player->Rewind("a");
  EXPECT_FLOAT_EQ(player->State("a").Time(), 0.0f);
  EXPECT_NEAR(player->State("b").Time(), 0.5f, 1e-3f);
  player->Stop("b");
  EXPECT_FALSE(player->IsPlaying("b"));
  EXPECT_TRUE(player->IsPlaying("a"));
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  Run(0.2f);
  // Rewind set the time of "a" to 0, but no frame sampled it before Stop. The bone therefore still
  // has the pose from 0.5.
  EXPECT_NEAR(X(), 0.5f, 1e-3f) << "a stopped player leaves the last pose";
}

TEST_F(ClipTest, CutOffBoneIsLetGo) {
  Add(PoseClip("pose", 1.0f, E_WrapMode::Loop, 3.0f, {"arm", "leg"}));
  player->Play("pose");
  Run(kDt);
  SceneNode* body = engine->CreateNode("choppedBody");
  // The bone leaves the actor's hierarchy while the clip that moves it is playing, as a severed
  // limb would.
  arm->SetParent(body);
  arm->SetLocalPosition(Vec3(-1, 0, 0));
  Run(0.1f);
  // Had the player kept writing the arm, x would be 3 again; the leg shows that the rest of the
  // clip goes on.
  EXPECT_FLOAT_EQ(X(arm), -1.0f);
  EXPECT_FLOAT_EQ(X(leg), 3.0f);
}

TEST_F(ClipTest, PausedTimeFreezesPlayback) {
  Add(TimeClip("walk", 1.0f, E_WrapMode::Loop));
  player->Play("walk");
  Run(0.2f);
  Time::SetTimeScale(0.0f);
  Run(0.5f);
  // Thirty frames pass with a time scale of 0 and add nothing to the clip's time.
  EXPECT_NEAR(player->State("walk").Time(), 0.2f, 1e-3f);
  Time::SetTimeScale(1.6f);
  Run(0.25f);
  // 0.2 + 0.25 * 1.6 = 0.6, so playback resumes where it was frozen and follows scaled time.
  EXPECT_NEAR(player->State("walk").Time(), 0.6f, 1e-3f);
}

}  // namespace
}  // namespace sk::test
