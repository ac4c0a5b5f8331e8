/*
 * Runs a recogniser through its states and settles which of the recognisers sharing its touches
 * wins. deliver passes touches to the subclass hooks, which call setState; when the gesture leaves
 * `possible`, that asks the delegate, checks whether to wait and prevents rivals before applyState
 * sends the actions. A recognition that has to wait sits in pending_ while state_ stays
 * `possible`, and recognizerFailed replays it once nothing holds it back. Rivals are found through
 * touches_, which must also be empty before a finished gesture resets.
 */
#include "Platform/UI/UIGestureRecognizer.h"

#include <algorithm>

#include "Platform/UI/UIView.h"
#include "Platform/UI/UIWindow.h"

namespace {

bool contains(const std::vector<std::shared_ptr<UIGestureRecognizer>>& list,
              const UIGestureRecognizer* recognizer) {
  return std::any_of(list.begin(), list.end(),
                     [recognizer](const auto& r) { return r.get() == recognizer; });
}

// One delegate's yes is enough. Each is asked with its own recogniser as the first argument, and a
// missing delegate counts as no.
bool simultaneous(UIGestureRecognizer& a, UIGestureRecognizer& b) {
  const auto da = a.delegate().lock();
  const auto db = b.delegate().lock();
  return (da && da->shouldRecognizeSimultaneouslyWith(a, b)) ||
         (db && db->shouldRecognizeSimultaneouslyWith(b, a));
}

bool isOngoing(UIGestureRecognizer::State state) {
  return state == UIGestureRecognizer::State::began || state == UIGestureRecognizer::State::changed;
}

}  // namespace

UIGestureRecognizer::UIGestureRecognizer() = default;

UIGestureRecognizer::~UIGestureRecognizer() = default;

// MARK: Targets and actions

void UIGestureRecognizer::addTargetEntry(ActionKey key,
                                         std::function<void(UIGestureRecognizer*)> invoke) {
  // Closures from addAction carry no key, so they never match here or in the removals, except that
  // none is ever merged: adding one twice runs it twice.
  const bool known = std::any_of(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return e.key && *e.key == key; });
  if (!known) entries_.push_back({key, std::move(invoke)});
}

void UIGestureRecognizer::removeTargetEntry(const ActionKey& key) {
  std::erase_if(entries_, [&](const Entry& e) { return e.key && *e.key == key; });
}

void UIGestureRecognizer::removeTarget(const void* target) {
  std::erase_if(entries_,
                [&](const Entry& e) { return e.key && (!target || e.key->target == target); });
}

void UIGestureRecognizer::addAction(Handler handler) {
  entries_.push_back(
      {std::nullopt, [handler = std::move(handler)](UIGestureRecognizer* r) { handler(*r); }});
}

void UIGestureRecognizer::sendActions() {
  const auto keepAlive = shared_from_this();
  // Goes over a copy because an action may add or remove entries: one removed during the round
  // still runs, one added waits for the next change.
  for (const Entry& entry : std::vector<Entry>(entries_)) entry.invoke(this);
}

// MARK: State

void UIGestureRecognizer::setState(State state) {
  // While a recognition is held, state_ is still `possible`, so the move is checked against the
  // last held state: with `began` pending, `changed` is accepted.
  const State from = pending_.empty() ? state_ : pending_.back();
  const bool allowed = [&] {
    switch (from) {
      case State::possible:
        return state == State::began || state == State::ended || state == State::failed;
      case State::began:
      case State::changed:
        return state == State::changed || state == State::ended || state == State::cancelled;
      default:
        return false;
    }
  }();
  if (!allowed) return;
  if (!pending_.empty()) {
    // Still waiting for others to fail: remember where the gesture went.
    if (state == State::failed) {
      pending_.clear();
      applyState(State::failed);
    } else {
      pending_.push_back(state);
    }
    return;
  }
  // Only the step out of `possible` passes the delegate, the wait and the prevention; `began` to
  // `changed` goes straight to applyState.
  if (state_ == State::possible && (state == State::began || state == State::ended)) {
    const auto d = delegate_.lock();
    if (d && !d->gestureRecognizerShouldBegin(*this)) {
      applyState(State::failed);
      return;
    }
    if (waitsForOthers()) {
      pending_.push_back(state);
      return;
    }
    // Rivals are failed or cancelled first, so their actions for `cancelled` run before this
    // recogniser's own.
    preventOthers();
  }
  applyState(state);
}

