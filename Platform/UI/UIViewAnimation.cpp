// UIView's animations: the block's changes apply at once; the completion
// runs when the animation clock says the animation is over. On a clock the
// changes are also recorded on the layers as animations that the renderer
// draws frame by frame.
#include <memory>
#include <vector>

#include "Platform/UI/UIView.h"

namespace {

// One animation block running now.
struct AnimationBlock {
  // Already adjusted by `run`: negative input becomes 0, and it is 0 while animations are
  // disabled, whatever the caller asked for.
  TimeInterval duration = 0;
  TimeInterval delay = 0;
  CAMediaTimingFunction timing;
  // Whether its changes are recorded as animations.
  bool recording = false;
  // The views that got animations in it (those held by shared pointers).
  std::vector<std::pair<std::weak_ptr<const NSObject>, UIView*>> views;
};

// Shared by all views without a lock, which relies on views being used on the main thread only.
struct AnimationState {
  std::optional<AnyScheduler> scheduler;
  bool enabled = true;
  // The animation blocks running now, innermost last.
  std::vector<AnimationBlock> blocks;
  // When the last recorded animation ends, on which clock.
  std::optional<DispatchTime> recordedUntil;
  // `recordedUntil` means something only together with this clock, because times from two
  // schedulers cannot be compared.
  std::optional<AnyScheduler> recordedOn;
};

AnimationState& state() {
  static AnimationState s;
  return s;
}

CAMediaTimingFunction animationTimingFor(UIView::AnimationOptions options) {
  // The curve sits in bits 16 to 19, and the mask drops the transition bits above it:
  // transitionCrossDissolve (5 << 20) shifts to 0x50 and masks to 0. The default case takes
  // curveEaseInOut as well as raw values without a name, such as 7.
  switch ((options.rawValue >> 16) & 0xF) {
    case 1:
      return CAMediaTimingFunction(CAMediaTimingFunction::Name::easeIn);
    case 2:
      return CAMediaTimingFunction(CAMediaTimingFunction::Name::easeOut);
    case 3:
      return CAMediaTimingFunction(CAMediaTimingFunction::Name::linear);
    default:
      return CAMediaTimingFunction(CAMediaTimingFunction::Name::easeInEaseOut);
  }
}

void run(TimeInterval duration, TimeInterval delay, CAMediaTimingFunction timing,
         const std::function<void()>& animations, std::function<void(bool)> completion) {
  AnimationState& s = state();
  const bool animating = s.enabled && s.scheduler.has_value();
  delay = std::max(0.0, delay);
  duration = std::max(0.0, duration);
  // The block must be on the stack before `animations` runs, since noteAnimatableChange looks for
  // it there. With a duration of 0 nothing is recorded, yet on a clock the completion still waits
  // for the delay.
  s.blocks.push_back({.duration = s.enabled ? duration : 0,
                      .delay = delay,
                      .timing = timing,
                      .recording = animating && duration > 0,
                      .views = {}});
  if (animations) animations();
  // Nested blocks have popped themselves by now, so back() is this block again. Its views are
  // moved out because the pop destroys it.
  auto views = std::move(s.blocks.back().views);
  s.blocks.pop_back();
  // The block is already popped here, so changes made by the completion do not count as part of
  // it.
  if (!animating) {
    if (completion) completion(true);
    return;
  }
  if (!completion && views.empty()) return;
  const AnyScheduler scheduler = *s.scheduler;
  // The clock is read after the changes ran, so `end` is no earlier than the end of any animation
  // they recorded. A change made at 5.00 with delay 0.1 and duration 0.3 ends at 5.40; if the
  // clock then reads 5.01, `end` is 5.41.
  const DispatchTime end = scheduler.now() + SchedulerStride(delay + duration);
  if (!views.empty()) {
    // On the same clock the later end wins: a block ending at 8 leaves a recorded 10 alone. On
    // another clock the old time is replaced outright.
    s.recordedUntil = std::max(s.recordedUntil.value_or(end), end);
    if (s.recordedOn != scheduler) s.recordedUntil = end;
    s.recordedOn = scheduler;
  }
  // The action runs at `end`; it holds no scheduler, which would keep the
  // scheduler's queue (and this action) alive together.
  scheduler.schedule(end, [end, views = std::move(views), completion = std::move(completion)] {
    // A view is listed once per recorded change, so it can come up repeatedly. The weak pointer is
    // checked first because the raw pointer dangles once the view is gone.
    for (const auto& [alive, view] : views) {
      if (!alive.expired()) view->layer().removeAnimationsEndedBy(end);
    }
    if (completion) completion(true);
  });
}

}  // namespace

void UIView::noteAnimatableChange(const char* keyPath, const CAAnimationValue& from,
                                  const CAAnimationValue& to) {
  // Setting a property to the value it already has leaves its running animation alone.
  if (from == to) return;
  layer_.setNeedsDisplay();
  AnimationState& s = state();
  AnimationBlock* block = s.blocks.empty() ? nullptr : &s.blocks.back();
  // Views off screen (one being made, say) take their values as they are.
  if (!block || !block->recording || !s.enabled || !s.scheduler || !window()) {
    // Without this the layer would go on showing the earlier animation instead of the value just
    // set.
    if (layer_.hasAnimations()) layer_.removeAnimation(keyPath);
    return;
  }
  const DispatchTime now = s.scheduler->now();
  // Starts from what is on screen, because `from` is already the end value of an animation still
  // running. If alpha is fading from 1 to 0 and shows 0.5 when it is set back to 1, the new
  // animation goes from 0.5 to 1 without a jump to 0.
  const std::optional<CAAnimationValue> shown = layer_.presentationValue(keyPath, now);
  layer_.addAnimation({.keyPath = keyPath,
                       .fromValue = shown.value_or(from),
                       .toValue = to,
                       .beginTime = now + SchedulerStride(block->delay),
                       .duration = block->duration,
                       .timingFunction = block->timing});
  const std::weak_ptr<const NSObject> alive = weak_from_this();
  // A view not held by a shared pointer is left out, as the scheduled action could not tell
  // whether it still exists.
  if (!alive.expired()) block->views.emplace_back(alive, this);
}

