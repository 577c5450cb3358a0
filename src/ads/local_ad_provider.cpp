/*
 * Plays the advertising SDK from a queue of timed events. BeginLoad and BeginShow only queue their
 * results; Step counts them down, moves the due ones from pending_ to due_, and Execute turns each
 * into Deliver calls. That keeps handlers from running inside LoadAd or Show.
 */
#include "ads/local_ad_provider.h"

#include "platform/game_time.h"
#include "platform/random.h"

namespace sk {

LocalAdProvider::LocalAdProvider() {
  pending_.reserve(16);
  due_.reserve(16);
}

void LocalAdProvider::Queue(Advert& advert, E_Op op, float after, bool ok, const char* error) {
  pending_.push_back(Op{&advert, op, after, ok, error});
}

void LocalAdProvider::BeginLoad(Advert& advert) {
  ++loadsStarted;
  // The outcome is decided when the load starts; it arrives after the load time.
  const char* error = nullptr;
  // The first matching cause wins, so a load that fails for the network or an empty id does not
  // use up a scripted failure. With fillRate 0.25, a draw of 0.6 is not filled; at 1 or more
  // nothing is drawn.
  if (!networkReachable)
    error = "Network error";
  else if (advert.UnitId().empty())
    error = "Invalid ad unit id";
  else if (failNextLoads > 0) {
    --failNextLoads;
    error = "Internal error";
  } else if (fillRate < 1 && Random::Value() > fillRate)
    error = "No fill";
  Queue(advert, E_Op::LoadDone, loadSeconds, error == nullptr, error ? error : "");
}

void LocalAdProvider::BeginShow(Advert& advert) {
  if (!advert.IsLoaded()) {
    Queue(advert, E_Op::FailShow, 0, false, "Ad is not ready");
    return;
  }
  ++showsStarted;
  SetState(advert, Advert::E_State::Showing);
  if (showOutcome == E_ShowOutcome::FailToShow) {
    Queue(advert, E_Op::FailShow, 0, false, "Ad failed to show");
    return;
  }
  Queue(advert, E_Op::Open, 0);
  Queue(advert, E_Op::Finish, watchSeconds);
}

void LocalAdProvider::Forget(Advert& advert) {
  for (size_t i = pending_.size(); i-- > 0;)
    if (pending_[i].advert == &advert) pending_.erase(pending_.begin() + static_cast<long>(i));
  // Step may be walking due_ right now, so its entries are nulled in place; erasing would shift
  // its index.
  for (Op& op : due_)
    if (op.advert == &advert) op.advert = nullptr;
}

void LocalAdProvider::Animate(float) { Step(Time::UnscaledDeltaTime()); }

// A Finish with 1 s left and steps of 0.4 s goes to 0.6, 0.2, then below 0, and fires on the third
// step. Erasing keeps the queue order, so one long step still opens an advert before finishing it.
void LocalAdProvider::Step(float seconds) {
  due_.clear();
  for (size_t i = 0; i < pending_.size();) {
    pending_[i].timeLeft -= seconds;
    if (pending_[i].timeLeft <= 0) {
      due_.push_back(pending_[i]);
      pending_.erase(pending_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // Handlers may make or drop adverts: new events wait for the next step, dropped ones are skipped.
  for (size_t i = 0; i < due_.size(); ++i)
    if (due_[i].advert) Execute(due_[i]);
  due_.clear();
}

// The reference must be to the entry in due_, not a copy: Forget nulls that entry, and the check
// before DeliverClosed reads it.
void LocalAdProvider::Execute(const Op& op) {
  Advert& a = *op.advert;
  switch (op.op) {
    case E_Op::LoadDone:
      if (op.ok)
        DeliverLoaded(a);
      else
        DeliverFailedToLoad(a, op.error);
      return;
    case E_Op::FailShow:
      DeliverFailedToShow(a, op.error);
      return;
    case E_Op::Open:
      DeliverOpening(a);
      return;
    case E_Op::Finish:
      // The outcome is read again here, so changing showOutcome during a showing changes its
      // ending. CloseEarly matches neither line and goes straight to the close.
      if (showOutcome == E_ShowOutcome::WatchToEnd) DeliverReward(a, rewardAmount);
      if (showOutcome == E_ShowOutcome::LeaveApplication) DeliverLeavingApplication(a);
      if (!op.advert) return;  // a handler dropped the advert (Forget clears the entry)
      DeliverClosed(a);
      return;
  }
}

}  // namespace sk
