/*
 * Supplies the shop's words and places them on screen. ShopWord asks the installed source, and the
 * item functions map an item index to its words. ShopText wraps one text node, which Make must
 * create before the other methods have any effect.
 */
#include "shop/shop_lettering.h"

#include "hud/sprite_ui.h"
#include "platform/engine.h"
#include "platform/render/text_renderer.h"
#include "platform/scene_node.h"

namespace sk {
namespace {
ShopWordSource g_source = nullptr;
}

void SetShopWordSource(ShopWordSource source) { g_source = source; }

std::string_view ShopWord(E_ShopWord word) { return g_source ? g_source(word) : std::string_view(); }

E_ShopWord ShopItemCaption(int item) {
  if (item <= 0) return E_ShopWord::HealthLevel;
  if (item == 1) return E_ShopWord::SwordLevel;
  // Relies on Combo1 to Combo6 being consecutive: item 4 gives Combo1 + 2, which is Combo3, and an
  // index above 7 falls back to Combo6.
  return static_cast<E_ShopWord>(static_cast<int>(E_ShopWord::Combo1) + (item > 7 ? 5 : item - 2));
}

std::string ShopItemDescription(int item) {
  if (item <= 0) return std::string(ShopWord(E_ShopWord::HealthDescription));
  if (item == 1) return std::string(ShopWord(E_ShopWord::SwordDescription));
  std::string text(ShopWord(ShopItemCaption(item)));
  text += ":\n";
  text += ShopWord(E_ShopWord::ComboDescription);
  return text;
}

void ShopText::Make(SpriteUI& ui, const GuiRect& r, float lineShare, Color color) {
  Engine* engine = Engine::Current();
  if (!engine) return;
  // Named as the batch's quads are, so a new layout (RemoveAllElements) takes the texts too.
  SceneNode* n = engine->CreateNode("UI Element", &ui.Node());
  const float w = static_cast<float>(r.ScreenWidth()), h = static_cast<float>(r.ScreenHeight());
  n->SetLocalPosition(ui.PlaceFor(r.Corner(), w, h, 8));
  // With a negative layer from the batch the node keeps the layer it was created with.
  if (const int layer = ui.ElementLayer(); layer >= 0) n->SetLayer(layer);
  auto* text = n->AddComponent<TextRenderer>();
  text->anchor = E_TextAnchor::MiddleCenter;
  text->fontSize = h * lineShare;
  text->maxWidth = w;
  text->sortingOrder = ui.sortingOrder + 1;  // over every quad of the batch
  text_ = Handle<TextRenderer>(text);
  text->color = color;
  // Must follow the handle assignment, as Hide reaches the node through it. The text stays hidden
  // until Show.
  Hide();
}

void ShopText::Set(std::string_view text) {
  if (TextRenderer* t = text_.Get(); t && t->text != text) t->SetText(text);
}

void ShopText::SetColor(Color color) {
  if (TextRenderer* t = text_.Get()) t->color = color;
}

void ShopText::Show() {
  if (TextRenderer* t = text_.Get()) t->Node().SetActive(true);
}

void ShopText::Hide() {
  if (TextRenderer* t = text_.Get()) t->Node().SetActive(false);
}

const TextRenderer* ShopText::Text() const { return text_.Get(); }

bool ShopText::Shown() const {
  const TextRenderer* t = text_.Get();
  // ActiveInHierarchy also counts the parents, so a text under an inactive batch node is not shown
  // even after Show.
  return t && t->Node().ActiveInHierarchy();
}

}  // namespace sk
