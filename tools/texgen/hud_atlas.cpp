#include <algorithm>
#include <cmath>
#include <cstdio>

#include "lettering.h"
#include "textures.h"

namespace texgen {
namespace {

struct Rect {
  int left, lower, width, height;  // pixels from the atlas's top-left, lower edge (y down)
  int Top() const { return lower - height; }
  float Cx() const { return static_cast<float>(left) + static_cast<float>(width) * 0.5f; }
  float Cy() const { return static_cast<float>(lower) - static_cast<float>(height) * 0.5f; }
};

// Where the HUD's elements point into the atlas (the layout table of the HUD).
const Rect kButtonX{364, 114, 114, 114}, kButtonO{364, 228, 114, 114}, kButtonRoll{364, 342, 114, 114};
const Rect kButtonUse{484, 228, 114, 114}, kHat{484, 114, 114, 114}, kHighlight{484, 342, 114, 114};
const Rect kJoystick{192, 170, 170, 170};
const Rect kMenu{388, 624, 58, 66};
const Rect kSaving{336, 742, 154, 44};
const Rect kDeath{0, 418, 360, 98}, kHajime{0, 320, 360, 72}, kRoundDone{0, 246, 360, 72};
const Rect kHealthFrame{0, 594, 360, 96};
const int kHealthFillX = 372, kHealthTrackX = 378, kHealthLower = 594, kHealthRows = 24;
const Rect kHitDigit0{0, 496, 50, 76}, kMoneyDigit0{252, 782, 26, 36};
const Rect kChainX{346, 866, 30, 36}, kChainO{376, 866, 30, 36}, kCapLeft{406, 866, 30, 36}, kCapRight{436, 866, 30, 36};
// The hit-streak caption's two cells (366, 416) and (0, 900), 144 x 72, and the six combo names'
// (170 x 88) stay clear: their words, like the banners' and the saving plate's, are texts the game
// draws in the player's language (hud_words.h) over the plates painted here.
const Rect kBlood[] = {{0, 84, 84, 84}, {0, 168, 84, 84}, {84, 84, 84, 84}, {84, 168, 84, 84}};
// The shop's caption plates and buttons. The score screen's cells are its own atlas's
// ("Gui/ScoreScreen"); painted here they covered the stick hat's cell.
const Rect kPanels[] = {{348, 824, 140, 40}, {0, 824, 230, 40}, {330, 694, 180, 40}, {528, 762, 160, 40}};
const Rect kShopStrips{0, 1024, 800, 30};  // the shop background rows 994..1024
// The shop: item plate, step icons, the big lock, the price digits, the buy dialog's panel and buy
// button, and the dimmer's pixel. Its captions, descriptions and button words are texts the game
// draws in the player's language (shop_lettering.h); their cells stay clear.
const Rect kShopSlot{0, 984, 346, 80};
const Rect kShopIconX{346, 924, 32, 30}, kShopIconY{378, 924, 32, 30}, kShopIconLock{410, 924, 32, 30};
const Rect kShopBigLock{254, 744, 62, 64}, kShopDigit0{346, 894, 24, 26};
const Rect kShopDialog{512, 784, 512, 230}, kShopBuy{514, 448, 80, 88};
const Rect kShopDimmer{815, 1024, 9, 8};  // the dimmer stretches pixel (816, 1021)

const Rgb kInk{0.06f, 0.06f, 0.08f}, kSteel{0.8f, 0.82f, 0.86f}, kEmber{0.95f, 0.55f, 0.15f};
const Rgb kGold{1.0f, 0.86f, 0.4f}, kGoldDeep{0.85f, 0.5f, 0.1f}, kBlood1{0.55f, 0.02f, 0.02f};

// Blends a thick line with round ends.
void Line(Canvas& c, float x0, float y0, float x1, float y1, float width, Rgb col, float a) {
  float minX = std::min(x0, x1) - width, maxX = std::max(x0, x1) + width;
  float minY = std::min(y0, y1) - width, maxY = std::max(y0, y1) + width;
  float dx = x1 - x0, dy = y1 - y0, len2 = std::max(1e-6f, dx * dx + dy * dy);
  for (int y = static_cast<int>(minY); y <= static_cast<int>(maxY); ++y)
    for (int x = static_cast<int>(minX); x <= static_cast<int>(maxX); ++x) {
      float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      float t = std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f);
      float d = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
      float cover = std::clamp(width * 0.5f - d + 0.5f, 0.0f, 1.0f);
      if (cover > 0) c.FillRect(x, y, x + 1, y + 1, col, a * cover);
    }
}

// A ring between two angles (degrees, clockwise from the right on the atlas).
void Arc(Canvas& c, float cx, float cy, float radius, float width, float from, float to, Rgb col, float a) {
  for (float deg = from; deg < to; deg += 2) {
    float a0 = deg * 3.14159265f / 180, a1 = std::min(deg + 2, to) * 3.14159265f / 180;
    Line(c, cx + radius * std::cos(a0), cy + radius * std::sin(a0), cx + radius * std::cos(a1),
         cy + radius * std::sin(a1), width, col, a);
  }
}

void Triangle(Canvas& c, float ax, float ay, float bx, float by, float qx, float qy, Rgb col, float a) {
  int x0 = static_cast<int>(std::min({ax, bx, qx})), x1 = static_cast<int>(std::max({ax, bx, qx})) + 1;
  int y0 = static_cast<int>(std::min({ay, by, qy})), y1 = static_cast<int>(std::max({ay, by, qy})) + 1;
  auto edge = [](float px, float py, float ux, float uy, float vx, float vy) {
    return (vx - ux) * (py - uy) - (vy - uy) * (px - ux);
  };
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      float e0 = edge(px, py, ax, ay, bx, by), e1 = edge(px, py, bx, by, qx, qy), e2 = edge(px, py, qx, qy, ax, ay);
      if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) c.FillRect(x, y, x + 1, y + 1, col, a);
    }
}

