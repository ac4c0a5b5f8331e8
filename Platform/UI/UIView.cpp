/*
 * Keeps the tree of views: their geometry, their order, the window's first responder and the
 * layout passes that place them. A view stores a centre, bounds and a transform, and its frame is
 * worked out from these. Changes mark the root dirty, and a root that is a window queues one pass
 * on the main queue, which updates constraints, solves the layout engine and walks down the tree
 * until nothing asks again. A view may own an engine for its subtree, so calls must pick between
 * the engine that places a view and the one that places its subviews. Children are held strongly,
 * with plain pointers back to the parent.
 */
#include "Platform/UI/UIView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/UI/CGContext.h"
#include "Platform/UI/Layout/LayoutEngine.h"
#include "Platform/UI/UIGestureRecognizer.h"
#include "Platform/UI/UIKeyboard.h"
#include "Platform/UI/UITableViewCell.h"
#include "Platform/UI/UIViewController.h"
#include "Platform/UI/UIWindow.h"

namespace {

// Layout passes per layoutIfNeeded before giving up on views that keep
// asking for another (a layoutSubviews that always changes constraints).
constexpr int kMaxLayoutPasses = 10;

// A layout guide counts through the view that owns it, so a constraint tied to a guide inside the
// subtree is found as well.
bool referencesSubtree(const NSLayoutConstraint& c, const UIView& subtreeRoot) {
  auto inside = [&subtreeRoot](const LayoutItem* item) {
    const UIView* owner = item ? item->owningView() : nullptr;
    return owner && (owner == &subtreeRoot || owner->isDescendant(subtreeRoot));
  };
  return inside(c.firstItem()) || inside(c.secondItem());
}

void forEachInSubtree(UIView& view, const std::function<void(UIView&)>& visit) {
  visit(view);
  // The child list is copied because visit may add or remove subviews; the copy also keeps the
  // children alive while they are visited.
  for (const auto& child : std::vector(view.subviews())) forEachInSubtree(*child, visit);
}

// Whether no view from `view` up to its root rotates, scales or skews.
// The safe part of a view's rectangle, both in window coordinates, with the
// view's own additional insets: `safe` is its superview's.
CGRect narrowedSafeRect(const CGRect& safe, const CGRect& rect, const UIEdgeInsets& additional) {
  if (additional == UIEdgeInsets{}) return safe;
  // Example: a view at {0, 0, 100, 100} with the safe part {0, 20, 100, 60} and 10 more at the top
  // first overlaps in {0, 20, 100, 60}, which then shrinks to {0, 30, 100, 50}.
  CGRect inside = rect.intersection(safe);
  // A view wholly outside the safe part has no overlap; an empty rectangle at its own origin gives
  // the insets something finite to work on.
  if (inside.isNull()) inside = CGRect(rect.origin, {0, 0});
  CGRect narrowed = additional.inset(inside);
  // Insets larger than the rectangle would make its size negative; it stops at zero.
  narrowed.size = {std::max(0.0, narrowed.size.width), std::max(0.0, narrowed.size.height)};
  return narrowed;
}

// Looks at the matrix part alone and lets a translation pass, since the callers add offsets along
// the way and cannot follow a turn or a scale.
bool translatesOnlyToRoot(const UIView& view) {
  for (const UIView* v = &view; v; v = v->superview()) {
    const CGAffineTransform& t = v->transform();
    if (t.a != 1 || t.b != 0 || t.c != 0 || t.d != 1) return false;
  }
  return true;
}

// How many endEditing(true) calls are making a responder resign now.
int& forcingEndEditing() {
  // A count rather than a flag, so that a nested forced call that ends first leaves the outer one
  // in force.
  static int depth = 0;
  return depth;
}

// The view controller whose root view this is, if any.
UIViewController* controllerOf(const UIView& view) {
  return dynamic_cast<UIViewController*>(view.next());
}

void willMoveToWindow(UIView& subtree, UIWindow* newWindow) {
  forEachInSubtree(subtree, [newWindow](UIView& v) {
    v.willMoveToWindow(newWindow);
    UIViewController* controller = controllerOf(v);
    // The next responder can be a controller without this view being its root view, so the
    // controller's own view is compared before it is told.
    if (controller && controller->viewIfLoaded().get() == &v) {
      controller->rootViewWillMoveToWindow(newWindow);
    }
  });
}

}  // namespace

UIView::UIView() = default;

UIView::UIView(const CGRect& frame) {
  setFrame(frame);
}

UIView::~UIView() {
  // The engine was built on this view, so it goes while the rest is still whole. The children,
  // constraints, guides and recognisers below may be held by others and outlive the view, so their
  // pointers back to it are cleared.
  engine_.reset();
  for (const auto& child : subviews_) child->superview_ = nullptr;
  for (const auto& constraint : constraints_) constraint->container_ = nullptr;
  for (auto* guide : {&safeAreaGuide_, &marginsGuide_}) {
    if (*guide) (*guide)->owningView_ = nullptr;
  }
  for (const auto& guide : layoutGuides_) guide->owningView_ = nullptr;
  for (const auto& recognizer : gestureRecognizers_) recognizer->view_ = nullptr;
}

// MARK: Geometry

CGRect UIView::frame() const {
  // The bounds are laid around zero so that the transform turns and scales about the centre.
  // Bounds of 100 by 40 with the centre at (70, 50) and no transform give the frame {20, 30, 100,
  // 40}.
  const CGRect local{-bounds_.size.width / 2, -bounds_.size.height / 2, bounds_.size.width,
                     bounds_.size.height};
  return transform_.apply(local).offsetBy(center_.x, center_.y);
}

void UIView::setFrame(const CGRect& frame) {
  // Standardizing turns a negative width or height into a positive one with the origin moved to
  // match, so bounds_ never gets a negative size from here.
  const CGRect f = frame.standardized();
  const CGSize oldSize = bounds_.size;
  const CGPoint oldCenter = center_;
  center_ = {f.midX(), f.midY()};
  // The bounds origin is left alone, so a scrolled view keeps its scroll position when its frame
  // changes.
  bounds_.size = f.size;
  noteAnimatableChange("position", oldCenter, center_);
  noteAnimatableChange("bounds.size", oldSize, bounds_.size);
  boundsSizeChanged(oldSize);
  const bool moved = center_ != oldCenter || bounds_.size != oldSize;
  // The frame is input to the engine for a view placed by its autoresizing mask and for a root.
  // For a view placed by constraints it is a result, so there is nothing to tell.
  if (moved && (translatesAutoresizingMask_ || !superview_)) noteItemChange();
}

