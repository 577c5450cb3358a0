/*
 * Keeps one interstitial on order and shows it from timed routines or on request. Start orders the
 * first advert; opening, a failed load, the reload routine and a returning network each order a
 * replacement through RequestInterstitial. The replaced advert moves to retired_, where Update
 * drops it once it is no longer busy.
 */
#include "ads/full_screen_ads.h"

#include "ads/ad_provider.h"
#include "platform/log.h"

namespace sk {
namespace {
const MessageId kReklamiGosterButton = Intern("reklamiGosterButton");
const MessageId kReklamiHemenGoster = Intern("reklamiHemenGoster");
const MessageId kKapat = Intern("Kapat");
}  // namespace

FullScreenAds::~FullScreenAds() { Unregister(); }

void FullScreenAds::Awake() {
  if (_reklamlar && _reklamlar != this) {
    Destroy();
    return;
  }
  _reklamlar = this;
  IFullScreenAds::SetInstance(this);
}

// Reached from both OnDestroy and the destructor, so a second call must do nothing. The first test
// also keeps a duplicate from clearing the live instance's registration.
void FullScreenAds::Unregister() {
  if (_reklamlar != this) return;
  _reklamlar = nullptr;
  if (IFullScreenAds::Instance() == this) IFullScreenAds::SetInstance(nullptr);
}

void FullScreenAds::OnDestroy() { Unregister(); }

void FullScreenAds::Start() {
  if (_reklamlar != this) return;  // the duplicate on its way out
  RequestInterstitial();
  if (hemenBaslat) {
    StartRoutine(ReklamiGoster());
    hemenBaslat = false;
  }
}

void FullScreenAds::HandleMessage(MessageId id, const MessageArg&) {
  if (id == kReklamiGosterButton)
    reklamiGosterButton();
  else if (id == kReklamiHemenGoster)
    reklamiHemenGoster();
  else if (id == kKapat)
    Kapat();
}

void FullScreenAds::RequestInterstitial() {
  AdProvider* sdk = AdProvider::Current();
  if (!sdk) return;
  // The old advert may be showing, or running the very handler that called this, so it is kept
  // alive instead of being overwritten.
  if (interstitial) retired_.push_back(std::move(interstitial));
  interstitial = sdk->CreateInterstitial(sdk->UnitIdFor(interstitialAdId, interstitialAdIdIos));
  const uint64_t serial = interstitial->Serial();
  interstitial->OnAdLoaded = [] { LogInfo("Reklam Yüklendi Hacı Abi..."); };
  interstitial->OnAdFailedToLoad = [this, serial](std::string_view) {
    LogInfo("Reklam Yüklenmediyse Tekrar Yüklerim Hacı Abi...");
    // Only the current interstitial retries: a replaced one failing must not start a second chain.
    if (interstitial && interstitial->Serial() == serial) RequestInterstitial();
  };
  interstitial->OnAdOpening = [this] {
    LogInfo("Reklam Açıldı Hacı Abi...");
    RequestInterstitial();
  };
  interstitial->OnAdClosed = [] { LogInfo("Reklamı Kapattın Hacı Abi..."); };
  interstitial->OnAdLeavingApplication = [] { LogInfo("Napıyon Hacı Abi yaa..."); };
  interstitial->LoadAd(AdRequest{});
}

void FullScreenAds::reklamiGosterButton() { StartRoutine(ReklamiGoster()); }

void FullScreenAds::reklamiHemenGoster() {
  if (interstitial && interstitial->IsLoaded())
    interstitial->Show();
  else
    StartRoutine(reklamiYukle());
}

// Restarts by starting a fresh routine instead of looping. The reload runs as its own routine, so
// its wait does not add to the cycle: with the defaults the advert shows at about 5.5 s, the
// reload requests at 6 s, and the next routine starts at 65.5 s and shows at 71 s.
TimedRoutine FullScreenAds::ReklamiGoster() {
  co_await WaitForSeconds(gostermeSuresi);
  if (interstitial && interstitial->IsLoaded()) interstitial->Show();
  StartRoutine(reklamiYukle());
  if (!reklamYenidenGosterilsinMi) co_return;
  co_await WaitForSeconds(static_cast<float>(reklamiYenidenGoster));
  StartRoutine(ReklamiGoster());
}

TimedRoutine FullScreenAds::reklamiYukle() {
  co_await WaitForSeconds(yenidenYuklemeSuresi);
  RequestInterstitial();
}

void FullScreenAds::Update() {
  // Going backwards keeps the indices still to be visited valid after an erase.
  for (size_t i = retired_.size(); i-- > 0;)
    if (!retired_[i]->IsBusy()) retired_.erase(retired_.begin() + static_cast<long>(i));

  AdProvider* sdk = AdProvider::Current();
  if (sdk && !sdk->IsNetworkReachable()) {
    kontrol = true;
    // kontrol remembers the outage, so the return of the network makes one request and not one per
    // frame.
    LogInfo("İnternet Bağlantısı Yok.");
  } else if (kontrol) {
    RequestInterstitial();
    LogInfo("İnternet Bağlantısı Geldi.");
    kontrol = false;
  }
}

}  // namespace sk
