/*
 * Keeps one tree of view nodes current by running passes over it and scheduling them on the main
 * queue. Requests such as setRootView() or setNeedsLayout() leave flags and ask for an update;
 * update() then loops over evaluation, queued actions, layout and rendering until evaluation and
 * layout settle or the pass limit is reached. Layout and rendering wait until layout() has
 * supplied a size. The updating_ flag keeps passes from nesting, and layoutGeneration_ tells nodes
 * when their cached sizes are stale. Animations share one timer per graph, whose ticks call the
 * frame callbacks and then run an update.
 */
#include "Platform/DeclarativeUI/Graph/ViewGraph.h"

#include <algorithm>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Dispatch/DispatchTime.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/UIView.h"

namespace declarative {

namespace {

// Passes of one update before the rest waits for a later turn: state that
// keeps changing in answer to its own layout does not hang the main loop.
constexpr int kMaxPasses = 12;
constexpr double kFrameInterval = 1.0 / 60;

// Graphs whose animation timer runs.
int ticking = 0;

// The run loop's clock, which its timers fire by (a test's virtual one).
double graphNow() {
  return static_cast<double>(RunLoop::main().now().uptimeNanoseconds) / 1e9;
}

}  // namespace

ViewGraph::ViewGraph(GraphHost& host) : host_(host) {}

ViewGraph::~ViewGraph() {
  stopTicking();
  // Set before the nodes go, so that enqueueAction() refuses whatever a node queues while it is
  // being destroyed.
  tearingDown_ = true;
  root_.reset();
}

void ViewGraph::setRootView(AnyView view) {
  rootView_ = std::move(view);
  rootChanged_ = true;
  setNeedsUpdate();
}

const std::shared_ptr<ViewNode>& ViewGraph::root() {
  evaluateIfNeeded();
  return root_;
}

void ViewGraph::setNeedsUpdate() {
  if (updating_ || updateScheduled_) return;
  updateScheduled_ = true;
  DispatchQueue::main().async([weak = weak_from_this()] {
    if (auto graph = weak.lock()) {
      // Cleared before the update runs, so that the update can itself schedule another turn for
      // work it leaves over.
      graph->updateScheduled_ = false;
      graph->update();
    }
  });
}

void ViewGraph::noteTransaction(const Transaction& transaction) {
  // A change without an animation does not overwrite an animated one already pending; among
  // animated ones the latest wins.
  if (transaction.effectiveAnimation()) {
    pendingTransaction_ = transaction;
  }
}

void ViewGraph::evaluateRoot() {
  // Taking the transaction leaves an empty one behind, so an animation applies to one evaluation
  // and not to later, unrelated ones.
  const Transaction transaction = std::exchange(pendingTransaction_, Transaction{});
  passTransaction_ = transaction;
  // The animations one evaluation starts run in step: they share a start
  // and end in the same frame.
  evaluationStart_ = graphNow();
  struct EndEvaluation {
    std::optional<double>& start;
    ~EndEvaluation() { start.reset(); }
  } endEvaluation{evaluationStart_};
  if (rootChanged_ || !root_) {
    rootChanged_ = false;
    EvalContext context;
    context.transaction = transaction;
    const auto& description = rootView_.description();
    // The same identity type keeps the root node and the state stored in it; another type replaces
    // the node, and that state goes with it.
    if (root_ && root_->description()->identityType() == description->identityType()) {
      root_->update(description, context);
    } else {
      root_ = description->makeNode(*this);
      root_->update(description, context);
    }
    needsLayout_ = true;
  } else if (root_->needsEvaluation()) {
    root_->refresh(transaction);
    needsLayout_ = true;
  }
}

void ViewGraph::evaluateIfNeeded() {
  if (updating_) return;
  if (!rootChanged_ && root_ && !root_->needsEvaluation()) return;
  updating_ = true;
  evaluateRoot();
  updating_ = false;
  // Runs with updating_ already false, so a state change made by an action can schedule an update.
  runActions();
}

void ViewGraph::update() {
  if (updating_) return;
  updating_ = true;
  bool evaluated = false;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const bool changed = rootChanged_ || !root_ || root_->needsEvaluation();
    if (changed) {
      evaluateRoot();
      evaluated = true;
    }
    // Actions queued by evaluation run before layout, and those queued by layout or rendering run
    // after it. Either may change state, which the check at the end of the pass picks up.
    runActions();
    if (size_ && needsLayout_) layoutPass();
    if (size_ && needsRender_) renderPass();
    runActions();
    if (!rootChanged_ && !root_->needsEvaluation() && !(size_ && needsLayout_)) break;
  }
  updating_ = false;
  // True when the passes ran out before the state settled. updating_ has to be false by now, or
  // setNeedsUpdate() would return without scheduling.
  if (rootChanged_ || root_->needsEvaluation()) setNeedsUpdate();
  if (evaluated) {
    ++layoutGeneration_;
    const CGSize ideal = root_->sizeThatFits(ProposedViewSize::unspecified());
    // sizeThatFits() also records the ideal size, so a host that has already asked for the current
    // one is not told about it again.
    if (ideal != lastIdealSize_) {
      lastIdealSize_ = ideal;
      host_.graphIdealSizeMayHaveChanged();
    }
  }
}

