// comicgen: paints the story's comic pages (one per comic screen, three ink-framed panels of
// silhouettes against a sky whose mood follows the story), the main menu's backdrop, a padlock
// and an arrow sign, as PNGs under the folder given on the command line. Same output every run.
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Rgb {
  float r, g, b;
};
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

class Image {
 public:
  Image(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h * 4, 0) {}
  int W() const { return w_; }
  int H() const { return h_; }
  // y grows downwards (image rows); alpha blends over what is there.
  void Blend(int x, int y, Rgb c, float a = 1) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
    float* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    a = std::min(a, 1.0f);
    p[0] += (c.r - p[0]) * a;
    p[1] += (c.g - p[1]) * a;
    p[2] += (c.b - p[2]) * a;
    p[3] += (1 - p[3]) * a;
  }
  void Rect(int x0, int y0, int x1, int y1, Rgb c, float a = 1) {
    for (int y = std::max(0, y0); y < std::min(h_, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) Blend(x, y, c, a);
  }
  void Disc(float cx, float cy, float r, Rgb c, float a = 1) {
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
      for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
        float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
        Blend(x, y, c, a * std::clamp(r - d + 0.5f, 0.0f, 1.0f));
      }
  }
  // A thick line with round ends.
  void Line(float x0, float y0, float x1, float y1, float width, Rgb c, float a = 1) {
    float len = std::hypot(x1 - x0, y1 - y0);
    int steps = std::max(1, static_cast<int>(len / std::max(0.5f, width * 0.3f)));
    for (int i = 0; i <= steps; ++i) {
      float t = static_cast<float>(i) / steps;
      Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width * 0.5f, c, a);
    }
  }
  bool Save(const std::string& path) const {
    std::vector<uint8_t> out(px_.size());
    for (size_t i = 0; i < px_.size(); ++i)
      out[i] = static_cast<uint8_t>(std::lround(std::clamp(px_[i], 0.0f, 1.0f) * 255));
    return stbi_write_png(path.c_str(), w_, h_, 4, out.data(), w_ * 4) != 0;
  }

 private:
  int w_, h_;
  std::vector<float> px_;
};

uint32_t Hash(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u + (a << 6) + (a >> 2));
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}
float Rand(uint32_t seed, uint32_t i) { return static_cast<float>(Hash(seed, i) & 0xFFFFFF) / 16777215.0f; }

const Rgb kInk{0.05f, 0.04f, 0.05f};
const Rgb kPaper{0.95f, 0.92f, 0.84f};

// One sky mood per chapter: dawn, noon haze, dusk, blood moon, night, storm, ember, last light.
struct Mood {
  Rgb top, horizon, orb;
  bool moon;
};
const Mood kMoods[8] = {
    {{0.35f, 0.45f, 0.75f}, {0.98f, 0.75f, 0.55f}, {1.0f, 0.93f, 0.7f}, false},
    {{0.45f, 0.65f, 0.85f}, {0.9f, 0.9f, 0.8f}, {1.0f, 1.0f, 0.9f}, false},
    {{0.3f, 0.15f, 0.35f}, {0.95f, 0.45f, 0.25f}, {1.0f, 0.6f, 0.3f}, false},
    {{0.1f, 0.05f, 0.1f}, {0.55f, 0.1f, 0.1f}, {0.85f, 0.15f, 0.1f}, true},
    {{0.03f, 0.05f, 0.15f}, {0.2f, 0.25f, 0.45f}, {0.9f, 0.92f, 1.0f}, true},
    {{0.2f, 0.22f, 0.25f}, {0.55f, 0.58f, 0.6f}, {0.8f, 0.82f, 0.85f}, false},
    {{0.25f, 0.08f, 0.05f}, {0.95f, 0.55f, 0.15f}, {1.0f, 0.8f, 0.35f}, false},
    {{0.55f, 0.3f, 0.45f}, {1.0f, 0.8f, 0.6f}, {1.0f, 0.95f, 0.8f}, false},
};