bool UIView::hasRunningAnimations() {
  const AnimationState& s = state();
  return s.scheduler && s.recordedUntil && s.recordedOn == s.scheduler &&
         s.scheduler->now() < *s.recordedUntil;
}

namespace {

template <class Value>
Value animationPresentationOf(const CALayer& layer, const char* keyPath, const Value& model) {
  if (!layer.hasAnimations()) return model;
  const auto& scheduler = UIView::animationScheduler();
  if (!scheduler) return model;
  const auto shown = layer.presentationValue(keyPath, scheduler->now());
  // get_if gives null when the stored value has another type, so `Value` must match the recorded
  // type exactly; otherwise the property's own value is returned.
  const Value* value = shown ? std::get_if<Value>(&*shown) : nullptr;
  return value ? *value : model;
}

}  // namespace

CGPoint UIView::presentationCenter() const {
  return animationPresentationOf(layer_, "position", center_);
}

CGRect UIView::presentationBounds() const {
  return {bounds_.origin, animationPresentationOf(layer_, "bounds.size", bounds_.size)};
}

CGAffineTransform UIView::presentationTransform() const {
  return animationPresentationOf(layer_, "transform", transform_);
}

CGFloat UIView::presentationAlpha() const {
  // A spring can run past its end value, so the result is brought back into the range 0 to 1.
  return std::clamp(animationPresentationOf(layer_, "opacity", CGFloat(layer_.opacity())), 0.0,
                    1.0);
}

std::optional<UIColor> UIView::presentationBackgroundColor() const {
  if (!layer_.hasAnimations()) return layer_.backgroundColor();
  const UIColor shown = animationPresentationOf(
      layer_, "backgroundColor", layer_.backgroundColor().value_or(UIColor::clear()));
  // A background fading out to none has no colour of its own any more but still shows one, so
  // "none" is answered only once the shown colour is fully transparent.
  if (!layer_.backgroundColor() && shown.alphaComponent() <= 0) return std::nullopt;
  return shown;
}

void UIView::animate(TimeInterval duration, const std::function<void()>& animations,
                     std::function<void(bool)> completion) {
  run(duration, 0, CAMediaTimingFunction(), animations, std::move(completion));
}

void UIView::animate(TimeInterval duration, TimeInterval delay, AnimationOptions options,
                     const std::function<void()>& animations,
                     std::function<void(bool)> completion) {
  run(duration, delay, animationTimingFor(options), animations, std::move(completion));
}

void UIView::animate(TimeInterval duration, TimeInterval delay, CGFloat dampingRatio,
                     CGFloat initialSpringVelocity, AnimationOptions,
                     const std::function<void()>& animations,
                     std::function<void(bool)> completion) {
  // The velocity comes in distances per second; the curve takes it per duration.
  run(duration, delay,
      CAMediaTimingFunction::spring(dampingRatio, initialSpringVelocity * std::max(0.0, duration)),
      animations, std::move(completion));
}

void UIView::transition(UIView&, TimeInterval duration, AnimationOptions options,
                        const std::function<void()>& animations,
                        std::function<void(bool)> completion) {
  run(duration, 0, animationTimingFor(options), animations, std::move(completion));
}

void UIView::transition(const std::shared_ptr<UIView>& from, const std::shared_ptr<UIView>& to,
                        TimeInterval duration, AnimationOptions options,
                        std::function<void(bool)> completion) {
  // The lambda may capture by reference because `run` calls it before returning; the completion
  // can run later, so it is moved along instead.
  run(
      duration, 0, animationTimingFor(options),
      [&] {
        if (options.contains(AnimationOptions::showHideTransitionViews())) {
          if (from) from->setHidden(true);
          if (to) to->setHidden(false);
          return;
        }
        UIView* parent = from ? from->superview() : nullptr;
        // Insertion comes before removal, since `from` marks the place only while it is still in
        // the parent.
        if (parent && to) parent->insertSubviewAbove(to, *from);
        if (from) from->removeFromSuperview();
      },
      std::move(completion));
}

void UIView::performWithoutAnimation(const std::function<void()>& actions) {
  AnimationState& s = state();
  // Restoring the former value, not true, keeps animations off after a nested call or when they
  // were already disabled.
  const bool was = s.enabled;
  s.enabled = false;
  if (actions) actions();
  s.enabled = was;
}

bool UIView::areAnimationsEnabled() {
  return state().enabled;
}

void UIView::setAnimationsEnabled(bool enabled) {
  state().enabled = enabled;
}

TimeInterval UIView::inheritedAnimationDuration() {
  const auto& blocks = state().blocks;
  return blocks.empty() ? 0 : blocks.back().duration;
}

void UIView::setAnimationScheduler(std::optional<AnyScheduler> scheduler) {
  // Completions already scheduled stay on the former clock, but hasRunningAnimations() no longer
  // counts what was recorded there.
  state().scheduler = std::move(scheduler);
}

const std::optional<AnyScheduler>& UIView::animationScheduler() {
  return state().scheduler;
}
