#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/DeclarativeUI/Animation.h"
#include "Platform/DeclarativeUI/AnyView.h"
#include "Platform/DeclarativeUI/Graph/GraphHost.h"
#include "Platform/DeclarativeUI/Graph/ViewNode.h"
#include "Platform/UI/UIGeometry.h"

class Timer;
class UIView;

namespace declarative {

// The nodes of one hosted root view, and the passes that keep them current:
// evaluation of changed views, layout, preferences, life-cycle actions,
// drawing and animation frames. Main thread only.
class ViewGraph : public std::enable_shared_from_this<ViewGraph> {
 public:
  explicit ViewGraph(GraphHost& host);
  ~ViewGraph();
  ViewGraph(const ViewGraph&) = delete;
  ViewGraph& operator=(const ViewGraph&) = delete;

  GraphHost& host() const { return host_; }
  void setRootView(AnyView view);
  const AnyView& rootView() const { return rootView_; }
  // The root node, evaluated (null before the first evaluation).
  const std::shared_ptr<ViewNode>& root();

  // MARK: Passes

  // Schedules an update on a later main-loop turn (once).
  void setNeedsUpdate();
  // Evaluates what changed, and lays out and draws when the graph has a size.
  void update();
  // Evaluates what changed, without layout.
  void evaluateIfNeeded();
  // The root's size for a proposal.
  CGSize sizeThatFits(const ProposedViewSize& proposal);
  // Lays the root out in `size` with the safe-area insets, then draws.
  void layout(CGSize size, const UIEdgeInsets& safeAreaInsets);
  bool hasLaidOut() const { return size_.has_value(); }
  // The graph is being destroyed (its nodes leave without telling anyone).
  bool isTearingDown() const { return tearingDown_; }

  // The transaction of the changes the current pass shows (for views that
  // layout evaluates, such as a geometry reader's content).
  const Transaction& passTransaction() const { return passTransaction_; }
  // Runs `action` after the current pass (now, when no pass runs).
  void enqueueAction(std::function<void()> action);
  // The pass number, for the nodes' size caches.
  unsigned layoutGeneration() const { return layoutGeneration_; }
  // Stamps nodes evaluated from now on (`ViewNode::contentStamp`); a node
  // that keeps a measure of a subtree moves it on once it has measured.
  unsigned contentEpoch() const { return contentEpoch_; }
  void advanceContentEpoch() { ++contentEpoch_; }
  const CGSize& size() const { return *size_; }
  // The host's bounds inset by the safe area, in host coordinates.
  CGRect safeRect() const;

  // MARK: Transactions and animations

  // Notes the transaction of a state change made now.
  void noteTransaction(const Transaction& transaction);
  // Runs `frame(progress)` for each frame of the animation, the last with 1
  // and none before it with 1 (the first frame the curve reaches its end
  // at is the last).
  // A new animation of the same owner and channel replaces the running one.
  void animate(const void* owner, int channel, const Animation& animation,
               std::function<void(double progress)> frame);
  void cancelAnimations(const void* owner);
  // Whether any graph has an animation running (a window host draws every
  // refresh while one has, and tells the window tests it is not at rest).
  static bool hasRunningAnimations();
  // The graph needs drawing again (presented values moved).
  void setNeedsRender();
  // The graph needs laying out again (a scroll view moved its content).
  void setNeedsLayout();

 private:
  struct RunningAnimation {
    const void* owner;
    int channel;
    Animation animation;
    double start;
    std::function<void(double)> frame;
  };

  void evaluateRoot();
  void runActions();
  void layoutPass();
  void renderPass();
  void tick();
  void stopTicking();

  GraphHost& host_;
  AnyView rootView_;
  bool rootChanged_ = true;
  std::shared_ptr<ViewNode> root_;
  std::optional<CGSize> size_;
  UIEdgeInsets safeAreaInsets_;
  unsigned layoutGeneration_ = 1;
  unsigned contentEpoch_ = 1;
  bool updateScheduled_ = false;
  bool updating_ = false;
  bool needsLayout_ = true;
  bool needsRender_ = false;
  std::optional<CGSize> lastIdealSize_;
  std::vector<std::function<void()>> actions_;
  bool runningActions_ = false;
  Transaction pendingTransaction_;
  Transaction passTransaction_;
  bool tearingDown_ = false;
  std::vector<RunningAnimation> animations_;
  std::optional<double> evaluationStart_;
  std::shared_ptr<Timer> timer_;
};

}  // namespace declarative
