/*
 * Binds each HUD element's name to a constant layout row and to one record that lives as long as
 * the process. A row is passed to the GuiElement template as a reference parameter, and the
 * template's constructor hands it on to GuiElementData, which copies it into its GuiRect base.
 * Code that draws an element calls the class's Instance(), reads the place and atlas cell from it,
 * and may store the quad it made in Sprite. Layout is therefore fixed at compile time, while
 * Sprite is state shared by every user of the record.
 */
#pragma once
// Every HUD element's layout record under the name the game's code gives it, in one place. The
// combat controls' rows are the HUD layout's (hud_layout.h, which the touch areas read too); the
// other rows are the table below. Each name is a thin class over its row, made on first use by
// its static Instance() and shared until the process ends (GuiElementData says how its sprite
// pointer is kept safe across scenes).
#include "hud/gui_element_data.h"
#include "hud_layout/hud_layout.h"

namespace sk {

// Rows of the elements only the HUD draws: screen fractions (left, bottom, width, height), atlas
// cell (left, lower, width, height) and how the element keeps its place off 16:9.
struct HudElementRows {
  // The place of one digit, the rightmost; GuiHud sets the second digit one width to its left.
  static constexpr GuiRect HitNumbers{0.802f, 0.79f, 0.05f, 0.12f, 0, 496, 50, 76};
  static constexpr GuiRect MessageDeath{0.334f, 0.508f, 0.36f, 0.148f, 0, 418, 360, 98, GuiRect::kCentre};
  // Hajime and RoundDone have the same place and size and differ only in their atlas cell, so the
  // two messages fill the same spot.
  static constexpr GuiRect MessageHajime{0.334f, 0.508f, 0.36f, 0.118f, 0, 320, 360, 72, GuiRect::kCentre};
  static constexpr GuiRect MessageRoundDone{0.334f, 0.508f, 0.36f, 0.118f, 0, 246, 360, 72, GuiRect::kCentre};
  // The rightmost of five digits. Each further one lies a width to the left, so in these fractions
  // the last starts at 0.272 - 4 * 0.026 = 0.168.
  static constexpr GuiRect MoneyNumbers{0.272f, 0.83f, 0.026f, 0.05f, 252, 782, 26, 36};
  static constexpr GuiRect Saving{0.04f, 0.76f, 0.154f, 0.064f, 336, 742, 154, 44};
  // Covers the whole screen, from corner (0, 0) to full width and height.
  static constexpr GuiRect Score{0, 0, 1, 1, 0, 766, 1024, 768, GuiRect::kStretch};
  static constexpr GuiRect ScoreAchievements{0.405f, 0.038f, 0.227f, 0.47f, 405, 940, 227, 47, GuiRect::kStretch};
  // Ends at 0.757 + 0.227 = 0.984, leaving the same 0.016 margin on the right that Leaderboard has
  // on the left.
  static constexpr GuiRect ScoreContinue{0.757f, 0.038f, 0.227f, 0.077f, 797, 940, 227, 47, GuiRect::kStretch};
  static constexpr GuiRect ScoreLeaderboard{0.016f, 0.038f, 0.227f, 0.047f, 16, 940, 227, 47, GuiRect::kStretch};
  // The watch-again button: Continue's frame, in the bottom row's middle.
  static constexpr GuiRect ScoreWatchAgain{0.405f, 0.038f, 0.227f, 0.077f, 797, 940, 227, 47, GuiRect::kStretch};
  static constexpr GuiRect ScoreLoading{0.324f, 0.396f, 0.398f, 0.118f, 586, 88, 398, 118, GuiRect::kStretch};
  // The shop's background is built from strips with the same left edge (0.112) and width (0.8).
  // Moving or widening one means changing all of them, or the panel's sides no longer line up.
  static constexpr GuiRect ShopBackgroundBottom{0.112f, 0.112f, 0.8f, 0.006f, 0, 1024, 800, 6, GuiRect::kCentre};
  // The lowest inner panel stacks without gaps: its bottom line ends at 0.126 where the middle
  // starts, and the middle ends at 0.184 where the top line starts.
  static constexpr GuiRect ShopBackgroundDownBottom{0.112f, 0.124f, 0.8f, 0.002f, 0, 1004, 800, 2, GuiRect::kCentre};
  // The cell is only 2 pixels high and is stretched to the panel's height, so the panel can be
  // made taller without another picture.
  static constexpr GuiRect ShopBackgroundDownMiddle{0.112f, 0.126f, 0.8f, 0.058f, 0, 998, 800, 2, GuiRect::kCentre};
  static constexpr GuiRect ShopBackgroundDownTop{0.112f, 0.184f, 0.8f, 0.002f, 0, 1004, 800, 2, GuiRect::kCentre};
  // Overlaps the outer edges instead of meeting them: it starts at 0.116, inside the bottom strip
  // that ends at 0.118, and ends at 0.931 together with the top strip. Which one shows there
  // depends on draw order.
  static constexpr GuiRect ShopBackgroundMiddle{0.112f, 0.116f, 0.8f, 0.815f, 0, 1016, 800, 2, GuiRect::kCentre};
  // The middle panel stacks the same way: line to 0.196, fill to 0.698, then the top line to 0.7.
  static constexpr GuiRect ShopBackgroundMiddleBottom{0.112f, 0.194f, 0.8f, 0.002f, 0, 1004, 800, 2, GuiRect::kCentre};
  static constexpr GuiRect ShopBackgroundMiddleMiddle{0.112f, 0.196f, 0.8f, 0.502f, 0, 998, 800, 2, GuiRect::kCentre};
  static constexpr GuiRect ShopBackgroundMiddleTop{0.112f, 0.698f, 0.8f, 0.002f, 0, 1004, 800, 2, GuiRect::kCentre};
  static constexpr GuiRect ShopBackgroundTop{0.112f, 0.925f, 0.8f, 0.006f, 0, 1010, 800, 6, GuiRect::kCentre};
  static constexpr GuiRect ShopBackgroundTopBottom{0.112f, 0.71f, 0.8f, 0.002f, 0, 1004, 800, 2, GuiRect::kCentre};
  static constexpr GuiRect ShopBackgroundTopMiddle{0.112f, 0.71f, 0.8f, 0.21f, 0, 998, 800, 2, GuiRect::kCentre};
  static constexpr GuiRect ShopBackgroundTopTop{0.112f, 0.92f, 0.8f, 0.002f, 0, 1004, 800, 2, GuiRect::kCentre};
  // Lies inside the middle panel near its top: it ends at 0.688, below the panel's top line at
  // 0.698.
  static constexpr GuiRect ShopComboCaption{0.16f, 0.648f, 0.22f, 0.04f, 0, 824, 230, 40, GuiRect::kCentre};
  // Lies inside the top panel: 0.865 to 0.915, under that panel's top line at 0.92.
  static constexpr GuiRect ShopKarmaCaption{0.16f, 0.865f, 0.14f, 0.05f, 348, 824, 140, 40, GuiRect::kCentre};
};

// Self is the derived class itself, which gives every element its own Instance() and its own
// static object. Row must name an object with static storage, as the static constexpr rows do.
template <class Self, const GuiRect& Row>
class GuiElement : public GuiElementData {
 public:
  static Self* Instance() {
    // Built the first time control gets here; the language guarantees a single construction even
    // if threads race for it. The object is made as Self, so this function needs access to Self's
    // private constructor.
    static Self instance;
    return &instance;
  }

