// Texts decode UTF-8 (Turkish letters); widgets lay out, fade and answer pointers.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/render_world.h"
#include "platform/render/ui_button.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_pointer.h"
#include "platform/render/ui_slider.h"
#include "platform/render/ui_toggle.h"
#include "platform/render/utf8.h"
#include "support/engine_fixture.h"

namespace sk {
namespace {

// Checks text decoding on plain strings, then widgets on an engine with a 1280 x 720 target.
// Decode repeats DecodeUtf8, which moves the index itself and has to move it on bad bytes too, or
// the loop would never end. Widget tests either read the rectangle computed for a given screen
// size or press, move and release a UiPointer at pixel positions. Widgets built by Make send their
// messages to a Recorder, so a test can count them and read the value they carry.
std::vector<uint32_t> Decode(std::string_view s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) out.push_back(DecodeUtf8(s, i));
  return out;
}

TEST(Utf8, DecodesTurkishLettersAndReplacesBadBytes) {
  EXPECT_EQ(Decode("ğşıİöüç"), (std::vector<uint32_t>{0x11F, 0x15F, 0x131, 0x130, 0xF6, 0xFC, 0xE7}));
  // Three bytes make one code point: 0x2 << 12, 0x02 << 6 and 0x2C add up to 0x20AC.
  EXPECT_EQ(Decode("a\xE2\x82\xAC"), (std::vector<uint32_t>{'a', 0x20AC}));
  EXPECT_EQ(Decode("\xC4"), (std::vector<uint32_t>{kReplacementChar})) << "cut short";
  // These two bytes would spell '/' (0x2F) in a longer form than needed, which UTF-8 forbids; each
  // byte is replaced on its own.
  EXPECT_EQ(Decode("\xC0\xAF"), (std::vector<uint32_t>{kReplacementChar, kReplacementChar})) << "overlong";
  // Only the bad byte is lost; decoding picks up again at the next one.
  EXPECT_EQ(Decode("\xFFx"), (std::vector<uint32_t>{kReplacementChar, 'x'}));
  // Code points, not bytes: the ş takes two bytes, so the string is 12 bytes long.
  EXPECT_EQ(CountCodePoints("Oyuna başla"), 11u);
}

class WidgetTest : public test::EngineTest {
 protected:
  // Stands in for a menu: it keeps the argument of each message, whose f holds a slider's value
  // and b a toggle's state.
  struct Recorder : Component {
    std::vector<MessageArg> got;
    void HandleMessage(MessageId, const MessageArg& a) override { got.push_back(a); }
  };
  WidgetTest() {
    RenderWorld::Of().SetTargetSize(1280, 720);
    sink = engine->CreateNode("Menu")->AddComponent<Recorder>();
  }
  template <class W>
  W* Make(Vec2 anchor, Vec2 size) {
    SceneNode* n = engine->CreateNode("Widget");
    n->SetActive(false);  // fields first, then Awake, as a scene file does
    W* w = n->AddComponent<W>();
    w->anchor = anchor;
    w->size = size;
    w->message = "OnWidget";
    w->target = &sink->Node();
    n->SetActive(true);
    return w;
  }
  Recorder* sink;
};

TEST_F(WidgetTest, RectanglesScaleWithTheScreenHeight) {
  auto* img = engine->CreateNode("Img")->AddComponent<UiImage>();
  img->anchor = {1, 0};
  img->pivot = {1, 0};
  img->offset = {-10, 10};
  img->size = {100, 50};
  // Anchor and pivot are both the lower-right corner, so x = 1280 - 10 - 100 = 1170. On a
  // 1440-high screen offset and size double.
  PixelRect r = img->ScreenRect(1280, 720);
  EXPECT_FLOAT_EQ(r.x, 1170);
  EXPECT_FLOAT_EQ(r.y, 10);
  r = img->ScreenRect(2560, 1440);
  EXPECT_FLOAT_EQ(r.width, 200);
  EXPECT_FLOAT_EQ(r.x, 2560 - 20 - 200);
}

TEST_F(WidgetTest, TheReferenceScreenFitsEveryShapeAndACoverWidgetCoversIt) {
  // A layout as wide as the reference screen stays on the screen from 4:3 to 21:9; a cover widget
  // the reference screen's size covers it; the focus frame follows its own rectangle when set.
  auto* row = engine->CreateNode("Row")->AddComponent<UiImage>();
  row->size = {1280, 60};
  row->frameOffset = {0, 100};
  row->frameSize = {640, 30};
  auto* veil = engine->CreateNode("Veil")->AddComponent<UiImage>();
  veil->size = {1280, 720};
  veil->cover = true;
  const struct {
    int w, h;
    float fit;  // screen pixels per reference pixel
  } shapes[] = {{1024, 768, 0.8f}, {1280, 800, 1}, {1280, 720, 1}, {960, 540, 0.75f}, {2560, 1080, 1.5f}, {720, 1280, 0.5625f}};
  // The fit is the smaller of width / 1280 and height / 720: 1024 x 768 gives min(0.8, 1.067) =
  // 0.8 and 2560 x 1080 gives min(2, 1.5) = 1.5. The covering veil needs at least the larger ratio
  // to leave no edge bare.
  for (const auto& s : shapes) {
    const float w = static_cast<float>(s.w), h = static_cast<float>(s.h);
    const PixelRect r = row->ScreenRect(s.w, s.h);
    EXPECT_FLOAT_EQ(r.width, 1280 * s.fit) << s.w << "x" << s.h;
    EXPECT_GE(r.x, -0.01f) << s.w << "x" << s.h;
    EXPECT_LE(r.x + r.width, w + 0.01f) << s.w << "x" << s.h;
    const PixelRect v = veil->ScreenRect(s.w, s.h);
    EXPECT_LE(v.x, 0.01f) << s.w << "x" << s.h;
    EXPECT_LE(v.y, 0.01f) << s.w << "x" << s.h;
    EXPECT_GE(v.x + v.width, w - 0.01f) << s.w << "x" << s.h;
    EXPECT_GE(v.y + v.height, h - 0.01f) << s.w << "x" << s.h;
    const PixelRect f = row->FocusRect(s.w, s.h);
    EXPECT_FLOAT_EQ(f.width, 640 * s.fit) << s.w << "x" << s.h;
    // The frame's offset scales with the same fit and is measured from the centre: at 2560 x 1080
    // its middle lies at 540 + 150 = 690.
    EXPECT_FLOAT_EQ(f.y + f.height / 2, h / 2 + 100 * s.fit) << s.w << "x" << s.h;
  }
  EXPECT_FLOAT_EQ(veil->FocusRect(1024, 768).width, veil->ScreenRect(1024, 768).width) << "no frame of its own";
}

TEST_F(WidgetTest, AlphaCrossFadesOverTime) {
  auto* img = engine->CreateNode("Img")->AddComponent<UiImage>();
  img->CrossFadeAlpha(0, 0.5f);
  // Half of the 0.5 s fade from 1 to 0. The next 30 frames run past its end, where alpha must stop
  // at 0 exactly.
  Frames(15);  // a quarter second
  EXPECT_NEAR(img->alpha, 0.5f, 0.02f);
  Frames(30);
  EXPECT_FLOAT_EQ(img->alpha, 0);
  EXPECT_FALSE(img->IsFading());
}

TEST_F(WidgetTest, ButtonClicksOnlyWhenReleasedInside) {
  auto* b = Make<UiButton>({0.5f, 0.5f}, {200, 60});
  UiPointer p;
  // The button covers x 540 to 740 and y 330 to 390. Press and release may be at different points
  // as long as both are inside, as (640, 360) and (650, 370) are.
  p.Down({640, 360});
  EXPECT_TRUE(b->IsPressed());
  p.Up({10, 10});
  EXPECT_EQ(b->ClickCount(), 0) << "dragged off";
  p.Down({640, 360});
  p.Up({650, 370});
  EXPECT_EQ(b->ClickCount(), 1);
  ASSERT_EQ(sink->got.size(), 1u);
  // A disabled button ignores the whole press, so the count stays at 1.
  b->interactable = false;
  p.Down({640, 360});
  p.Up({640, 360});
  EXPECT_EQ(b->ClickCount(), 1);
  p.Down({5, 5});  // nothing there
  EXPECT_EQ(p.Captured(), nullptr);
}

TEST_F(WidgetTest, SliderClampsRoundsAndReportsChanges) {
  auto* s = Make<UiSlider>({0.5f, 0.5f}, {400, 40});
  s->minValue = 0;
  s->maxValue = 10;
  s->wholeNumbers = true;
  UiPointer p;
  // The slider spans x 440 to 840, so 540 is 100 / 400 of the way, a value of 2.5. The press
  // already sets and reports it, without waiting for the release.
  p.Down({440 + 100, 360});  // a quarter of the way
  p.Move({2000, 360});       // past the end
  p.Up({2000, 360});
  EXPECT_FLOAT_EQ(s->value, 10);
  // One message for the press and one for the move. The slider keeps following the pointer outside
  // its rectangle, clamped to 10, and the release at the same spot changes nothing.
  ASSERT_EQ(sink->got.size(), 2u);
  EXPECT_FLOAT_EQ(sink->got[0].f, 3);  // 2.5 rounds to 3 (round half away)
  s->SetValue(10);
  EXPECT_EQ(sink->got.size(), 2u) << "no change, no message";
  EXPECT_FLOAT_EQ(s->NormalizedValue(), 1);
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndTheTopmostWidgetWins) {
  auto* under = Make<UiToggle>({0.5f, 0.5f}, {100, 100});
  auto* over = Make<UiToggle>({0.5f, 0.5f}, {100, 100});
  // Both toggles cover the same pixels, so the order decides; the lower one must neither flip nor
  // send a message.
  over->order = 1;
  UiPointer p;
  p.Down({640, 360});
  p.Up({640, 360});
  EXPECT_TRUE(over->isOn);
  EXPECT_FALSE(under->isOn);
  ASSERT_EQ(sink->got.size(), 1u);
  // The message carries the state after the flip.
  EXPECT_TRUE(sink->got[0].b);
}

}  // namespace
}  // namespace sk
