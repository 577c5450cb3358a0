#pragma once
// AdProvider: the advertising SDK as the game uses it: make rewarded and interstitial adverts for
// an ad unit id, load and show them, and tell whether the network is reachable. The provider of a
// run is the one installed with SetCurrent (tests, a real SDK binding) or else the current
// engine's LocalAdProvider, which simulates fill, failures and the network.
//
// Ad unit ids are settings carried by the screens' scene data, never constants of the code; each
// screen has one id per mobile platform and asks UnitIdFor which one applies.
#include <memory>
#include <string>

#include "ads/interstitial_ad.h"
#include "ads/rewarded_ad.h"

namespace sk {

class AdProvider {
 public:
  virtual ~AdProvider() = default;

  std::unique_ptr<RewardedAd> CreateRewardedAd(std::string unitId);
  std::unique_ptr<InterstitialAd> CreateInterstitial(std::string unitId);

  virtual bool IsNetworkReachable() const = 0;
  // The platform the ids are chosen for (the iOS copy of an id, or the other one).
  virtual bool IsIos() const { return false; }
  const std::string& UnitIdFor(const std::string& otherId, const std::string& iosId) const {
    return IsIos() ? iosId : otherId;
  }

  static AdProvider* Current();
  static void SetCurrent(AdProvider* provider) { s_current = provider; }

 protected:
  friend class Advert;
  // Called by Advert: start a load or a showing. Results come later through Deliver*.
  virtual void BeginLoad(Advert& advert) = 0;
  virtual void BeginShow(Advert& advert) = 0;
  virtual void Forget(Advert& advert) = 0;  // the advert is being destroyed

  // For providers: move an advert along and fire its events.
  static void SetState(Advert& advert, Advert::E_State state) { advert.state_ = state; }
  static void DeliverLoaded(Advert& advert);
  static void DeliverFailedToLoad(Advert& advert, std::string_view error);
  static void DeliverOpening(Advert& advert);
  static void DeliverFailedToShow(Advert& advert, std::string_view error);
  static void DeliverReward(Advert& advert, double amount);  // rewarded adverts only
  static void DeliverLeavingApplication(Advert& advert);
  static void DeliverClosed(Advert& advert);
  uint64_t NextSerial() { return ++serial_; }

 private:
  inline static AdProvider* s_current = nullptr;
  uint64_t serial_ = 0;
};

}  // namespace sk
