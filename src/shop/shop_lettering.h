#pragma once
// The shop's words. The atlas paints the shop's plates, icons and digits but no lettering: the
// captions, the button labels and the buy dialog's texts are texts of the text renderer on the
// HUD's layer, laid out from the shop's rectangles (so they follow the screen as its quads do)
// and written in the player's language when the shop shows. The words and the language are the
// menus' (a layer above the shop), which install the source at start-up (menus/shop_words.h);
// without one the shop shows no words.
#include <string>
#include <string_view>

#include "hud_layout/gui_rect.h"
#include "platform/handle.h"
#include "platform/render/render_types.h"

namespace sk {

class SpriteUI;
class TextRenderer;

enum class E_ShopWord : int {
  Coins,
  ComboLevel,
  Done,
  Back,
  HealthLevel,
  SwordLevel,
  Combo1,  // to Combo6: the combos' names, in combo order
  Combo2,
  Combo3,
  Combo4,
  Combo5,
  Combo6,
  Buy,
  BuyQuestion,
  HealthDescription,
  SwordDescription,
  ComboDescription,  // the line under a combo's name in its dialog
  Count
};

// The word in the player's language.
using ShopWordSource = std::string_view (*)(E_ShopWord word);
void SetShopWordSource(ShopWordSource source);
std::string_view ShopWord(E_ShopWord word);
// The caption of shop item `item` (0 health, 1 sword, 2 to 7 the combos).
E_ShopWord ShopItemCaption(int item);
// The two-line description of the buy dialog for `item`.
std::string ShopItemDescription(int item);

// The letters' colours, those the atlas's plates were painted for.
inline constexpr Color kShopCaptionColor{1, 0.86f, 0.4f};
inline constexpr Color kShopLabelColor{0.8f, 0.82f, 0.86f};
inline constexpr Color kShopTextColor{1, 0.95f, 0.85f};
inline constexpr Color kShopBuyColor{0.12f, 0.08f, 0.02f};

// One text of the shop, a node under the HUD batch on its layer, centred in a rectangle and drawn
// over the batch's quads. `lineShare` sizes the letters: the line height as a share of the
// rectangle's pixel height. Texts wider than the rectangle shrink to fit it.
class ShopText {
 public:
  void Make(SpriteUI& ui, const GuiRect& r, float lineShare, Color color);
  void Set(std::string_view text);
  void SetColor(Color color);
  void Show();
  void Hide();
  bool Shown() const;
  const TextRenderer* Text() const;

 private:
  Handle<TextRenderer> text_;
};

}  // namespace sk
