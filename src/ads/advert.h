#pragma once
// Advert: one advert object of the advertising SDK, made by an AdProvider for an ad unit id. Load
// it with a request, ask whether it is loaded, show it; what happens is told through the event
// slots below, always from the provider's frame step on the main thread and never from inside
// LoadAd or Show, so a handler may destroy this advert's owner's references or make new adverts
// (though not destroy the advert whose event is running: keep a replaced advert until it is idle).
//
// An advert shows at most once: after its showing it is no longer loaded, and a new one must be
// made and loaded for the next showing (as the SDK asks).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sk {

class AdProvider;

// The SDK's default ad request; targeting options are not used by the game.
struct AdRequest {};

class Advert {
 public:
  enum class E_Kind : uint8_t { Rewarded, Interstitial };
  enum class E_State : uint8_t { Idle, Loading, Loaded, Showing, Shown, Failed };

  Advert(AdProvider& provider, E_Kind kind, std::string unitId);
  virtual ~Advert();
  Advert(const Advert&) = delete;
  Advert& operator=(const Advert&) = delete;

  std::function<void()> OnAdLoaded;
  std::function<void(std::string_view error)> OnAdFailedToLoad;
  std::function<void()> OnAdOpening;
  std::function<void(std::string_view error)> OnAdFailedToShow;
  std::function<void()> OnAdClosed;
  std::function<void()> OnAdLeavingApplication;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return state_ == E_State::Loaded; }
  // Shows a loaded advert; anything else reports a failed showing (next step).
  void Show();

  E_Kind Kind() const { return kind_; }
  E_State State() const { return state_; }
  // A load or a showing is under way: events are still to come.
  bool IsBusy() const { return state_ == E_State::Loading || state_ == E_State::Showing; }
  const std::string& UnitId() const { return unitId_; }
  uint64_t Serial() const { return serial_; }

 private:
  friend class AdProvider;
  AdProvider* provider_;
  E_Kind kind_;
  std::string unitId_;
  E_State state_ = E_State::Idle;
  uint64_t serial_ = 0;
};

}  // namespace sk
