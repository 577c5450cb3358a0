// scoregen: paints the score screen's atlas, 1024 x 1024, into the file named on the command
// line. The cells are where the score screen's layout points (pixels from the top-left; a cell
// is given by its left edge and lower edge): the background fills rows 0..766 and is stretched
// over the whole screen, so its rows and boxes are drawn where the screen's numbers land.
// Captions are not painted: the screen's labels carry them in the player's language.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "canvas.h"
#include "lettering.h"

namespace {
using texgen::Canvas;
using texgen::Lettering;
using texgen::Rgb;

constexpr int kSize = 1024;
constexpr int kBackgroundRows = 766;  // the background cell: left 0, lower 766, 1024 x 768
const Rgb kInk{0.05f, 0.04f, 0.05f}, kPaper{0.96f, 0.92f, 0.84f}, kEmber{0.95f, 0.55f, 0.15f};
const Rgb kGold{1.0f, 0.86f, 0.4f}, kGoldDeep{0.85f, 0.5f, 0.1f}, kSteel{0.8f, 0.82f, 0.86f};

// Screen fractions (x from the left, y from the bottom) to background pixels.
int BgX(float fx) { return static_cast<int>(std::lround(fx * kSize)); }
int BgY(float fy) { return static_cast<int>(std::lround(-2 + (1 - fy) * (kBackgroundRows + 2))); }

void Frame(Canvas& c, int x0, int y0, int x1, int y1, Rgb fill, float alpha, Rgb edge) {
  c.FillRect(x0, y0, x1, y1, fill, alpha);
  c.FillRect(x0, y0, x1, y0 + 2, edge);
  c.FillRect(x0, y1 - 2, x1, y1, edge, 0.7f);
  c.FillRect(x0, y0, x0 + 2, y1, edge, 0.5f);
  c.FillRect(x1 - 2, y0, x1, y1, edge, 0.5f);
}

void PaintBackground(Canvas& c) {
  for (int y = 0; y < kBackgroundRows; ++y) {
    float t = static_cast<float>(y) / kBackgroundRows;
    Rgb row = texgen::Mix(Rgb{0.16f, 0.07f, 0.06f}, kInk, std::fabs(t - 0.45f) * 1.6f);
    for (int x = 0; x < kSize; ++x) {
      float grain = texgen::TileFbm(static_cast<float>(x) / 64, static_cast<float>(y) / 64, 16, 3, 7u);
      c.Set(x, y, texgen::Scale(row, 0.85f + 0.3f * grain));
    }
  }
  // A brushed band across the top, and one along the bottom under the continue plate.
  c.FillRect(0, 0, kSize, BgY(0.9f), kInk, 0.6f);
  c.FillRect(0, BgY(0.9f) - 3, kSize, BgY(0.9f), kEmber, 0.8f);
  c.FillRect(0, BgY(0.13f), kSize, kBackgroundRows, kInk, 0.55f);
  c.FillRect(0, BgY(0.13f), kSize, BgY(0.13f) + 3, kEmber, 0.8f);
  // The table: rows 0 to 8 of 0.041 below 0.685, counts at 0.58 and points at 0.764 (both grow
  // leftwards), and the final score's box at 0.27.
  Frame(c, BgX(0.13f), BgY(0.74f), BgX(0.82f), BgY(0.33f), kInk, 0.55f, kGoldDeep);
  for (int r = 0; r <= 8; ++r) {
    if (r == 1 || r == 5) continue;  // the table's empty rows
    int y = BgY(0.685f - 0.041f * static_cast<float>(r));
    c.FillRect(BgX(0.15f), y, BgX(0.8f), y + 1, kSteel, 0.25f);
  }
  c.FillRect(BgX(0.15f), BgY(0.685f + 0.043f), BgX(0.8f), BgY(0.685f + 0.041f), kGoldDeep, 0.6f);
  Frame(c, BgX(0.13f), BgY(0.33f) + 12, BgX(0.82f), BgY(0.25f), kInk, 0.7f, kGold);
}

// The loading plate (left 586, lower 88, 398 x 118) reaches above the atlas; its visible rows
// lie in the background's top band, so the plate is drawn as part of that band.
void PaintLoadingPlate(Canvas& c) {
  const int x0 = 586, x1 = 984, y1 = 88;
  Frame(c, x0, 0, x1, y1, kInk, 0.9f, kEmber);
  for (int i = 0; i < 3; ++i) c.FillCircle(static_cast<float>(x0 + 159 + 40 * i), 50, 9, kGold);
}

void PaintPlate(Canvas& c, int left, int lower, int width, int height) {
  Frame(c, left, lower - height, left + width, lower, kInk, 0.85f, kGold);
}

// Ten glyphs side by side from the cell of "0", then a minus sign.
void PaintDigits(Canvas& c, const Lettering& text, int left, int lower, int width, int height, bool minus) {
  const char* glyphs[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (int g = 0; g < 10; ++g) {
    int x0 = left + g * width;
    // A digit of DejaVu Bold is about 0.7 em wide: the em that fills the cell's width.
    float px = std::min(static_cast<float>(width) / 0.7f, static_cast<float>(height) * 1.3f);
    text.Centred(c, glyphs[g], x0, lower - height, x0 + width, lower, px, kPaper, kGold, 1.5f);
  }
  if (minus) {
    int x0 = left + 10 * width, mid = lower - height / 2;
    c.FillRect(x0 + 3, mid - 2, x0 + width - 3, mid + 2, kEmber);
  }
}

Canvas Paint() {
  Canvas c(kSize, kSize);
  Lettering text;
  if (!text.Available()) std::fprintf(stderr, "sk_scoregen: no DejaVu Bold font; the digits stay blank\n");
  PaintBackground(c);
  PaintLoadingPlate(c);
  PaintPlate(c, 797, 940, 227, 47);  // continue
  PaintPlate(c, 405, 940, 227, 47);  // achievements and leaderboard, kept for the layout
  PaintPlate(c, 16, 940, 227, 47);
  // Cells as in the score table's layout; each glyph fills its cell's width, so digits sit as
  // close as text does and stand as tall as the captions' capitals.
  PaintDigits(c, text, 2, 837, 22, 26, true);    // row digits
  PaintDigits(c, text, 2, 805, 30, 40, false);   // final digits
  c.FillRect(1014, 820, 1024, 836, Rgb{1, 1, 1});  // the fade pixel (1020, 827) with a margin
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sk_scoregen OUTPUT_PNG\n");
    return 2;
  }
  std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out.parent_path(), ec);
  if (!Paint().SavePng(out.string())) {
    std::fprintf(stderr, "sk_scoregen: cannot write %s\n", out.string().c_str());
    return 1;
  }
  return 0;
}
