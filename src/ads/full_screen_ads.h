#pragma once
// FullScreenAds: the interstitial advert of the screens that carry it. When it starts it requests
// an interstitial and (with `hemenBaslat`) starts the show cycle: `gostermeSuresi` seconds later
// a loaded interstitial shows, a new one is requested `yenidenYuklemeSuresi` seconds after that,
// and with `reklamYenidenGosterilsinMi` the cycle starts again after `reklamiYenidenGoster`
// seconds (with the defaults: 5.5 s after start, then every 65.5 s). Failed loads are retried at
// once; a lost network is noticed every frame and the first frame it is back requests one.
//
// One live instance at a time: a second one destroys itself. It serves the actor core's
// IFullScreenAds while it lives (the hero's third death asks it for an advert). The waits run in
// scaled time, so a paused game holds the cycle. The ad unit ids are settings of the scene.
#include <memory>
#include <string>
#include <vector>

#include "ads/interstitial_ad.h"
#include "core/i_full_screen_ads.h"
#include "platform/component.h"

namespace sk {

class FullScreenAds : public Component, public IFullScreenAds {
 public:
  // Scene data.
  bool hemenBaslat = true;
  float yenidenYuklemeSuresi = 0.5f;
  float gostermeSuresi = 5.5f;
  bool reklamYenidenGosterilsinMi = true;
  int reklamiYenidenGoster = 60;
  std::string interstitialAdId;
  std::string interstitialAdIdIos;

  // State.
  std::unique_ptr<InterstitialAd> interstitial;
  bool kontrol = false;

  ~FullScreenAds() override;

  static FullScreenAds* Instance() { return _reklamlar; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void HandleMessage(MessageId id, const MessageArg& arg) override;

  void reklamiGosterButton() override;  // starts a show cycle
  void reklamiHemenGoster() override;  // shows a loaded interstitial now, else reloads
  void Kapat() {}

 private:
  void RequestInterstitial();
  TimedRoutine ReklamiGoster();
  TimedRoutine reklamiYukle();
  void Unregister();

  inline static FullScreenAds* _reklamlar = nullptr;
  // Replaced interstitials stay until their last event has been told.
  std::vector<std::unique_ptr<InterstitialAd>> retired_;
};

}  // namespace sk
