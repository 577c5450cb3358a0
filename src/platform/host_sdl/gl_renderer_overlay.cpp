// Sprite batches, texts and the widget overlay.
#include <algorithm>
#include <cmath>

#include "platform/host_sdl/gl_renderer.h"
#include "platform/render/material.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_batch.h"
#include "platform/render/text_renderer.h"
#include "platform/render/ui_button.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_label.h"
#include "platform/render/ui_slider.h"
#include "platform/render/ui_toggle.h"
#include "platform/scene_node.h"
#include "platform/small_sort.h"

namespace sk {

// Turns every four batch vertices into two triangles in quadScratch_, where they wait with quads
// of the same style until the run is flushed. Like the other quad drawers here, it begins the pass
// only if none is open, so consecutive items can share a draw.
void GlRenderer::DrawSprites(SpriteBatch& b, const Mat4& viewProj, Vec3 cameraPos) {
  const auto& v = b.Vertices();
  if (v.empty()) return;
  const Material& m = b.DrawMaterial();
  bool additive = m.Blend() == E_BlendMode::Additive;
  if (!quadPass_) BeginQuadPass(viewProj, cameraPos);
  QuadStyle(kQuadTexture, false, additive, textures_.Get(m.MainTexture()));
  // Read after QuadStyle, which settles the mode for this style; each vertex carries it, so quads
  // of different kinds can share one run.
  float mode = quadMode_;
  Color mc = m.MainColor();
  auto tinted = [&](Color c) { return c * mc; };
  // The bound is written as i + 3 so that an incomplete last group is dropped without the unsigned
  // size wrapping below zero.
  for (size_t i = 0; i + 3 < v.size(); i += 4) {
    // The first corner's colour paints the whole sprite; the colours of the other three are not
    // read.
    Color c = tinted(v[i].color);
    QuadVertex q[4];
    for (int k = 0; k < 4; ++k) {
      const SpriteVertex& s = v[i + static_cast<size_t>(k)];
      q[k] = {s.position.x, s.position.y, s.position.z, s.uv.x, s.uv.y, c.r, c.g, c.b, c.a, mode};
    }
    quadScratch_.insert(quadScratch_.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
  }
}

// Lays the text out flat, then maps each glyph's x and y onto `right` and `up`, so the same code
// serves world texts and pixel widgets. It only appends quads: the caller must have begun the pass
// and set the font style. Returns the block's size without the rim's growth.
Vec2 GlRenderer::PushText(std::string_view text, float size, float lineSpacing, E_TextAnchor anchor, Vec3 origin,
                          Vec3 right, Vec3 up, Color color, Color lower, float rim) {
  glyphScratch_.clear();
  Vec2 a = AnchorFraction(anchor);
  Vec2 block = font_.Layout(text, size, lineSpacing, a.x, glyphScratch_);
  // `origin` is where the anchor sits, so the block is moved back by that fraction of its size: a
  // fraction of (0.5, 0.5) and a 200 by 40 block put the base 100 left of and 20 below it.
  Vec3 base = origin - right * (a.x * block.x) - up * (a.y * block.y);
  // The height test keeps the division in `at` from being by zero.
  const bool shaded = !(color == lower) && block.y > 0;
  // Height 0 gives `lower` and the block's top gives `color`. The clamp matters for a rim, whose
  // quads reach past both.
  auto at = [&](float y) { return shaded ? Lerp(lower, color, Clamp01(y / block.y)) : color; };
  // A rim grows every glyph's quad by its width (as far as the field reaches) and reads the field.
  float grow = 0, du = 0, dv = 0, rimV = 0, m = quadMode_;
  if (rim > 0 && size > 0) {
    // Say size 32, a pixel height of 64 and 2 texels a pixel: 0.25 units a texel. A rim of 1 unit
    // is then 4 texels, and each quad grows by 5 texels, or 1.25 units, on every side.
    const float unitsPerTexel = size / font_.PixelHeight() / GlyphAtlas::TexelsPerPixel();
    // Stopping one texel short leaves room for the extra texel added to the growth below, so the
    // quad never reads beyond the field's reach.
    const float texels = std::min(rim / unitsPerTexel, GlyphAtlas::RimTexels() - 1);
    grow = (texels + 1) * unitsPerTexel;
    du = (texels + 1) * font_.TexelUv().x;
    dv = (texels + 1) * font_.TexelUv().y;
    rimV = GlyphAtlas::RimV();
    // The kind sits in the low five bits and the width above them: 4 texels are 16 quarters, so 16
    // * 32 + 5 = 517. The mode is per vertex, so rim and letters can share a run.
    m = static_cast<float>(kQuadRim | (static_cast<int>(std::lround(texels * 4)) << kQuadRimShift));
  }
  for (const GlyphQuad& g : glyphScratch_) {
    const float x0 = g.x0 - grow, x1 = g.x1 + grow, y0 = g.y0 - grow, y1 = g.y1 + grow;
    // The layout's v runs down the texture as y runs up the block.
    const float u0 = g.u0 - du, u1 = g.u1 + du, v0 = g.v0 + dv + rimV, v1 = g.v1 - dv + rimV;
    Vec3 p0 = base + right * x0 + up * y0;
    Vec3 p1 = base + right * x1 + up * y0;
    Vec3 p2 = base + right * x1 + up * y1;
    Vec3 p3 = base + right * x0 + up * y1;
    const Color c0 = at(y0), c1 = at(y1);
    const QuadVertex v[4] = {{p0.x, p0.y, p0.z, u0, v0, c0.r, c0.g, c0.b, c0.a, m},
                             {p1.x, p1.y, p1.z, u1, v0, c0.r, c0.g, c0.b, c0.a, m},
                             {p2.x, p2.y, p2.z, u1, v1, c1.r, c1.g, c1.b, c1.a, m},
                             {p3.x, p3.y, p3.z, u0, v1, c1.r, c1.g, c1.b, c1.a, m}};
    quadScratch_.insert(quadScratch_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
  }
  return block;
}

void GlRenderer::DrawWorldText(TextRenderer& t, const Mat4& viewProj, Vec3 cameraPos) {
  if (!font_.Loaded() || t.text.empty()) return;
  float size = t.fontSize;
  // Measures at full size, then shrinks the text to fit; it is never enlarged. A width of 300
  // against a limit of 200 takes size 30 down to 20. PushText lays it out again at the new size.
  if (t.maxWidth > 0) {
    glyphScratch_.clear();
    const float width = font_.Layout(t.text, size, t.lineSpacing, 0, glyphScratch_).x;
    if (width > t.maxWidth) size *= t.maxWidth / width;
  }
  if (!quadPass_) BeginQuadPass(viewProj, cameraPos);
  QuadStyle(kQuadFont, false, false, 0);
  const SceneNode& n = t.Node();
  const Vec3 right = n.Right(), up = n.Up();
  if (t.outline > 0) {
    // The rim beneath the letters, one quad a glyph. It is as dark as a dozen overlapping copies
    // of the letters in its colour would be, which is how it first looked.
    Color c = t.outlineColor;
    // Each of twelve layers lets 1 - alpha through, so an alpha of 0.1 becomes 1 - 0.9^12, about
    // 0.72.
    c.a = 1 - std::pow(1 - Clamp01(c.a), 12.0f);
    // Pushed before the letters because quads blend in the order they are pushed.
    PushText(t.text, size, t.lineSpacing, t.anchor, n.Position(), right, up, c, c, t.outline);
  }
  PushText(t.text, size, t.lineSpacing, t.anchor, n.Position(), right, up, t.color, t.shaded ? t.lowerColor : t.color);
}

namespace {

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

}  // namespace

// Paints the widgets from lowest to highest order as quads in pixels of `area`, then the focus
// frame. Nothing is depth tested, so the order of pushing alone decides what covers what.
void GlRenderer::DrawWidgets(RenderWorld& world, const GlViewport& area) {
  // Sorting a copy leaves the world's own list as it was, and the vector keeps its capacity
  // between frames.
  widgetOrder_.assign(world.Widgets().begin(), world.Widgets().end());
  if (widgetOrder_.empty()) return;
  // The sort must be stable: widgets of equal order keep the world's order, or overlapping ones
  // could swap.
  StableSortSmall(widgetOrder_.begin(), widgetOrder_.end(),
                   [](const UiWidget* a, const UiWidget* b) { return a->order < b->order; });
  glViewport(area.x, area.y, area.width, area.height);
  glScissor(area.x, area.y, area.width, area.height);
  glDisable(GL_DEPTH_TEST);
  // The radial fan winds clockwise and the panels counter-clockwise, so culling would lose one of
  // them.
  glDisable(GL_CULL_FACE);
  int w = area.width, h = area.height;
  Mat4 proj = Mat4::Orthographic(static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f, -1, 1);
  // The projection is centred on zero, so half the size is taken off first: with a width of 1280,
  // pixel 0 goes to -640, the left edge, and pixel 1280 to the right one.
  Mat4 shift = Mat4::FromTransform({{-static_cast<float>(w) * 0.5f, -static_cast<float>(h) * 0.5f, 0}, {}, Vec3::One()});
  Mat4 screen = proj * shift;  // pixels, origin lower-left
  Vec3 eye{0, 0, -1};
  float k = UiWidget::ScaleFor(w, h);
  Vec3 right{1, 0, 0}, up{0, 1, 0};

  // The whole overlay is one run of quads: plain panels and texts need no texture of their own,
  // so only a change of image texture starts another draw.
  BeginQuadPass(screen, eye);
  GLuint white = textures_.White();
  auto style = [&](GLuint tex) { QuadStyle(tex == white ? kQuadSolid : kQuadTexture, false, false, tex); };
  auto panel = [&](PixelRect r, Color c, GLuint tex, Vec2 uv0, Vec2 uv1) {
    style(tex);
    PushQuad({r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0}, uv0,
             uv1, c);
  };
  // Places the text by using one anchor twice: as a point in `r` and as the matching point of the
  // block. It reads `k` by reference, so `k` must hold the current widget's scale before the call.
  auto text = [&](std::string_view s, float size, E_TextAnchor anchor, PixelRect r, Color c) {
    if (!font_.Loaded() || s.empty()) return;
    Vec2 a = AnchorFraction(anchor);
    QuadStyle(kQuadFont, false, false, 0);
    PushText(s, size * k, 1.15f, anchor, {r.x + a.x * r.width, r.y + a.y * r.height, 0}, right, up, c);
  };

  for (UiWidget* widget : widgetOrder_) {
    if (!widget->IsLive() || widget->alpha <= 0) continue;
    PixelRect r = widget->ScreenRect(w, h);
    k = widget->Scale(w, h);
    float alpha = widget->alpha;
    switch (widget->Kind()) {
      case UiWidget::E_Kind::Label: {
        auto* l = static_cast<UiLabel*>(widget);
        text(l->text, l->fontSize, l->alignment, r, Faded(l->color, alpha));
        break;
      }
      case UiWidget::E_Kind::Image: {
        auto* im = static_cast<UiImage*>(widget);
        GLuint tex = textures_.Get(im->texture);
        Color c = Faded(im->color, alpha);
        float f = Clamp01(im->fillAmount);
        Vec2 uv0 = im->uvLowerLeft, uvs = im->uvSize;
        // A full radial image falls through to the single quad below.
        if (im->fillMethod == E_FillMethod::Radial360 && f < 1) {
          // A fan clockwise from the top, one triangle per few degrees of the filled share.
          style(tex);
          float mode = quadMode_;
          Vec3 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0};
          // At most 7.5 degrees a step: a quarter fill takes 12 steps. An empty fill still takes
          // one, but its two edge points coincide and it covers no area.
          int steps = std::max(1, static_cast<int>(std::ceil(f * 48)));
          for (int s = 0; s < steps; ++s) {
            float a0 = 2 * kPi * f * static_cast<float>(s) / static_cast<float>(steps);
            float a1 = 2 * kPi * f * static_cast<float>(s + 1) / static_cast<float>(steps);
            // Points on the circle that encloses the rectangle, clamped to it.
            auto edge = [&](float ang) {
              float dx = std::sin(ang), dy = std::cos(ang);
              // Stretches the direction until its longer component reaches 1, the rectangle's
              // border. Straight up gives (0.5, 1); 45 degrees gives t of about 1.414 and the
              // corner (1, 1). Sine and cosine are never both zero, so the division holds.
              float t = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
              return Vec2{0.5f + 0.5f * dx * t, 0.5f + 0.5f * dy * t};
            };
            Vec2 e0 = edge(a0), e1 = edge(a1);
            auto at = [&](Vec2 e) { return Vec3{r.x + e.x * r.width, r.y + e.y * r.height, 0}; };
            // The same fractions address rectangle and texture, so the fill uncovers the picture
            // instead of squeezing it.
            auto uvAt = [&](Vec2 e) { return Vec2{uv0.x + e.x * uvs.x, uv0.y + e.y * uvs.y}; };
            Vec2 tc = uvAt({0.5f, 0.5f}), t0 = uvAt(e0), t1 = uvAt(e1);
            Vec3 p0 = at(e0), p1 = at(e1);
            quadScratch_.push_back({centre.x, centre.y, 0, tc.x, tc.y, c.r, c.g, c.b, c.a, mode});
            quadScratch_.push_back({p0.x, p0.y, 0, t0.x, t0.y, c.r, c.g, c.b, c.a, mode});
            quadScratch_.push_back({p1.x, p1.y, 0, t1.x, t1.y, c.r, c.g, c.b, c.a, mode});
          }
        } else {
          PixelRect fr = r;
          Vec2 uvEnd = uv0 + uvs;
          // Rectangle and texture range shrink together from the left or the bottom. At a fill of
          // 0.25, a width of 200 becomes 50, and a range of 0.8 starting at 0.1 ends at 0.3.
          if (im->fillMethod == E_FillMethod::Horizontal) {
            fr.width *= f;
            uvEnd.x = uv0.x + uvs.x * f;
          } else if (im->fillMethod == E_FillMethod::Vertical) {
            fr.height *= f;
            uvEnd.y = uv0.y + uvs.y * f;
          }
          if (f > 0) panel(fr, c, tex, uv0, uvEnd);
        }
        break;
      }
      case UiWidget::E_Kind::Button: {
        auto* b = static_cast<UiButton*>(widget);
        if (!b->drawn) break;
        Color c = b->IsPressed() ? b->color * b->pressedColor : b->color;
        // Applied on top of the pressed colour; the button's text keeps its own colour.
        if (!b->interactable) c = c * Color{0.6f, 0.6f, 0.6f, 0.7f};
        if (b->texture.empty()) {
          // Without a texture the button is a dark plate tinted by `c`, with a strip along its
          // bottom edge that follows only the widget's alpha.
          panel(r, Faded(Color{0.08f, 0.08f, 0.1f, 0.75f} * c, alpha), textures_.White(), {0, 0}, {1, 1});
          PixelRect border{r.x, r.y, r.width, 2 * k};
          panel(border, Faded(Color{0.85f, 0.55f, 0.15f, 1}, alpha), textures_.White(), {0, 0}, {1, 1});
        } else {
          panel(r, Faded(c, alpha), textures_.Get(b->texture), b->uvLowerLeft, b->uvLowerLeft + b->uvSize);
        }
        text(b->text, b->fontSize, E_TextAnchor::MiddleCenter, r, Faded(b->textColor, alpha));
        break;
      }
      case UiWidget::E_Kind::Slider: {
        auto* s = static_cast<UiSlider*>(widget);
        float t = s->NormalizedValue();
        PixelRect track{r.x, r.y + r.height * 0.35f, r.width, r.height * 0.3f};
        panel(track, Faded(Color{0.1f, 0.1f, 0.12f, 0.8f}, alpha), textures_.White(), {0, 0}, {1, 1});
        PixelRect fill = track;
        fill.width *= t;
        panel(fill, Faded(s->fillColor, alpha), textures_.White(), {0, 0}, {1, 1});
        float knob = r.height * 0.8f;
        // Centred on the end of the fill, so it overhangs the track by half a knob at either
        // extreme: with a height of 40 the knob is 32, and at value 0 it starts 16 pixels left of
        // the track.
        PixelRect handle{r.x + r.width * t - knob * 0.5f, r.y + (r.height - knob) * 0.5f, knob, knob};
        panel(handle, Faded(s->color, alpha), textures_.White(), {0, 0}, {1, 1});
        break;
      }
      case UiWidget::E_Kind::Toggle: {
        auto* tg = static_cast<UiToggle*>(widget);
        float box = r.height;
        PixelRect frame{r.x, r.y, box, box};
        panel(frame, Faded(Color{0.1f, 0.1f, 0.12f, 0.85f}, alpha), textures_.White(), {0, 0}, {1, 1});
        if (tg->isOn) {
          PixelRect check{r.x + box * 0.2f, r.y + box * 0.2f, box * 0.6f, box * 0.6f};
          panel(check, Faded(tg->checkColor, alpha), textures_.White(), {0, 0}, {1, 1});
        }
        // The label starts 1.3 box widths in: a 200 by 30 toggle leaves it 161 pixels from x + 39.
        // The maximum keeps a narrow toggle from giving a negative width.
        PixelRect label{r.x + box * 1.3f, r.y, std::max(0.0f, r.width - box * 1.3f), r.height};
        text(tg->text, tg->fontSize, E_TextAnchor::MiddleLeft, label, Faded(tg->color, alpha));
        break;
      }
    }
  }
  // The keyboard / pad focus: a light wash and a gold frame just outside the widget, on top of
  // everything (the focused widget is one nothing covers).
  if (UiWidget* f = world.Focused()) {
    PixelRect r = f->FocusRect(w, h);
    k = f->Scale(w, h);
    // The frame is thinner than its offset, which leaves a gap of `k` around the widget: at scale
    // 2 it is 6 pixels thick and starts 8 out, so 2 stay free.
    const float t = 3 * k, pad = 4 * k;
    const Color gold{1.0f, 0.78f, 0.25f, 1}, wash{1.0f, 0.85f, 0.5f, 0.16f};
    panel(r, wash, textures_.White(), {0, 0}, {1, 1});
    PixelRect o{r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad};
    // The four strips overlap at the corners, which does not show because the gold is opaque.
    panel({o.x, o.y, o.width, t}, gold, textures_.White(), {0, 0}, {1, 1});
    panel({o.x, o.y + o.height - t, o.width, t}, gold, textures_.White(), {0, 0}, {1, 1});
    panel({o.x, o.y, t, o.height}, gold, textures_.White(), {0, 0}, {1, 1});
    panel({o.x + o.width - t, o.y, t, o.height}, gold, textures_.White(), {0, 0}, {1, 1});
  }
  // Draws the last run, which must happen before the depth test comes back on.
  EndQuadPass();
  glEnable(GL_DEPTH_TEST);
}

}  // namespace sk
