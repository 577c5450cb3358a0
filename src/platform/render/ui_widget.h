#pragma once
// Base of the menu widgets: a rectangle on the screen, laid out from an anchor point given as a
// fraction of the screen (origin lower-left), an offset and a size in reference pixels. A
// reference pixel is as large as the 1280 x 720 reference screen fitted into the screen, so a
// layout made for it keeps its proportions and stays whole on any shape, 4:3 to 21:9; a cover
// widget (a backdrop, a veil) takes the larger ratio instead and so covers it. Widgets draw over
// the 3D views in `order` (then enabling order), and carry an alpha that can cross-fade.
// State only: the host draws them, the input layer feeds presses through UiPointer.
#include <cstdint>

#include "platform/component.h"
#include "platform/render/render_types.h"

namespace sk {

struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class UiWidget : public Component {
 public:
  enum class E_Kind : uint8_t { Label, Image, Button, Slider, Toggle };
  static constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;
  // Screen pixels per reference pixel.
  static float ScaleFor(int screenWidth, int screenHeight, bool cover = false);

  explicit UiWidget(E_Kind kind) : kind_(kind) {}

  Vec2 anchor{0.5f, 0.5f};   // screen fraction
  Vec2 offset{0, 0};         // reference pixels from the anchor
  Vec2 size{160, 40};        // reference pixels
  Vec2 pivot{0.5f, 0.5f};    // which point of the rectangle sits on anchor + offset
  bool cover = false;        // scaled to cover the screen rather than to fit in it
  // Laid over a picture that stretches with the screen (the sprite HUD's plates): each side of
  // the rectangle follows its own side of the screen; the words in it still fit.
  bool stretch = false;
  // Where the keyboard / pad focus frame sits when it is not the widget's own rectangle (a touch
  // area reaching past what is drawn): offset and size as above; a zero size means the widget's.
  Vec2 frameOffset{0, 0};
  Vec2 frameSize{0, 0};
  int order = 0;
  bool raycastTarget = false;
  Color color{1, 1, 1, 1};
  float alpha = 1;
  // Keyboard and pad focus (UiNavigator): a cancel widget is what Esc / pad B presses while it
  // can be reached (a Back or No button); a default-focus widget takes the focus when its screen
  // or dialog appears.
  bool cancel = false;
  bool defaultFocus = false;

  E_Kind Kind() const { return kind_; }
  // A button, slider or toggle that takes presses now (live, interactable, not faded out).
  bool IsInteractive() const;
  // Rises every time a widget is enabled: what appeared since a moment is what is newer.
  uint64_t EnableSerial() const { return enableSerial_; }
  PixelRect ScreenRect(int screenWidth, int screenHeight) const;
  PixelRect FocusRect(int screenWidth, int screenHeight) const;
  float Scale(int screenWidth, int screenHeight) const { return ScaleFor(screenWidth, screenHeight, cover); }
  // Fades `alpha` to `target` over `duration` seconds (unscaled time when ignoreTimeScale).
  void CrossFadeAlpha(float target, float duration, bool ignoreTimeScale = true);
  bool IsFading() const { return fadeLeft_ > 0; }

  // Advances fades; the render world calls it each frame.
  void Animate(float scaledDelta, float unscaledDelta);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Sends `message` (when set) with `arg` to the target node, or to this node when none.
  void Notify(MessageId message, NodeHandle target, const MessageArg& arg);

 private:
  PixelRect Place(Vec2 at, Vec2 extent, int screenWidth, int screenHeight) const;

  E_Kind kind_;
  uint64_t enableSerial_ = 0;
  float fadeFrom_ = 1, fadeTo_ = 1, fadeLeft_ = 0, fadeTotal_ = 0;
  bool fadeUnscaled_ = true;
};

}  // namespace sk
