#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/Dispatch/DispatchQueue.h"

// Follows an animated quantity frame by frame and tells when its animation
// has arrived. It draws nothing and changes no layout:
//
//   sheet.modifier(...).offset(0, offset_.get())
//   animationObserver<CGFloat>(sheet, offset_.get(), nullptr, [=] { close(); })
//
// Every value the animation writes is reported one main-queue turn later, in
// write order: to `onChange` (when set), then, when it equals the target
// exactly, to `onComplete` (when set). An animation writes its target once,
// by its last frame, so it completes once; nothing remembers an earlier
// completion, so every later animation that lands on the target (the same
// one or another) completes again.
// Creating the modifier, or a change without animation, reports nothing.
template <class Value>
class AnimationObserverModifier : public AnimatableModifier<Value> {
 public:
  using OnChange = std::function<void(const Value&)>;
  using OnComplete = std::function<void()>;

  AnimationObserverModifier(Value observedValue, OnChange onChange, OnComplete onComplete)
      : observedValue_(observedValue),
        onChange_(std::move(onChange)),
        onComplete_(std::move(onComplete)),
        animatableData_(std::move(observedValue)) {}

  Value animatableData() const override { return animatableData_; }
  void setAnimatableData(Value value) override {
    animatableData_ = std::move(value);
    notifyProgress();
  }

  AnyView body(const AnyView& content) const override { return content; }

 private:
  // Reports the state right after the write, later on the main queue.
  void notifyProgress() const {
    DispatchQueue::main().async([copy = *this] {
      if (copy.onChange_) copy.onChange_(copy.animatableData_);
      if (copy.animatableData_ == copy.observedValue_ && copy.onComplete_) copy.onComplete_();
    });
  }

  Value observedValue_;
  OnChange onChange_;
  OnComplete onComplete_;
  Value animatableData_;
};

// The view with an AnimationObserverModifier for `observedValue`; pass null
// for a closure that is not needed.
template <class Value>
AnyView animationObserver(const AnyView& view, Value observedValue,
                          std::type_identity_t<std::function<void(const Value&)>> onChange,
                          std::type_identity_t<std::function<void()>> onComplete) {
  return view.modifier(AnimationObserverModifier<Value>(
      std::move(observedValue), std::move(onChange), std::move(onComplete)));
}