// A dark glass disc with a steel rim: the face of every round control.
void ButtonFace(Canvas& c, const Rect& r, Rgb accent) {
  float cx = r.Cx(), cy = r.Cy(), rad = static_cast<float>(r.width) * 0.5f - 3;
  c.FillCircle(cx, cy, rad, kInk, 0.55f);
  c.FillCircle(cx, cy - rad * 0.35f, rad * 0.6f, Rgb{1, 1, 1}, 0.06f);  // a soft sheen above
  c.Ring(cx, cy, rad, 5, kSteel, 0.9f);
  c.Ring(cx, cy, rad - 7, 2, accent, 0.85f);
}

void PaintButtons(Canvas& c, const Lettering& text) {
  ButtonFace(c, kButtonX, kSteel);
  // Light attack: a quick slash and an X.
  float cx = kButtonX.Cx(), cy = kButtonX.Cy();
  Line(c, cx - 24, cy - 24, cx + 24, cy + 24, 11, kSteel, 0.95f);
  Line(c, cx + 24, cy - 24, cx - 24, cy + 24, 11, kSteel, 0.95f);

  ButtonFace(c, kButtonO, kEmber);
  c.Ring(kButtonO.Cx(), kButtonO.Cy(), 27, 11, kEmber, 0.95f);  // heavy attack: a full, heavy O

  ButtonFace(c, kButtonRoll, kSteel);
  cx = kButtonRoll.Cx(), cy = kButtonRoll.Cy();
  Arc(c, cx, cy, 25, 8, 200, 470, kSteel, 0.95f);  // dodge roll: a turning arrow
  float ex = cx + 25 * std::cos(470 * 3.14159265f / 180), ey = cy + 25 * std::sin(470 * 3.14159265f / 180);
  Triangle(c, ex - 13, ey - 2, ex + 13, ey - 2, ex, ey + 14, kSteel, 0.95f);

  ButtonFace(c, kButtonUse, kGold);
  cx = kButtonUse.Cx(), cy = kButtonUse.Cy();
  Line(c, cx - 18, cy + 22, cx + 10, cy - 18, 8, kGold, 0.95f);  // use: a lever
  c.FillCircle(cx + 12, cy - 21, 9, kGold, 0.95f);
  Line(c, cx - 28, cy + 26, cx + 4, cy + 26, 7, kSteel, 0.9f);

  // The highlight: a bright halo laid over a held button.
  c.FillCircle(kHighlight.Cx(), kHighlight.Cy(), 52, Rgb{1, 0.85f, 0.5f}, 0.18f);
  c.Ring(kHighlight.Cx(), kHighlight.Cy(), 55, 8, Rgb{1, 0.9f, 0.6f}, 0.9f);

  // The stick: a wide translucent base with four marks, and a round steel hat.
  const Rect& j = kJoystick;
  float rad = static_cast<float>(j.width) * 0.5f - 3;
  c.FillCircle(j.Cx(), j.Cy(), rad, kInk, 0.32f);
  c.Ring(j.Cx(), j.Cy(), rad, 4, kSteel, 0.75f);
  c.Ring(j.Cx(), j.Cy(), rad - 26, 2, kSteel, 0.25f);
  for (int k = 0; k < 4; ++k) {
    float a = static_cast<float>(k) * 3.14159265f * 0.5f, ux = std::cos(a), uy = std::sin(a);
    float tx = j.Cx() + ux * (rad - 10), ty = j.Cy() + uy * (rad - 10);
    Triangle(c, tx, ty, tx - ux * 12 - uy * 9, ty - uy * 12 + ux * 9, tx - ux * 12 + uy * 9, ty - uy * 12 - ux * 9,
             kSteel, 0.7f);
  }
  c.FillCircle(kHat.Cx(), kHat.Cy(), 52, Rgb{0.35f, 0.37f, 0.42f}, 0.95f);
  c.FillCircle(kHat.Cx() - 8, kHat.Cy() - 10, 34, Rgb{0.6f, 0.62f, 0.68f}, 0.6f);
  c.Ring(kHat.Cx(), kHat.Cy(), 52, 4, kSteel, 1);

  // The in-game menu button: two pause bars on a small plate.
  c.FillRect(kMenu.left + 4, kMenu.Top() + 4, kMenu.left + kMenu.width - 4, kMenu.lower - 4, kInk, 0.6f);
  c.FillRect(kMenu.left + 17, kMenu.Top() + 17, kMenu.left + 25, kMenu.lower - 17, kSteel, 0.95f);
  c.FillRect(kMenu.left + 33, kMenu.Top() + 17, kMenu.left + 41, kMenu.lower - 17, kSteel, 0.95f);
  (void)text;
}

