#pragma once
// The menu entries that start chapters and survival runs. A survival start first fades in the
// loading overlay, then calls Game; while that runs the menu is Busy.
#include <vector>

#include "platform/component.h"

namespace sk {

class MainMenuOld : public Component {
 public:
  enum class E_MenuState { Busy = 0, MainMenu = 1 };

  NodeHandle Chapters, ChaptersLocked, Loading;
  std::vector<NodeHandle> Chapter;  // one per chapter button
  std::vector<int> ChapterID{20, 21, 22, 23, 24, 25, 26};
  E_MenuState MenuState = E_MenuState::MainMenu;

  static constexpr int kChapterCount = 7;
  static constexpr float kLoadingFadeSpeed = 10;

  void Awake() override;
  void Start() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;

  void StartDojo();
  void StartResumeDojo();
  void StartChaptersSubMenu();
  void StartChapter(int index);

  TimedRoutine StartNewDojo();
  TimedRoutine StartResumeDojoRoutine();
  TimedRoutine FadeInLoading();

 private:
  TimedRoutine DojoRoutine(bool resume);
};

}  // namespace sk
