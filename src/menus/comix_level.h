#pragma once
// A comic screen between levels. When it opens it fades its music in, saves a story game (so a
// resume comes back here), and on the story's last comic records the completed difficulty. The
// start button appears after 5 s; tapping the comic's tappable object (scene layer GameID) leaves
// at once: the music fades out and the next level (or the menu, after a tutorial) loads.
#include <string>

#include "platform/component.h"
#include "platform/component_registry.h"

namespace sk {

class AudioSource;

class ComixLevel : public Component {
 public:
  std::string NextLevel;
  NodeHandle StartGameButton;
  float Timer = 0;
  ComponentRef<AudioSource> Music;

  static constexpr int GameID = 23;
  static constexpr int NextID = 22;
  static constexpr int PrevID = 21;
  static constexpr int RewID = 20;
  static constexpr float MaxMusicVolume = 0.4f;
  static constexpr float kMusicFadeSpeed = 4;
  static constexpr float kStartButtonDelay = 5;
  static constexpr float kLeaveDelay = 0.3f;
  static constexpr const char* kLastComic = "comics08";

  void Start() override;
  void Update() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;

  void LoadNextLevelButton();
  void LoadSceneNum(int num);
  bool IsLeaving() const { return leaving_; }

 private:
  TimedRoutine FadeMusic(bool in);
  TimedRoutine Leave();
  void RecordStoryCompleted();
  bool TappedGameObject() const;
  bool leaving_ = false;
  RoutineId fade_;
};

}  // namespace sk