CGSize ViewGraph::sizeThatFits(const ProposedViewSize& proposal) {
  evaluateIfNeeded();
  if (!root_) return {};
  // Outside a pass a new generation discards the cached sizes; inside one the measurements of that
  // pass stay usable.
  if (!updating_) ++layoutGeneration_;
  const CGSize size = root_->sizeThatFits(proposal);
  if (proposal == ProposedViewSize::unspecified()) lastIdealSize_ = size;
  return size;
}

void ViewGraph::layout(CGSize size, const UIEdgeInsets& safeAreaInsets) {
  if (size_ != size || safeAreaInsets_ != safeAreaInsets) needsLayout_ = true;
  size_ = size;
  safeAreaInsets_ = safeAreaInsets;
  update();
}

CGRect ViewGraph::safeRect() const {
  const CGSize size = size_.value_or(CGSize{});
  return safeAreaInsets_.inset(CGRect{{0, 0}, size});
}

void ViewGraph::layoutPass() {
  needsLayout_ = false;
  ++layoutGeneration_;
  const CGRect safe = safeRect();
  const CGSize fitted = root_->sizeThatFits({safe.size.width, safe.size.height});
  // Centres the root in the safe area. With a safe rect at (0, 20) of 100 by 200 and a fitted size
  // of 60 by 40, the origin is (50 - 30, 120 - 20) = (20, 100).
  root_->place(CGRect{{safe.midX() - fitted.width / 2, safe.midY() - fitted.height / 2}, fitted});
  PreferenceValues values;
  root_->gatherPreferences(values);
  needsRender_ = true;
}

void ViewGraph::renderPass() {
  needsRender_ = false;
  std::vector<std::shared_ptr<UIView>> views;
  UIView& hostView = host_.hostView();
  RenderContext context{&hostView, {0, 0}, &views};
  root_->render(context);
  ViewNode::syncSubviews(hostView, views);
}

void ViewGraph::setNeedsRender() {
  needsRender_ = true;
  setNeedsUpdate();
}

void ViewGraph::setNeedsLayout() {
  needsLayout_ = true;
  setNeedsUpdate();
}

void ViewGraph::enqueueAction(std::function<void()> action) {
  if (tearingDown_) return;
  actions_.push_back(std::move(action));
  // A running pass or action loop drains the queue itself, so only an idle graph needs a new turn.
  if (!updating_ && !runningActions_) setNeedsUpdate();
}

void ViewGraph::runActions() {
  if (runningActions_) return;
  runningActions_ = true;
  while (!actions_.empty()) {
    // The queue is moved out first because an action may queue more: those land in actions_
    // without disturbing the iteration, and the outer loop runs them next.
    auto batch = std::move(actions_);
    actions_.clear();
    for (auto& action : batch) action();
  }
  runningActions_ = false;
}

void ViewGraph::animate(const void* owner, int channel, const Animation& animation,
                        std::function<void(double)> frame) {
  std::erase_if(animations_, [&](const RunningAnimation& a) {
    return a.owner == owner && a.channel == channel;
  });
  // The delay is folded into the start: an evaluation begun at 10.0 with a delay of 0.5 stores
  // 10.5, and tick() skips the entry until then.
  animations_.push_back({owner, channel, animation,
                         evaluationStart_.value_or(graphNow()) + animation.delaySeconds(),
                         std::move(frame)});
  if (!timer_) {
    ++ticking;
    // The weak reference lets the graph be destroyed while its timer is still scheduled.
    timer_ = Timer::scheduledTimer(kFrameInterval, true, [weak = weak_from_this()](Timer&) {
      if (auto graph = weak.lock()) graph->tick();
    });
  }
}

void ViewGraph::cancelAnimations(const void* owner) {
  std::erase_if(animations_, [&](const RunningAnimation& a) { return a.owner == owner; });
  if (animations_.empty()) stopTicking();
}

bool ViewGraph::hasRunningAnimations() {
  return ticking > 0;
}

void ViewGraph::stopTicking() {
  // Makes repeated calls harmless to the count: ticking drops once for each timer started.
  if (!timer_) return;
  timer_->invalidate();
  timer_.reset();
  --ticking;
}

void ViewGraph::tick() {
  const double time = graphNow();
  // Iterates over a copy, since a frame callback may start or cancel animations and so change
  // animations_.
  auto running = animations_;
  for (const auto& animation : running) {
    const double elapsed = time - animation.start;
    if (elapsed < 0) continue;
    // An ease's last stretch rounds to its end a little before the duration
    // is up: the frame that reaches the end is the last, so only the last
    // frame draws it.
    const double progress = animation.animation.progress(elapsed);
    const bool done = elapsed >= animation.animation.duration() || progress >= 1;
    // The frame may start another animation of the same channel: only a
    // finished animation that is still the running one is removed.
    if (done) {
      // Removed before its last frame runs, so an animation which that frame starts on the same
      // channel is not erased with it.
      std::erase_if(animations_, [&](const RunningAnimation& a) {
        return a.owner == animation.owner && a.channel == animation.channel &&
               a.start == animation.start;
      });
    }
    animation.frame(done ? 1.0 : progress);
  }
  if (animations_.empty()) stopTicking();
  update();
}

}  // namespace declarative
