#pragma once
// LocalAdProvider: the advertising SDK played locally, for desktop runs, the browser build and
// tests. It answers loads after `loadSeconds` of real time (filled with `fillRate`, failing while
// the network is down, for an empty ad unit id, or for the next `failNextLoads` loads) and plays a
// showing as the opening, `watchSeconds` of advert, then the outcome asked for. Everything is
// settings on the provider; there is no ad server. An engine system, so it steps with the frame
// (clip step, real time: a paused game still sees its adverts end).
//
// No heap traffic per frame: pending events sit in vectors that keep their capacity.
#include <cstdint>
#include <vector>

#include "ads/ad_provider.h"
#include "platform/engine.h"

namespace sk {

class LocalAdProvider : public EngineSystem, public AdProvider {
 public:
  enum class E_ShowOutcome : uint8_t {
    WatchToEnd,        // a rewarded advert pays its reward, then closes
    CloseEarly,        // closed before the end: no reward
    FailToShow,        // the showing fails before it opens
    LeaveApplication,  // the user follows the advert out of the game, then comes back and closes it
  };

  LocalAdProvider();

  // Settings.
  bool networkReachable = true;
  bool ios = false;
  float fillRate = 1;         // chance that a load is filled (0..1)
  float loadSeconds = 0.5f;   // from LoadAd to loaded or failed
  float watchSeconds = 1;     // from opening to the outcome
  int failNextLoads = 0;      // scripted failures, counted down
  double rewardAmount = 10;   // what a rewarded unit reports
  E_ShowOutcome showOutcome = E_ShowOutcome::WatchToEnd;

  // What happened, for tests and the debug overlay.
  int loadsStarted = 0;
  int showsStarted = 0;

  bool IsNetworkReachable() const override { return networkReachable; }
  bool IsIos() const override { return ios; }

  // EngineSystem: frame step 5.
  void Animate(float deltaTime) override;
  // Advances pending events by `seconds` of real time (Animate uses the frame's unscaled time).
  void Step(float seconds);
  int PendingEvents() const { return static_cast<int>(pending_.size()); }

 protected:
  void BeginLoad(Advert& advert) override;
  void BeginShow(Advert& advert) override;
  void Forget(Advert& advert) override;

 private:
  enum class E_Op : uint8_t { LoadDone, Open, Finish, FailShow };
  struct Op {
    Advert* advert = nullptr;  // null once the advert is gone
    E_Op op = E_Op::LoadDone;
    float timeLeft = 0;
    bool ok = true;
    const char* error = "";
  };
  void Queue(Advert& advert, E_Op op, float after, bool ok = true, const char* error = "");
  void Execute(const Op& op);

  std::vector<Op> pending_;
  std::vector<Op> due_;
};

}  // namespace sk