// A standing swordsman seen side-on, feet at (x, ground), facing right when dir > 0.
void Swordsman(Image& im, float x, float ground, float h, float dir, float swing, Rgb c) {
  float head = h * 0.11f;
  float hipY = ground - h * 0.48f, neckY = ground - h * 0.8f;
  im.Line(x, hipY, x - dir * h * 0.12f, ground, h * 0.07f, c);          // back leg
  im.Line(x, hipY, x + dir * h * 0.16f, ground, h * 0.07f, c);          // front leg
  im.Line(x, hipY, x + dir * h * 0.03f, neckY, h * 0.13f, c);           // body
  im.Disc(x + dir * h * 0.05f, neckY - head, head, c);                  // head
  im.Line(x - dir * h * 0.02f, neckY - head * 1.6f, x - dir * h * 0.12f, neckY - head * 0.6f, h * 0.03f, c);  // topknot
  float handX = x + dir * h * 0.2f, handY = neckY + h * 0.12f;
  im.Line(x + dir * h * 0.03f, neckY + h * 0.04f, handX, handY, h * 0.05f, c);  // arm
  float a = swing;  // blade angle above the horizontal
  im.Line(handX, handY, handX + dir * std::cos(a) * h * 0.6f, handY - std::sin(a) * h * 0.6f, h * 0.025f, c);
}

void Panel(Image& im, int x0, int y0, int x1, int y1, int chapter, int panel) {
  const Mood& m = kMoods[chapter % 8];
  uint32_t seed = static_cast<uint32_t>(chapter * 7 + panel * 131 + 3);
  int w = x1 - x0, h = y1 - y0;
  float horizon = y0 + h * (0.55f + 0.1f * Rand(seed, 1));
  for (int y = y0; y < y1; ++y) {
    float t = std::clamp((y - y0) / (horizon - y0), 0.0f, 1.0f);
    for (int x = x0; x < x1; ++x) im.Blend(x, y, Mix(m.top, m.horizon, t * t));
  }
  float orbX = x0 + w * (0.2f + 0.6f * Rand(seed, 2)), orbY = y0 + h * (0.18f + 0.2f * Rand(seed, 3));
  float orbR = h * (m.moon ? 0.09f : 0.14f);
  im.Disc(orbX, orbY, orbR * 1.6f, m.orb, 0.15f);
  im.Disc(orbX, orbY, orbR, m.orb);
  if (m.moon) im.Disc(orbX + orbR * 0.35f, orbY - orbR * 0.2f, orbR * 0.85f, m.top, 0.85f);
  // Two ridges of mountains, the far one paler.
  for (int layer = 0; layer < 2; ++layer) {
    Rgb c = layer == 0 ? Mix(m.horizon, kInk, 0.45f) : Mix(m.horizon, kInk, 0.8f);
    float base = horizon + layer * h * 0.06f;
    for (int x = x0; x < x1; ++x) {
      float u = static_cast<float>(x - x0) / w;
      float ridge = 0;
      for (int k = 1; k <= 4; ++k)
        ridge += std::sin(u * 6.283f * k * (1.3f + layer) + Rand(seed, 10 + k + layer * 5) * 6.283f) / k;
      int top = static_cast<int>(base - h * (0.08f + 0.05f * ridge) * (layer == 0 ? 1.4f : 0.8f));
      for (int y = std::max(y0, top); y < y1; ++y) im.Blend(x, y, c);
    }
  }
  // Ground, then the figures: the hero, and foes in the panels that show a fight.
  float ground = y0 + h * 0.9f;
  im.Rect(x0, static_cast<int>(ground), x1, y1, kInk);
  float size = h * (0.45f + 0.15f * Rand(seed, 4));
  float heroX = x0 + w * (0.25f + 0.2f * Rand(seed, 5));
  Swordsman(im, heroX, ground, size, 1, 0.3f + 0.9f * Rand(seed, 6), kInk);
  int foes = panel == 0 ? 0 : 1 + static_cast<int>(Rand(seed, 7) * 2.99f);
  for (int f = 0; f < foes; ++f) {
    float fx = x0 + w * (0.62f + 0.14f * f + 0.05f * Rand(seed, 20 + f));
    Swordsman(im, fx, ground, size * (0.85f + 0.2f * Rand(seed, 30 + f)), -1, 0.2f + 1.1f * Rand(seed, 40 + f), kInk);
  }
  // Speed lines in the action panels.
  if (panel == 2)
    for (int i = 0; i < 14; ++i) {
      float yy = y0 + h * (0.1f + 0.6f * Rand(seed, 60 + i));
      float xs = x0 + w * Rand(seed, 80 + i) * 0.4f;
      im.Line(xs, yy, xs + w * (0.2f + 0.3f * Rand(seed, 100 + i)), yy, 2, kPaper, 0.35f);
    }
  // Ink frame.
  const int b = 6;
  im.Rect(x0, y0, x1, y0 + b, kInk);
  im.Rect(x0, y1 - b, x1, y1, kInk);
  im.Rect(x0, y0, x0 + b, y1, kInk);
  im.Rect(x1 - b, y0, x1, y1, kInk);
}

