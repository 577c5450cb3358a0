#pragma once
// A full-screen interstitial advert; it reports no reward.
#include "ads/advert.h"

namespace sk {

class InterstitialAd : public Advert {
 public:
  InterstitialAd(AdProvider& provider, std::string unitId)
      : Advert(provider, E_Kind::Interstitial, std::move(unitId)) {}
};

}  // namespace sk
