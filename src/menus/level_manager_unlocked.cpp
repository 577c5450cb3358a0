/*
 * Decides in Start whether a button is locked, by comparing ButtonSettings::ReleasedLevel() with
 * Level; later Levellocked and Levelunlocked messages can override that result. The flag, the
 * button's clickable state and the lock picture change together in those two methods.
 */
#include "menus/level_manager_unlocked.h"

#include "menus/button_settings.h"
#include "menus/menu_nodes.h"
#include "platform/engine.h"
#include "platform/render/ui_button.h"
#include "platform/scene_manager.h"
#include "platform/scene_node.h"

namespace sk {

void LevelManagerUnlocked::Start() {
  // Equality unlocks: with Level 3, a released level of 2 locks and 3 unlocks.
  if (ButtonSettings::ReleasedLevel() < Level) Levellocked();
  else Levelunlocked();
}

void LevelManagerUnlocked::HandleMessage(MessageId id, const MessageArg& arg) {
  static const MessageId kSelect = Intern("LevelSelect"), kLocked = Intern("Levellocked"),
                         kUnlocked = Intern("Levelunlocked");
  if (id == kSelect && arg.kind == MessageArg::E_Kind::String) LevelSelect(arg.s);
  else if (id == kLocked) Levellocked();
  else if (id == kUnlocked) Levelunlocked();
}

void LevelManagerUnlocked::LevelSelect(std::string_view name) {
  // LevelSelect can also arrive as a message from elsewhere, so an unclickable button alone would
  // not stop it.
  if (locked_) return;
  LevelString = name;
  Engine::Current()->Scenes().LoadSceneAsync(LevelString);
}

void LevelManagerUnlocked::SetClickable(bool clickable) {
  if (auto* b = Node().GetComponent<UiButton>()) b->interactable = clickable;
}

void LevelManagerUnlocked::Levellocked() {
  locked_ = true;
  SetClickable(false);
  ShowNode(LockedImage, true);
}

void LevelManagerUnlocked::Levelunlocked() {
  locked_ = false;
  SetClickable(true);
  ShowNode(LockedImage, false);
}

}  // namespace sk