// Each chapter's page composition: panels as fractions of the page (left, top, right, bottom),
// in reading order. The first panel sets the scene (no foes); the last is the clash.
struct PanelRect {
  float x0, y0, x1, y1;
};
struct Layout {
  int count;
  PanelRect panels[4];
};
const Layout kLayouts[8] = {
    {3, {{0, 0, 0.55f, 1}, {0.55f, 0, 1, 0.5f}, {0.55f, 0.5f, 1, 1}}},                        // tall left, two right
    {3, {{0, 0, 0.3f, 1}, {0.3f, 0, 0.62f, 1}, {0.62f, 0, 1, 1}}},                            // three strips
    {3, {{0, 0, 1, 0.45f}, {0, 0.45f, 0.4f, 1}, {0.4f, 0.45f, 1, 1}}},                        // wide top
    {3, {{0, 0, 0.45f, 0.42f}, {0.45f, 0, 1, 0.42f}, {0, 0.42f, 1, 1}}},                      // wide bottom clash
    {3, {{0.42f, 0, 1, 1}, {0, 0, 0.42f, 0.5f}, {0, 0.5f, 0.42f, 1}}},                        // tall right
    {4, {{0, 0, 0.5f, 0.5f}, {0.5f, 0, 1, 0.5f}, {0, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 1, 1}}},    // a grid of four
    {4, {{0, 0, 1, 0.5f}, {0, 0.5f, 0.33f, 1}, {0.33f, 0.5f, 0.66f, 1}, {0.66f, 0.5f, 1, 1}}},  // top, three below
    {2, {{0, 0, 1, 1}, {0.62f, 0.06f, 0.95f, 0.42f}}},                                        // a splash and an inset
};

Image ComicPage(int chapter) {
  const int W = 1024, H = 576, gutter = 14;
  Image im(W, H);
  im.Rect(0, 0, W, H, kPaper);
  const Layout& layout = kLayouts[chapter % 8];
  for (int i = 0; i < layout.count; ++i) {
    const PanelRect& r = layout.panels[i];
    // Outer edges keep a full gutter from the page; inner edges share one between neighbours.
    auto edge = [&](float f, int size) {
      int px = static_cast<int>(f * static_cast<float>(size));
      return f <= 0.0f ? gutter : f >= 1.0f ? size - gutter : px;
    };
    int x0 = edge(r.x0, W) + (r.x0 > 0 && r.x0 < 1 ? gutter / 2 : 0);
    int x1 = edge(r.x1, W) - (r.x1 > 0 && r.x1 < 1 ? gutter / 2 : 0);
    int y0 = edge(r.y0, H) + (r.y0 > 0 && r.y0 < 1 ? gutter / 2 : 0);
    int y1 = edge(r.y1, H) - (r.y1 > 0 && r.y1 < 1 ? gutter / 2 : 0);
    if (i > 0 && layout.count == 2) im.Rect(x0 - gutter / 2, y0 - gutter / 2, x1 + gutter / 2, y1 + gutter / 2, kPaper);
    Panel(im, x0, y0, x1, y1, chapter, i == 0 ? 0 : i == layout.count - 1 ? 2 : 1);
  }
  return im;
}

// The menu backdrop: a red dusk, a great sun and a lone swordsman on a ridge.
// Painted a little wider than 21:9 (1720 x 720), so that at full height it covers any screen from
// 4:3 to 21:9, 2560 x 1080 too: the 16:9 middle (from kMenuSide to W - kMenuSide) holds the sun
// and the swordsman, the sides only sky and hills.
constexpr int kMenuSide = 220;