void UIView::setBounds(const CGRect& bounds) {
  const CGSize oldSize = bounds_.size;
  // A new origin shows another part of the content even at the same size.
  if (bounds.origin != bounds_.origin) setNeedsDisplay();
  bounds_ = bounds;
  noteAnimatableChange("bounds.size", oldSize, bounds_.size);
  boundsSizeChanged(oldSize);
  if ((translatesAutoresizingMask_ || !superview_) && oldSize != bounds.size) noteItemChange();
}

void UIView::setCenter(CGPoint center) {
  if (center == center_) return;
  noteAnimatableChange("position", center_, center);
  center_ = center;
  if (translatesAutoresizingMask_) noteItemChange();
}

void UIView::setTransform(const CGAffineTransform& transform) {
  noteAnimatableChange("transform", transform_, transform);
  transform_ = transform;
}

// Takes a frame solved by the engine, so unlike setFrame() it does not report it back as a change.
// A new size still reaches setNeedsLayout() and makes the running pass go round again, so that the
// subviews follow.
void UIView::applyLayoutFrame(const CGRect& frame) {
  const CGSize oldSize = bounds_.size;
  const CGPoint oldCenter = center_;
  center_ = {frame.midX(), frame.midY()};
  bounds_.size = frame.size;
  noteAnimatableChange("position", oldCenter, center_);
  noteAnimatableChange("bounds.size", oldSize, bounds_.size);
  boundsSizeChanged(oldSize);
}

void UIView::boundsSizeChanged(CGSize oldSize) {
  // A view that merely moved keeps its subviews where they are in its own coordinates, so there is
  // nothing to lay out.
  if (oldSize == bounds_.size) return;
  // The root of its own engine is as large as its bounds there.
  if (ownsLayoutEngine_ && superview_ && engine_) engine_->viewChanged(*this);
  setNeedsLayout();
  if (autoresizesSubviews_) resizeSubviews(oldSize);
}

void UIView::resizeSubviews(CGSize oldSize) {
  const CGSize newSize = bounds_.size;
  // Spreads a change of the superview's size over the flexible parts of one axis.
  auto resize = [](CGFloat& origin, CGFloat& length, CGFloat delta, bool leading, bool flexible,
                   bool trailing) {
    const int parts = int(leading) + int(flexible) + int(trailing);
    if (parts == 0 || delta == 0) return;
    // Example: 30 more points with a flexible leading margin and a flexible length make 2 parts of
    // 15, so the origin moves by 15 and the length grows by 15. A flexible trailing margin takes
    // its share with no field to change.
    const CGFloat share = delta / parts;
    if (leading) origin += share;
    if (flexible) length += share;
  };
  for (const auto& child : subviews_) {
    // Children placed by constraints are left to the engine, and an empty mask keeps the frame as
    // it is.
    if (!child->translatesAutoresizingMask_ || child->autoresizingMask_.rawValue == 0) continue;
    CGRect f = child->frame();
    const AutoresizingMask m = child->autoresizingMask_;
    resize(f.origin.x, f.size.width, newSize.width - oldSize.width,
           m.contains(AutoresizingMask::flexibleLeftMargin()),
           m.contains(AutoresizingMask::flexibleWidth()),
           m.contains(AutoresizingMask::flexibleRightMargin()));
    resize(f.origin.y, f.size.height, newSize.height - oldSize.height,
           m.contains(AutoresizingMask::flexibleTopMargin()),
           m.contains(AutoresizingMask::flexibleHeight()),
           m.contains(AutoresizingMask::flexibleBottomMargin()));
    // Through setFrame(), so that the child resizes its own subviews in turn and the engine learns
    // the new frame.
    child->setFrame(f);
  }
}

CGPoint UIView::convertTo(CGPoint point, const UIView* view) const {
  // Up to the root: into each superview's bounds coordinates.
  CGPoint p = point;
  for (const UIView* v = this; v; v = v->superview_) {
    if (v == view) return p;
    // The root's own centre and transform are not applied: root coordinates are the root's bounds
    // coordinates.
    if (!v->superview_) break;
    // Measured from the middle of the bounds, as the transform expects. With bounds {0, 50, 100,
    // 100} and the centre at (50, 50), the point (10, 60) becomes (-40, -40) and then (10, 10) in
    // the superview.
    const CGPoint local{p.x - v->bounds_.origin.x - v->bounds_.size.width / 2,
                        p.y - v->bounds_.origin.y - v->bounds_.size.height / 2};
    p = v->transform_.apply(local) + v->center_;
  }
  // The target was not among the ancestors, so the point goes down to it from the root. A null
  // target means the root itself.
  return view ? view->convertFrom(p, nullptr) : p;
}

CGPoint UIView::convertFrom(CGPoint point, const UIView* view) const {
  const CGPoint inRoot = view ? view->convertTo(point, nullptr) : point;
  // Down from the root: apply each view's inverse placement, outermost first.
  std::vector<const UIView*> chain;
  // The root is left out of the chain, which matches convertTo() stopping there without applying
  // the root's placement.
  for (const UIView* v = this; v && v->superview_; v = v->superview_) chain.push_back(v);
  CGPoint p = inRoot;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const UIView* v = *it;
    // Undoes the step of convertTo() in reverse order: centre off, transform inverted, then the
    // middle of the bounds back on.
    const CGPoint local = v->transform_.inverted().apply(p - v->center_);
    p = {local.x + v->bounds_.origin.x + v->bounds_.size.width / 2,
         local.y + v->bounds_.origin.y + v->bounds_.size.height / 2};
  }
  return p;
}

CGRect UIView::convertTo(const CGRect& rect, const UIView* view) const {
  // Without a rotation or scale on the way a rectangle only moves.
  if (translatesOnlyToRoot(*this) && (!view || translatesOnlyToRoot(*view))) {
    return {convertTo(rect.origin, view), rect.size};
  }
  // A turned rectangle is no longer upright, so the result is the smallest upright one around its
  // four converted corners.
  const CGPoint corners[4] = {convertTo(CGPoint{rect.minX(), rect.minY()}, view),
                              convertTo(CGPoint{rect.maxX(), rect.minY()}, view),
                              convertTo(CGPoint{rect.minX(), rect.maxY()}, view),
                              convertTo(CGPoint{rect.maxX(), rect.maxY()}, view)};
  // Starts at a corner rather than at zero, since otherwise the box would stretch to include the
  // origin.
  CGRect box(corners[0], {0, 0});
  for (const CGPoint& c : corners) box = box.unionWith(CGRect(c, {0, 0}));
  return box;
}