void PaintHealth(Canvas& c) {
  const Rect& f = kHealthFrame;
  // The plate: dark, ember-edged, with a round emblem at the left end.
  c.FillRect(f.left + 40, f.Top() + 20, f.left + f.width - 6, f.lower - 4, kInk, 0.7f);
  c.FillRect(f.left + 40, f.Top() + 20, f.left + f.width - 6, f.Top() + 22, kEmber, 0.9f);
  c.FillRect(f.left + 40, f.lower - 6, f.left + f.width - 6, f.lower - 4, kEmber, 0.6f);
  c.FillCircle(44, static_cast<float>(f.Top() + 50), 40, kInk, 0.85f);
  c.Ring(44, static_cast<float>(f.Top() + 50), 40, 4, kEmber, 0.95f);
  // A heart in the emblem.
  float hx = 44, hy = static_cast<float>(f.Top() + 46);
  c.FillCircle(hx - 10, hy - 4, 12, Rgb{0.8f, 0.08f, 0.08f}, 1);
  c.FillCircle(hx + 10, hy - 4, 12, Rgb{0.8f, 0.08f, 0.08f}, 1);
  Triangle(c, hx - 21, hy, hx + 21, hy, hx, hy + 24, Rgb{0.8f, 0.08f, 0.08f}, 1);
  // The slot the bar lies in (atlas rows 526..549, columns 96..308 for the longest bar).
  c.FillRect(94, 524, 312, 551, Rgb{0, 0, 0}, 0.85f);
  c.FillRect(94, 524, 312, 525, kSteel, 0.5f);
  c.FillRect(94, 550, 312, 551, kSteel, 0.3f);
  // A coin ahead of the coin count (rows 556..587).
  c.FillCircle(122, 571, 12, kGoldDeep, 1);
  c.FillCircle(121, 570, 9, kGold, 1);
  c.FillRect(119, 565, 123, 576, kGoldDeep, 0.9f);
  // Fill and track columns, shaded top to bottom.
  for (int y = 0; y < kHealthRows; ++y) {
    float t = static_cast<float>(y) / (kHealthRows - 1);
    float glow = 1 - std::fabs(t - 0.3f) * 1.2f;
    c.Set(kHealthFillX, kHealthLower - kHealthRows + y, Rgb{0.55f + 0.4f * glow, 0.05f + 0.2f * glow, 0.05f}, 1);
    c.Set(kHealthTrackX, kHealthLower - kHealthRows + y, Rgb{0.18f, 0.03f, 0.03f}, 0.9f);
  }
}