Image MenuBackground() {
  const int W = 1280 + 2 * kMenuSide, H = 720;
  const float mid16 = 1280;  // the 16:9 middle the composition is measured in
  auto X = [&](float u) { return kMenuSide + u * mid16; };
  Image im(W, H);
  Rgb top{0.08f, 0.03f, 0.05f}, mid{0.45f, 0.07f, 0.06f}, low{0.9f, 0.42f, 0.18f};
  for (int y = 0; y < H; ++y) {
    float t = static_cast<float>(y) / H;
    Rgb c = t < 0.6f ? Mix(top, mid, t / 0.6f) : Mix(mid, low, (t - 0.6f) / 0.4f);
    for (int x = 0; x < W; ++x) im.Blend(x, y, c);
  }
  im.Disc(X(0.68f), H * 0.52f, H * 0.42f, {1.0f, 0.55f, 0.25f}, 0.12f);
  im.Disc(X(0.68f), H * 0.52f, H * 0.3f, {0.98f, 0.62f, 0.3f});
  for (int i = 0; i < 5; ++i) im.Rect(0, static_cast<int>(H * (0.42f + 0.05f * i)), W, static_cast<int>(H * (0.42f + 0.05f * i) + 3 + i), mid, 0.6f);
  for (int x = 0; x < W; ++x) {
    float u = (static_cast<float>(x) - kMenuSide) / mid16;
    float ridge = 0.78f - 0.06f * std::sin(u * 5.1f + 0.7f) - 0.03f * std::sin(u * 13.7f) - 0.08f * std::exp(-std::pow((u - 0.68f) * 6, 2.0f));
    for (int y = static_cast<int>(H * ridge); y < H; ++y) im.Blend(x, y, kInk);
  }
  Swordsman(im, X(0.68f), H * 0.715f, H * 0.34f, -1, 0.45f, kInk);
  // Darker left side, where the menu buttons stand; as dark as the 16:9 edge out to the 21:9 one.
  for (int x = 0; x < W / 2; ++x) {
    float a = 0.55f * std::clamp(1 - (static_cast<float>(x) - kMenuSide) / (mid16 / 2), 0.0f, 1.0f);
    for (int y = 0; y < H; ++y) im.Blend(x, y, kInk, a);
  }
  return im;
}

// Petals over the menu, on a clear ground: shown a moment after the menu opens; as wide as the
// backdrop.
Image Petals() {
  const int W = 1280 + 2 * kMenuSide, H = 720;
  Image im(W, H);
  for (int i = 0; i < 148; ++i) {
    float x = W * Rand(77, i), y = H * Rand(78, i), r = 1.5f + 3.0f * Rand(79, i);
    im.Disc(x, y, r, {0.98f, 0.78f, 0.8f}, 0.35f + 0.45f * Rand(80, i));
    im.Disc(x + r * 0.8f, y - r * 0.4f, r * 0.7f, {0.98f, 0.7f, 0.75f}, 0.3f);
  }
  return im;
}

Image Padlock() {
  Image im(64, 64);
  Rgb metal{0.85f, 0.8f, 0.7f};
  for (int i = 0; i < 40; ++i) {
    float a = 3.14159f * i / 39;
    im.Disc(32 + 13 * std::cos(a), 28 - 13 * std::sin(a), 3.5f, metal);
  }
  im.Line(19, 28, 19, 34, 7, metal);
  im.Line(45, 28, 45, 34, 7, metal);
  im.Rect(12, 32, 52, 58, metal);
  im.Disc(32, 42, 4, kInk);
  im.Line(32, 42, 32, 51, 3, kInk);
  return im;
}

Image ArrowSign() {
  Image im(128, 128);
  im.Disc(64, 64, 60, {0.6f, 0.1f, 0.08f});
  im.Disc(64, 64, 52, {0.85f, 0.2f, 0.12f});
  for (int y = 34; y < 94; ++y) {
    float half = 30.0f * (1 - std::fabs(y - 64.0f) / 30.0f);
    for (int x = 50; x < 50 + static_cast<int>(half * 1.3f); ++x) im.Blend(x, y, kPaper);
  }
  im.Rect(30, 56, 54, 72, kPaper);
  return im;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sk_comicgen OUTPUT_DIR\n");
    return 2;
  }
  namespace fs = std::filesystem;
  fs::path out = argv[1];
  std::error_code ec;
  fs::create_directories(out / "Comics", ec);
  fs::create_directories(out / "Menu", ec);
  std::string manifest;
  auto save = [&](const Image& im, const std::string& path) {
    if (!im.Save((out / (path + ".png")).string())) {
      std::fprintf(stderr, "sk_comicgen: cannot write %s\n", path.c_str());
      return false;
    }
    manifest += path + "\n";
    return true;
  };
  for (int c = 0; c < 8; ++c) {
    char name[32];
    std::snprintf(name, sizeof name, "Comics/page%02d", c + 1);
    if (!save(ComicPage(c), name)) return 1;
  }
  if (!save(MenuBackground(), "Menu/background") || !save(Petals(), "Menu/petals") || !save(Padlock(), "Menu/lock") || !save(ArrowSign(), "Menu/arrow"))
    return 1;
  FILE* f = std::fopen((out / "Comics" / "manifest.txt").string().c_str(), "w");
  if (!f) return 1;
  std::fputs(manifest.c_str(), f);
  std::fclose(f);
  return 0;
}
