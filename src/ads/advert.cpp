/*
 * Hands loads and showings to the provider, which reports back later and is told when the advert
 * is destroyed.
 */
#include "ads/advert.h"

#include "ads/ad_provider.h"

namespace sk {

Advert::Advert(AdProvider& provider, E_Kind kind, std::string unitId)
    : provider_(&provider), kind_(kind), unitId_(std::move(unitId)) {}

Advert::~Advert() {
  if (provider_) provider_->Forget(*this);
}

void Advert::LoadAd(const AdRequest&) {
  if (state_ == E_State::Loading || state_ == E_State::Showing) return;  // one operation at a time
  state_ = E_State::Loading;
  provider_->BeginLoad(*this);
}

// The provider judges the state, and also answers a Show on an unloaded advert.
void Advert::Show() { provider_->BeginShow(*this); }

}  // namespace sk