 protected:
  // Protected, so a record can only come into being as the base of a named element class.
  GuiElement() : GuiElementData(Row) {}
};

class GuiButtonInGameMenu final : public GuiElement<GuiButtonInGameMenu, HudLayout::ButtonInGameMenu> {
  // Inside the class the bare name GuiElement means this class's own base, so only that Instance()
  // may call the private constructor. A second object would have its own Sprite and miss the quad
  // stored in the shared one. The classes below follow the same pattern.
  friend GuiElement;
  GuiButtonInGameMenu() = default;
};
class GuiButtonRoll final : public GuiElement<GuiButtonRoll, HudLayout::ButtonRoll> {
  friend GuiElement;
  GuiButtonRoll() = default;
};
class GuiButtonShop final : public GuiElement<GuiButtonShop, HudLayout::ButtonShop> {
  friend GuiElement;
  GuiButtonShop() = default;
};
class GuiButtonUse final : public GuiElement<GuiButtonUse, HudLayout::ButtonUse> {
  friend GuiElement;
  GuiButtonUse() = default;
};
class GuiButtonX final : public GuiElement<GuiButtonX, HudLayout::ButtonX> {
  friend GuiElement;
  GuiButtonX() = default;
};
class GuiButtonY final : public GuiElement<GuiButtonY, HudLayout::ButtonY> {
  friend GuiElement;
  GuiButtonY() = default;
};
// The stick's base only; the hat keeps its sprite and atlas cell in GuiJoystickHat.
class GuiJoystick final : public GuiElement<GuiJoystick, HudLayout::Joystick> {
  friend GuiElement;
  GuiJoystick() = default;
};
class GuiShopButtonBack final : public GuiElement<GuiShopButtonBack, HudLayout::ShopButtonBack> {
  friend GuiElement;
  GuiShopButtonBack() = default;
};
class GuiShopButtonOk final : public GuiElement<GuiShopButtonOk, HudLayout::ShopButtonOk> {
  friend GuiElement;
  GuiShopButtonOk() = default;
};
// Supplies layout only to GuiHud, which keeps the digit quads in its own SpriteHitNumbers and not
// in this record's Sprite.
class GuiHitNumbers final : public GuiElement<GuiHitNumbers, HudElementRows::HitNumbers> {
  friend GuiElement;
  GuiHitNumbers() = default;
};
class GuiMessageDeath final : public GuiElement<GuiMessageDeath, HudElementRows::MessageDeath> {
  friend GuiElement;
  GuiMessageDeath() = default;
};
class GuiMessageHajime final : public GuiElement<GuiMessageHajime, HudElementRows::MessageHajime> {
  friend GuiElement;
  GuiMessageHajime() = default;
};
class GuiMessageRoundDone final : public GuiElement<GuiMessageRoundDone, HudElementRows::MessageRoundDone> {
  friend GuiElement;
  GuiMessageRoundDone() = default;
};
class GuiMoneyNumbers final : public GuiElement<GuiMoneyNumbers, HudElementRows::MoneyNumbers> {
  friend GuiElement;
  GuiMoneyNumbers() = default;
};
// GuiHud::Start stores the quad in this record's Sprite, and both Show and Hide of the HUD hide
// it.
class GuiSaving final : public GuiElement<GuiSaving, HudElementRows::Saving> {
  friend GuiElement;
  GuiSaving() = default;
};
class GuiScore final : public GuiElement<GuiScore, HudElementRows::Score> {
  friend GuiElement;
  GuiScore() = default;
};
class GuiScoreAchievements final : public GuiElement<GuiScoreAchievements, HudElementRows::ScoreAchievements> {
  friend GuiElement;
  GuiScoreAchievements() = default;
};
class GuiScoreContinue final : public GuiElement<GuiScoreContinue, HudElementRows::ScoreContinue> {
  friend GuiElement;
  GuiScoreContinue() = default;
};
class GuiScoreLeaderboard final : public GuiElement<GuiScoreLeaderboard, HudElementRows::ScoreLeaderboard> {
  friend GuiElement;
  GuiScoreLeaderboard() = default;
};
// Uses the same atlas cell and size as Continue; only the left edge differs, 0.405 against 0.757.
class GuiScoreWatchAgain final : public GuiElement<GuiScoreWatchAgain, HudElementRows::ScoreWatchAgain> {
  friend GuiElement;
  GuiScoreWatchAgain() = default;
};
class GuiScoreLoading final : public GuiElement<GuiScoreLoading, HudElementRows::ScoreLoading> {
  friend GuiElement;
  GuiScoreLoading() = default;
};
class GuiShopBackgroundBottom final : public GuiElement<GuiShopBackgroundBottom, HudElementRows::ShopBackgroundBottom> {
  friend GuiElement;
  GuiShopBackgroundBottom() = default;
};
class GuiShopBackgroundDownBottom final : public GuiElement<GuiShopBackgroundDownBottom, HudElementRows::ShopBackgroundDownBottom> {
  friend GuiElement;
  GuiShopBackgroundDownBottom() = default;
};
class GuiShopBackgroundDownMiddle final : public GuiElement<GuiShopBackgroundDownMiddle, HudElementRows::ShopBackgroundDownMiddle> {
  friend GuiElement;
  GuiShopBackgroundDownMiddle() = default;
};
class GuiShopBackgroundDownTop final : public GuiElement<GuiShopBackgroundDownTop, HudElementRows::ShopBackgroundDownTop> {
  friend GuiElement;
  GuiShopBackgroundDownTop() = default;
};
class GuiShopBackgroundMiddle final : public GuiElement<GuiShopBackgroundMiddle, HudElementRows::ShopBackgroundMiddle> {
  friend GuiElement;
  GuiShopBackgroundMiddle() = default;
};
class GuiShopBackgroundMiddleBottom final : public GuiElement<GuiShopBackgroundMiddleBottom, HudElementRows::ShopBackgroundMiddleBottom> {
  friend GuiElement;
  GuiShopBackgroundMiddleBottom() = default;
};
class GuiShopBackgroundMiddleMiddle final : public GuiElement<GuiShopBackgroundMiddleMiddle, HudElementRows::ShopBackgroundMiddleMiddle> {
  friend GuiElement;
  GuiShopBackgroundMiddleMiddle() = default;
};
class GuiShopBackgroundMiddleTop final : public GuiElement<GuiShopBackgroundMiddleTop, HudElementRows::ShopBackgroundMiddleTop> {
  friend GuiElement;
  GuiShopBackgroundMiddleTop() = default;
};
class GuiShopBackgroundTop final : public GuiElement<GuiShopBackgroundTop, HudElementRows::ShopBackgroundTop> {
  friend GuiElement;
  GuiShopBackgroundTop() = default;
};
class GuiShopBackgroundTopBottom final : public GuiElement<GuiShopBackgroundTopBottom, HudElementRows::ShopBackgroundTopBottom> {
  friend GuiElement;
  GuiShopBackgroundTopBottom() = default;
};
class GuiShopBackgroundTopMiddle final : public GuiElement<GuiShopBackgroundTopMiddle, HudElementRows::ShopBackgroundTopMiddle> {
  friend GuiElement;
  GuiShopBackgroundTopMiddle() = default;
};
class GuiShopBackgroundTopTop final : public GuiElement<GuiShopBackgroundTopTop, HudElementRows::ShopBackgroundTopTop> {
  friend GuiElement;
  GuiShopBackgroundTopTop() = default;
};
class GuiShopComboCaption final : public GuiElement<GuiShopComboCaption, HudElementRows::ShopComboCaption> {
  friend GuiElement;
  GuiShopComboCaption() = default;
};
class GuiShopKarmaCaption final : public GuiElement<GuiShopKarmaCaption, HudElementRows::ShopKarmaCaption> {
  friend GuiElement;
  GuiShopKarmaCaption() = default;
};

}  // namespace sk
