/*
 * Accepts LoadSceneNum only with an integer argument and passes a valid build index on to
 * Loading::LoadScene.
 */
#include "menus/load_button.h"

#include "menus/loading.h"
#include "platform/engine.h"
#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/scene_manager.h"

namespace sk {

void LoadButton::HandleMessage(MessageId id, const MessageArg& arg) {
  static const MessageId kSceneNum = Intern("LoadSceneNum");
  if (id == kSceneNum && arg.kind == MessageArg::E_Kind::Int) LoadSceneNum(arg.i);
}

void LoadButton::LoadSceneNum(int num) {
  Time::SetTimeScale(1);
  int count = Engine::Current()->Scenes().SceneCount();
  // With 5 scenes in the build, 0 to 4 pass, while -1 and 5 are logged.
  if (num >= 0 && num < count) {
    Loading::LoadScene(num);
    return;
  }
  Log("LoadSceneNum: scene %d is not in the build (%d scenes)", num, count);
}

}  // namespace sk
