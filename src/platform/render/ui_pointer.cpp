/*
 * Keeps the widget under a press captured until the release, so later moves and the release reach
 * it wherever the pointer has gone. Down picks it, Move feeds it if it is a slider, and Up lets go
 * and finishes the click or flip. The capture is a handle, looked up on each call.
 */
#include "platform/render/ui_pointer.h"

#include "platform/render/render_world.h"
#include "platform/render/ui_button.h"
#include "platform/render/ui_slider.h"
#include "platform/render/ui_toggle.h"

namespace sk {

UiWidget* UiPointer::Captured() const { return captured_.Get(); }

void UiPointer::Down(Vec2 screen) {
  RenderWorld& world = RenderWorld::Of();
  UiWidget* w = world.WidgetAt(screen);
  captured_ = w;
  if (!w) return;
  if (w->IsInteractive()) world.SetFocused(w);  // keys go on from what the pointer last pressed
  if (w->Kind() == UiWidget::E_Kind::Button) static_cast<UiButton*>(w)->Press();
  if (w->Kind() == UiWidget::E_Kind::Slider)
    static_cast<UiSlider*>(w)->SetFromScreenX(screen.x, world.TargetWidth(), world.TargetHeight());
}

void UiPointer::Move(Vec2 screen) {
  UiWidget* w = captured_.Get();
  if (w && w->Kind() == UiWidget::E_Kind::Slider) {
    RenderWorld& world = RenderWorld::Of();
    static_cast<UiSlider*>(w)->SetFromScreenX(screen.x, world.TargetWidth(), world.TargetHeight());
  }
}

void UiPointer::Up(Vec2 screen) {
  UiWidget* w = captured_.Get();
  // Let go first, so code reached by the click or flip below finds nothing captured.
  captured_.Reset();
  if (!w) return;
  RenderWorld& world = RenderWorld::Of();
  bool inside = w->IsLive() && w->ScreenRect(world.TargetWidth(), world.TargetHeight()).Contains(screen);
  // A button is told of a release outside too, since Release is what clears its pressed state.
  if (w->Kind() == UiWidget::E_Kind::Button) static_cast<UiButton*>(w)->Release(inside);
  if (w->Kind() == UiWidget::E_Kind::Toggle && inside) static_cast<UiToggle*>(w)->Flip();
}

}  // namespace sk
