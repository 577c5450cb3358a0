#pragma once
// Registers the advert screens' components (FullScreenAds, RewardedAds, SupportScript) with the
// ComponentRegistry. Call once at start-up.
namespace sk {

void RegisterAdsComponents();

}  // namespace sk
