#pragma once
// RewardedAds: the earn-coins screen's rewarded video. The earn-coins button shows a loaded
// advert; when the SDK reports the reward earned, 500 coins go to the stored balance of the
// current game type (whatever amount the ad unit reports), the coins-earned panel shows for
// `kazandikKapanmaSuresi` seconds with its jingle, and Game's coins and the balance label follow
// on the next frame. A showing closed without the reward shows the not-earned panel instead. A
// new advert is requested after every showing and at once after a failed load; while the network
// is down nothing is requested, and the first frame it is back requests one.
//
// The ad unit ids are settings of the scene (`adsId`, `adsIdIos`).
#include <memory>
#include <string>
#include <vector>

#include "ads/rewarded_ad.h"
#include "platform/component.h"
#include "platform/component_registry.h"

namespace sk {

class AudioSource;
class SoundClip;
class UiLabel;

class RewardedAds : public Component {
 public:
  static constexpr int kRewardCoins = 500;

  // Scene data.
  bool debugMode = false;
  ComponentRef<UiLabel> debug;
  int _Money = 0;  // the amounts the SDK reported, summed; kept only here
  const SoundClip* kazandii = nullptr;
  const SoundClip* kaybettii = nullptr;
  NodeHandle kazandik;   // coins-earned panel
  NodeHandle kaybettik;  // coins-not-earned panel
  ComponentRef<UiLabel> kacParamVar;
  float kazandikKapanmaSuresi = 6;
  float kaybettikKapanmaSuresii = 3;
  std::string adsId;
  std::string adsIdIos;

  // State.
  AudioSource* ses = nullptr;
  bool isRewardedUser = false;
  bool paraUpdate = false;
  std::unique_ptr<RewardedAd> rewardedAd;
  bool kontrol = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;

  void OdulluReklamiGoster();  // the earn-coins button
  void KazandikAbiButton();    // close of the earned panel
  void KaybettikAbiButton();   // close of the not-earned panel
  void test();                 // the earned panel and jingle, without coins
  void ParaEkle();

  // The store key of the current game type's coins ("SinglePlayerMoney"); empty without a Game.
  static std::string MoneyKey();

 private:
  void RequestRewardedAd();
  void SetDebug(std::string_view text);
  void ClosePanel(NodeHandle& panel);
  TimedRoutine OdulKazandik();
  TimedRoutine OdulKaybettik();
  TimedRoutine ShowPanel(NodeHandle panel, const SoundClip* jingle, float seconds);

  void HandleAdLoaded();
  void HandleAdFailedToLoad();
  void HandleAdOpening();
  void HandleAdFailedToShow();
  void HandleUserEarnedReward(double amount);
  void HandleAdClosed();

  // Replaced adverts stay until their last event has been told.
  std::vector<std::unique_ptr<RewardedAd>> retired_;
};

}  // namespace sk
