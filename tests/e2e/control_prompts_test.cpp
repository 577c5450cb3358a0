// The tutorial's control captions name the key or pad button the player would press, from the
// live bindings, for the device last used; on touch they are the label alone.
#include <gtest/gtest.h>

#include <string>

#include "hud/hud_caption.h"
#include "level_fixture.h"
#include "platform/input/input.h"
#include "platform/render/ui_label.h"

namespace sk {
namespace {

class ControlPromptsTest : public test::TestLevel {
 protected:
  const UiLabel* Caption(HudCaption::E_Element element) const {
    const UiLabel* found = nullptr;
    for (int i = 0; i < engine->RootCount() && !found; ++i) Find(*engine->Root(i), element, found);
    return found;
  }
  static void Find(SceneNode& n, HudCaption::E_Element element, const UiLabel*& found) {
    if (const HudCaption* c = n.GetComponent<HudCaption>(); c && c->element == element) found = n.GetComponent<UiLabel>();
    for (int i = 0; i < n.ChildCount() && !found; ++i) Find(*n.Child(i), element, found);
  }
};

TEST_F(ControlPromptsTest, CaptionsNameTheBoundKeyOrButtonOfTheDeviceInUse) {
  Load("tutorial");
  const UiLabel* light = Caption(HudCaption::E_Element::ButtonX);
  const UiLabel* stick = Caption(HudCaption::E_Element::Joystick);
  ASSERT_NE(light, nullptr);
  ASSERT_NE(stick, nullptr);
  const std::string bare = light->text;
  ASSERT_FALSE(bare.empty());
  Input& input = engine->System<Input>();

  input.Feed(InputEvent::Key(kScanF1, true));  // any key: the player is on the keyboard
  Frames(1);
  EXPECT_EQ(light->text, bare + " (J)");
  EXPECT_NE(stick->text.find("(WASD)"), std::string::npos) << stick->text;

  // A rebinding shows at once.
  InputBindings b = input.Bindings();
  b.BindKey(E_VirtualButton::AttackX, 0, kScanU);
  input.SetBindings(b);
  Frames(1);
  EXPECT_EQ(light->text, bare + " (U)");

  input.Feed(InputEvent::PadButton(7, kPadB, true));
  Frames(1);
  EXPECT_EQ(light->text, bare + " (X)");
  EXPECT_NE(stick->text.find("(stick)"), std::string::npos) << stick->text;

  input.Feed(InputEvent::Finger(InputEvent::E_Kind::FingerDown, 1, {5, 5}));
  Frames(1);
  EXPECT_EQ(light->text, bare);

  // The stick's name is the player's language's.
  engine->Store()->SetString("Language", "Turkçe");
  input.Feed(InputEvent::PadButton(7, kPadB, true));
  Frames(1);
  EXPECT_NE(stick->text.find("(çubuk)"), std::string::npos) << stick->text;
}

}  // namespace
}  // namespace sk
