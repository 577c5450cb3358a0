/*
 * Makes adverts and carries a provider's results back to them. Creation stamps each advert with
 * the provider's next serial. Later the Deliver calls that change the state do so before firing
 * the event slot, so a handler already sees the new state. An empty slot is skipped.
 */
#include "ads/ad_provider.h"

#include "ads/local_ad_provider.h"
#include "platform/engine.h"

namespace sk {

// An installed provider wins over the engine's own; with neither the result is null, so callers
// must check it.
AdProvider* AdProvider::Current() {
  if (s_current) return s_current;
  Engine* e = Engine::Current();
  return e ? &e->System<LocalAdProvider>() : nullptr;
}

std::unique_ptr<RewardedAd> AdProvider::CreateRewardedAd(std::string unitId) {
  auto ad = std::make_unique<RewardedAd>(*this, std::move(unitId));
  ad->serial_ = NextSerial();
  return ad;
}

std::unique_ptr<InterstitialAd> AdProvider::CreateInterstitial(std::string unitId) {
  auto ad = std::make_unique<InterstitialAd>(*this, std::move(unitId));
  ad->serial_ = NextSerial();
  return ad;
}

void AdProvider::DeliverLoaded(Advert& a) {
  a.state_ = Advert::E_State::Loaded;
  if (a.OnAdLoaded) a.OnAdLoaded();
}

void AdProvider::DeliverFailedToLoad(Advert& a, std::string_view error) {
  a.state_ = Advert::E_State::Failed;
  if (a.OnAdFailedToLoad) a.OnAdFailedToLoad(error);
}

void AdProvider::DeliverOpening(Advert& a) {
  if (a.OnAdOpening) a.OnAdOpening();
}

void AdProvider::DeliverFailedToShow(Advert& a, std::string_view error) {
  // A Show on an advert still Loading fails without touching its state, so the load result is
  // still awaited.
  if (a.state_ == Advert::E_State::Showing) a.state_ = Advert::E_State::Shown;
  if (a.OnAdFailedToShow) a.OnAdFailedToShow(error);
}

void AdProvider::DeliverReward(Advert& a, double amount) {
  // The kind must be checked before the cast below.
  if (a.Kind() != Advert::E_Kind::Rewarded) return;
  auto& rewarded = static_cast<RewardedAd&>(a);
  if (rewarded.OnUserEarnedReward) rewarded.OnUserEarnedReward(amount);
}

void AdProvider::DeliverLeavingApplication(Advert& a) {
  if (a.OnAdLeavingApplication) a.OnAdLeavingApplication();
}

void AdProvider::DeliverClosed(Advert& a) {
  a.state_ = Advert::E_State::Shown;
  if (a.OnAdClosed) a.OnAdClosed();
}

}  // namespace sk