CGRect UIView::convertFrom(const CGRect& rect, const UIView* view) const {
  const CGPoint corners[4] = {convertFrom(CGPoint{rect.minX(), rect.minY()}, view),
                              convertFrom(CGPoint{rect.maxX(), rect.minY()}, view),
                              convertFrom(CGPoint{rect.minX(), rect.maxY()}, view),
                              convertFrom(CGPoint{rect.maxX(), rect.maxY()}, view)};
  CGRect box(corners[0], {0, 0});
  for (const CGPoint& c : corners) box = box.unionWith(CGRect(c, {0, 0}));
  return box;
}

// MARK: Hierarchy

UIWindow* UIView::window() const {
  // A tree whose root is not a window has none, and the result is null.
  return dynamic_cast<UIWindow*>(rootView());
}

UIView* UIView::rootView() const {
  const UIView* v = this;
  while (v->superview_) v = v->superview_;
  return const_cast<UIView*>(v);
}

bool UIView::isDescendant(const UIView& view) const {
  for (const UIView* v = this; v; v = v->superview_) {
    if (v == &view) return true;
  }
  return false;
}

void UIView::addSubview(std::shared_ptr<UIView> view) {
  if (!view) return;
  if (view->superview_ == this) {
    // Adding a view again merely reorders it: no callbacks run and its constraints stay active,
    // since it is never detached.
    bringSubviewToFront(*view);
    return;
  }
  attachSubview(std::move(view), subviews_.size());
}

void UIView::insertSubview(std::shared_ptr<UIView> view, std::size_t index) {
  if (!view) return;
  // Detached first, so the index counts the list without the view. In [A, B, C], inserting A at 2
  // passes through [B, C] and ends as [B, C, A]. Detaching also ends its constraints to views
  // outside it.
  if (view->superview_ == this) view->detachFromSuperview(true);
  attachSubview(std::move(view), std::min(index, subviews_.size()));
}

void UIView::insertSubviewAbove(std::shared_ptr<UIView> view, const UIView& sibling) {
  if (!view || sibling.superview_ != this || view.get() == &sibling) return;
  if (view->superview_ == this) view->detachFromSuperview(true);
  // Looked up after the detach, which may have shifted the sibling by one place.
  const auto it = std::find_if(subviews_.begin(), subviews_.end(),
                               [&](const auto& v) { return v.get() == &sibling; });
  attachSubview(std::move(view), static_cast<std::size_t>(it - subviews_.begin()) + 1);
}

void UIView::insertSubviewBelow(std::shared_ptr<UIView> view, const UIView& sibling) {
  if (!view || sibling.superview_ != this || view.get() == &sibling) return;
  if (view->superview_ == this) view->detachFromSuperview(true);
  // As above, the sibling's place is valid only once the view has left the list.
  const auto it = std::find_if(subviews_.begin(), subviews_.end(),
                               [&](const auto& v) { return v.get() == &sibling; });
  attachSubview(std::move(view), static_cast<std::size_t>(it - subviews_.begin()));
}

void UIView::bringSubviewToFront(const UIView& view) {
  const auto it = std::find_if(subviews_.begin(), subviews_.end(),
                               [&](const auto& v) { return v.get() == &view; });
  if (it == subviews_.end()) return;
  if (it + 1 != subviews_.end()) setNeedsDisplay();
  // Shifts the views behind it down by one and keeps their order: bringing B forward in [A, B, C,
  // D] gives [A, C, D, B].
  std::rotate(it, it + 1, subviews_.end());
}

void UIView::sendSubviewToBack(const UIView& view) {
  const auto it = std::find_if(subviews_.begin(), subviews_.end(),
                               [&](const auto& v) { return v.get() == &view; });
  if (it == subviews_.end()) return;
  if (it != subviews_.begin()) setNeedsDisplay();
  std::rotate(subviews_.begin(), it, it + 1);
}

void UIView::exchangeSubviews(std::size_t index1, std::size_t index2) {
  // An index out of range makes the call do nothing.
  if (index1 >= subviews_.size() || index2 >= subviews_.size()) return;
  if (index1 != index2) setNeedsDisplay();
  std::swap(subviews_[index1], subviews_[index2]);
}

void UIView::attachSubview(std::shared_ptr<UIView> view, std::size_t index) {
  // A view below itself would make the walks up to the root endless, so this is reported and the
  // tree stays as it is.
  if (view.get() == this || isDescendant(*view)) {
    NSLayoutConstraint::report("Cannot add " + std::string(view->typeName()) + " as a subview of " +
                               std::string(typeName()) + ": it would contain itself.");
    return;
  }
  // Both windows are read before any link changes; afterwards the view would already give the new
  // one.
  UIWindow* oldWindow = view->window();
  UIWindow* newWindow = window();
  view->willMoveToSuperview(this);
  if (oldWindow != newWindow) ::willMoveToWindow(*view, newWindow);
  if (view->superview_) view->detachFromSuperview(true);
  // Clamped again, because the callbacks and the detach above can have shortened the list since
  // the index was chosen.
  index = std::min(index, subviews_.size());
  view->superview_ = this;
  // A former root's engine goes; a view's own engine stays with it.
  if (!view->ownsLayoutEngine_) view->engine_.reset();
  // The view is no root any more; a block queued for it by noteLayoutChange() finds the flag clear
  // and does nothing.
  view->layoutScheduled_ = false;
  subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
  // The view may have been marked while it was apart from this tree. Without marks on its new
  // ancestors, updateConstraintsIfNeeded() would stop above it.
  if (view->constraintsUpdateDue_) markConstraintsUpdateDue(this);
  setNeedsDisplay();
  if (LayoutEngine* engine = subtreeLayoutEngine()) engine->subtreeAdded(*view);
  if (oldWindow != newWindow) view->moveToWindow(oldWindow, newWindow);
  didAddSubview(view.get());
  // A view without its own tint now inherits from other ancestors, so its tint may have changed.
  if (!view->tintColor_) view->notifyTintChange();
  view->didMoveToSuperview();
  setNeedsLayout();
  noteLayoutChange();
}

void UIView::removeFromSuperview() {
  if (!superview_) return;
  const auto it = std::find_if(superview_->subviews_.begin(), superview_->subviews_.end(),
                               [this](const auto& v) { return v.get() == this; });
  // The superview's list may hold the last reference, and the callbacks after the detach still
  // need the view.
  const std::shared_ptr<UIView> keepAlive = *it;
  UIWindow* oldWindow = window();
  willMoveToSuperview(nullptr);
  if (oldWindow) ::willMoveToWindow(*this, nullptr);
  // Detached between the two sets of callbacks, so the will calls see the old tree and the did
  // calls the new one.
  detachFromSuperview(true);
  if (oldWindow) moveToWindow(oldWindow, nullptr);
  if (!tintColor_) notifyTintChange();
  didMoveToSuperview();
}

