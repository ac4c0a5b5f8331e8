#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIGestureRecognizerDelegate.h"
#include "Platform/UI/UIResponder.h"

class UIView;

// Turns the touches in a view into a gesture and sends its actions as the
// gesture's state changes.
//
// A recogniser attached to a view (UIView::addGestureRecognizer) sees every
// touch that begins in that view or its subviews, before the view that the
// touch belongs to. While it is `possible` it watches; a discrete gesture
// (a tap) then goes to `ended` at once, a continuous one (a pan) goes through
// `began`, `changed`... to `ended` or `cancelled`; one that does not match
// goes to `failed`. Each change to began, changed, ended or cancelled sends
// the actions. When it recognises, it prevents the others that watch the
// same touches (unless a delegate lets both recognise) and, with
// `cancelsTouchesInView`, takes the touches from their view, which gets
// touchesCancelled. A recogniser that must wait for another to fail
// (requireToFail, or a delegate's answer) holds its recognition until then.
// After a gesture ends the recogniser resets to `possible`.
//
// Tests can drive a recogniser through its states directly with setState
// (and, for a pan, setTranslation), as touches would.
class UIGestureRecognizer : public NSObject {
 public:
  enum class State { possible, began, changed, ended, cancelled, failed };
  // A discrete gesture recognises by ending.
  static constexpr State recognized = State::ended;

  using Handler = std::function<void(UIGestureRecognizer& recognizer)>;

  UIGestureRecognizer();
  ~UIGestureRecognizer() override;
  UIGestureRecognizer(const UIGestureRecognizer&) = delete;
  UIGestureRecognizer& operator=(const UIGestureRecognizer&) = delete;

  // MARK: Targets and actions

  // The action is called on the target, while it exists, at every change
  // of state. Adding the same target and action again changes nothing.
  template <class T>
  void addTarget(const std::shared_ptr<T>& target, void (T::*action)(UIGestureRecognizer*)) {
    addTargetEntry(key(target.get(), action),
                   [weak = std::weak_ptr<T>(target), action](UIGestureRecognizer* recognizer) {
                     if (const auto strong = weak.lock()) (strong.get()->*action)(recognizer);
                   });
  }
  template <class T>
  void addTarget(const std::shared_ptr<T>& target, void (T::*action)()) {
    addTargetEntry(key(target.get(), action),
                   [weak = std::weak_ptr<T>(target), action](UIGestureRecognizer*) {
                     if (const auto strong = weak.lock()) (strong.get()->*action)();
                   });
  }
  // The same for a target that outlives the recogniser.
  template <class T>
  void addTarget(T* target, void (T::*action)(UIGestureRecognizer*)) {
    addTargetEntry(key(target, action), [target, action](UIGestureRecognizer* recognizer) {
      (target->*action)(recognizer);
    });
  }
  template <class T, class Action>
  void removeTarget(const T* target, Action action) {
    removeTargetEntry(key(target, action));
  }
  // Removes every action of the target (null: of every target).
  void removeTarget(const void* target);
  // A closure run at every change of state, like a target's action.
  void addAction(Handler handler);

  // MARK: State

  State state() const { return state_; }
  // Moves the gesture to a new state, as its touches do: leaving `possible`
  // asks the delegate first and may wait for recognisers this one depends
  // on; began, changed, ended and cancelled send the actions. Moves that
  // the platform does not allow (from possible to changed...) are ignored.
  void setState(State state);
  bool isEnabled() const { return enabled_; }
  // Disabling a recogniser cancels the gesture it is recognising.
  void setEnabled(bool enabled);

  // The view the recogniser is attached to.
  UIView* view() const { return view_; }

  // Whether recognising takes the touches from their view (default true).
  bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
  void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }
  // Whether the view gets a touch's beginning only once the recogniser has
  // failed (default false), and its end only once the recogniser has
  // recognised or failed (default true).
  bool delaysTouchesBegan() const { return delaysTouchesBegan_; }
  void setDelaysTouchesBegan(bool delays) { delaysTouchesBegan_ = delays; }
  bool delaysTouchesEnded() const { return delaysTouchesEnded_; }
  void setDelaysTouchesEnded(bool delays) { delaysTouchesEnded_ = delays; }

  const std::weak_ptr<UIGestureRecognizerDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<UIGestureRecognizerDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  // Makes this recogniser wait for `other` to fail before it recognises.
  void requireToFail(const std::shared_ptr<UIGestureRecognizer>& other);

  // The centroid of the touches (the last one's place after they ended), in
  // `view`'s coordinates or the window's for null.
  CGPoint location(const UIView* view) const;
  std::size_t numberOfTouches() const { return touches_.size(); }

  // Whether this recogniser, recognising, prevents `other`, and whether
  // `other` recognising prevents this one (both true by default).
  virtual bool canPrevent(const UIGestureRecognizer& other) const;
  virtual bool canBePrevented(const UIGestureRecognizer& other) const;

  // A short name for diagnostics.
  virtual std::string_view typeName() const { return "UIGestureRecognizer"; }

 protected:
  // Subclasses follow the touches here and set the state.
  virtual void touchesBegan(const UITouchSet& touches, const UIEvent& event);
  virtual void touchesMoved(const UITouchSet& touches, const UIEvent& event);
  virtual void touchesEnded(const UITouchSet& touches, const UIEvent& event);
  virtual void touchesCancelled(const UITouchSet& touches, const UIEvent& event);
  // Back to `possible` after a gesture; subclasses clear their own state.
  virtual void reset();

  // The touches being followed.
  const UITouchSet& touches() const { return touches_; }

 private:
  friend class UIView;
  friend class UIWindow;

  struct ActionKey {
    const void* target = nullptr;
    std::type_index type = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    bool operator==(const ActionKey&) const = default;
  };
  template <class T, class M>
  static ActionKey key(const T* target, M action) {
    static_assert(sizeof(M) <= 2 * sizeof(void*));
    ActionKey k{target, typeid(M), {}};
    std::memcpy(k.bytes.data(), &action, sizeof action);
    return k;
  }
  struct Entry {
    std::optional<ActionKey> key;
    std::function<void(UIGestureRecognizer*)> invoke;
  };
  void addTargetEntry(ActionKey key, std::function<void(UIGestureRecognizer*)> invoke);
  void removeTargetEntry(const ActionKey& key);

  // Touch delivery from the window.
  void deliver(UITouch::Phase phase, const UITouchSet& touches, const UIEvent& event);
  bool isFinished() const;
  // Resets once the gesture is over and no touch is followed any more.
  void resetIfDone();
  bool mustWaitFor(UIGestureRecognizer& other);
  bool waitsForOthers();
  void applyState(State state);
  void sendActions();
  void recognizerFailed();
  void preventOthers();
  std::vector<std::shared_ptr<UIGestureRecognizer>> competitors() const;

  State state_ = State::possible;
  UIView* view_ = nullptr;
  bool enabled_ = true;
  bool cancelsTouchesInView_ = true;
  bool delaysTouchesBegan_ = false;
  bool delaysTouchesEnded_ = true;
  std::weak_ptr<UIGestureRecognizerDelegate> delegate_;
  std::vector<Entry> entries_;
  UITouchSet touches_;
  CGPoint lastLocation_;
  std::vector<std::weak_ptr<UIGestureRecognizer>> requiredToFail_;
  // Recognisers that wait for this one (requireToFail on them).
  std::vector<std::weak_ptr<UIGestureRecognizer>> dependents_;
  // States reached while waiting for others to fail, applied once they have.
  std::vector<State> pending_;
};
