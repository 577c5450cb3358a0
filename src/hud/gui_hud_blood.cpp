// GuiHud: blood thrown over the screen by a body cut apart; each splash lands with a short
// delay, lingers, then fades out over four seconds. Sixteen quads serve every splash; a splash
// finding none free is dropped.
#include "hud/gui_blood.h"
#include "hud/gui_hud.h"
#include "hud/gui_manager.h"
#include "hud/sprite_ui.h"
#include "platform/game_time.h"
#include "platform/random.h"
#include "platform/scene_node.h"

namespace sk {

void GuiHud::ShowBloodSplash() {
  if (!On || !ui_) return;
  int half = GuiBlood::BloodSize() / 2;
  for (int i = 0; i < GuiBlood::kAnchors; ++i) {
    if (Random::Range(0, 100) > 24) continue;
    int type = Random::Range(0, 3);  // the fourth glyph is kept for other uses
    Vec2 a = GuiBlood::Anchor(i);
    manager_->StartRoutine(ShowBlood({a.x - static_cast<float>(half), a.y - static_cast<float>(half)}, type));
  }
}

TimedRoutine GuiHud::ShowBlood(Vec2 corner, int type) {
  const unsigned epoch = BloodSplashes.epoch;
  co_await WaitForSeconds(Random::Range(0.0f, 0.2f));
  if (epoch != BloodSplashes.epoch || !On || BloodSplashes.GuiSprites.empty()) co_return;
  SpriteQuad* quad = BloodSplashes.GuiSprites.front();
  BloodSplashes.GuiSprites.erase(BloodSplashes.GuiSprites.begin());
  BloodSplashes.GuiSpritesInUse.push_back(quad);
  SpriteUI& ui = Ui();
  ui.SetQuadColor(quad, Color::White());
  float r = Random::Range(0.8f, 1.0f);
  if (SceneNode* n = quad->node.Get())
    n->SetLocalRotation(Quat::AngleAxis(static_cast<float>(Random::Range(0, 360)), Vec3::Forward()));
  if (type < 0 || type >= BloodEffectsUI::MaxBloodTypes) type = 0;
  float size = r * static_cast<float>(GuiBlood::kGlyphPixels);
  ui.UpdateSpriteSize(quad, corner, size, size, GuiBlood::GlyphLeft[type], GuiBlood::GlyphLower[type],
                      GuiBlood::kGlyphPixels, GuiBlood::kGlyphPixels);
  ui.ShowQuad(quad);
  co_await WaitForSeconds(Random::Range(0.8f, 1.5f));
  float alpha = 1;
  while (epoch == BloodSplashes.epoch) {
    alpha -= 0.25f * Time::DeltaTime();
    if (alpha <= 0) {
      ui.HideQuad(quad);
      auto& used = BloodSplashes.GuiSpritesInUse;
      for (size_t i = 0; i < used.size(); ++i)
        if (used[i] == quad) {
          used.erase(used.begin() + static_cast<std::ptrdiff_t>(i));
          BloodSplashes.GuiSprites.push_back(quad);
          break;
        }
      co_return;
    }
    ui.SetQuadColor(quad, Color::White().WithAlpha(alpha));
    co_await NextFrame();
  }
}

void GuiHud::ReleaseAllBlood() {
  ++BloodSplashes.epoch;  // splashes still waiting or fading let go of their quads
  if (!ui_) return;
  for (SpriteQuad* q : BloodSplashes.GuiSpritesInUse) {
    Ui().HideQuad(q);
    BloodSplashes.GuiSprites.push_back(q);
  }
  BloodSplashes.GuiSpritesInUse.clear();
}

}  // namespace sk
