/*
 * Turns the touches a view receives into control events and calls the actions and target callbacks
 * registered for them. The touch methods update the tracking, inside and highlighted state first
 * and call `sendActions()` last, so handlers see the new state. Setters for enabled, selected and
 * highlighted do nothing when the value is unchanged, and otherwise ask for redrawing and layout
 * through `stateDidChange()`. Actions and targets share one list, `entries_`, where an entry
 * without an action belongs to a target.
 */
#include "Platform/UI/UIControl.h"

#include <algorithm>

#include "Platform/UI/UIImage.h"
#include "Platform/UI/UITapGestureRecognizer.h"

namespace {

// How far outside its bounds a touch that is being tracked still counts as inside.
constexpr CGFloat kTrackingSlop = 70;

}  // namespace

std::shared_ptr<UIAction> UIAction::make(Handler handler, std::string title,
                                         std::shared_ptr<UIImage> image, std::string identifier) {
  return std::make_shared<UIAction>(std::move(title), std::move(image), std::move(identifier),
                                    std::move(handler));
}

UIAction::UIAction(std::string title, std::shared_ptr<UIImage> image, std::string identifier,
                   Handler handler)
    : title_(std::move(title)),
      image_(std::move(image)),
      identifier_(std::move(identifier)),
      handler_(std::move(handler)) {}

// The sender is set only while the handler runs. Restoring the previous one, rather than null,
// keeps it right for an outer call when a handler performs the same action again.
void UIAction::perform(UIControl* sender) {
  UIControl* previous = sender_;
  sender_ = sender;
  if (handler_) handler_(*this);
  sender_ = previous;
}

UIControl::UIControl() = default;

UIControl::UIControl(const CGRect& frame) : UIView(frame) {}

void UIControl::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Written directly rather than through `setHighlighted()`, so that `stateDidChange()` runs once
  // for both changes.
  if (!enabled && highlighted_) highlighted_ = false;
  stateDidChange();
}

void UIControl::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  stateDidChange();
}

void UIControl::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  stateDidChange();
}

void UIControl::stateDidChange() {
  setNeedsDisplay();
  setNeedsLayout();
}

UIControl::State UIControl::state() const {
  State s;
  if (highlighted_) s = s | State::highlighted();
  if (!enabled_) s = s | State::disabled();
  if (selected_) s = s | State::selected();
  return s;
}

void UIControl::setContentHorizontalAlignment(ContentHorizontalAlignment alignment) {
  horizontalAlignment_ = alignment;
  setNeedsDisplay();
  setNeedsLayout();
}

void UIControl::setContentVerticalAlignment(ContentVerticalAlignment alignment) {
  verticalAlignment_ = alignment;
  setNeedsDisplay();
  setNeedsLayout();
}

void UIControl::addAction(const std::shared_ptr<UIAction>& action, Event events) {
  if (!action) return;
  // An action with an identifier replaces the earlier one of that identifier, whatever events that
  // was added for. Actions with an empty identifier are not matched up, so they add to those
  // present.
  if (!action->identifier().empty()) removeAction(action->identifier(), Event::allEvents());
  entries_.push_back({events, action, nullptr, nullptr});
}

void UIControl::removeAction(const UIAction& action, Event events) {
  // An entry goes as a whole as soon as its events overlap the given ones: one added for two
  // events is gone after removal for either.
  std::erase_if(entries_, [&](const Entry& e) {
    return e.action.get() == &action && e.events.intersects(events);
  });
}

void UIControl::removeAction(const std::string& identifier, Event events) {
  std::erase_if(entries_, [&](const Entry& e) {
    return e.action && e.action->identifier() == identifier && e.events.intersects(events);
  });
}

void UIControl::addTargetEntry(const void* target, std::function<void(UIControl*)> invoke,
                               Event events) {
  entries_.push_back({events, nullptr, target, std::move(invoke)});
}

void UIControl::removeTarget(const void* target, Event events) {
  std::erase_if(entries_, [&](const Entry& e) {
    // A null target matches the entries of every target; entries holding an action are left alone.
    return !e.action && (!target || e.target == target) && e.events.intersects(events);
  });
}

UIControl::Event UIControl::allControlEvents() const {
  Event all;
  for (const Entry& e : entries_) all = all | e.events;
  return all;
}