void UIView::detachFromSuperview(bool notifyEngine) {
  UIView* parent = superview_;
  parent->willRemoveSubview(this);
  // Constraints between this subtree and the rest of the tree end here.
  for (UIView* a = parent; a; a = a->superview_) {
    // Constraints to the outside may be held by any ancestor, so all of them are searched while
    // superview_ still links the two parts. The list is copied because deactivating a constraint
    // can take it out.
    for (const auto& c : NSLayoutConstraints(a->constraints_)) {
      if (referencesSubtree(*c, *this)) c->setActive(false);
    }
  }
  if (notifyEngine) {
    if (LayoutEngine* engine = parent->subtreeLayoutEngine()) engine->subtreeRemoved(*this);
  }
  // Searched here and not earlier, since the calls above can change the list and make an iterator
  // stale.
  const auto it = std::find_if(parent->subviews_.begin(), parent->subviews_.end(),
                               [this](const auto& v) { return v.get() == this; });
  parent->subviews_.erase(it);
  parent->setNeedsDisplay();
  superview_ = nullptr;
  parent->setNeedsLayout();
}

void UIView::moveToWindow(UIWindow* oldWindow, UIWindow*) {
  if (oldWindow) {
    // A first responder leaving its window resigns.
    UIResponder* first = oldWindow->firstResponder();
    if (const auto* view = dynamic_cast<const UIView*>(first); view && view->isDescendant(*this)) {
      // Cleared on the old window directly: the view already lies outside it, so
      // resignFirstResponder(), which asks for the current window, would not reach it.
      oldWindow->firstResponder_.reset();
      UIKeyboard::firstResponderChanged(*oldWindow);
    }
  }
  forEachInSubtree(*this, [](UIView& v) {
    v.didMoveToWindow();
    UIViewController* controller = controllerOf(v);
    if (controller && controller->viewIfLoaded().get() == &v) controller->rootViewDidMoveToWindow();
  });
}

UIView* UIView::viewWithTag(int tag) {
  // The view itself comes first, then each subview with all below it, so of several views with the
  // same tag the first in that order is found.
  if (tag_ == tag) return this;
  for (const auto& child : subviews_) {
    if (UIView* found = child->viewWithTag(tag)) return found;
  }
  return nullptr;
}

void UIView::willMoveToSuperview(UIView*) {}
void UIView::didMoveToSuperview() {}
void UIView::willMoveToWindow(UIWindow*) {}
void UIView::didMoveToWindow() {}
void UIView::didAddSubview(UIView*) {}
void UIView::willRemoveSubview(UIView*) {}
void UIView::didChangeHiddenOfSubview(UIView&) {}
void UIView::didInvalidateIntrinsicContentSizeOfSubview(UIView&) {}

// MARK: Look

void UIView::setBackgroundColor(std::optional<UIColor> color) {
  // No colour animates as the other one made transparent.
  const std::optional<UIColor>& old = layer_.backgroundColor();
  // Example: from none to red the change starts at red with alpha 0, and from red to none it ends
  // there, so it fades without passing through another colour.
  const UIColor none = (color ? *color : old.value_or(UIColor::clear())).withAlphaComponent(0);
  noteAnimatableChange("backgroundColor", old.value_or(none), color.value_or(none));
  backgroundColor_ = color;
  layer_.setBackgroundColor(color);
}

void UIView::setAlpha(CGFloat alpha) {
  const float opacity = static_cast<float>(std::clamp(alpha, 0.0, 1.0));
  noteAnimatableChange("opacity", CGFloat(layer_.opacity()), CGFloat(opacity));
  layer_.setOpacity(opacity);
}

void UIView::setHidden(bool hidden) {
  if (hidden == layer_.isHidden()) return;
  layer_.setHidden(hidden);
  if (superview_) superview_->didChangeHiddenOfSubview(*this);
  // Shown again after a layout pass went by it: the next pass, before the
  // next frame, lays it out.
  if (!hidden && std::exchange(layoutPassedBy_, false)) noteLayoutChange();
}

void UIView::setContentMode(ContentMode mode) {
  if (mode == contentMode_) return;
  contentMode_ = mode;
  setNeedsDisplay();
}

UIColor UIView::tintColor() const {
  for (const UIView* v = this; v; v = v->superview_) {
    if (v->tintColor_) return *v->tintColor_;
  }
  return UIColor::systemBlue();
}

void UIView::setTintColor(std::optional<UIColor> color) {
  tintColor_ = color;
  notifyTintChange();
}

void UIView::notifyTintChange() {
  setNeedsDisplay();
  tintColorDidChange();
  for (const auto& child : subviews_) {
    // A subview with its own tint is unaffected, and so is what inherits from it, so the walk
    // stops there.
    if (!child->tintColor_) child->notifyTintChange();
  }
}

void UIView::tintColorDidChange() {}

// MARK: Interaction

UIView* UIView::hitTest(CGPoint point, const UIEvent* event) {
  // A view hidden, switched off or nearly transparent takes no touch, and neither does anything
  // below it.
  if (isHidden() || !userInteractionEnabled_ || alpha() < 0.01) return nullptr;
  // A subview reaching outside these bounds is not hit there, as its superview is ruled out first.
  if (!pointInside(point, event)) return nullptr;
  // The last subview is drawn in front, so it is asked first.
  for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
    const UIView& c = **it;
    // The same inverse placement as in convertFrom(), for a single level.
    const CGPoint local = c.transform_.inverted().apply(point - c.center_);
    const CGPoint inChild{local.x + c.bounds_.origin.x + c.bounds_.size.width / 2,
                          local.y + c.bounds_.origin.y + c.bounds_.size.height / 2};
    if (UIView* hit = (*it)->hitTest(inChild, event)) return hit;
  }
  return this;
}

bool UIView::pointInside(CGPoint point, const UIEvent*) const {
  return bounds_.contains(point);
}

UIResponder* UIView::next() const {
  if (nextResponderOverride_) return nextResponderOverride_;
  return superview_;
}

bool UIView::becomeFirstResponder() {
  UIWindow* w = window();
  if (!w || !canBecomeFirstResponder()) return false;
  UIResponder* current = w->firstResponder();
  if (current == this) return true;
  if (current) {
    // Focus moves on: the keyboard stays up if the new responder takes input.
    const UIKeyboard::FocusTransfer transfer;
    // The current responder may refuse, and then nothing has changed.
    if (!current->resignFirstResponder()) return false;
  }
  // The window refers to its responder weakly, so the view must be owned by a shared_ptr for this
  // to find it.
  w->firstResponder_ = weak_from_this();
  UIKeyboard::firstResponderChanged(*w);
  return true;
}