void UIGestureRecognizer::applyState(State state) {
  const auto keepAlive = shared_from_this();
  state_ = state;
  if (state != State::possible && state != State::failed) sendActions();
  if (state == State::failed) recognizerFailed();
  if (isFinished()) resetIfDone();
}

bool UIGestureRecognizer::isFinished() const {
  return state_ == State::ended || state_ == State::cancelled || state_ == State::failed;
}

void UIGestureRecognizer::resetIfDone() {
  // A finished recogniser stays finished while it follows a touch or an event is being dispatched,
  // so deliver gives it no more moves. Outside both, as when setState(ended) is applied directly,
  // state() is already `possible` again when the call returns.
  if (!isFinished() || !touches_.empty() || UIWindow::isDispatchingEvent()) return;
  state_ = State::possible;
  pending_.clear();
  reset();
}

void UIGestureRecognizer::reset() {}

void UIGestureRecognizer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  if (!enabled) {
    // Held states go first so that they can't be replayed. A gesture under way sends `cancelled`;
    // one still watching touches fails without actions, which may let those waiting for it
    // proceed.
    pending_.clear();
    if (isOngoing(state_)) {
      applyState(State::cancelled);
    } else if (state_ == State::possible && !touches_.empty()) {
      applyState(State::failed);
    }
    touches_.clear();
    resetIfDone();
  }
  enabled_ = enabled;
}

void UIGestureRecognizer::requireToFail(const std::shared_ptr<UIGestureRecognizer>& other) {
  if (!other || other.get() == this) return;
  requiredToFail_.push_back(other);
  // The back link lets `other` find this recogniser even if they share no touch. Both links are
  // weak, so neither keeps the other alive.
  other->dependents_.push_back(std::static_pointer_cast<UIGestureRecognizer>(shared_from_this()));
}

bool UIGestureRecognizer::canPrevent(const UIGestureRecognizer&) const {
  return true;
}

bool UIGestureRecognizer::canBePrevented(const UIGestureRecognizer&) const {
  return true;
}

// MARK: Arbitration

std::vector<std::shared_ptr<UIGestureRecognizer>> UIGestureRecognizer::competitors() const {
  std::vector<std::shared_ptr<UIGestureRecognizer>> others;
  for (const auto& touch : touches_) {
    for (auto& r : touch->gestureRecognizers()) {
      if (r.get() != this && !contains(others, r.get())) others.push_back(std::move(r));
    }
  }
  return others;
}

bool UIGestureRecognizer::mustWaitFor(UIGestureRecognizer& other) {
  const bool required = std::any_of(requiredToFail_.begin(), requiredToFail_.end(),
                                    [&](const auto& weak) { return weak.lock().get() == &other; });
  if (required) return true;
  if (const auto d = delegate_.lock(); d && d->shouldRequireFailureOf(*this, other)) return true;
  const auto od = other.delegate_.lock();
  return od && od->shouldBeRequiredToFailBy(other, *this);
}

bool UIGestureRecognizer::waitsForOthers() {
  auto candidates = competitors();
  for (const auto& weak : requiredToFail_) {
    if (auto r = weak.lock(); r && !contains(candidates, r.get())) candidates.push_back(r);
  }
  return std::any_of(candidates.begin(), candidates.end(), [&](const auto& other) {
    // Only a recogniser still deciding about touches holds this one back.
    const bool deciding = other->enabled_ && other->state_ == State::possible &&
                          (!other->touches_.empty() || !other->pending_.empty());
    return deciding && mustWaitFor(*other);
  });
}

