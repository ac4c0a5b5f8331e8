#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/UIView.h"

class UIImage;
class UIControl;

// A closure with a title and image, run when a control sends it. A
// reference type: hold it in a std::shared_ptr.
class UIAction : public NSObject {
 public:
  using Handler = std::function<void(UIAction& action)>;

  static std::shared_ptr<UIAction> make(Handler handler, std::string title = "",
                                        std::shared_ptr<UIImage> image = nullptr,
                                        std::string identifier = "");

  UIAction(std::string title, std::shared_ptr<UIImage> image, std::string identifier,
           Handler handler);

  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }
  const std::shared_ptr<UIImage>& image() const { return image_; }
  void setImage(std::shared_ptr<UIImage> image) { image_ = std::move(image); }
  // Adding an action to a control replaces the control's action with the
  // same non-empty identifier.
  const std::string& identifier() const { return identifier_; }
  const std::string& discoverabilityTitle() const { return discoverabilityTitle_; }
  void setDiscoverabilityTitle(std::string title) { discoverabilityTitle_ = std::move(title); }

  // The control that is sending the action, while its handler runs.
  UIControl* sender() const { return sender_; }

  // Runs the handler with `sender` as the sender.
  void perform(UIControl* sender);

 private:
  std::string title_;
  std::shared_ptr<UIImage> image_;
  std::string identifier_;
  std::string discoverabilityTitle_;
  Handler handler_;
  UIControl* sender_ = nullptr;
};

// A view that turns touches into events (touch down, touch up inside, value
// changed...) and sends the actions and target-actions registered for them.
// A disabled control takes no touches: they go to the views below it.
class UIControl : public UIView {
  UI_TYPE_NAME(UIControl)

 public:
  // Control states (an option set); `normal` is the empty set.
  struct State {
    unsigned rawValue = 0;
    static constexpr State normal() { return {0}; }
    static constexpr State highlighted() { return {1}; }
    static constexpr State disabled() { return {2}; }
    static constexpr State selected() { return {4}; }
    static constexpr State focused() { return {8}; }
    constexpr bool contains(State o) const { return (rawValue & o.rawValue) == o.rawValue; }
    constexpr State operator|(State o) const { return {rawValue | o.rawValue}; }
    auto operator<=>(const State&) const = default;
  };

  // Control events (an option set).
  struct Event {
    unsigned rawValue = 0;
    static constexpr Event touchDown() { return {1u << 0}; }
    static constexpr Event touchDownRepeat() { return {1u << 1}; }
    static constexpr Event touchDragInside() { return {1u << 2}; }
    static constexpr Event touchDragOutside() { return {1u << 3}; }
    static constexpr Event touchDragEnter() { return {1u << 4}; }
    static constexpr Event touchDragExit() { return {1u << 5}; }
    static constexpr Event touchUpInside() { return {1u << 6}; }
    static constexpr Event touchUpOutside() { return {1u << 7}; }
    static constexpr Event touchCancel() { return {1u << 8}; }
    static constexpr Event valueChanged() { return {1u << 12}; }
    static constexpr Event primaryActionTriggered() { return {1u << 13}; }
    static constexpr Event editingDidBegin() { return {1u << 16}; }
    static constexpr Event editingChanged() { return {1u << 17}; }
    static constexpr Event editingDidEnd() { return {1u << 18}; }
    static constexpr Event editingDidEndOnExit() { return {1u << 19}; }
    static constexpr Event allTouchEvents() { return {0xFFFu}; }
    static constexpr Event allEditingEvents() { return {0xF0000u}; }
    static constexpr Event allEvents() { return {0xFFFFFFFFu}; }
    constexpr bool intersects(Event o) const { return (rawValue & o.rawValue) != 0; }
    constexpr Event operator|(Event o) const { return {rawValue | o.rawValue}; }
    bool operator==(const Event&) const = default;
  };

  enum class ContentHorizontalAlignment { center, left, right, fill, leading, trailing };
  enum class ContentVerticalAlignment { center, top, bottom, fill };

  UIControl();
  explicit UIControl(const CGRect& frame);

  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled);
  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected);
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted);
  State state() const;
  bool isTracking() const { return tracking_; }
  bool isTouchInside() const { return touchInside_; }

  ContentHorizontalAlignment contentHorizontalAlignment() const { return horizontalAlignment_; }
  void setContentHorizontalAlignment(ContentHorizontalAlignment alignment);
  ContentVerticalAlignment contentVerticalAlignment() const { return verticalAlignment_; }
  void setContentVerticalAlignment(ContentVerticalAlignment alignment);

  // Adds an action for the events (replacing one with the same identifier).
  void addAction(const std::shared_ptr<UIAction>& action, Event events);
  void removeAction(const UIAction& action, Event events);
  void removeAction(const std::string& identifier, Event events);
  // The target-action pair: `action` is called on `target` while it exists.
  template <class T>
  void addTarget(const std::shared_ptr<T>& target, void (T::*action)(UIControl* sender),
                 Event events) {
    std::weak_ptr<T> weak = target;
    addTargetEntry(
        target.get(),
        [weak, action](UIControl* sender) {
          if (const auto strong = weak.lock()) (strong.get()->*action)(sender);
        },
        events);
  }
  // The same for a target that outlives the control (such as the control itself).
  template <class T>
  void addTarget(T* target, void (T::*action)(UIControl* sender), Event events) {
    addTargetEntry(
        target, [target, action](UIControl* sender) { (target->*action)(sender); }, events);
  }
  // Removes the target's actions for the events (null: every target's).
  void removeTarget(const void* target, Event events);
  // The events that have actions or targets.
  Event allControlEvents() const;

  // Runs every action and target-action registered for the events, in the
  // order they were added.
  void sendActions(Event events);

  // Tracking hooks, called as a touch goes down, moves and ends.
  virtual bool beginTracking(const UITouch& touch, const UIEvent* event);
  virtual bool continueTracking(const UITouch& touch, const UIEvent* event);
  virtual void endTracking(const UITouch* touch, const UIEvent* event);
  virtual void cancelTracking(const UIEvent* event);

  UIView* hitTest(CGPoint point, const UIEvent* event) override;
  // A control keeps single taps to itself: one-finger single-tap recognisers
  // of the views above it do not see its touches.
  bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;
  void touchesBegan(const UITouchSet& touches, const UIEvent& event) override;
  void touchesMoved(const UITouchSet& touches, const UIEvent& event) override;
  void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
  void touchesCancelled(const UITouchSet& touches, const UIEvent& event) override;

 protected:
  // Called after the enabled, selected or highlighted flag changed.
  virtual void stateDidChange();

 private:
  struct Entry {
    Event events;
    std::shared_ptr<UIAction> action;
    const void* target = nullptr;
    std::function<void(UIControl*)> invoke;
  };
  void addTargetEntry(const void* target, std::function<void(UIControl*)> invoke, Event events);
  bool isInsideForTracking(const UITouch& touch) const;

  std::vector<Entry> entries_;
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
  bool tracking_ = false;
  bool touchInside_ = false;
  ContentHorizontalAlignment horizontalAlignment_ = ContentHorizontalAlignment::center;
  ContentVerticalAlignment verticalAlignment_ = ContentVerticalAlignment::center;
};
