/*
 * Builds the HUD's quads, switches its views between play, pause and shop, and forwards the game's
 * calls to them. Awake publishes the instance; Start needs a SpriteUI before it sets started_, and
 * until then ShowMessage and Reset do nothing. Start and Relayout share BuildQuads, but Relayout
 * first throws the old quads away and afterwards restores what was showing. Quad pointers also sit
 * in static element records, so these are cleared whenever the batch is emptied or a started
 * manager is destroyed.
 */
#include "hud/gui_manager.h"

#include "core/i_sound_data_manager.h"
#include "hud/gui_elements.h"
#include "hud/gui_button_select.h"
#include "hud/gui_joystick_hat.h"
#include "hud_layout/hud_screen.h"
#include "hud/i_gui_pause.h"
#include "hud/i_gui_shop.h"
#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "platform/render/render_world.h"
#include "platform/scene_node.h"
#include "world/scene_singletons.h"

namespace sk {
namespace {
GuiManager* g_instance = nullptr;
constexpr const char* kAtlas = "Gui/Gui4G";

// Records outlive scenes; their quads do not.
void ForgetElementQuads() {
  // An element record that gains a quad has to be listed here too, or it would keep pointing at a
  // quad that is gone.
  for (GuiElementData* e : std::initializer_list<GuiElementData*>{
           GuiButtonX::Instance(), GuiButtonY::Instance(), GuiButtonUse::Instance(), GuiButtonRoll::Instance(),
           GuiJoystick::Instance(), GuiButtonInGameMenu::Instance(), GuiSaving::Instance()})
    e->Sprite = nullptr;
  GuiJoystickHat::Sprite = nullptr;
  GuiButtonSelect::SpriteX = GuiButtonSelect::SpriteO = GuiButtonSelect::SpriteUse = nullptr;
  GuiButtonSelect::SpriteRoll = GuiButtonSelect::SpriteJoystick = nullptr;
}

void ClearGuiManager() {
  if (g_instance) {
    // Each link is cleared only if it still points at this manager, so an object that has since
    // taken the place keeps it.
    if (GameLinks::hud == g_instance) GameLinks::hud = nullptr;
    if (IHudComboMessage::Instance() == g_instance) IHudComboMessage::SetInstance(nullptr);
    if (PlayerHud::Instance() == g_instance) PlayerHud::SetInstance(nullptr);
    if (IScreenEffects::Instance() == g_instance) IScreenEffects::SetInstance(nullptr);
  }
  g_instance = nullptr;
}

// The HUD's material: the atlas, drawn unlit and alpha-blended. Defined once per render world.
void EnsureAtlasMaterial() {
  MaterialTable& table = RenderWorld::Of().Materials();
  if (table.Find(kAtlas)) return;
  MaterialDef def;
  def.name = kAtlas;
  def.mainTexture = kAtlas;
  def.blend = E_BlendMode::Alpha;
  def.lit = false;
  table.Define(def);
}
}  // namespace

GuiManager::GuiManager() : routines_(*this) {}

GuiManager::~GuiManager() { Unregister(); }

GuiManager* GuiManager::Instance() { return g_instance; }

void GuiManager::Awake() {
  g_instance = this;
  GameLinks::hud = this;
  IHudComboMessage::SetInstance(this);
  PlayerHud::SetInstance(this);
  IScreenEffects::SetInstance(this);
  RegisterSceneSingleton(&ClearGuiManager);
}

// Runs from both OnDestroy and the destructor; the second run finds nothing left to clear. The
// checks after the first matter when another manager has become g_instance while some links still
// point at this one.
void GuiManager::Unregister() {
  if (g_instance == this) ClearGuiManager();
  if (GameLinks::hud == this) GameLinks::hud = nullptr;
  if (IHudComboMessage::Instance() == this) IHudComboMessage::SetInstance(nullptr);
  if (PlayerHud::Instance() == this) PlayerHud::SetInstance(nullptr);
  if (IScreenEffects::Instance() == this) IScreenEffects::SetInstance(nullptr);
}

void GuiManager::OnDestroy() {
  Unregister();
  // A manager that never started made no quads, and the shared records may hold those of another
  // manager.
  if (started_) ForgetElementQuads();
}

void GuiManager::Start() {
  SpriteUI* ui = DefaultSpriteUI.Get();
  if (!ui) {
    Log("GuiManager: no DefaultSpriteUI set on \"%s\"; the HUD stays empty", Node().Name().c_str());
    return;
  }
  EnsureAtlasMaterial();
  ui->SetMaterial(kAtlas);
  // Has to be true before the ShowMessage call below, which otherwise returns without hiding the
  // new message quad.
  started_ = true;
  BuildQuads(*ui);
  Message.CurrentMessage = E_HudMessageType::E_NONE;
  ShowMessage(E_HudMessageType::E_NONE);
  currentAlpha = startAlpha;
  ui->SetQuadColor(Fade, alphaColor.WithAlpha(currentAlpha));
  if (currentAlpha == 0) ui->HideQuad(Fade);
  // This overload moves the black layer, not a view: from startAlpha towards opacity 0 over
  // fadeDuration.
  if (fadeIntoScene) FadeIn(fadeDuration, 0);
}

void GuiManager::BuildQuads(SpriteUI& ui) {
  laidOutWidth_ = HudScreen::Width();
  laidOutHeight_ = HudScreen::Height();
  Controls.Start(*this);
  Hud.Start(*this);
  Message.MessageSprite = ui.AddElement({50, 206}, 222, 52, kMessageDepth, 290, 106, 222, 52);
  Message.Words.Make(ui, Message.MessageSprite, {});
  // One atlas pixel is stretched over the whole screen; its colour and opacity come from
  // SetQuadColor.
  Fade = ui.AddElement({0, 0}, static_cast<float>(HudScreen::Width()), static_cast<float>(HudScreen::Height()),
                       kFadeDepth, 808, 1020, 1, 1);
  // With no factory installed, or one that returns null, Shop stays empty, which is why the calls
  // on it test it first.
  if (IGuiShop::Factory make = IGuiShop::GetFactory()) {
    Shop = make();
    if (Shop) Shop->Start(*this);
  }
}

void GuiManager::Relayout(SpriteUI& ui) {
  // The routines on this component move, fade and pulse the old quads; the saving indicator's
  // routine is among them, so the indicator goes now rather than never.
  StopAllRoutines();
  SetActive(SaveGame, false);
  // Read before the views are replaced below, since the new objects start with their default
  // state.
  const bool hudOn = Hud.On, controlsOn = Controls.On;
  const E_HudMessageType message = Message.CurrentMessage;
  Shop.reset();
  ForgetElementQuads();
  ui.RemoveAllElements();
  ui.UpdateUISize();
  // Fresh objects drop the pointers to removed quads and also the flags of stopped routines: a
  // BlinkComboMessage cut short would leave ComboMessageOn true and block the hit count for good.
  Controls = GuiControls();
  Hud = GuiHud();
  BuildQuads(ui);
  // The new layer takes the opacity the old one had, so a black screen stays black through a
  // resize.
  ui.SetQuadColor(Fade, alphaColor.WithAlpha(currentAlpha));
  if (currentAlpha == 0) ui.HideQuad(Fade);
  ShowMessage(message);
  Controls.Reset();
  if (controlsOn) {
    Controls.FadeIn();
    Controls.On = true;
  }
  if (hudOn) Hud.Show();
}

void GuiManager::ShowMessage(E_HudMessageType type) {
  SpriteUI* ui = DefaultSpriteUI.Get();
  if (!started_ || !ui) return;
  const GuiElementData* layout = nullptr;
  // The banners' lettering as the atlas painted it: in the cell's pixels, line height, widest
  // block (inside the plate) and rim, then the colours from top to bottom.
  QuadLettering look{0, 80, 340, 3, {1, 0.95f, 0.8f}, {0.95f, 0.55f, 0.15f}};
  // E_DEATH keeps this first value; the other banners with a layout replace it.
  E_HudWord word = E_HudWord::Fallen;
  switch (type) {
    case E_HudMessageType::E_NONE:
      ui->HideQuad(Message.MessageSprite);
      Message.CurrentMessage = type;
      return;
    case E_HudMessageType::E_DEATH:
      layout = GuiMessageDeath::Instance();
      look.top = {1, 0.3f, 0.25f};
      look.bottom = {0.6f, 0.02f, 0.02f};
      break;
    case E_HudMessageType::E_DOJO_START:
      layout = GuiMessageHajime::Instance();
      look.lineHeight = 58;
      word = E_HudWord::DojoStart;
      break;
    case E_HudMessageType::E_AREA_CLEAR:
      layout = GuiMessageRoundDone::Instance();
      look.lineHeight = 58;
      look.bottom = {1, 0.86f, 0.4f};
      word = E_HudWord::AreaClear;
      break;
    default:
      break;  // shown as last set
  }
  if (layout) {
    ui->UpdateSpriteSize(Message.MessageSprite, layout->Corner(), layout->Size().x, layout->Size().y,
                         layout->UvLeft(), layout->UvTop(), layout->UvWidth(), layout->UvHeight());
    // The look's measures are in pixels of the atlas cell, so the cell's height has to come from
    // the layout chosen above.
    look.cellHeight = static_cast<float>(layout->UvHeight());
    Message.Words.SetLook(look);
    Message.Words.Set(HudWord(word));
  }
  ui->ShowQuad(Message.MessageSprite);
  Message.CurrentMessage = type;
}

void GuiManager::ShowMessage(E_Message message) {
  // Any message other than E_DEATH becomes E_NONE, which hides the banner.
  ShowMessage(message == E_Message::E_DEATH ? E_HudMessageType::E_DEATH : E_HudMessageType::E_NONE);
}

void GuiManager::SetHealthPercent(float current, float max) { Hud.SetHealthPercent(current, max); }
void GuiManager::ShowComboProgress(const std::vector<E_AttackType>& chain) { Hud.ShowComboProgress(chain); }
void GuiManager::ShowComboMessage(int comboIndex) { Hud.ShowComboMessage(comboIndex); }
// Counts from the game pulse; the redraw after a combo name passes false instead.
void GuiManager::SetHitsCount(int hits) { Hud.SetHitsCount(hits, true); }
void GuiManager::SetMoney(int oldValue, int newValue) { Hud.SetMoney(oldValue, newValue); }
void GuiManager::ShowBloodSplash() { Hud.ShowBloodSplash(); }

void GuiManager::ShowNumbers(const GuiNumbers& numbers, int number, int max) {
  if (SpriteUI* ui = DefaultSpriteUI.Get()) numbers.Show(*ui, number, max);
}

void GuiManager::ShowSaveProgress() {
  StopRoutine(saveRoutine_);  // a second save restarts the three seconds
  saveRoutine_ = StartRoutine(SaveProgress());
}

TimedRoutine GuiManager::SaveProgress() {
  SetActive(SaveGame, true);
  co_await WaitForSeconds(3);
  SetActive(SaveGame, false);
}

void GuiManager::SetActive(NodeHandle& node, bool active) {
  // A handle without a live node is skipped, so callers need not test the optional scene nodes.
  if (SceneNode* n = node.Get()) n->SetActive(active);
}

// The views are cleared first and shown afterwards, so nothing from the previous run comes back
// with them.
void GuiManager::Reset() {
  if (!started_) return;
  Controls.Reset();
  Hud.Reset();
  if (Shop) Shop->Reset();
  Controls.FadeIn();
  Controls.On = true;
  Hud.Show();
}

void GuiManager::PlayButtonSound() {
  AudioSource* audio = Audio.Get();
  // Without an audio source or a sound data manager the button is simply silent.
  ISoundDataManager* sounds = ISoundDataManager::Instance();
  if (audio && sounds) audio->PlayOneShot(sounds->ControlSound());
}

void GuiManager::ShowShop() {
  SetActive(mobileInput, false);
  SetActive(Notices, false);
  SetActive(ShopUi, true);
  Hud.Hide();
  // The control pictures leave with the controls (HideShop brings both back), so no stick or
  // button is drawn over the shop.
  Controls.FadeOut();
  Controls.On = false;
  if (Shop) Shop->Show();
}

void GuiManager::HideShop(bool saveResult) {
  SetActive(mobileInput, true);
  SetActive(Notices, true);
  SetActive(ShopUi, false);
  Controls.FadeIn();
  Controls.On = true;
  Hud.Show();
  if (Shop) Shop->Hide(saveResult);
  // The logged word is Turkish for "closed".
  LogInfo("Kapandı");
}

// The details view swaps the shop's scene controls for backText; HideShopInfo swaps them back and
// hands the player's answer to the shop.
void GuiManager::ShowShopInfo(bool showBuy, int index) {
  if (Shop) Shop->ShowShopInfo(showBuy, index);
  SetActive(backText, true);
  SetActive(ShopUi, false);
}

void GuiManager::HideShopInfo(bool ok) {
  SetActive(backText, false);
  SetActive(ShopUi, true);
  if (Shop) Shop->HideShopInfo(ok);
}

// A pause menu, when there is one, takes the request itself; without one the views are hidden
// directly. HideIngameMenu mirrors this.
void GuiManager::ShowIngameMenu() {
  if (IGuiPause* pause = IGuiPause::Instance()) pause->Pause();
  else OnPaused();
}

void GuiManager::HideIngameMenu() {
  if (IGuiPause* pause = IGuiPause::Instance()) pause->Resume();
  else OnResumed();
}

// Fading the pictures and clearing Controls.On are separate steps, and OnResumed has to undo both.
void GuiManager::OnPaused() {
  Hud.Hide();
  Controls.FadeOut();
  Controls.On = false;
}

void GuiManager::OnResumed() {
  Hud.Show();
  Controls.FadeIn();
  Controls.On = true;
}

void GuiManager::JoystickDown() { Controls.JoystickDown(); }
void GuiManager::JoystickUp() { Controls.JoystickUp(); }
void GuiManager::JoystickUpdate(Vec2 offset) { Controls.JoystickUpdate(offset); }
void GuiManager::ButtonDown(GuiControls::E_ButtonsName button) { Controls.ButtonDown(button); }
void GuiManager::ButtonUp(GuiControls::E_ButtonsName button) { Controls.ButtonUp(button); }
void GuiManager::ResetControls() { Controls.ResetControls(); }
void GuiManager::ShowControlsForCustomize(bool show) {
  if (show)
    Controls.ShowForCustomize();
  else
    Controls.HideAfterCustomize();
}
// An update is just another ShowForCustomize, run while the controls are already on show.
void GuiManager::UpdateControlsForCustomize() { Controls.ShowForCustomize(); }
void GuiManager::SwitchToUseMode() { Controls.SwitchToUseMode(); }
void GuiManager::SwitchToCombatMode() { Controls.SwitchToCombatMode(); }

}  // namespace sk