void UIGestureRecognizer::preventOthers() {
  auto others = competitors();
  for (const auto& weak : dependents_) {
    // A dependent with held states but no shared touch is waiting for a failure that this
    // recognition rules out, so it is prevented too.
    if (auto r = weak.lock(); r && !r->pending_.empty() && !contains(others, r.get())) {
      others.push_back(r);
    }
  }
  for (const auto& other : others) {
    if (other->isFinished() || simultaneous(*this, *other)) continue;
    if (!canPrevent(*other) || !other->canBePrevented(*this)) continue;
    const bool wasOngoing = isOngoing(other->state_);
    other->pending_.clear();
    other->applyState(wasOngoing ? State::cancelled : State::failed);
  }
  if (cancelsTouchesInView_) UIWindow::cancelTouchesInViews(*this);
}

void UIGestureRecognizer::recognizerFailed() {
  auto waiting = competitors();
  for (const auto& weak : dependents_) {
    if (auto r = weak.lock(); r && !contains(waiting, r.get())) waiting.push_back(r);
  }
  for (const auto& r : waiting) {
    if (r->pending_.empty() || r->waitsForOthers()) continue;
    // Taken out before preventOthers, whose failures can lead back into recognizerFailed; states
    // left in place could be replayed twice.
    const std::vector<State> states = std::move(r->pending_);
    r->pending_.clear();
    r->preventOthers();
    // Replayed in order, without asking the delegate again: held `began` and `changed` send the
    // actions once each.
    for (State s : states) r->applyState(s);
  }
  UIWindow::releaseHeldTouches();
}

// MARK: Touches

void UIGestureRecognizer::deliver(UITouch::Phase phase, const UITouchSet& touches,
                                  const UIEvent& event) {
  const auto keepAlive = shared_from_this();
  const bool ends = phase == UITouch::Phase::ended || phase == UITouch::Phase::cancelled;
  // A disabled or finished recogniser skips the hooks, yet its ended touches are still dropped
  // below; otherwise touches_ would not empty and it could not reset.
  if (enabled_ && !isFinished()) {
    switch (phase) {
      case UITouch::Phase::began:
        for (const auto& t : touches) {
          if (std::find(touches_.begin(), touches_.end(), t) == touches_.end()) {
            touches_.push_back(t);
          }
        }
        touchesBegan(touches, event);
        break;
      case UITouch::Phase::moved:
      case UITouch::Phase::stationary:
        touchesMoved(touches, event);
        break;
      case UITouch::Phase::ended:
        touchesEnded(touches, event);
        break;
      case UITouch::Phase::cancelled:
        touchesCancelled(touches, event);
        break;
    }
  }
  if (!touches.empty()) lastLocation_ = touches.back()->location(nullptr);
  if (ends) {
    // Removed only after the hook, so touchesEnded still finds the lifted touch in touches() and
    // location(), and setState called from it still finds the rivals.
    std::erase_if(touches_, [&](const auto& t) {
      return std::find(touches.begin(), touches.end(), t) != touches.end();
    });
  }
}

void UIGestureRecognizer::touchesBegan(const UITouchSet&, const UIEvent&) {}
void UIGestureRecognizer::touchesMoved(const UITouchSet&, const UIEvent&) {}
void UIGestureRecognizer::touchesEnded(const UITouchSet&, const UIEvent&) {}

void UIGestureRecognizer::touchesCancelled(const UITouchSet&, const UIEvent&) {
  setState(isOngoing(state_) ? State::cancelled : State::failed);
}

CGPoint UIGestureRecognizer::location(const UIView* view) const {
  // lastLocation_ is in window coordinates and is converted only for a view that is in a window.
  if (touches_.empty()) {
    return view && view->window() ? view->convertFrom(lastLocation_, view->window())
                                  : lastLocation_;
  }
  // Touches at (10, 20) and (30, 40) give (20, 30); the return above keeps n from being zero.
  CGPoint sum;
  for (const auto& t : touches_) {
    const CGPoint p = t->location(view);
    sum = {sum.x + p.x, sum.y + p.y};
  }
  const auto n = static_cast<CGFloat>(touches_.size());
  return {sum.x / n, sum.y / n};
}
