#include "platform/render/ui_navigator.h"

#include <cmath>

#include "platform/game_time.h"
#include "platform/input/input.h"
#include "platform/render/render_world.h"
#include "platform/render/ui_button.h"
#include "platform/render/ui_slider.h"
#include "platform/render/ui_toggle.h"
#include "platform/scene_node.h"

namespace sk {
namespace {

constexpr E_Scancode kSubmitKeys[] = {kScanReturn, kScanKeypadEnter, kScanSpace};
constexpr E_Scancode kCancelKey = kScanEscape;
constexpr E_PadButton kSubmitPad = kPadA;
constexpr E_PadButton kCancelPad = kPadB;

Vec2 Centre(const PixelRect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

// How far apart two intervals are (0 when they overlap).
float Gap(float a0, float a1, float b0, float b1) {
  if (b1 < a0) return a0 - b1;
  if (b0 > a1) return b0 - a1;
  return 0;
}

// Presses a widget as a click or tap would.
bool Press(UiWidget& w) {
  switch (w.Kind()) {
    case UiWidget::E_Kind::Button: static_cast<UiButton&>(w).Click(); return true;
    case UiWidget::E_Kind::Toggle: static_cast<UiToggle&>(w).Flip(); return true;
    default: return false;
  }
}

}  // namespace

UiNavigator& UiNavigator::Of() { return Engine::Current()->System<UiNavigator>(); }

void UiNavigator::BeforeSceneChange() {
  historyCount_ = 0;
  heldDir_ = E_Dir::None;
  held_ = false;  // whoever held the keys belongs to the scene that goes
}

bool UiNavigator::Reachable(const UiWidget& w, const RenderWorld& world) const {
  // What a pointer would press at the widget's centre: a veil or a dialog above it hides it.
  PixelRect r = w.ScreenRect(world.TargetWidth(), world.TargetHeight());
  const UiWidget* top = world.WidgetAt(Centre(r));
  return top == &w || !top;
}

void UiNavigator::Collect(RenderWorld& world) {
  candidates_.clear();
  for (UiWidget* w : world.Widgets())
    if (w->IsInteractive() && Reachable(*w, world)) candidates_.push_back(w);
}

bool UiNavigator::IsCandidate(const UiWidget* w) const {
  if (!w) return false;
  for (const UiWidget* c : candidates_)
    if (c == w) return true;
  return false;
}

// The widget a screen starts on: its default-focus one, else the top row's leftmost.
UiWidget* UiNavigator::FirstOf(uint64_t newerThan) const {
  const RenderWorld& world = RenderWorld::Of();
  UiWidget* best = nullptr;
  PixelRect bestRect;
  for (UiWidget* w : candidates_) {
    if (w->EnableSerial() <= newerThan) continue;
    PixelRect r = w->ScreenRect(world.TargetWidth(), world.TargetHeight());
    if (!best) {
      best = w;
      bestRect = r;
      continue;
    }
    if (w->defaultFocus != best->defaultFocus) {
      if (w->defaultFocus) best = w, bestRect = r;
      continue;
    }
    float top = r.y + r.height, bestTop = bestRect.y + bestRect.height;
    bool higher = top > bestTop + 2;
    bool sameRow = std::fabs(top - bestTop) <= 2;
    if (higher || (sameRow && r.x < bestRect.x)) best = w, bestRect = r;
  }
  return best;
}

void UiNavigator::Push(UiWidget* w) {
  if (!w) return;
  if (historyCount_ == static_cast<int>(std::size(history_))) {
    for (int i = 1; i < historyCount_; ++i) history_[i - 1] = history_[i];
    --historyCount_;
  }
  history_[historyCount_++] = w;
}

void UiNavigator::FocusNewcomers(RenderWorld& world) {
  uint64_t newest = seenSerial_;
  for (const UiWidget* w : candidates_) newest = std::max(newest, w->EnableSerial());
  if (newest == seenSerial_) return;
  const uint64_t seen = seenSerial_;
  seenSerial_ = newest;
  // What came back is the screen the focus was on before (a dialog closed and its opener was
  // shown again): back to the widget it left.
  if (historyCount_ > 0) {
    UiWidget* back = history_[historyCount_ - 1].Get();
    if (IsCandidate(back) && back->EnableSerial() > seen) {
      --historyCount_;
      world.SetFocused(back);
      return;
    }
  }
  UiWidget* first = FirstOf(seen);
  if (!first) return;
  // A dialog that replaces its opener in one frame hid the focused widget already: what was
  // focused last frame is where the focus returns.
  // A widget that is itself among what appeared is part of the new screen, not its opener.
  UiWidget* current = world.Focused();
  if (!current) current = lastFocused_.Get();
  if (current && current != first && current->EnableSerial() <= seen) Push(current);
  world.SetFocused(first);
}

void UiNavigator::KeepFocusValid(RenderWorld& world) {
  if (IsCandidate(world.Focused())) return;
  // The focused widget went (a dialog closed): back to where the focus was before it came.
  while (historyCount_ > 0) {
    UiWidget* w = history_[--historyCount_].Get();
    if (IsCandidate(w)) {
      world.SetFocused(w);
      return;
    }
  }
  world.SetFocused(FirstOf(0));
}

void UiNavigator::FollowMouse(RenderWorld& world, const Input& in) {
  Vec2 m = in.MousePosition();
  bool moved = m.x != lastMouse_.x || m.y != lastMouse_.y;
  lastMouse_ = m;
  if (!moved) return;
  UiWidget* under = world.WidgetAt(m);
  if (IsCandidate(under)) world.SetFocused(under);
}

UiNavigator::E_Dir UiNavigator::HeldDirection(const Input& in) const {
  // The menus' own keys, not the game's bindings: no rebinding can lock a player out of them.
  static const ButtonBinding kLeft{{kScanLeft, kScanA, kScanNone, kScanNone}, {kPadDpadLeft, kPadNone}};
  static const ButtonBinding kRight{{kScanRight, kScanD, kScanNone, kScanNone}, {kPadDpadRight, kPadNone}};
  static const ButtonBinding kUp{{kScanUp, kScanW, kScanNone, kScanNone}, {kPadDpadUp, kPadNone}};
  static const ButtonBinding kDown{{kScanDown, kScanS, kScanNone, kScanNone}, {kPadDpadDown, kPadNone}};
  // A key tapped and let go between two frames (a quick tap, a slow frame) is no longer held but
  // was pressed: it moves once as well.
  const auto on = [&in](const ButtonBinding& b) {
    if (in.Held(b)) return true;
    for (E_Scancode k : b.keys)
      if (in.KeyPressed(k)) return true;
    for (E_PadButton p : b.pads)
      if (p != kPadNone && in.PadButtonPressed(p)) return true;
    return false;
  };
  float x = (on(kRight) ? 1.0f : 0.0f) - (on(kLeft) ? 1.0f : 0.0f);
  float y = (on(kUp) ? 1.0f : 0.0f) - (on(kDown) ? 1.0f : 0.0f);
  const float sx = in.StickAxis(kPadLeftX), sy = -in.StickAxis(kPadLeftY);  // pads report +y down
  if (std::fabs(sx) > std::fabs(x)) x = sx;
  if (std::fabs(sy) > std::fabs(y)) y = sy;
  if (std::fabs(x) < kAxisThreshold && std::fabs(y) < kAxisThreshold) return E_Dir::None;
  if (std::fabs(x) >= std::fabs(y)) return x < 0 ? E_Dir::Left : E_Dir::Right;
  return y < 0 ? E_Dir::Down : E_Dir::Up;
}

void UiNavigator::Move(RenderWorld& world, E_Dir dir) {
  UiWidget* from = world.Focused();
  if (!from) {
    world.SetFocused(FirstOf(0));
    return;
  }
  if (from->Kind() == UiWidget::E_Kind::Slider && (dir == E_Dir::Left || dir == E_Dir::Right)) {
    auto* s = static_cast<UiSlider*>(from);
    float step = (s->maxValue - s->minValue) / kSliderSteps;
    if (s->wholeNumbers) step = std::max(1.0f, std::round(step));
    s->SetValue(s->value + (dir == E_Dir::Left ? -step : step));
    return;
  }
  const int w = world.TargetWidth(), h = world.TargetHeight();
  const PixelRect fr = from->ScreenRect(w, h);
  const Vec2 c = Centre(fr);
  const bool horizontal = dir == E_Dir::Left || dir == E_Dir::Right;
  const float sign = dir == E_Dir::Right || dir == E_Dir::Up ? 1.0f : -1.0f;
  // Panels and dialogs are scene roots: look inside the focused one's root first, so Down from a
  // dialog's top row goes down the dialog, not into the menu column beside it.
  const SceneNode* home = &from->Node();
  while (home->Parent()) home = home->Parent();
  UiWidget* best = nullptr;
  float bestScore = 0;
  for (int pass = 0; pass < 2 && !best; ++pass) {
    for (UiWidget* cand : candidates_) {
      if (cand == from) continue;
      if (pass == 0) {
        const SceneNode* root = &cand->Node();
        while (root->Parent()) root = root->Parent();
        if (root != home) continue;
      }
      PixelRect r = cand->ScreenRect(w, h);
      Vec2 p = Centre(r);
      float along = sign * (horizontal ? p.x - c.x : p.y - c.y);
      if (along <= 1) continue;
      // The nearest by the space between facing edges, what lies out of line counting double.
      float edges = horizontal ? Gap(fr.x, fr.x + fr.width, r.x, r.x + r.width)
                               : Gap(fr.y, fr.y + fr.height, r.y, r.y + r.height);
      float gap = horizontal ? Gap(fr.y, fr.y + fr.height, r.y, r.y + r.height)
                             : Gap(fr.x, fr.x + fr.width, r.x, r.x + r.width);
      float offset = std::fabs(horizontal ? p.y - c.y : p.x - c.x);
      float score = edges + 2 * gap + 0.1f * offset;
      if (!best || score < bestScore) best = cand, bestScore = score;
    }
  }
  if (best) world.SetFocused(best);
}

void UiNavigator::Submit(RenderWorld& world, Input& in) {
  UiWidget* focused = world.Focused();
  if (!focused) return;
  for (E_Scancode k : kSubmitKeys)
    if (in.KeyPressed(k) && Press(*focused)) {
      in.ConsumePress(k);
      return;
    }
  if (in.PadButtonPressed(kSubmitPad) && Press(*focused)) in.ConsumePress(kSubmitPad);
}

// Esc / pad B: the cancel widget a pointer could reach, the topmost (then the newest) first.
bool UiNavigator::Cancel(Input& in) {
  bool key = in.KeyPressed(kCancelKey), pad = in.PadButtonPressed(kCancelPad);
  if (!key && !pad) return false;
  UiWidget* best = nullptr;
  for (UiWidget* w : candidates_) {
    if (!w->cancel) continue;
    if (!best || w->order > best->order || (w->order == best->order && w->EnableSerial() > best->EnableSerial()))
      best = w;
  }
  if (!best || !Press(*best)) return false;
  if (key) in.ConsumePress(kCancelKey);
  if (pad) in.ConsumePress(kCancelPad);
  return true;
}

void UiNavigator::BeforeUpdate() {
  RenderWorld& world = RenderWorld::Of();
  Collect(world);
  if (candidates_.empty()) {
    // Every menu closed: where their focus was means nothing to the next one that opens.
    world.SetFocused(nullptr);
    heldDir_ = E_Dir::None;
    historyCount_ = 0;
    lastFocused_.Reset();
    return;
  }
  FocusNewcomers(world);
  KeepFocusValid(world);
  Input& in = Input::Current();
  FollowMouse(world, in);
  if (held_) {
    heldDir_ = E_Dir::None;
    lastFocused_ = world.Focused();
    return;
  }
  E_Dir dir = HeldDirection(in);
  if (dir == E_Dir::None) {
    heldDir_ = E_Dir::None;
  } else if (dir != heldDir_) {
    heldDir_ = dir;
    repeatIn_ = kRepeatDelay;
    Move(world, dir);
  } else if ((repeatIn_ -= Time::UnscaledDeltaTime()) <= 0) {
    repeatIn_ += kRepeatPeriod;
    Move(world, dir);
  }
  // Presses act on the state after this frame's moves; a press changes screens, so one per frame.
  // A press may hide the pressed widget at once (its panel gives way to another): it is still
  // the one the focus returns to.
  lastFocused_ = world.Focused();
  if (!Cancel(in)) Submit(world, in);
  if (UiWidget* now = world.Focused()) lastFocused_ = now;
}

}  // namespace sk
