#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIGeometry.h"

class UIView;
class UILayoutGuide;

// Solves the constraints of one view tree with an incremental Cassowary
// solver. The tree's root view owns it (UIView::layoutEngine()), and so does
// a view that solves its subtree apart (UIView::setOwnsLayoutEngine: a
// table cell's content view): such a view is the root of its own engine,
// sized by its bounds, and only its place is known to the engine above.
//
// Every view and guide that a constraint mentions gets four variables in one
// shared space (left, top, width, height; bounds origins and transforms left
// out), and so do its superviews. Their own constraints tie them down: a view
// that does not use constraints to its frame, a view that does to its
// intrinsic size at its hugging and compression-resistance priorities, a
// guide to its view's safe area, margins or frame. Changes are queued and
// applied to the solver at the next solve, so constraints that contradict each
// other only for a moment (a constraint activated before its view stops
// translating its frame) do not count; a required constraint that still
// contradicts the others then is reported once and left out until a later
// solve can take it.
class LayoutEngine {
 public:
  explicit LayoutEngine(UIView& root);
  // For systemLayoutSizeFitting: the root's size is free, pulled towards
  // `target` at the two priorities, and only the root's subtree counts.
  LayoutEngine(UIView& root, CGSize target, UILayoutPriority horizontal, UILayoutPriority vertical);
  ~LayoutEngine();
  LayoutEngine(const LayoutEngine&) = delete;
  LayoutEngine& operator=(const LayoutEngine&) = delete;

  void constraintActivated(const std::shared_ptr<NSLayoutConstraint>& constraint);
  void constraintDeactivated(const NSLayoutConstraint& constraint);
  void constraintChanged(const std::shared_ptr<NSLayoutConstraint>& constraint);
  // A subtree joined or left the tree.
  void subtreeAdded(UIView& view);
  void subtreeRemoved(UIView& view);
  void guideRemoved(const UILayoutGuide& guide);
  // Something a view's own constraints come from changed (frame of a view
  // that does not use constraints, intrinsic size, margins, the flag).
  void viewChanged(const UIView& view);
  // A view's intrinsic size changed (its text, say): as viewChanged, and a
  // wrapping view's width is found again from its natural width.
  void intrinsicContentSizeChanged(const UIView& view);
  // The window's safe area changed.
  void safeAreaChanged();
  // Where the root lies in the window now, for an engine whose root is not
  // the window: its safe-area and margin guides follow it.
  void rootPlaced(const CGRect& rectInWindow);

  // The size the root's subtree gives it, as near `target` as the
  // priorities allow, solved in this engine (what it holds stays for the
  // placing after: the root takes its bounds' size again at the next solve).
  // Asked again with nothing changed in the subtree but the root's own size
  // (a cell measured again with what it shows), the last answer stands and
  // nothing is solved. Placed at the size it fitted with nothing changed
  // since (a table's cell), the fit's solution is the placing's: the root's
  // constraints stay as the fit left them and nothing is solved again.
  CGSize fittingSize(CGSize target, UILayoutPriority horizontal, UILayoutPriority vertical);

  // Called after each change a fitting could see (as `fittingSize` counts
  // them), as the engine is told of it, but not for those a fitting makes:
  // for the view that owns the engine, to learn that the size its subtree
  // gives it may have changed (a table cell's content, for its table).
  void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }

  bool needsSolve() const { return needsSolve_; }
  void solve();
  // The item's rectangle in the tree's layout space; none when no
  // constraint involves it. Solves first when changes are waiting.
  std::optional<CGRect> rect(const LayoutItem& item);
  // A view's frame in its superview as the constraints place it.
  std::optional<CGRect> frame(const UIView& view);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  bool needsSolve_ = true;
  // Counts the changes a fitting could see: all but the root's own size.
  std::uint64_t changes_ = 0;
  std::function<void()> changeHandler_;
  // Counts a change and tells the handler.
  void noteChange();
  struct Fit {
    CGSize target;
    float horizontal = 0;
    float vertical = 0;
    UIEdgeInsets rootMargins;
    bool rootMarginsFromSafeArea = false;
    std::uint64_t changes = 0;
    CGSize size;
  };
  std::optional<Fit> lastFit_;
  // While the solver still holds the root's constraints of the last fit:
  // the size it fitted and the changes counted then.
  struct HeldFit {
    CGSize size;
    std::uint64_t changes = 0;
  };
  std::optional<HeldFit> heldFit_;
  void solveRounds();
  // True when the held fit serves as the placing now (the root's own
  // constraints are then left as they are).
  bool placesAsFitted();
};

// How far the unsafe strips of the screen reach into `rect`, edge by edge:
// the strips lie between `safeRect` and the edges of `screen`. What lies off
// the screen is covered by nothing, so a view that slides off the screen
// gets no more than the strip's depth (and a view that grows by its insets
// cannot grow them in turn).
UIEdgeInsets insetsOutside(const CGRect& rect, const CGRect& safeRect, const CGRect& screen);