bool UIView::resignFirstResponder() {
  UIWindow* w = window();
  // A view that is not the first responder has nothing to give up, which counts as success.
  if (!w || w->firstResponder() != this) return true;
  if (!canResignFirstResponder()) return false;
  w->firstResponder_.reset();
  UIKeyboard::firstResponderChanged(*w);
  return true;
}

bool UIView::isForcingEndEditing() {
  return forcingEndEditing() > 0;
}

bool UIView::endEditing(bool force) {
  UIWindow* w = window();
  UIResponder* first = w ? w->firstResponder() : nullptr;
  auto* view = dynamic_cast<UIView*>(first);
  // Without a first responder inside this view there is no editing to end, so the answer is true.
  if (!view || !view->isDescendant(*this)) return true;
  // Raised just around the call, so that a responder can see through isForcingEndEditing() that it
  // need not ask its delegate.
  if (force) ++forcingEndEditing();
  const bool resigned = view->resignFirstResponder();
  if (force) --forcingEndEditing();
  if (resigned) return true;
  if (!force) return false;
  // Forced, and the responder still refused: the window drops it without its consent.
  w->firstResponder_.reset();
  UIKeyboard::firstResponderChanged(*w);
  return true;
}

void UIView::addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
  if (!recognizer || recognizer->view_ == this) return;
  // A recogniser belongs to one view at a time, so adding it here takes it from the other.
  if (recognizer->view_) recognizer->view_->removeGestureRecognizer(*recognizer);
  recognizer->view_ = this;
  gestureRecognizers_.push_back(recognizer);
}

void UIView::removeGestureRecognizer(const UIGestureRecognizer& recognizer) {
  const auto it = std::find_if(gestureRecognizers_.begin(), gestureRecognizers_.end(),
                               [&](const auto& r) { return r.get() == &recognizer; });
  if (it == gestureRecognizers_.end()) return;
  // The list may hold the last reference, and the recogniser is still used after it is erased.
  const auto keepAlive = *it;
  gestureRecognizers_.erase(it);
  // A gesture in progress ends as its recogniser leaves the view.
  keepAlive->setEnabled(false);
  keepAlive->setEnabled(true);
  keepAlive->view_ = nullptr;
}

bool UIView::gestureRecognizerShouldBegin(UIGestureRecognizer&) {
  return true;
}

bool UIView::isFirstResponder() const {
  const UIWindow* w = window();
  return w && w->firstResponder() == this;
}

// MARK: Layout

void UIView::layoutSubviews() {
  LayoutEngine* engine = subtreeLayoutEngine();
  if (!engine) return;
  for (const auto& child : subviews_) {
    // Placed by its frame and mask, not by the engine.
    if (child->translatesAutoresizingMask_) continue;
    // No solved frame leaves the child where it is.
    if (const std::optional<CGRect> frame = engine->frame(*child)) child->applyLayoutFrame(*frame);
  }
}

void UIView::setNeedsLayout() {
  needsLayout_ = true;
  noteLayoutChange();
}

void UIView::noteLayoutChange() {
  UIView* root = rootView();
  // Set even during a pass, where it makes runLayoutPass() go round once more.
  root->treeLayoutDirty_ = true;
  // A tree without a window is marked and waits for an explicit layoutIfNeeded(). One already
  // scheduled needs no second block, so many changes in a row share one pass.
  if (root->layoutScheduled_ || root->inLayoutPass_ || !dynamic_cast<UIWindow*>(root)) return;
  root->layoutScheduled_ = true;
  DispatchQueue::main().async([weak = root->weak_from_this()] {
    const auto object = weak.lock();
    if (!object) return;
    auto* window = static_cast<UIWindow*>(static_cast<UIResponder*>(object.get()));
    // A pass run in the meantime has cleared the flag, so this block has nothing left to do.
    if (!window->layoutScheduled_) return;
    window->layoutScheduled_ = false;
    window->layoutIfNeeded();
  });
}

void UIView::noteItemChange() {
  if (LayoutEngine* engine = placingEngine()) engine->viewChanged(*this);
  noteLayoutChange();
}

namespace {

// The view whose layoutIfNeeded() runs: the pass lays it out even inside a
// hidden view.
const UIView* layoutAskedBy = nullptr;

}  // namespace

void UIView::layoutIfNeeded() {
  UIView* root = rootView();
  // The earlier value is kept and put back at the end, so a nested call does not lose the outer
  // one. A call on the root names no new view, which leaves hidden subtrees out of an ordinary
  // pass.
  const UIView* const outer = std::exchange(layoutAskedBy, root == this ? layoutAskedBy : this);
  if (!root->inLayoutPass_) {
    // The whole tree is laid out from its root, since the frame of one view can depend on
    // constraints anywhere in it.
    root->runLayoutPass();
  } else {
    // Inside a layout pass (a layoutSubviews asking for its subtree now).
    root->ensureEngine().solve();
    layoutSubtree();
  }
  layoutAskedBy = outer;
}

LayoutEngine& UIView::ensureEngine() {
  if (!engine_) engine_ = std::make_unique<LayoutEngine>(*this);
  return *engine_;
}

// The search starts at the superview, so a view with its own engine is still placed by the one
// above it: the nearest ancestor that owns an engine, or else the root.
UIView* UIView::layoutHost() const {
  const UIView* v = this;
  while (v->superview_) {
    v = v->superview_;
    if (v->ownsLayoutEngine_) break;
  }
  return const_cast<UIView*>(v);
}

LayoutEngine* UIView::subtreeLayoutEngine() const {
  // The engine that places the subviews, not this view. It can be null until the first layout or
  // measurement makes it, which is why callers check.
  return ownsLayoutEngine_ ? engine_.get() : placingEngine();
}

void UIView::setOwnsLayoutEngine(bool owns) {
  if (owns == ownsLayoutEngine_) return;
  if (owns) {
    // A constraint held above that reaches inside keeps the subtree where
    // it is.
    for (const UIView* a = superview_; a; a = a->superview_) {
      for (const auto& c : a->constraints_) {
        // The request is dropped without a report, and the view stays in the engine above.
        if (reachedInsideBy(*c)) return;
      }
    }
  }
  // The subtree leaves the engine that held it and joins the other: the
  // view's own (made at the next layout or measure) or the one above.
  LayoutEngine* above = superview_ ? superview_->subtreeLayoutEngine() : nullptr;
  // Removed while the flag still has its old value and added back once it has the new one, since
  // the flag tells which engine the subtree's contents belong to.
  if (above) above->subtreeRemoved(*this);
  ownsLayoutEngine_ = owns;
  // A root needs its engine either way; below a root, the old one holds the wrong contents or is
  // no longer wanted.
  if (superview_) engine_.reset();
  if (above) above->subtreeAdded(*this);
  forEachInSubtree(*this, [](UIView& v) { v.setNeedsLayout(); });
}

