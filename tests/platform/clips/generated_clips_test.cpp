// The generated clip libraries: each loads on the humanoid rig, answers every clip name its
// kind's clip table can give, and fits the attack records (times inside the clip, the fastest
// motion at the hit time). Loops close on their first pose.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/clips/clip_components.h"
#include "platform/clips/clip_library.h"
#include "platform/clips/clip_player.h"
#include "platform/clips/clip_system.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene_node.h"

namespace sk::test {
namespace {

// The libraries loaded by name in the load and loop tests. A new library belongs here, and in the
// name and attack tables below if it has entries there.
const char* kLibraries[] = {"Humanoid", "Player", "SwordsMan", "Peasant", "Archer", "DoubleSwordsMan",
                            "MiniBoss", "Boss01", "Boss02", "Orochi"};

class GeneratedClipsTest : public ::testing::Test {
 protected:
  // The engine member already exists when this body runs; registration happens before a test loads
  // a library or rig.
  GeneratedClipsTest() { RegisterClipComponents(); }
  const ClipLibrary* Lib(const char* name) { return engine.System<ClipSystem>().Library(name); }
  // Declared before the engine, so messages from the engine's own construction are captured too.
  LogCapture log;
  Engine engine;
};

TEST_F(GeneratedClipsTest, EveryLibraryLoadsOnTheRig) {
  for (const char* name : kLibraries) {
    const ClipLibrary* lib = Lib(name);
    // The message is evaluated only on failure. It still guards against an empty log, since a null
    // library need not have logged anything.
    ASSERT_NE(lib, nullptr) << name << ": " << (log.Lines().empty() ? "" : log.Lines().back());
    EXPECT_EQ(lib->Rig(), "Rig/Humanoid");
  }
  // Indexing the first line is valid here because the message is built only when the log is not
  // empty.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
}

// The clip names that one library has to answer.
struct Names {
  const char* library;
  std::vector<const char*> clips;
};

// Every clip name the clip tables can answer, per kind (Boss03 shares Boss02's library).
const Names kNames[] = {
    {"Player",
     {"idle", "idleSword", "run", "runSword", "walk", "walkSword", "showSword", "hideSword", "showSwordRun",
      "hidSwordRun", "useLever", "injuryFrontSword", "injuryBackSword", "evadeSword", "deathBack", "deathFront",
      "attackJump", "attackKnockdown"}},
    {"SwordsMan",
     {"idle", "idleSword", "idleTount", "walk", "run", "combatMoveF", "combatMoveB", "combatMoveR", "combatMoveL",
      "runSword", "runSwordBackward", "blockStepRight", "blockStepLeft", "rotationRight", "rotationLeft", "blockStart",
      "blockLoop", "blockFailed", "blockHit", "blockEnd", "knockdown", "knockdownLoop", "knockdownUp",
      "knockdownDeath", "showSword", "hideSword", "injuryFront01", "injuryFront02", "injuryFront03", "injuryFront04",
      "death01", "death02", "attackA", "attackCounter"}},
    {"Peasant",
     {"idle", "idleSword", "idleTount", "walk", "run", "combatMoveF", "combatMoveB", "combatMoveR", "combatMoveL",
      "runSword", "runSwordBackward", "blockStepRight", "blockStepLeft", "rotationRight", "rotationLeft",
      "knockdown", "knockdownLoop", "knockdownUp", "knockdownDeath", "showSword", "hideSword", "injuryFront01",
      "injuryFront02", "injuryFront03", "injuryFront04", "death01", "death02", "attackPeasant"}},
    {"Archer",
     {"idle", "idleBow", "idleTount", "walk", "combatMoveF", "combatMoveB", "combatMoveR", "combatMoveL",
      "rotateRight", "rotateLeft", "knockdown", "knockdownLoop", "knockdownUp", "knockdownDeath", "injuryBack",
      "injuryFront", "death01", "death02", "bowFire"}},
    {"DoubleSwordsMan",
     {"idle", "idleSword", "idleTaunt", "walk", "combatMoveF", "combatMoveB", "combatMoveR", "combatMoveL",
      "combatRunF", "combatRunB", "blockStepR", "blockStepL", "rotationR", "rotationL", "knockdown", "knockdownLoop",
      "knockdownUp", "knockdownDeath", "showSword", "hideSword", "injuryBack", "injury01", "injury02", "injury03",
      "death01", "death02", "attackA", "attackAA", "attackWhirl"}},
    {"MiniBoss",
     {"idleSword", "idleTount", "walkSword", "rotateBlockRight", "rotateBlockLeft", "rotateRight", "rotateLeft",
      "blockStart", "blockLoop", "blockFailed", "blockHit", "blockEnd", "injury", "death", "death02", "attackA",
      "attackB", "attackRollStart", "attackRollLoop", "attackRollEnd"}},
    {"Boss01",
     {"idle", "walk", "rotateRight", "rotateLeft", "knockdown", "knockdownLoop", "knockdownUp", "injury01",
      "knockdownDeath", "attackA", "attackAA", "attackBash", "attackAfterKnockdown"}},
    {"Boss02",
     {"idleSword", "idleTount", "walkSword", "rotateBlockRight", "rotateBlockLeft", "rotateRight", "rotateLeft",
      "blockStart", "blockLoop", "blockFailed", "blockHit", "blockEnd", "injury", "death", "attackA", "attackB"}},
    {"Orochi",
     {"idle", "tount", "walk", "rotateR", "rotateL", "injury1", "injury2", "injury3", "injuryEnd", "death", "attackX",
      "attackO", "attackInjury"}},
};

TEST_F(GeneratedClipsTest, EveryTableAnswerHasAClip) {
  for (const Names& n : kNames) {
    const ClipLibrary* lib = Lib(n.library);
    // A missing library ends the test, as the next line would dereference null. A missing clip
    // only marks a failure, so one run lists all the gaps.
    ASSERT_NE(lib, nullptr) << n.library;
    for (const char* clip : n.clips) EXPECT_NE(lib->Find(clip), nullptr) << n.library << " lacks " << clip;
  }
}

// Timing of one attack. The times are game seconds from the start of the clip as played at the
// given speed, not positions within the clip.
struct Record {
  const char* library;
  const char* clip;
  float speed;  // set on the clip by the table
  float hit, moveStart, moveEnd, attackEnd;
  // True by default so that rows can leave it out; only attackWhirl, which has no single fastest
  // moment, turns it off.
  bool peakAtHit = true;  // a stroke, not a continuous spin
};

// To convert a row to clip time, multiply by its speed: Player attackO hits at 0.38 s at speed
// 1.2, which is 0.456 s into the clip. Changing a speed therefore moves the point where the clip's
// motion has to peak.
const Record kRecords[] = {
    {"Player", "attackX", 0.9f, 0.23f, 0.05f, 0.366f, 0.366f},
    {"Player", "attackXX", 0.8f, 0.22f, 0.15f, 0.35f, 0.4f},
    {"Player", "attackXXX", 0.8f, 0.25f, 0.2f, 0.3f, 0.366f},
    {"Player", "attackXXXX", 0.8f, 0.28f, 0.22f, 0.35f, 0.366f},
    {"Player", "attackXXXXX", 0.8f, 0.3f, 0.15f, 0.35f, 0.366f},
    {"Player", "attackO", 1.2f, 0.38f, 0.3f, 0.4f, 0.45f},
    {"Player", "attackOO", 1.5f, 0.34f, 0.1f, 0.35f, 0.4f},
    {"Player", "attackOOO", 1.1f, 0.5f, 0.36f, 0.55f, 0.6f},
    {"Player", "attackOOOX", 1.0f, 0.45f, 0.15f, 0.45f, 0.533f},
    {"Player", "attackOOOXX", 1.4f, 0.51f, 0.15f, 0.6f, 0.7f},
    {"Player", "attackXO", 1.0f, 0.45f, 0.1f, 0.8f, 0.833f},
    {"Player", "attackXOO", 1.2f, 0.45f, 0.2f, 0.5f, 0.55f},
    {"Player", "attackXOOX", 1.2f, 0.4f, 0.3f, 0.7f, 0.8f},
    {"Player", "attackXOOXX", 1.2f, 0.35f, 0.1f, 0.3f, 0.48f},
    {"Player", "attackXXO", 1.0f, 0.3f, 0.15f, 0.4f, 0.6f},
    {"Player", "attackXXOX", 1.2f, 0.41f, 0.11f, 0.55f, 0.6f},
    {"Player", "attackXXOXX", 1.3f, 0.5f, 0.1f, 0.4f, 0.6f},
    {"Player", "attackOOX", 1.0f, 0.45f, 0.25f, 0.5f, 0.66f},
    {"Player", "attackOOXO", 1.0f, 0.6f, 0.2f, 0.6f, 0.7f},
    {"Player", "attackOOXOO", 1.3f, 0.45f, 0.05f, 0.65f, 1.03f},
    {"Player", "attackOX", 1.1f, 0.25f, 0.15f, 0.44f, 0.45f},
    {"Player", "attackOXO", 1.2f, 0.35f, 0.25f, 0.4f, 0.55f},
    {"Player", "attackOXOX", 1.0f, 0.35f, 0.15f, 0.3f, 0.5f},
    {"Player", "attackOXOXO", 1.0f, 0.35f, 0.15f, 0.5f, 1.1f},
    {"Player", "attackKnockdown", 1.0f, 0.65f, 0.2f, 0.6f, 1.0f},
    {"SwordsMan", "attackA", 1.0f, 0.3f, 0.0f, 0.476f, 0.68f},
    {"SwordsMan", "attackCounter", 1.0f, 0.65f, 0.4f, 0.68f, 0.7f},
    {"Peasant", "attackPeasant", 1.1f, 0.68f, 0.55f, 0.75f, 0.8f},
    {"Archer", "bowFire", 1.0f, 2.95f, 0.0f, 2.1f, 3.0f},
    {"DoubleSwordsMan", "attackA", 1.2f, 0.25f, 0.0f, 0.35f, 0.5f},
    {"DoubleSwordsMan", "attackAA", 1.2f, 0.25f, 0.0f, 0.35f, 0.5f},
    {"DoubleSwordsMan", "attackWhirl", 1.0f, 0.25f, 0.0f, 0.28f, 0.4f, false},
    {"MiniBoss", "attackA", 1.0f, 0.6f, 0.4f, 0.85f, 0.9f},
    {"MiniBoss", "attackB", 1.0f, 0.6f, 0.4f, 0.85f, 0.9f},
    {"Boss01", "attackA", 1.0f, 0.5f, 0.0f, 0.63f, 0.9f},
    {"Boss01", "attackAA", 1.0f, 0.5f, 0.0f, 1.05f, 1.5f},
    {"Boss01", "attackBash", 1.0f, 0.5f, 0.0f, 1.05f, 1.5f},
    {"Boss01", "attackAfterKnockdown", 1.0f, 0.5f, 0.0f, 1.05f, 1.5f},
    {"Boss02", "attackA", 1.0f, 0.5f, 0.0f, 0.63f, 0.9f},
    {"Boss02", "attackB", 1.0f, 0.5f, 0.0f, 1.05f, 1.5f},
    {"Orochi", "attackX", 1.0f, 0.6f, 0.0f, 1.19f, 1.7f},
    {"Orochi", "attackO", 1.0f, 0.9f, 0.0f, 2.45f, 3.5f},
    {"Orochi", "attackInjury", 1.0f, 0.5f, 0.0f, 1.05f, 1.5f},
};

// Checks each record in two steps: first its times against the clip's length, then the hit time
// against the motion itself, found by sampling the whole clip on a real rig.
TEST_F(GeneratedClipsTest, AttackRecordsFitTheirClips) {
  SceneNode* actor = engine.Res().Instantiate("Rig/Humanoid");
  ASSERT_NE(actor, nullptr);
  for (const Record& r : kRecords) {
    SCOPED_TRACE(std::string(r.library) + "/" + r.clip);
    const ClipLibrary* lib = Lib(r.library);
    ASSERT_NE(lib, nullptr);
    const Clip* clip = lib->Find(r.clip);
    ASSERT_NE(clip, nullptr);
    // Game seconds since the clip started, at the table's speed, against the clip's own length;
    // the states also end at 0.9 of the clip length, which must not cut the attack phase.
    const float played = clip->length / r.speed;
    // Player attackOO ends at 0.4 s at speed 1.5, so its clip must last at least 0.6 s.
    for (float t : {r.hit, r.moveStart, r.moveEnd, r.attackEnd}) EXPECT_LE(t, played);
    // This limit is not divided by speed. At speed 1 it is the stricter one: an attackEnd of 0.9
    // needs a clip of 1.0 s. The small allowance absorbs float rounding at exact equality.
    EXPECT_GE(clip->length * 0.9f, r.attackEnd - 1e-4f);
    // An attack has to come to an end, so it must not repeat by itself.
    EXPECT_NE(clip->wrapMode, E_WrapMode::Loop);
    if (!r.peakAtHit) continue;
    // The fastest frame of the body (summed bone turn per step) falls at the hit time.
    auto* player = actor->AddComponent<ClipPlayer>();
    player->AddClip(*clip);
    player->Play(r.clip);
    ClipStateRef s = player->State(r.clip);
    // At about 4 ms, the step is much finer than the 0.04 s allowed between peak and hit.
    const float step = 1.0f / 240.0f;
    // Holds the previous pose, one rotation per bone. The pass at t = 0 only fills it, which is
    // why the comparisons below wait for t > 0.
    std::vector<Quat> prev(player->BoneCount());
    float bestSpeed = -1, bestTime = 0;
    for (float t = 0; t <= clip->length; t += step) {
      // Setting the time and sampling directly poses the rig at exactly t, without ticking the
      // engine or firing up frame timing.
      s.SetTime(t);
      player->Sample();
      float turn = 0;
      for (int b = 0; b < player->BoneCount(); ++b) {
        Quat q = player->Bone(b)->LocalRotation();
        if (t > 0) turn += Angle(prev[b], q);
        prev[b] = q;
      }
      if (t > 0 && turn > bestSpeed) {
        bestSpeed = turn;
        // The turn was measured between t - step and t, so the peak is placed in the middle of
        // that interval.
        bestTime = t - step * 0.5f;
      }
    }
    // bestTime is clip time; dividing by speed turns it into the game seconds that the record
    // uses.
    EXPECT_NEAR(bestTime / r.speed, r.hit, 0.04f);
    // The player was added last, so it is the last component. It has to go before the next record
    // adds its own, or two players would drive the same bones.
    actor->ComponentAt(actor->ComponentCount() - 1)->Destroy();
    // Runs a frame of zero length after the Destroy request, so the removal can take effect
    // without time passing.
    engine.Tick(0);
  }
}

TEST_F(GeneratedClipsTest, LoopsCloseAndDeathsStayDown) {
  SceneNode* actor = engine.Res().Instantiate("Rig/Humanoid");
  ASSERT_NE(actor, nullptr);
  for (const char* name : kLibraries) {
    const ClipLibrary* lib = Lib(name);
    ASSERT_NE(lib, nullptr);
    for (int i = 0; i < lib->Count(); ++i) {
      const Clip& c = lib->At(i);
      // rfind at position 0 is a prefix test, matching "death", "death01" and "deathBack".
      // "knockdownDeath" starts differently and is named on its own. ClampForever holds the last
      // pose, so the body stays down.
      if (c.name.rfind("death", 0) == 0 || c.name == "knockdownDeath") {
        EXPECT_EQ(c.wrapMode, E_WrapMode::ClampForever) << name << "/" << c.name;
      }
      if (c.wrapMode != E_WrapMode::Loop) continue;
      for (const ClipTrack& t : c.tracks) {
        Quat a, b;
        ASSERT_TRUE(SampleRotation(t.rotation, 0, a));
        // Sampled from the track at the full length, which no wrap mode turns back to 0. A gap
        // between this and the first pose would show as a jerk at each repeat.
        ASSERT_TRUE(SampleRotation(t.rotation, c.length, b));
        EXPECT_LT(Angle(a, b), 0.1f) << name << "/" << c.name << " " << t.path;
      }
    }
  }
}

TEST_F(GeneratedClipsTest, WalkAndRunFeetKeepPaceWithTheGround) {
  // Feet planted on the ground move back under the body at the speed the actor moves forward:
  // the stride of a cycle over its length matches the blackboard's walk (1.5) and run (4) speeds.
  SceneNode* actor = engine.Res().Instantiate("Rig/Humanoid");
  ASSERT_NE(actor, nullptr);
  auto* player = actor->AddComponent<ClipPlayer>();
  // One library supplies both clips, and the player and its states are reused for the two gaits.
  player->AddLibrary(*Lib("Humanoid"));
  SceneNode* foot = actor->Find("pelvis/thighR/shinR/footR");
  ASSERT_NE(foot, nullptr);
  for (auto [clip, speed] : {std::pair{"walk", 1.5f}, std::pair{"run", 4.0f}}) {
    // StopAll ends the walk before the run is sampled, so the foot's path is not a blend of both.
    player->Play(clip, E_PlayMode::StopAll);
    ClipStateRef s = player->State(clip);
    // Starting far outside the real range makes the first sample set both bounds.
    float minZ = 1e9f, maxZ = -1e9f;
    for (float t = 0; t <= s.Length(); t += 1.0f / 120.0f) {
      s.SetTime(t);
      player->Sample();
      // This is the world position. The test never moves the actor, so the range along z is the
      // foot's sweep under the body.
      float z = foot->Position().z;
      minZ = std::fmin(minZ, z);
      maxZ = std::fmax(maxZ, z);
    }
    // One foot sweeps a stride back and forth each cycle, two strides per cycle cover the ground.
    const float groundPerCycle = 2.0f * (maxZ - minZ);
    // A walk cycle of 1 s would need a foot sweep of 0.75: twice that is 1.5 of ground per second.
    // The 30% margin accepts 1.05 to 1.95 for the walk and 2.8 to 5.2 for the run.
    EXPECT_NEAR(groundPerCycle / s.Length(), speed, speed * 0.3f) << clip;
  }
}

}  // namespace
}  // namespace sk::test
