#pragma once
// The HUD's words. The atlas paints the banners' plates but no letters: the death and dojo
// banners, the hit-streak caption, the combo names and the saving plate's words are texts of the
// text renderer, each bound to its quad (QuadText), and written in the player's language when
// they show. The words and the language are the menus' (a layer above the HUD), which install
// the source at start-up (menus/hud_words.h); without one the HUD shows no words.
#include <string_view>

#include "platform/handle.h"
#include "platform/render/render_types.h"

namespace sk {

class SpriteUI;
class TextRenderer;
struct SpriteQuad;

enum class E_HudWord : int {
  Fallen,     // the death banner
  DojoStart,  // the dojo's start banner
  AreaClear,  // the dojo's round-clear banner
  Hits,       // the streak caption beside two or more hits
  Hit,        // beside a single hit
  Saving,
  Stick,   // what a pad player moves, in the tutorial's caption of the stick
  Combo1,  // to Combo6: the combos' names for the flash, in combo order, one word a line
  Combo2,
  Combo3,
  Combo4,
  Combo5,
  Combo6,
  Count
};

// The word in the player's language.
using HudWordSource = std::string_view (*)(E_HudWord word);
void SetHudWordSource(HudWordSource source);
std::string_view HudWord(E_HudWord word);
// The flash's word for combo `index` (0 to 5; outside, combo 0's).
E_HudWord ComboWord(int index);

// How a quad's words look, in the atlas pixels of the cell they were painted for (so they scale
// with the quad): the line height, the widest the block may be, the rim, and the colours from top
// to bottom (the paint's).
struct QuadLettering {
  float cellHeight = 72;
  float lineHeight = 50;
  float maxWidth = 136;
  float outline = 3;
  Color top{1, 1, 1, 1};
  Color bottom{1, 1, 1, 1};
  float lineSpacing = 1;
};

// A text that stays on a HUD quad: a child of the quad's node (so it has the quad's place and
// turn, and goes with the quad's node), drawn over the whole batch. Follow() copies what the
// quad's routines change (shown or hidden, its alpha, its size in a pulse); the owner calls it
// once a frame after they ran. Allocates only when the text changes.
class QuadText {
 public:
  void Make(SpriteUI& ui, SpriteQuad* quad, const QuadLettering& look);
  void SetLook(const QuadLettering& look) { look_ = look; }
  void Set(std::string_view text);
  void Follow();
  bool Shown() const;
  const TextRenderer* Text() const;

 private:
  SpriteQuad* quad_ = nullptr;  // the batch's, dies with the text's node
  Handle<TextRenderer> text_;
  QuadLettering look_;
};

}  // namespace sk