bool UIView::reachedInsideBy(const NSLayoutConstraint& constraint) const {
  // Inside: a view below this one, or a guide of this one or below.
  auto inside = [this](const LayoutItem* item) {
    const UIView* owner = item ? item->owningView() : nullptr;
    if (!owner || !owner->isDescendant(*this)) return false;
    // The view's own edges are placed by the engine above and so count as outside, while its
    // guides belong to its inside.
    return owner != this || static_cast<const LayoutItem*>(this) != item;
  };
  return inside(constraint.firstItem()) || inside(constraint.secondItem());
}

void UIView::openEnginesReachedBy(const NSLayoutConstraint& constraint, const UIView& container) {
  for (const LayoutItem* item : {constraint.firstItem(), constraint.secondItem()}) {
    UIView* owner = item ? item->owningView() : nullptr;
    for (UIView* v = owner; v && v != &container; v = v->superview_) {
      // A constraint on the owner's own edges does not cross into its engine, but it does cross
      // that of any view between the owner and the container.
      const bool inside = v != owner || static_cast<const LayoutItem*>(v) != item;
      if (v->ownsLayoutEngine_ && inside) v->setOwnsLayoutEngine(false);
    }
  }
}

void UIView::safeAreaChangedInSubtree() {
  if (LayoutEngine* engine = subtreeLayoutEngine()) engine->safeAreaChanged();
  forEachInSubtree(*this, [this](UIView& v) {
    // Engines further down do not hear of the change through the one above, so each that exists is
    // told here.
    if (&v != this && v.ownsLayoutEngine_ && v.engine_) v.engine_->safeAreaChanged();
  });
}

void UIView::runLayoutPass() {
  inLayoutPass_ = true;
  layoutScheduled_ = false;
  for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
    updateConstraintsIfNeeded();
    // Cleared after the constraint updates, which set it themselves, and before solving, so that
    // what is still set at the end of the round came from the layout.
    treeLayoutDirty_ = false;
    LayoutEngine& engine = ensureEngine();
    engine.solve();
    layoutSubtree();
    // Settled when the layout neither marked the tree nor left the engine with something to solve.
    if (!treeLayoutDirty_ && !engine.needsSolve()) break;
    if (pass + 1 == kMaxLayoutPasses) {
      NSLayoutConstraint::report("Layout of the tree of " + std::string(typeName()) +
                                 " did not settle; a layoutSubviews keeps changing it.");
    }
  }
  // Cleared even after giving up, so a tree that never settles does not carry the mark into later
  // passes.
  treeLayoutDirty_ = false;
  inLayoutPass_ = false;
}

void UIView::layoutSubtree() {
  const UIWindow* w = window();
  // Without a window, a superview or a plain path of moves there is no offset to pass down, and
  // the walk works out safe areas view by view.
  if (!w || !superview_ || !translatesOnlyToRoot(*superview_)) return layoutSubtree(nullptr);
  const CGRect rect = superview_->convertTo(superview_->bounds_, w);
  // The offset turns the superview's bounds coordinates into window ones. A superview at (0, 100)
  // scrolled by (0, 40) gives (0, 60), so a child at y 50 lies at y 110.
  const SafeAreaWalk above{
      w,
      {rect.origin.x - superview_->bounds_.origin.x, rect.origin.y - superview_->bounds_.origin.y},
      superview_->safeRectInWindow(rect)};
  layoutSubtree(&above);
}

void UIView::layoutSubtree(const SafeAreaWalk* above) {
  // The view's rectangle in the window, from what the superview passed
  // down (only along views that do no more than move).
  const CGAffineTransform& t = transform_;
  // One view that turns or scales ends the cheap way for itself; the views below it then get no
  // walk from it either.
  const bool walked = above && t.a == 1 && t.b == 0 && t.c == 0 && t.d == 1;
  const CGRect rect = walked ? CGRect{center_.x + t.tx - bounds_.size.width / 2 + above->offset.x,
                                      center_.y + t.ty - bounds_.size.height / 2 + above->offset.y,
                                      bounds_.size.width, bounds_.size.height}
                             : CGRect{};
  if (ownsLayoutEngine_) {
    LayoutEngine& own = ensureEngine();
    // The safe-area and margin guides inside follow where the view lies.
    if (walked) {
      own.rootPlaced(rect);
    } else if (const UIWindow* w = superview_ ? window() : nullptr) {
      own.rootPlaced(convertTo(bounds_, w));
    }
  }
  bool childMoved = false;
  if (LayoutEngine* engine = subtreeLayoutEngine()) {
    for (const auto& child : subviews_) {
      if (child->translatesAutoresizingMask_) continue;
      const std::optional<CGRect> frame = engine->frame(*child);
      // Solving can move a child without anyone marking this view, so the solved frames are
      // compared with the present ones. One difference is enough to run layoutSubviews().
      if (frame && (frame->size != child->bounds_.size ||
                    CGPoint{frame->midX(), frame->midY()} != child->center_)) {
        childMoved = true;
        break;
      }
    }
  }
  if (needsLayout_ || childMoved) {
    // Cleared before the callbacks, so that a request made inside them stays for the next round.
    needsLayout_ = false;
    UIViewController* controller = controllerOf(*this);
    // The controller hears of the layout of its own root view alone.
    if (controller && controller->viewIfLoaded().get() != this) controller = nullptr;
    if (controller) controller->viewWillLayoutSubviews();
    layoutSubviews();
    if (controller) controller->viewDidLayoutSubviews();
  }
  // The safe area as safeAreaInsets() finds it, from what the superview
  // passed down.
  std::optional<SafeAreaWalk> here;
  CGPoint origin;  // of the view's rectangle in the window
  if (walked) {
    origin = rect.origin;
    // The offset stays empty here and is filled in for each child below.
    here = SafeAreaWalk{
        above->window, {}, narrowedSafeRect(above->safe, rect, additionalSafeAreaInsets_)};
    // Reported after this view's layout and before its children's, so a change made in response
    // can still reach them in this round.
    noteSafeAreaInsets(insetsOutside(rect, here->safe, above->window->bounds()));
  } else if (const UIWindow* w = window()) {
    if (w == this) {
      // The window's subviews lie in its bounds coordinates.
      here = SafeAreaWalk{w, {}, w->windowSafeAreaInsets().inset(w->bounds())};
    } else {
      noteSafeAreaInsets(safeAreaInsets());
    }
  }
  for (const auto& child : std::vector(subviews_)) {
    // Laying out an earlier child may have removed this one; the copied list merely keeps it
    // alive.
    if (child->superview_ != this) continue;
    // A hidden subtree shows nothing and takes no touches: it is laid out
    // when it is shown again (or asked to be laid out now).
    if (child->isHidden() && !(layoutAskedBy && layoutAskedBy->isDescendant(*child))) {
      // Remembered so that setHidden(false) asks for the pass that this subtree missed.
      child->layoutPassedBy_ = true;
      continue;
    }
    // The bounds origin as it is now: a subview laid out before may have
    // scrolled this view.
    if (here && here->window != this) {
      here->offset = {origin.x - bounds_.origin.x, origin.y - bounds_.origin.y};
    }
    child->layoutSubtree(here ? &*here : nullptr);
  }
}