void UIControl::sendActions(Event events) {
  // A handler may add or remove actions, or release the control.
  const auto keepAlive = weak_from_this().lock();
  // Iterating over a copy keeps the loop valid when a handler changes `entries_`. An entry removed
  // by an earlier handler is therefore still called this time, and one added waits for the next
  // event.
  const std::vector<Entry> entries = entries_;
  for (const Entry& e : entries) {
    // An entry is called once per send, even if several of its events are in `events`, as with a
    // touch up that is also the primary action.
    if (!e.events.intersects(events)) continue;
    if (e.action) {
      e.action->perform(this);
    } else if (e.invoke) {
      e.invoke(this);
    }
  }
}

bool UIControl::beginTracking(const UITouch&, const UIEvent*) {
  return true;
}
bool UIControl::continueTracking(const UITouch&, const UIEvent*) {
  return true;
}
void UIControl::endTracking(const UITouch*, const UIEvent*) {}
void UIControl::cancelTracking(const UIEvent*) {}

UIView* UIControl::hitTest(CGPoint point, const UIEvent* event) {
  // Returning null here leaves out the subviews as well, so a disabled control takes no part in
  // hit testing.
  if (!enabled_) return nullptr;
  return UIView::hitTest(point, event);
}

bool UIControl::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
  const auto* tap = dynamic_cast<const UITapGestureRecognizer*>(&recognizer);
  const bool singleTap =
      tap && tap->numberOfTapsRequired() == 1 && tap->numberOfTouchesRequired() == 1;
  // Refuses just one case: a one-finger single tap recognised by another view, such as an
  // ancestor, while the control is enabled. That tap is left to the control's own touch handling.
  return !(enabled_ && singleTap && recognizer.view() != this);
}

bool UIControl::isInsideForTracking(const UITouch& touch) const {
  // Negative insets enlarge the rectangle: a control 100 wide and 40 high counts touches from -70
  // to 170 across and from -70 to 110 down.
  return bounds().insetBy(-kTrackingSlop, -kTrackingSlop).contains(touch.location(this));
}

void UIControl::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
  if (!enabled_ || touches.empty()) return;
  // Holds the control until the method returns, as the tracking hooks and handlers may drop the
  // last outside reference to it.
  const auto keepAlive = weak_from_this().lock();
  touchInside_ = true;
  tracking_ = beginTracking(*touches.front(), &event);
  setHighlighted(true);
  sendActions(touches.front()->tapCount > 1 ? Event::touchDown() | Event::touchDownRepeat()
                                            : Event::touchDown());
}

void UIControl::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
  if (!enabled_ || touches.empty()) return;
  const auto keepAlive = weak_from_this().lock();
  const UITouch& touch = *touches.front();
  const bool inside = isInsideForTracking(touch);
  // Once a hook returns false, tracking stays off for the rest of this touch, but highlighting and
  // drag events go on.
  if (tracking_) tracking_ = continueTracking(touch, &event);
  Event events = inside ? Event::touchDragInside() : Event::touchDragOutside();
  // Compared before `touchInside_` is updated, so enter and exit are sent only on the move that
  // crosses the edge, together with that move's drag event.
  if (inside != touchInside_)
    events = events | (inside ? Event::touchDragEnter() : Event::touchDragExit());
  touchInside_ = inside;
  setHighlighted(inside);
  sendActions(events);
}

void UIControl::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
  if (touches.empty()) return;
  const auto keepAlive = weak_from_this().lock();
  const UITouch& touch = *touches.front();
  // A control disabled during the touch still clears its highlight and ends tracking below, but
  // sends no touch-up event.
  const bool inside = enabled_ && isInsideForTracking(touch);
  touchInside_ = inside;
  setHighlighted(false);
  if (tracking_) endTracking(&touch, &event);
  tracking_ = false;
  if (!enabled_) return;
  sendActions(inside ? Event::touchUpInside() | Event::primaryActionTriggered()
                     : Event::touchUpOutside());
}

void UIControl::touchesCancelled(const UITouchSet&, const UIEvent& event) {
  const auto keepAlive = weak_from_this().lock();
  // Cancelling clears the same state as a normal end, so the next touch starts afresh, but it
  // reports through `cancelTracking()` and `touchCancel` instead of a touch up.
  setHighlighted(false);
  if (tracking_) cancelTracking(&event);
  tracking_ = false;
  touchInside_ = false;
  sendActions(Event::touchCancel());
}
