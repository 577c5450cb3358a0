#pragma once
// Small clips built in code: a position track whose x equals the sample time makes the sampled
// time visible on the bone, and constant poses make blends easy to read.
#include <memory>
#include <string>
#include <vector>

#include "platform/clips/clip.h"
#include "platform/clips/clip_player.h"
#include "platform/message.h"
#include "platform/scene_node.h"
#include "support/engine_fixture.h"

namespace sk::test {

// x of `path` runs from 0 to `length` over the clip.
inline std::unique_ptr<Clip> TimeClip(const std::string& name, float length, E_WrapMode wrap,
                                      const std::string& path = "bone") {
  auto c = std::make_unique<Clip>();
  c->name = name;
  c->length = length;
  c->wrapMode = wrap;
  ClipTrack t;
  t.path = path;
  t.position = {PositionKey{0, Vec3(0, 0, 0)}, PositionKey{length, Vec3(length, 0, 0)}};
  c->tracks.push_back(std::move(t));
  return c;
}

// Holds `path` at x = `x` (and a rotation of `yaw` degrees) for the whole clip.
inline std::unique_ptr<Clip> PoseClip(const std::string& name, float length, E_WrapMode wrap, float x,
                                      const std::vector<std::string>& paths = {"bone"}, float yaw = 0) {
  auto c = std::make_unique<Clip>();
  c->name = name;
  c->length = length;
  c->wrapMode = wrap;
  for (const std::string& p : paths) {
    ClipTrack t;
    t.path = p;
    t.position = {PositionKey{0, Vec3(x, 0, 0)}};
    t.rotation = {RotationKey{0, Quat::Euler(0, yaw, 0)}};
    c->tracks.push_back(std::move(t));
  }
  return c;
}

inline void AddEvent(Clip& c, float time, const char* message) {
  ClipEvent e;
  e.time = time;
  e.message = Intern(message);
  c.events.push_back(e);
}

// Counts the messages its node receives.
class MessageRecorder : public Component {
 public:
  std::vector<std::pair<MessageId, float>> received;  // message, receive time
  float* clock = nullptr;
  void HandleMessage(MessageId id, const MessageArg&) override { received.emplace_back(id, clock ? *clock : 0); }
  int Count(const char* name) const {
    MessageId id = Intern(name);
    int n = 0;
    for (const auto& r : received) n += r.first == id;
    return n;
  }
};

// An actor node with bones "bone", "arm" and "leg" and a clip player.
class ClipTest : public EngineTest {
 protected:
  ClipTest() {
    actor = engine->CreateNode("actor");
    bone = engine->CreateNode("bone", actor);
    arm = engine->CreateNode("arm", actor);
    leg = engine->CreateNode("leg", actor);
    player = actor->AddComponent<ClipPlayer>();
    recorder = actor->AddComponent<MessageRecorder>();
  }
  Clip& Add(std::unique_ptr<Clip> c) {
    clips.push_back(std::move(c));
    player->AddClip(*clips.back());
    return *clips.back();
  }
  float X(SceneNode* n = nullptr) const { return (n ? n : bone)->LocalPosition().x; }
  // Advances in frames of `dt` for `seconds`.
  void Run(float seconds, float dt = 1.0f / 60.0f) {
    int frames = static_cast<int>(seconds / dt + 0.5f);
    Frames(frames, dt);
  }

  SceneNode* actor;
  SceneNode* bone;
  SceneNode* arm;
  SceneNode* leg;
  ClipPlayer* player;
  MessageRecorder* recorder;
  std::vector<std::unique_ptr<Clip>> clips;
};

}  // namespace sk::test