void PaintNumbers(Canvas& c, const Lettering& text) {
  char digit[2] = {0, 0};
  for (int g = 0; g < 10; ++g) {
    digit[0] = static_cast<char>('0' + g);
    const Rect& h = kHitDigit0;
    int x = h.left + g * h.width;
    text.Centred(c, digit, x, h.Top(), x + h.width, h.lower, 74, Rgb{1, 0.95f, 0.75f}, kEmber, 3);
    const Rect& m = kMoneyDigit0;
    x = m.left + g * m.width;
    text.Centred(c, digit, x, m.Top(), x + m.width, m.lower, 34, kGold, kGoldDeep, 2);
  }
}

void PaintChain(Canvas& c) {
  auto icon = [&](const Rect& r, bool heavy) {
    c.FillCircle(r.Cx(), r.Cy(), 13, kInk, 0.7f);
    c.Ring(r.Cx(), r.Cy(), 13, 2, heavy ? kEmber : kSteel, 0.95f);
    if (heavy) {
      c.Ring(r.Cx(), r.Cy(), 7, 4, kEmber, 1);
    } else {
      Line(c, r.Cx() - 6, r.Cy() - 6, r.Cx() + 6, r.Cy() + 6, 4, kSteel, 1);
      Line(c, r.Cx() + 6, r.Cy() - 6, r.Cx() - 6, r.Cy() + 6, 4, kSteel, 1);
    }
  };
  icon(kChainX, false);
  icon(kChainO, true);
  // The caps: brackets that close the chain.
  Line(c, kCapLeft.Cx() + 6, kCapLeft.Cy() - 14, kCapLeft.Cx() - 4, kCapLeft.Cy(), 4, kGold, 1);
  Line(c, kCapLeft.Cx() - 4, kCapLeft.Cy(), kCapLeft.Cx() + 6, kCapLeft.Cy() + 14, 4, kGold, 1);
  Line(c, kCapRight.Cx() - 6, kCapRight.Cy() - 14, kCapRight.Cx() + 4, kCapRight.Cy(), 4, kGold, 1);
  Line(c, kCapRight.Cx() + 4, kCapRight.Cy(), kCapRight.Cx() - 6, kCapRight.Cy() + 14, 4, kGold, 1);
}

// The plates under the banners' and the saving indicator's words.
void PaintPlates(Canvas& c) {
  for (const Rect& r : {kDeath, kHajime, kRoundDone})
    c.FillRect(r.left + 10, r.Top() + 10, r.left + r.width - 10, r.lower - 10, kInk, 0.55f);
  c.FillRect(kSaving.left, kSaving.Top(), kSaving.left + kSaving.width, kSaving.lower, kInk, 0.6f);
}

