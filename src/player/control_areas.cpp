/*
 * Lays undrawn UiButtons over the shop's own buttons, so that a press on one becomes a press in
 * PlayerControls. Layout creates the areas and places them from the controls' rectangles; Sync
 * then shows just those whose button is on. A shown area's message reaches the ControlArea on the
 * same node, which passes its button to the owner's Controls.
 */
#include "player/control_areas.h"

#include <string>

#include "platform/engine.h"
#include "platform/render/ui_button.h"
#include "platform/scene_node.h"
#include "player/component_player.h"
#include "player/controls_layout.h"

namespace sk {

void ControlArea::HandleMessage(MessageId id, const MessageArg&) {
  // Must spell the same text as area->message in Layout, or presses are dropped here.
  static const MessageId kPress = Intern("PressControl");
  if (id != kPress) return;
  if (ComponentPlayer* p = owner.Get()) p->Controls.Press(button);
}

void ControlAreas::Layout(ComponentPlayer& owner, const PlayerControls& controls, int screenWidth, int screenHeight) {
  using B = PlayerControls::E_ButtonsName;
  const float scale = UiWidget::ScaleFor(screenWidth, screenHeight);
  // Screen pixels to widget units: at scale 2, a left edge of 300 becomes 150. A scale of 0 leaves
  // pixels unchanged instead of dividing by zero.
  const float toReference = scale > 0 ? 1 / scale : 1;
  for (int i = kFirst; i <= kLast; ++i) {
    const PlayerControls::Button& b = controls.Buttons[static_cast<size_t>(i)];
    UiButton* area = areas_[static_cast<size_t>(i - kFirst)].Get();
    // Later calls reuse a living area and just move it; one whose handle has gone null is built
    // again.
    if (!area) {
      SceneNode* root = root_.Get();
      if (!root) root_ = root = Engine::Current()->CreateNode("ShopControlAreas");
      SceneNode* n = Engine::Current()->CreateNode("ControlArea" + std::to_string(i), root);
      n->SetActive(false);  // shown by Sync while its button takes touches
      area = n->AddComponent<UiButton>();
      area->drawn = false;
      area->message = "PressControl";
      const B name = static_cast<B>(i);
      area->cancel = name == B::ShopCancel || name == B::ShopInfoBack;
      area->defaultFocus = name == B::ShopInfoBuy;
      auto* link = n->AddComponent<ControlArea>();
      link->button = name;
      link->owner = &owner;
      areas_[static_cast<size_t>(i - kFirst)] = area;
    }
    float left = b.Left, bottom = b.Bottom, width = b.Width, height = b.Height;
    // A round button gets its bounding square: centre x 100 with radius 30 gives left 70, width
    // 60.
    if (b.useRadius) {
      left = b.Center.x - b.Radius;
      bottom = b.Center.y - b.Radius;
      width = height = 2 * b.Radius;
    }
    area->anchor = {0, 0};
    area->pivot = {0, 0};
    area->offset = Vec2{left, bottom} * toReference;
    area->size = Vec2{width, height} * toReference;
    const ControlsLayout::ElementRect pic = ControlsLayout::ShopPicture(i, screenWidth, screenHeight);
    area->frameOffset = Vec2{static_cast<float>(pic.Left), static_cast<float>(pic.Bottom)} * toReference;
    area->frameSize = Vec2{static_cast<float>(pic.Width), static_cast<float>(pic.Height)} * toReference;
  }
}

void ControlAreas::Sync(const PlayerControls& controls, bool survival) {
  using B = PlayerControls::E_ButtonsName;
  for (int i = kFirst; i <= kLast; ++i) {
    UiButton* area = areas_[static_cast<size_t>(i - kFirst)].Get();
    if (!area) continue;
    const B name = static_cast<B>(i);
    // Survival keeps the health and sword areas hidden even while their buttons are on.
    bool on = controls.Buttons[static_cast<size_t>(i)].On && !(survival && (name == B::ShopHealth || name == B::ShopSword));
    if (area->Node().ActiveSelf() != on) area->Node().SetActive(on);
  }
}

}  // namespace sk
