// Element records on chosen screen sizes, and where the HUD batch puts a quad for a corner.
#include <gtest/gtest.h>

#include "support/engine_fixture.h"
#include "hud/gui_button_shop.h"
#include "hud/gui_button_x.h"
#include "platform/input/input.h"

namespace sk {
namespace {

class ElementLayoutTest : public test::EngineTest {
 protected:
  void Screen(int w, int h) { Input::Current().Feed(InputEvent::Screen(w, h)); }
};

TEST_F(ElementLayoutTest, Smoke) {
  Screen(1280, 720);
  EXPECT_EQ(GuiButtonX::Instance()->ScreenWidth(), 90);
}

}  // namespace
}  // namespace sk
