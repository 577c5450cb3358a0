/*
 * Keeps a caption beside a control picture and names the key or button bound to that control. Each
 * LateUpdate first lets Prompt rebuild the label's text for the device last used, then turns the
 * picture's pixel rectangle into a widget anchor. Prompt tells its own output from a newly set
 * label text by comparing with composed_, so both strings must live from frame to frame.
 */
#include "hud/hud_caption.h"

#include "hud/hud_words.h"
#include "hud_layout/hud_layout.h"
#include "hud_layout/hud_screen.h"
#include "platform/input/input.h"
#include "platform/input/key_names.h"
#include "platform/render/ui_label.h"
#include "platform/render/ui_widget.h"
#include "platform/scene_node.h"

namespace sk {

namespace {
// ButtonX is also the fallback for a value outside the enumeration, so a reference can always be
// returned.
const GuiRect& Record(HudCaption::E_Element e) {
  using E = HudCaption::E_Element;
  switch (e) {
    case E::ButtonY: return HudLayout::ButtonY;
    case E::ButtonRoll: return HudLayout::ButtonRoll;
    case E::ButtonUse: return HudLayout::ButtonUse;
    case E::Joystick: return HudLayout::Joystick;
    case E::ButtonShop: return HudLayout::ButtonShop;
    case E::ButtonInGameMenu: return HudLayout::ButtonInGameMenu;
    case E::ButtonX: break;
  }
  return HudLayout::ButtonX;
}
// The button a control picture stands for; false for the stick.
bool ButtonOf(HudCaption::E_Element e, E_VirtualButton& out) {
  using E = HudCaption::E_Element;
  switch (e) {
    case E::ButtonX: out = E_VirtualButton::AttackX; return true;
    case E::ButtonY: out = E_VirtualButton::AttackO; return true;
    case E::ButtonRoll: out = E_VirtualButton::Dodge; return true;
    case E::ButtonUse: out = E_VirtualButton::Use; return true;
    case E::ButtonShop: out = E_VirtualButton::Shop; return true;
    case E::ButtonInGameMenu: out = E_VirtualButton::Pause; return true;
    case E::Joystick: break;
  }
  return false;
}

// Returns the first bound key's name, skipping empty slots, or null when the action has no key.
const char* FirstKey(const ButtonBinding& b) {
  for (E_Scancode k : b.keys)
    if (k != kScanNone) return KeyName(k);
  return nullptr;
}

const char* FirstPad(const ButtonBinding& b) {
  for (E_PadButton p : b.pads)
    if (p != kPadNone) return PadButtonName(p);
  return nullptr;
}

}  // namespace

// Rebuilds the text from base_ on each call, so switching device or rebinding shows on the next
// frame.
void HudCaption::Prompt() {
  auto* label = Node().GetComponent<UiLabel>();
  if (!label) return;
  // Without this test the text with its suffix would become the base, and "Attack (J)" would grow
  // to "Attack (J) (J)".
  if (label->text != composed_) base_ = label->text;  // a new translation, or the first frame
  const Input& input = Input::Current();
  const InputBindings& bindings = input.Bindings();
  // Composed in place: the strings keep their capacity, so a steady frame allocates nothing.
  composed_.assign(base_);
  const size_t bare = composed_.size();
  composed_ += " (";
  // Marks where the names begin; if the size is still this later on, nothing was added.
  const size_t open = composed_.size();
  E_VirtualButton button = E_VirtualButton::AttackX;
  const bool isButton = ButtonOf(element, button);
  if (input.LastDevice() == E_InputDevice::Keyboard) {
    if (isButton) {
      if (const char* k = FirstKey(bindings.Button(button))) composed_ += k;
    } else {
      const AxisBinding& v = bindings.Axis(E_VirtualAxis::Vertical);
      const AxisBinding& h = bindings.Axis(E_VirtualAxis::Horizontal);
      // Up, left, down, right: an axis bound to those keys reads "WASD".
      for (const ButtonBinding* b : {&v.positive, &h.negative, &v.negative, &h.positive})
        if (const char* k = FirstKey(*b)) composed_ += k;
    }
  } else if (input.LastDevice() == E_InputDevice::Pad) {
    if (!isButton) composed_ += HudWord(E_HudWord::Stick);
    else if (const char* p = FirstPad(bindings.Button(button))) composed_ += p;
  }
  // Cutting back to bare also removes the opening " (".
  if (composed_.size() == open) composed_.resize(bare);  // touch, or nothing bound: the label alone
  else composed_ += ')';
  if (composed_ != label->text) label->SetText(composed_);
}

void HudCaption::LateUpdate() {
  // Runs before the widget check, so the text stays current even when the caption can't be placed.
  Prompt();
  UiWidget* widget = Node().GetComponent<UiWidget>();
  const int w = HudScreen::Width(), h = HudScreen::Height();
  if (!widget || w <= 0 || h <= 0) return;
  const GuiRect::Pixels p = Record(element).PixelsAt(w, h);
  // The gap is in reference pixels and has to be scaled before it is added to screen pixels.
  const float gapPixels = gap * widget->Scale(w, h);
  // Start from the picture's centre; the switch then replaces one coordinate, leaving the caption
  // centred along the chosen edge.
  float x = static_cast<float>(p.left) + static_cast<float>(p.width) / 2;
  float y = static_cast<float>(p.bottom) + static_cast<float>(p.height) / 2;
  switch (side) {
    case E_Side::Above: y = static_cast<float>(p.bottom + p.height) + gapPixels; break;
    case E_Side::Below: y = static_cast<float>(p.bottom) - gapPixels; break;
    case E_Side::Left: x = static_cast<float>(p.left) - gapPixels; break;
    case E_Side::Right: x = static_cast<float>(p.left + p.width) + gapPixels; break;
  }
  // Anchors are screen fractions: on a 1000 by 500 screen, x = 750 and y = 156 give (0.75, 0.312).
  // The offset is cleared so that the anchor alone decides the place.
  widget->anchor = {x / static_cast<float>(w), y / static_cast<float>(h)};
  widget->offset = {0, 0};
}

}  // namespace sk