// Splashes: a heavy drop with a ring of smaller ones thrown around it, different per glyph.
void PaintBlood(Canvas& c) {
  for (int g = 0; g < 4; ++g) {
    const Rect& r = kBlood[g];
    float cx = r.Cx(), cy = r.Cy();
    c.FillCircle(cx, cy, 17.0f + static_cast<float>(g % 2) * 4, kBlood1, 0.95f);
    for (int k = 0; k < 14; ++k) {
      uint32_t h = Hash(static_cast<uint32_t>(g), static_cast<uint32_t>(k), 77);
      float ang = static_cast<float>(h % 360) * 3.14159265f / 180;
      float dist = 10 + static_cast<float>((h >> 9) % 24);
      float rad = 2 + static_cast<float>((h >> 17) % 8) * (1 - dist / 40);
      float px = cx + std::cos(ang) * dist, py = cy + std::sin(ang) * dist;
      Line(c, cx, cy, px, py, rad * 1.2f, kBlood1, 0.9f);
      c.FillCircle(px, py, rad, kBlood1, 0.95f);
    }
    c.FillCircle(cx - 5, cy - 6, 5, Rgb{0.85f, 0.2f, 0.2f}, 0.35f);  // a wet shine
  }
}

// A padlock: shackle ring over a body with a keyhole.
void Padlock(Canvas& c, const Rect& r, Rgb body, float scale) {
  float cx = r.Cx(), cy = r.Cy() + 4 * scale;
  Arc(c, cx, cy - 6 * scale, 9 * scale, 4 * scale, 180, 360, kSteel, 1);
  c.FillRect(static_cast<int>(cx - 13 * scale), static_cast<int>(cy - 6 * scale), static_cast<int>(cx + 13 * scale),
             static_cast<int>(cy + 11 * scale), body, 1);
  c.FillCircle(cx, cy + 1 * scale, 3 * scale, kInk, 1);
  c.FillRect(static_cast<int>(cx - 1.2f * scale), static_cast<int>(cy + 1 * scale), static_cast<int>(cx + 1.2f * scale + 1),
             static_cast<int>(cy + 7 * scale), kInk, 1);
}

void Plate(Canvas& c, const Rect& r, float alpha, Rgb edge) {
  c.FillRect(r.left, r.Top(), r.left + r.width, r.lower, kInk, alpha);
  c.FillRect(r.left, r.Top(), r.left + r.width, r.Top() + 2, edge, 0.9f);
  c.FillRect(r.left, r.lower - 2, r.left + r.width, r.lower, edge, 0.5f);
}

