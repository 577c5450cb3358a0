// GuiHud: the coin count, counting up to a gain and jumping down after a purchase.
#include <cmath>

#include "hud/gui_hud.h"
#include "hud/gui_manager.h"
#include "hud/sprite_ui.h"
#include "platform/game_time.h"

namespace sk {
namespace {
constexpr int kMaxMoney = 99999;
constexpr float kCountTime = 0.3f;
}  // namespace

void GuiHud::SetMoney(int oldValue, int newValue) {
  if (!On || !ui_ || SpriteMoneyNumbers.Sprites.empty()) return;
  // One count at a time: a newer amount takes over from wherever the last one started.
  manager_->StopRoutine(moneyRoutine_);
  moneyRoutine_ = {};
  if (newValue != 0 && newValue != oldValue) {
    moneyRoutine_ = manager_->StartRoutine(ShowNumbers(static_cast<float>(oldValue), static_cast<float>(newValue), kCountTime));
    return;
  }
  SpriteMoneyNumbers.Show(Ui(), newValue, kMaxMoney);
}

TimedRoutine GuiHud::ShowNumbers(float from, float to, float time) {
  float step = (to - from) / time;
  if (to < from) {
    co_await NextFrame();
    SpriteMoneyNumbers.Show(Ui(), static_cast<int>(to), kMaxMoney);
    co_return;
  }
  while (from < to) {
    co_await NextFrame();
    float shown = std::ceil(std::fmin(from + step * Time::DeltaTime(), to));
    SpriteMoneyNumbers.Show(Ui(), static_cast<int>(shown), kMaxMoney);
    from = shown;
  }
}

}  // namespace sk
