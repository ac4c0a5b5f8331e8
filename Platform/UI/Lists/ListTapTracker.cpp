/*
 * Follows one touch from press to lift, with tracked_ set exactly while an item is highlighted by
 * it. Every way out goes through cancel, which removes the highlight.
 */
#include "Platform/UI/Lists/ListTapTracker.h"

#include <cmath>

void ListTapTracker::began(ListTapClient& client, const UIView& list, const UITouchSet& touches) {
  if (touches.empty()) return;
  const auto ip = client.tapItemAt(touches.front()->location(&list));
  if (!ip || !client.tapShouldHighlight(*ip)) return;
  tracked_ = ip;
  // Measured in window coordinates, so the list's own scrolling does not count as finger movement.
  start_ = touches.front()->location(nullptr);
  client.tapSetHighlighted(*ip, true);
}

bool ListTapTracker::moved(ListTapClient& client, const UITouchSet& touches) {
  if (tracked_ && !touches.empty()) {
    const CGPoint now = touches.front()->location(nullptr);
    if (std::hypot(now.x - start_.x, now.y - start_.y) > slop) cancel(client);
  }
  return tracked_.has_value();
}

void ListTapTracker::ended(ListTapClient& client) {
  if (!tracked_) return;
  const IndexPath ip = *tracked_;
  // The tracker is cleared before the selection is reported, hence the copy of the index path.
  cancel(client);
  client.tapSelect(ip);
}

void ListTapTracker::cancel(ListTapClient& client) {
  if (!tracked_) return;
  const IndexPath ip = *tracked_;
  tracked_.reset();
  client.tapSetHighlighted(ip, false);
}