void PaintShop(Canvas& c, const Lettering& text) {
  // The background rows: a dark fill (996..998), thin ember rules (1002..1004), brighter edges.
  const int w = kShopStrips.width;
  c.FillRect(0, kShopStrips.Top(), w, kShopStrips.lower, Rgb{0.08f, 0.07f, 0.09f}, 0.88f);
  c.FillRect(0, 1002, w, 1004, kEmber, 0.8f);
  c.FillRect(0, 1004, w, 1010, kGoldDeep, 0.9f);
  c.FillRect(0, 1018, w, 1024, kGoldDeep, 0.9f);

  const Rect& slot = kShopSlot;
  c.FillRect(slot.left, slot.Top(), slot.left + slot.width, slot.lower, Rgb{0.12f, 0.11f, 0.13f}, 0.9f);
  c.FillRect(slot.left, slot.Top(), slot.left + slot.width, slot.Top() + 3, kSteel, 0.6f);
  c.FillRect(slot.left, slot.lower - 3, slot.left + slot.width, slot.lower, kSteel, 0.35f);
  c.FillRect(slot.left, slot.Top(), slot.left + 3, slot.lower, kSteel, 0.45f);
  c.FillRect(slot.left + slot.width - 3, slot.Top(), slot.left + slot.width, slot.lower, kSteel, 0.45f);

  auto icon = [&](const Rect& r, Rgb rim) {
    c.FillCircle(r.Cx(), r.Cy(), 13, kInk, 0.8f);
    c.Ring(r.Cx(), r.Cy(), 13, 2, rim, 0.95f);
  };
  icon(kShopIconX, kSteel);
  Line(c, kShopIconX.Cx() - 6, kShopIconX.Cy() - 6, kShopIconX.Cx() + 6, kShopIconX.Cy() + 6, 4, kSteel, 1);
  Line(c, kShopIconX.Cx() + 6, kShopIconX.Cy() - 6, kShopIconX.Cx() - 6, kShopIconX.Cy() + 6, 4, kSteel, 1);
  icon(kShopIconY, kEmber);
  c.Ring(kShopIconY.Cx(), kShopIconY.Cy(), 7, 4, kEmber, 1);
  icon(kShopIconLock, Rgb{0.4f, 0.4f, 0.45f});
  Padlock(c, kShopIconLock, Rgb{0.5f, 0.5f, 0.55f}, 0.55f);

  c.FillCircle(kShopBigLock.Cx(), kShopBigLock.Cy(), 29, kInk, 0.75f);
  c.Ring(kShopBigLock.Cx(), kShopBigLock.Cy(), 29, 3, kGoldDeep, 0.9f);
  Padlock(c, kShopBigLock, kGold, 1.3f);

  char digit[2] = {0, 0};
  for (int g = 0; g < 10; ++g) {
    digit[0] = static_cast<char>('0' + g);
    int x = kShopDigit0.left + g * kShopDigit0.width;
    text.Centred(c, digit, x, kShopDigit0.Top(), x + kShopDigit0.width, kShopDigit0.lower, 26, Rgb{1, 1, 1},
                 Rgb{0.85f, 0.85f, 0.85f}, 2);
  }

  // The buy dialog: a framed panel; the back label of the shop sits inside its lower left.
  const Rect& d = kShopDialog;
  c.FillRect(d.left, d.Top(), d.left + d.width, d.lower, Rgb{0.07f, 0.06f, 0.08f}, 0.95f);
  for (int k = 0; k < 4; ++k) {
    float a = k < 2 ? 0.95f : 0.4f;
    Rgb col = k < 2 ? kGoldDeep : kEmber;
    c.FillRect(d.left + k, d.Top() + k, d.left + d.width - k, d.Top() + k + 1, col, a);
    c.FillRect(d.left + k, d.lower - k - 1, d.left + d.width - k, d.lower - k, col, a);
    c.FillRect(d.left + k, d.Top() + k, d.left + k + 1, d.lower - k, col, a);
    c.FillRect(d.left + d.width - k - 1, d.Top() + k, d.left + d.width - k, d.lower - k, col, a);
  }
  const Rect& b = kShopBuy;
  c.FillCircle(b.Cx(), b.Cy(), 37, kGoldDeep, 0.95f);
  c.FillCircle(b.Cx(), b.Cy() - 4, 31, kGold, 0.9f);
  c.Ring(b.Cx(), b.Cy(), 37, 3, kInk, 0.8f);

  const Rect& m = kShopDimmer;
  c.FillRect(m.left, m.Top(), m.left + m.width, m.lower, Rgb{0, 0, 0}, 0.7f);
}

}  // namespace

Canvas PaintHudAtlas() {
  Canvas c(1024, 1024);
  Lettering text;
  if (!text.Available()) std::fprintf(stderr, "sk_texgen: no DejaVu Bold font; the HUD atlas has no lettering\n");
  for (const Rect& r : kPanels) {
    c.FillRect(r.left, r.Top(), r.left + r.width, r.lower, kInk, 0.8f);
    c.FillRect(r.left, r.Top(), r.left + r.width, r.Top() + 2, kEmber);
    c.FillRect(r.left, r.lower - 2, r.left + r.width, r.lower, kEmber, 0.6f);
  }
  PaintButtons(c, text);
  PaintHealth(c);
  PaintNumbers(c, text);
  PaintChain(c);
  PaintPlates(c);
  PaintBlood(c);
  PaintShop(c, text);
  Plate(c, kPanels[3], 0.8f, kEmber);  // the back plate, which the dialog was painted over
  // Solid white for the pixel the full-screen fade stretches (808, 1019), with a margin against
  // filtering. (The top right corner belongs to the first combo's description.)
  c.FillRect(804, 1014, 814, 1024, Rgb{1, 1, 1});
  return c;
}

}  // namespace texgen
