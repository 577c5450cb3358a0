/*
 * Shows the support panel on Awake, and Start begins the timed routine that hides it; a handle
 * that yields null is skipped.
 */
#include "ads/support_script.h"

#include "platform/scene_node.h"

namespace sk {

void SupportScript::Awake() {
  if (SceneNode* panel = support.Get()) panel->SetActive(true);
}

void SupportScript::Start() { StartRoutine(HideLater()); }

TimedRoutine SupportScript::HideLater() {
  co_await WaitForSeconds(sure);
  if (SceneNode* panel = support.Get()) panel->SetActive(false);
}

}  // namespace sk
