// UIView's animations: the block's changes apply at once; the completion
// runs when the animation clock says the animation is over.
#include <vector>

#include "Platform/UI/UIView.h"

namespace {

struct AnimationState {
  std::optional<AnyScheduler> scheduler;
  bool enabled = true;
  // Durations of the animation blocks running now, innermost last.
  std::vector<TimeInterval> durations;
};

AnimationState& state() {
  static AnimationState s;
  return s;
}

void run(TimeInterval duration, TimeInterval delay, const std::function<void()>& animations,
         std::function<void(bool)> completion) {
  AnimationState& s = state();
  const bool animating = s.enabled && s.scheduler.has_value();
  s.durations.push_back(s.enabled ? duration : 0);
  if (animations) animations();
  s.durations.pop_back();
  if (!completion) return;
  if (!animating) {
    completion(true);
    return;
  }
  const AnyScheduler scheduler = *s.scheduler;
  const TimeInterval total = std::max(0.0, delay) + std::max(0.0, duration);
  scheduler.schedule(scheduler.now() + SchedulerStride(total),
                     [completion = std::move(completion)] { completion(true); });
}

}  // namespace

void UIView::animate(TimeInterval duration, const std::function<void()>& animations,
                     std::function<void(bool)> completion) {
  run(duration, 0, animations, std::move(completion));
}

void UIView::animate(TimeInterval duration, TimeInterval delay, AnimationOptions,
                     const std::function<void()>& animations,
                     std::function<void(bool)> completion) {
  run(duration, delay, animations, std::move(completion));
}

void UIView::animate(TimeInterval duration, TimeInterval delay, CGFloat, CGFloat, AnimationOptions,
                     const std::function<void()>& animations,
                     std::function<void(bool)> completion) {
  run(duration, delay, animations, std::move(completion));
}

void UIView::transition(UIView&, TimeInterval duration, AnimationOptions,
                        const std::function<void()>& animations,
                        std::function<void(bool)> completion) {
  run(duration, 0, animations, std::move(completion));
}

void UIView::transition(const std::shared_ptr<UIView>& from, const std::shared_ptr<UIView>& to,
                        TimeInterval duration, AnimationOptions options,
                        std::function<void(bool)> completion) {
  run(
      duration, 0,
      [&] {
        if (options.contains(AnimationOptions::showHideTransitionViews())) {
          if (from) from->setHidden(true);
          if (to) to->setHidden(false);
          return;
        }
        UIView* parent = from ? from->superview() : nullptr;
        if (parent && to) parent->insertSubviewAbove(to, *from);
        if (from) from->removeFromSuperview();
      },
      std::move(completion));
}

void UIView::performWithoutAnimation(const std::function<void()>& actions) {
  AnimationState& s = state();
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
  const auto& durations = state().durations;
  return durations.empty() ? 0 : durations.back();
}

void UIView::setAnimationScheduler(std::optional<AnyScheduler> scheduler) {
  state().scheduler = std::move(scheduler);
}

const std::optional<AnyScheduler>& UIView::animationScheduler() {
  return state().scheduler;
}