void UIView::noteSafeAreaInsets(const UIEdgeInsets& insets) {
  // The walk comes here on each round, so the callback is kept for real changes.
  if (insets == lastSafeAreaInsets_) return;
  lastSafeAreaInsets_ = insets;
  safeAreaInsetsDidChange();
}

void UIView::updateConstraints() {}

void UIView::setNeedsUpdateConstraints() {
  needsUpdateConstraints_ = true;
  markConstraintsUpdateDue(this);
  noteLayoutChange();
}

// Keeps the rule that a marked view has marked ancestors, so a request deep in the tree can be
// reached from the root and the upward walk can end at the first mark.
void UIView::markConstraintsUpdateDue(UIView* view) {
  // Marked ancestors have marked theirs already.
  for (; view && !view->constraintsUpdateDue_; view = view->superview_) {
    view->constraintsUpdateDue_ = true;
  }
}

void UIView::updateConstraintsIfNeeded() {
  if (!constraintsUpdateDue_) return;
  // Cleared before the visits, so a request made during them marks the path again for the next
  // round.
  constraintsUpdateDue_ = false;
  for (const auto& child : std::vector(subviews_)) child->updateConstraintsIfNeeded();
  if (needsUpdateConstraints_) {
    needsUpdateConstraints_ = false;
    // Runs after the subviews have updated theirs, so a view can rely on the constraints below it.
    updateConstraints();
  }
}

void UIView::setTranslatesAutoresizingMaskIntoConstraints(bool translates) {
  if (translates == translatesAutoresizingMask_) return;
  translatesAutoresizingMask_ = translates;
  noteItemChange();
}

CGSize UIView::intrinsicContentSize() const {
  return {noIntrinsicMetric, noIntrinsicMetric};
}

CGSize UIView::intrinsicContentSizeForWidth(CGFloat) const {
  return intrinsicContentSize();
}

void UIView::invalidateIntrinsicContentSize() {
  if (LayoutEngine* engine = placingEngine()) engine->intrinsicContentSizeChanged(*this);
  // The pass is requested even if no engine exists yet, since the first one will measure the view.
  noteLayoutChange();
  if (superview_) superview_->didInvalidateIntrinsicContentSizeOfSubview(*this);
}

CGSize UIView::sizeThatFits(CGSize) const {
  return bounds_.size;
}

void UIView::sizeToFit() {
  const CGSize size = sizeThatFits(bounds_.size);
  const CGRect f = frame();
  // The origin of the frame stays; the view grows or shrinks to the right and downward.
  setFrame({f.origin, size});
}

UILayoutPriority UIView::contentHuggingPriority(NSLayoutConstraint::Axis axis) const {
  return hugging_[static_cast<int>(axis)];
}

void UIView::setContentHuggingPriority(UILayoutPriority priority, NSLayoutConstraint::Axis axis) {
  hugging_[static_cast<int>(axis)] = priority.rawValue;
  noteItemChange();
}

UILayoutPriority UIView::contentCompressionResistancePriority(NSLayoutConstraint::Axis axis) const {
  return compressionResistance_[static_cast<int>(axis)];
}

void UIView::setContentCompressionResistancePriority(UILayoutPriority priority,
                                                     NSLayoutConstraint::Axis axis) {
  compressionResistance_[static_cast<int>(axis)] = priority.rawValue;
  noteItemChange();
}

CGSize UIView::systemLayoutSizeFitting(CGSize targetSize) {
  return systemLayoutSizeFitting(targetSize, UILayoutPriority::fittingSizeLevel(),
                                 UILayoutPriority::fittingSizeLevel());
}

CGSize UIView::systemLayoutSizeFitting(CGSize targetSize, UILayoutPriority horizontalFitting,
                                       UILayoutPriority verticalFitting) {
  // Measuring may happen outside a layout pass, so updates still due are made first.
  updateConstraintsIfNeeded();
  // A view with an engine of its own is measured there, where its subviews
  // are then placed.
  if (ownsLayoutEngine_) {
    return ensureEngine().fittingSize(targetSize, horizontalFitting, verticalFitting);
  }
  // A temporary engine solves for the target size, so the tree's own engine and the current frames
  // stay as they are.
  LayoutEngine engine(*this, targetSize, horizontalFitting, verticalFitting);
  const std::optional<CGRect> rect = engine.rect(*this);
  // Without a solved rectangle the size is zero.
  return rect ? rect->size : CGSize{};
}

void UIView::installConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint) {
  // Comes before the engine is looked up: a subtree that the constraint reaches into must first
  // rejoin the engine that will hold both of its ends.
  openEnginesReachedBy(*constraint, *this);
  constraints_.push_back(constraint);
  constraint->container_ = this;
  if (LayoutEngine* engine = subtreeLayoutEngine()) engine->constraintActivated(constraint);
  noteLayoutChange();
}

void UIView::uninstallConstraint(NSLayoutConstraint& constraint) {
  const auto it = std::find_if(constraints_.begin(), constraints_.end(),
                               [&](const auto& c) { return c.get() == &constraint; });
  if (it == constraints_.end()) return;
  // The list may hold the last reference, and the engine still needs the constraint after it is
  // erased.
  const std::shared_ptr<NSLayoutConstraint> keepAlive = *it;
  constraints_.erase(it);
  constraint.container_ = nullptr;
  if (LayoutEngine* engine = subtreeLayoutEngine()) engine->constraintDeactivated(constraint);
  noteLayoutChange();
}

void UIView::addConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint) {
  // An active constraint already has a view holding it, so a second one is not added.
  if (!constraint || constraint->isActive()) return;
  installConstraint(constraint);
}

void UIView::addConstraints(const NSLayoutConstraints& constraints) {
  for (const auto& c : constraints) addConstraint(c);
}

void UIView::removeConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint) {
  if (constraint && constraint->container_ == this) uninstallConstraint(*constraint);
}

void UIView::removeConstraints(const NSLayoutConstraints& constraints) {
  for (const auto& c : constraints) removeConstraint(c);
}

void UIView::collectConstraints(NSLayoutConstraints& out) const {
  for (const auto& c : constraints_) out.push_back(c);
  for (const auto& child : subviews_) child->collectConstraints(out);
}

