#pragma once
// Bold lettering for the HUD atlas from the system's DejaVu font (the font the game's texts use).
// Without the font file nothing is drawn and Available() is false.
#include "canvas.h"

namespace texgen {

class Lettering {
 public:
  Lettering();
  bool Available() const { return !font_.empty(); }
  // Width in pixels of `text` at a line height of `px`.
  float Width(const char* text, float px) const;
  // Draws `text` centred in the box (x0, y0)-(x1, y1), as large as fits up to `px`, with a dark
  // outline of `outline` pixels.
  void Centred(Canvas& c, const char* text, int x0, int y0, int x1, int y1, float px, Rgb top, Rgb bottom,
               float outline = 2) const;

 private:
  std::vector<unsigned char> font_;
  mutable std::vector<unsigned char> scratch_;
};

}  // namespace texgen
