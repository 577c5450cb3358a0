#pragma once
// A rewarded video advert: besides the common events it reports the reward the user earned by
// watching to the end (the amount the ad unit is set up with).
#include "ads/advert.h"

namespace sk {

class RewardedAd : public Advert {
 public:
  RewardedAd(AdProvider& provider, std::string unitId) : Advert(provider, E_Kind::Rewarded, std::move(unitId)) {}

  std::function<void(double amount)> OnUserEarnedReward;
};

}  // namespace sk