NSLayoutConstraints UIView::constraintsAffectingLayout() const {
  NSLayoutConstraints all;
  // Collected from the root because a constraint on this view can be held by any ancestor. Those
  // that name the view or one of its guides are kept; those between its subviews are not.
  rootView()->collectConstraints(all);
  NSLayoutConstraints result;
  for (const auto& c : all) {
    auto ties = [this](const LayoutItem* item) { return item && item->owningView() == this; };
    if (ties(c->firstItem()) || ties(c->secondItem())) result.push_back(c);
  }
  return result;
}

void UIView::setLayoutMargins(const UIEdgeInsets& margins) {
  if (margins == layoutMargins_) return;
  layoutMargins_ = margins;
  noteItemChange();
  layoutMarginsDidChange();
}

void UIView::setInsetsLayoutMarginsFromSafeArea(bool insets) {
  if (insets == insetsLayoutMarginsFromSafeArea_) return;
  insetsLayoutMarginsFromSafeArea_ = insets;
  noteItemChange();
}

UIEdgeInsets UIView::safeAreaInsets() const {
  const UIWindow* w = window();
  if (!w) return {};
  if (w == this) return w->windowSafeAreaInsets();
  const CGRect rect = convertTo(bounds_, w);
  // The insets are what the safe rectangle leaves out of the view, so both rectangles must be in
  // window coordinates.
  return insetsOutside(rect, safeRectInWindow(rect), w->bounds());
}

CGRect UIView::safeRectInWindow(const CGRect& rectInWindow) const {
  const UIWindow* w = window();
  if (!w) return rectInWindow;
  CGRect safe = w->windowSafeAreaInsets().inset(w->bounds());
  std::vector<const UIView*> chain;
  bool acrossOnly = false;
  for (const UIView* v = this; v && v != w; v = v->superview_) {
    // Views without insets of their own do not narrow anything and are left out, which saves
    // converting their bounds.
    if (v->additionalSafeAreaInsets_ != UIEdgeInsets{}) chain.push_back(v);
    if (dynamic_cast<const UITableViewCell*>(v)) acrossOnly = true;
  }
  // Outermost first: each narrows the safe part of its own rectangle.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const UIView* v = *it;
    // The rectangle passed in is already this view's own; the ancestors' are converted here.
    const CGRect rect = v == this ? rectInWindow : v->convertTo(v->bounds_, w);
    safe = narrowedSafeRect(safe, rect, v->additionalSafeAreaInsets_);
  }
  // A table's row scrolls under the bars, the table's content insets
  // keeping it clear of them where it rests: what a cell holds keeps clear
  // of the unsafe edges at the sides only, so that it lays out alike
  // wherever the row is, as it was measured.
  if (acrossOnly) {
    // Example: a window of 390 by 800 with 50 unsafe at the top and 20 at the left has the safe
    // part {20, 50, 370, 750}. A row at y 10 with a height of 44 gets {20, 10, 370, 44}: the side
    // stays, the top no longer counts.
    safe.origin.y = rectInWindow.minY();
    safe.size.height = rectInWindow.height();
  }
  return safe;
}

void UIView::setAdditionalSafeAreaInsets(const UIEdgeInsets& insets) {
  if (insets == additionalSafeAreaInsets_) return;
  additionalSafeAreaInsets_ = insets;
  safeAreaChangedInSubtree();
  // The insets narrow the safe area of all views below as well, so the whole subtree is laid out
  // again.
  forEachInSubtree(*this, [](UIView& v) { v.setNeedsLayout(); });
}

void UIView::safeAreaInsetsDidChange() {}
void UIView::layoutMarginsDidChange() {}

const std::shared_ptr<UILayoutGuide>& UIView::guide(std::shared_ptr<UILayoutGuide>& slot,
                                                    UILayoutGuide::Role role) const {
  // Made at the first request, so views that never use the guide do not carry one. The slot and
  // the list of guides share it.
  if (!slot) {
    slot = std::make_shared<UILayoutGuide>(role);
    slot->owningView_ = const_cast<UIView*>(this);
    const_cast<UIView*>(this)->layoutGuides_.push_back(slot);
  }
  return slot;
}

const std::shared_ptr<UILayoutGuide>& UIView::safeAreaLayoutGuide() const {
  return guide(safeAreaGuide_, UILayoutGuide::Role::safeArea);
}

const std::shared_ptr<UILayoutGuide>& UIView::layoutMarginsGuide() const {
  return guide(marginsGuide_, UILayoutGuide::Role::layoutMargins);
}

void UIView::addLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide) {
  if (!guide || guide->owningView_ == this) return;
  // A guide has one owner, so it leaves the other view first, and its constraints there are ended.
  if (guide->owningView_) guide->owningView_->removeLayoutGuide(*guide);
  guide->owningView_ = this;
  layoutGuides_.push_back(guide);
}

void UIView::removeLayoutGuide(const UILayoutGuide& guide) {
  const auto it = std::find_if(layoutGuides_.begin(), layoutGuides_.end(),
                               [&](const auto& g) { return g.get() == &guide; });
  // The safe-area and margin guides belong to the view for good; a guide of the custom role can be
  // taken out.
  if (it == layoutGuides_.end() || guide.role() != UILayoutGuide::Role::custom) return;
  for (UIView* a = this; a; a = a->superview_) {
    // A constraint on the guide may be held by this view or any ancestor. The lists are copied
    // because deactivating can shorten them.
    for (const auto& c : NSLayoutConstraints(a->constraints_)) {
      if (c->firstItem() == &guide || c->secondItem() == &guide) c->setActive(false);
    }
  }
  // The engine hears of it while the guide still has its owner and is still in the list.
  if (LayoutEngine* engine = subtreeLayoutEngine()) engine->guideRemoved(guide);
  (*it)->owningView_ = nullptr;
  layoutGuides_.erase(it);
}

LayoutItem* UIView::edgeItemSeenFrom(const UIView&) {
  return this;
}

// MARK: Drawing and description

void UIView::draw(CGContext&, const CGRect&) const {}

std::string UIView::debugDescription() const {
  const CGRect f = frame();
  std::string text = std::string(typeName()) + " frame=" + f.description();
  if (accessibilityIdentifier_) text += " id=\"" + *accessibilityIdentifier_ + "\"";
  if (tag_ != 0) text += " tag=" + std::to_string(tag_);
  if (isHidden()) text += " hidden";
  if (alpha() < 1) {
    char buffer[24];
    // An alpha of 0.5 adds " alpha=0.5"; snprintf never writes past the buffer.
    std::snprintf(buffer, sizeof buffer, " alpha=%g", alpha());
    text += buffer;
  }
  return text;
}
