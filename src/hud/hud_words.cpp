/*
 * Supplies the HUD's translated words and draws text on top of sprite quads. Words come from a
 * replaceable source function. A QuadText is set up once by Make, takes its words through Set, and
 * needs Follow each frame to copy the quad's visibility, size and alpha onto the letters.
 */
#include "hud/hud_words.h"

#include "hud/sprite_ui.h"
#include "platform/engine.h"
#include "platform/render/sprite_quad.h"
#include "platform/render/text_renderer.h"
#include "platform/scene_node.h"

namespace sk {
namespace {
HudWordSource g_source = nullptr;
}

void SetHudWordSource(HudWordSource source) { g_source = source; }

// Before a source is set, words are empty. The view owns no characters, so they must stay alive in
// the source.
std::string_view HudWord(E_HudWord word) { return g_source ? g_source(word) : std::string_view(); }

E_HudWord ComboWord(int index) {
  // An index outside 0 to 5 falls back to the first word; the cast below relies on six consecutive
  // enumerators from Combo1.
  if (index < 0 || index > 5) index = 0;
  return static_cast<E_HudWord>(static_cast<int>(E_HudWord::Combo1) + index);
}

void QuadText::Make(SpriteUI& ui, SpriteQuad* quad, const QuadLettering& look) {
  Engine* engine = Engine::Current();
  SceneNode* parent = quad ? quad->node.Get() : nullptr;
  // Leaves the object empty, and Set and Follow then do nothing.
  if (!engine || !parent) return;
  quad_ = quad;
  look_ = look;
  SceneNode* n = engine->CreateNode("UI Text", parent);
  n->SetLocalPosition({0, 0, -0.5f});
  if (const int layer = ui.ElementLayer(); layer >= 0) n->SetLayer(layer);
  auto* text = n->AddComponent<TextRenderer>();
  text->anchor = E_TextAnchor::MiddleCenter;
  text->lineSpacing = look.lineSpacing;
  text->shaded = true;
  text->sortingOrder = ui.sortingOrder + 1;  // over every quad of the batch
  text_ = Handle<TextRenderer>(text);
  // Applies the quad's state at once, so the still empty text starts hidden.
  Follow();
}

void QuadText::Set(std::string_view text) {
  // Unchanged text is skipped, so calling this every frame is cheap; new text becomes visible at
  // the next Follow.
  if (TextRenderer* t = text_.Get(); t && t->text != text) t->SetText(text);
}

void QuadText::Follow() {
  TextRenderer* t = text_.Get();
  if (!t || !quad_) return;
  const float alpha = quad_->color.a;
  const bool shown = quad_->visible && alpha > 0 && !t->text.empty();
  if (t->Node().ActiveSelf() != shown) t->Node().SetActive(shown);
  // Size and colour may go stale while hidden, as they are set again on the frame the text
  // reappears.
  if (!shown) return;
  // Atlas pixels to world units at the quad's present size (a pulse swells the letters too).
  const float k = look_.cellHeight > 0 ? quad_->height / look_.cellHeight : 1;
  t->fontSize = look_.lineHeight * k;
  t->maxWidth = look_.maxWidth * k;
  t->outline = look_.outline * k;
  t->color = look_.top.WithAlpha(look_.top.a * alpha);
  t->lowerColor = look_.bottom.WithAlpha(look_.bottom.a * alpha);
  t->outlineColor = Color{0.05f, 0.03f, 0.03f, 0.9f * alpha};
}

bool QuadText::Shown() const {
  const TextRenderer* t = text_.Get();
  return t && t->Node().ActiveInHierarchy();
}

const TextRenderer* QuadText::Text() const { return text_.Get(); }

}  // namespace sk
