/*
 * Turns a watched video into stored coins and a timed panel. Awake requests the first advert, and
 * each request wires the advert's events to the Handle methods. The reward event comes before the
 * close, and isRewardedUser carries it from one handler to the other. ParaEkle writes only the
 * store and raises paraUpdate; the next Update copies the balance to Game and the label. Replaced
 * adverts wait in retired_ until Update finds them no longer busy.
 */
#include "ads/rewarded_ads.h"

#include <string>

#include "ads/ad_provider.h"
#include "platform/saturating.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/render/ui_label.h"
#include "platform/scene_node.h"
#include "world/game.h"

namespace sk {
namespace {
const MessageId kOdulluReklamiGoster = Intern("OdulluReklamiGoster");
const MessageId kKazandikAbiButton = Intern("KazandikAbiButton");
const MessageId kKaybettikAbiButton = Intern("KaybettikAbiButton");
const MessageId kTest = Intern("test");

KeyValueStore* Store() { return Engine::CurrentStore(); }

void SetActive(const NodeHandle& node, bool active) {
  if (SceneNode* n = node.Get()) n->SetActive(active);
}
}  // namespace

// The key changes with Game's slot prefix, so it is built anew for each use. ParaEkle and Update
// call this only after finding a Game.
std::string RewardedAds::MoneyKey() {
  Game* game = Game::Instance();
  return game ? game->SlotPrefix() + "Money" : std::string();
}

void RewardedAds::Awake() {
  if (UiLabel* label = debug.Get()) label->SetEnabled(debugMode);
  RequestRewardedAd();
}

void RewardedAds::Start() {
  // Makes the first Update bring the stored balance into Game and the label before any reward is
  // earned.
  paraUpdate = true;
  ses = Node().GetComponent<AudioSource>();
}

void RewardedAds::HandleMessage(MessageId id, const MessageArg&) {
  if (id == kOdulluReklamiGoster)
    OdulluReklamiGoster();
  else if (id == kKazandikAbiButton)
    KazandikAbiButton();
  else if (id == kKaybettikAbiButton)
    KaybettikAbiButton();
  else if (id == kTest)
    test();
}

void RewardedAds::SetDebug(std::string_view text) {
  if (UiLabel* label = debug.Get()) label->SetText(text);
}

void RewardedAds::RequestRewardedAd() {
  AdProvider* sdk = AdProvider::Current();
  if (!sdk) return;
  // This can be called from a handler of the old advert, whose function object must outlive the
  // call; moving the pointer keeps the advert at its address.
  if (rewardedAd) retired_.push_back(std::move(rewardedAd));
  rewardedAd = sdk->CreateRewardedAd(sdk->UnitIdFor(adsId, adsIdIos));
  // A replaced advert may still answer its load: only the current one's events count.
  const uint64_t serial = rewardedAd->Serial();
  // Compares serials and not addresses, since a new advert could be given the address of a dropped
  // one. Each handler holds its own copy of this test.
  auto current = [this, serial] { return rewardedAd && rewardedAd->Serial() == serial; };
  rewardedAd->OnAdLoaded = [this, current] {
    if (current()) HandleAdLoaded();
  };
  rewardedAd->OnAdFailedToLoad = [this, current](std::string_view) {
    if (current()) HandleAdFailedToLoad();
  };
  rewardedAd->OnAdOpening = [this, current] {
    if (current()) HandleAdOpening();
  };
  rewardedAd->OnAdFailedToShow = [this, current](std::string_view) {
    if (current()) HandleAdFailedToShow();
  };
  rewardedAd->OnUserEarnedReward = [this, current](double amount) {
    if (current()) HandleUserEarnedReward(amount);
  };
  rewardedAd->OnAdClosed = [this, current] {
    if (current()) HandleAdClosed();
  };
  rewardedAd->LoadAd(AdRequest{});
  SetDebug("Yükleniyor");
}

void RewardedAds::OdulluReklamiGoster() {
  // A press before the advert is loaded does nothing, so no failed showing is reported for it.
  if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
}

void RewardedAds::HandleAdLoaded() {
  SetDebug("Yüklendiiiiiii");
  LogInfo("Ödüllü Reklam Yüklendi Hacı Abi...");
}

void RewardedAds::HandleAdFailedToLoad() {
  SetDebug("Yüklenmedi");
  LogInfo("Ödüllü Reklam Yüklenmediyse Tekrar Yüklerim Hacı Abi...");
  // The new load answers in a later provider step, so repeated failures do not nest calls.
  RequestRewardedAd();
}

void RewardedAds::HandleAdOpening() { LogInfo("Ödüllü Reklam Açıldı Hacı Abi..."); }

void RewardedAds::HandleAdFailedToShow() {
  SetDebug("Gösterilemiyor");
  LogInfo("Ödüllü Reklam Açılmıyor Hacı Abi...");
}

void RewardedAds::HandleUserEarnedReward(double amount) {
  SetDebug("Para Kazandın");
  // Must be set before the close event arrives, or HandleAdClosed would show the not-earned panel
  // as well.
  isRewardedUser = true;
  // The reported amount goes only into this sum; the coins credited by ParaEkle do not depend on
  // it.
  _Money = SaturatingAdd(_Money, ClampToInt(amount));
  ParaEkle();
  SetActive(kazandik, true);
  StartRoutine(OdulKazandik());
  LogInfo("Ödüllü Reklamdan Ödül Kazandık Hacı Abi...");
}

void RewardedAds::HandleAdClosed() {
  SetDebug("Kapandı");
  LogInfo("Ödüllü Reklam Kapandı Hacı Abi...");
  if (!isRewardedUser) {
    SetActive(kaybettik, true);
    StartRoutine(OdulKaybettik());
  }
  // The advert just closed cannot show again, so the next one is ordered now. The flag is cleared
  // last, ready for the next showing.
  RequestRewardedAd();
  isRewardedUser = false;
}

// Adds kRewardCoins to the stored balance, not to Game's coins, which Update refreshes afterwards.
// A stored 1200 becomes 1700 when that is within the limit; a balance 300 below Game::kMaxMoney
// ends at the limit, gaining 300.
void RewardedAds::ParaEkle() {
  KeyValueStore* store = Store();
  Game* game = Game::Instance();
  if (!store || !game) {
    Log("RewardedAds: no Game or store; the reward of %d coins is not credited", kRewardCoins);
    return;
  }
  const std::string key = MoneyKey();
  const int stored = store->ReadInt(key, game->Money(), 0, Game::kMaxMoney);
  const int total = SaturatingAdd(stored, kRewardCoins);
  store->SetInt(key, total < Game::kMaxMoney ? total : Game::kMaxMoney);
  store->RequestSavePoint();  // coins the player is shown as earned
  paraUpdate = true;
}

void RewardedAds::test() {
  SetActive(kazandik, true);
  StartRoutine(OdulKazandik());
}

TimedRoutine RewardedAds::OdulKazandik() { return ShowPanel(kazandik, kazandii, kazandikKapanmaSuresi); }
TimedRoutine RewardedAds::OdulKaybettik() { return ShowPanel(kaybettik, kaybettii, kaybettikKapanmaSuresii); }

// Only times the panel: the caller has already made it active. The handle and clip are taken by
// value because the routine outlives the call. With the default 6 s the earned panel closes after
// about 6.1 s, the first 0.1 s being the delay before the jingle. A missing source or clip skips
// the sound but not the closing.
TimedRoutine RewardedAds::ShowPanel(NodeHandle panel, const SoundClip* jingle, float seconds) {
  co_await WaitForSeconds(0.1f);
  if (ses && jingle) {
    ses->clip = jingle;
    ses->Play();
  }
  co_await WaitForSeconds(seconds);
  SetActive(panel, false);
}

void RewardedAds::ClosePanel(NodeHandle& panel) {
  // Comes first so that a routine still in its opening delay cannot start the jingle after the
  // panel is closed.
  StopAllRoutines();
  if (ses) ses->Stop();
  SetActive(panel, false);
}

void RewardedAds::KazandikAbiButton() { ClosePanel(kazandik); }
void RewardedAds::KaybettikAbiButton() { ClosePanel(kaybettik); }

void RewardedAds::Update() {
  for (size_t i = retired_.size(); i-- > 0;)
    if (!retired_[i]->IsBusy()) retired_.erase(retired_.begin() + static_cast<long>(i));

  AdProvider* sdk = AdProvider::Current();
  if (sdk && !sdk->IsNetworkReachable()) {
    // Stays set during the outage, so the first frame with the network back makes a single
    // request.
    kontrol = true;
    LogInfo("Rewarded Ads - İnternet Bağlantısı Yok.");
  } else if (kontrol) {
    RequestRewardedAd();
    kontrol = false;
    LogInfo("Rewarded Ads - İnternet Bağlantısı Geldi.");
  }

  // Runs only after Start or ParaEkle raised the flag, which spares a store read and a label
  // update on other frames. Without a store, Game's own coins are shown.
  if (paraUpdate) {
    Game* game = Game::Instance();
    KeyValueStore* store = Store();
    if (game) {
      int money = store ? store->ReadInt(MoneyKey(), game->Money(), 0, Game::kMaxMoney) : game->Money();
      game->SetMoney(money);
      if (UiLabel* label = kacParamVar.Get()) label->SetText(std::to_string(money));
    }
    paraUpdate = false;
  }
}

}  // namespace sk
