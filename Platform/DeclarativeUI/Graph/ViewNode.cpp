/*
 * Implements the persistent nodes behind view descriptions: matching them to new descriptions,
 * measuring, placing and drawing them. update() hands a node a new description, while invalidate()
 * marks it dirty and flags its ancestors so that refresh() can walk down to just the nodes that
 * asked. Parents measure children through sizeThatFits(), which caches answers for the graph's
 * current layout generation, and then place() them, which fixes their frames from the top down.
 * Rendering collects each node's views into a list that syncSubviews() applies to the parent view.
 * Wrapper nodes pass size, frame and traits through to their single child.
 */
#include "Platform/DeclarativeUI/Graph/ViewNode.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "Platform/DeclarativeUI/Graph/ViewGraph.h"
#include "Platform/UI/UIView.h"

namespace declarative {

namespace {

constexpr CGFloat kTouchEpsilon = 0.5;

// A size a layout can use: finite where the proposal was, never negative.
CGSize sanitized(CGSize size) {
  // NaN and negative lengths become 0, so (-4, 30) gives (0, 30); an infinite length passes
  // through unchanged.
  auto clean = [](CGFloat v) { return std::isnan(v) || v < 0 ? 0.0 : v; };
  return {clean(size.width), clean(size.height)};
}

}  // namespace

namespace {

using Collect = void (ViewDescription::*)(const std::shared_ptr<const ViewDescription>&,
                                          const std::string&, std::vector<Element>&) const;

// Each key comes from the view's index in the list, not from the number of elements so far. If
// view 1 adds no elements, view 2 is still collected under "2", so its node and state survive.
std::vector<Element> collectedElements(const std::vector<AnyView>& views, Collect collect) {
  std::vector<Element> elements;
  elements.reserve(views.size());
  for (std::size_t i = 0; i < views.size(); ++i) {
    const auto& description = views[i].description();
    ((*description).*collect)(description, std::to_string(i), elements);
  }
  return elements;
}

}  // namespace

std::vector<Element> elementsOf(const std::vector<AnyView>& views) {
  return collectedElements(views, &ViewDescription::collectElements);
}

std::vector<Element> lazyElementsOf(const std::vector<AnyView>& views) {
  return collectedElements(views, &ViewDescription::collectLazyElements);
}

// MARK: - PreferenceValues

const PreferenceValues::Value* PreferenceValues::find(std::type_index key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second.value;
}

void PreferenceValues::set(std::type_index key, Value value, Reducer reducer) {
  // Replaces an existing value outright; reducers come into play in merge() alone.
  entries_.insert_or_assign(key, Entry{std::move(value), reducer});
}

void PreferenceValues::merge(const PreferenceValues& next) {
  for (const auto& [key, entry] : next.entries_) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
      entries_.emplace(key, entry);
    } else {
      // The accumulated value goes first and the later one second, so a reducer that depends on
      // order sees tree order.
      it->second.value = entry.reducer(it->second.value, entry.value);
    }
  }
}

// MARK: - ViewNode

ViewNode::~ViewNode() = default;

std::string ViewNode::summary() const {
  return kindName();
}

void ViewNode::update(std::shared_ptr<const ViewDescription> description,
                      const EvalContext& context) {
  description_ = std::move(description);
  context_ = context;
  // The flags are cleared before evaluate(), so an invalidation made during evaluation is kept for
  // the next pass.
  dirty_ = false;
  dirtyDescendant_ = false;
  // The graph's generation starts at 1 and counts up, so 0 makes the next sizeThatFits() drop the
  // cached sizes.
  sizesGeneration_ = 0;
  noteEvaluated();
  evaluate();
}

void ViewNode::refresh(const Transaction& transaction) {
  // A dirty node evaluates itself with its kept environment and the new transaction; its
  // descendants are then reached through evaluate(), not through this walk.
  if (dirty_) {
    dirty_ = false;
    dirtyDescendant_ = false;
    context_.transaction = transaction;
    sizesGeneration_ = 0;
    noteEvaluated();
    evaluate();
    return;
  }
  if (!dirtyDescendant_) return;
  dirtyDescendant_ = false;
  // The copy keeps the children alive and the loop valid even if an evaluation changes children_.
  const auto children = children_;
  for (const auto& child : children) child->refresh(transaction);
}

std::vector<std::shared_ptr<const ViewDescription>> ViewNode::descriptionsUpToRoot() const {
  std::vector<std::shared_ptr<const ViewDescription>> descriptions;
  for (const ViewNode* n = this; n; n = n->parent_) descriptions.push_back(n->description_);
  return descriptions;
}

void ViewNode::noteEvaluated() {
  // An ancestor already stamped in this epoch has its own ancestors stamped.
  const unsigned epoch = graph_.contentEpoch();
  for (ViewNode* node = this; node && node->contentStamp_ != epoch; node = node->parent_) {
    node->contentStamp_ = epoch;
  }
}

void ViewNode::invalidate() {
  dirty_ = true;
  // Stops at the first flagged ancestor, since whoever flagged it went on to flag those above.
  // This keeps repeated invalidations in one subtree cheap.
  for (ViewNode* p = parent_; p && !p->dirtyDescendant_; p = p->parent_) {
    p->dirtyDescendant_ = true;
  }
  graph_.setNeedsUpdate();
}

CGSize ViewNode::sizeThatFits(const ProposedViewSize& proposal) {
  if (sizesGeneration_ != graph_.layoutGeneration()) {
    sizes_.clear();
    sizesGeneration_ = graph_.layoutGeneration();
  }
  for (const auto& [p, size] : sizes_) {
    if (p == proposal) return size;
  }
  // Offered along an axis just what it asked for when that axis was left
  // open, a view answers as it did then (a parent placing it at the size
  // it was measured at): no probes of its subtree again.
  for (const auto& [p, size] : sizes_) {
    // An entry for an open width and a height of 100 that answered 80 by 20 also serves a proposal
    // of 80 by 100: the width equals the answer, and the height equals the earlier proposal.
    const bool width =
        p.width == proposal.width || (!p.width && proposal.width && *proposal.width == size.width);
    const bool height = p.height == proposal.height ||
                        (!p.height && proposal.height && *proposal.height == size.height);
    if (width && height) {
      // Copied first because size refers into sizes_, and emplace_back() may reallocate that
      // vector.
      const CGSize answered = size;
      sizes_.emplace_back(proposal, answered);
      return answered;
    }
  }
  const CGSize size = sanitized(computeSize(proposal));
  sizes_.emplace_back(proposal, size);
  return size;
}

void ViewNode::place(const CGRect& frame) {
  // Set before the children are placed, because by default they take their coordinate root from
  // this one.
  coordinateRoot_ = parent_ ? parent_->childCoordinateRoot() : nullptr;
  frame_ = frame;
  placeChildren();
}

CGRect ViewNode::globalFrame() const {
  CGRect rect = frame_;
  // Adds up the content origins of the enclosing coordinate roots. A frame at y 30 in a root whose
  // content starts at y -100 ends up at -70.
  for (const ViewNode* root = coordinateRoot_; root; root = root->coordinateRoot_) {
    const CGPoint origin = root->contentOrigin();
    rect = rect.offsetBy(origin.x, origin.y);
  }
  return rect;
}

CGRect ViewNode::frameInNamedSpace(const std::string& name) const {
  const CGRect global = globalFrame();
  // The search starts at the parent, so the node's own name is not considered, and the nearest
  // ancestor wins when a name is repeated.
  for (const ViewNode* p = parent_; p; p = p->parent_) {
    const std::string* spaceName = p->coordinateSpaceName();
    if (spaceName && *spaceName == name) {
      const CGRect space = p->globalFrame();
      return global.offsetBy(-space.origin.x, -space.origin.y);
    }
  }
  return global;
}

EdgeInsets ViewNode::safeAreaInsets() const {
  // Nodes inside another coordinate root get no insets. The hasLaidOut() check must come before
  // size(), which dereferences an optional.
  if (coordinateRoot_ || !graph_.hasLaidOut()) return {};
  const CGRect safe = graph_.safeRect();
  const CGSize size = graph_.size();
  const CGRect g = globalFrame();
  EdgeInsets insets;
  if (g.minY() <= safe.minY() + kTouchEpsilon) insets.top = safe.minY();
  if (g.minX() <= safe.minX() + kTouchEpsilon) insets.leading = safe.minX();
  // With a host height of 800 and a safe bottom at 766, a frame ending at 765.6 is within the
  // tolerance and gets a bottom inset of 34.
  if (g.maxY() >= safe.maxY() - kTouchEpsilon) insets.bottom = size.height - safe.maxY();
  if (g.maxX() >= safe.maxX() - kTouchEpsilon) insets.trailing = size.width - safe.maxX();
  return insets;
}

double ViewNode::layoutPriority() const {
  return 0;
}

double ViewNode::zIndex() const {
  return 0;
}

void ViewNode::gatherPreferences(PreferenceValues& values) {
  for (const auto& child : children_) child->gatherPreferences(values);
}

void ViewNode::render(RenderContext& context) {
  renderChildren(context);
}

void ViewNode::collectGestures(std::vector<GestureCandidate>&) {}

std::shared_ptr<ViewNode> ViewNode::updateChild(
    const std::shared_ptr<ViewNode>& existing,
    const std::shared_ptr<const ViewDescription>& description, const EvalContext& context,
    const std::string& key) {
  if (existing && existing->key_ == key &&
      existing->description_->identityType() == description->identityType()) {
    existing->update(description, context);
    return existing;
  }
  auto node = description->makeNode(graph_);
  // Parent and key are set before the first update, so that evaluation can look up the tree and
  // noteEvaluated() can stamp the ancestors.
  node->parent_ = this;
  node->key_ = key;
  node->update(description, context);
  return node;
}

void ViewNode::updateChildren(const std::vector<Element>& elements, const EvalContext& context) {
  std::unordered_map<std::string, std::shared_ptr<ViewNode>> byKey;
  // With duplicate keys the first child is the one kept for reuse. Each match is erased below, so
  // a second element with the same key gets a new node instead of sharing one.
  for (const auto& child : children_) byKey.emplace(child->key_, child);
  std::vector<std::shared_ptr<ViewNode>> updated;
  updated.reserve(elements.size());
  for (const auto& element : elements) {
    std::shared_ptr<ViewNode> existing;
    if (const auto it = byKey.find(element.key); it != byKey.end()) {
      existing = std::move(it->second);
      byKey.erase(it);
    }
    updated.push_back(updateChild(existing, element.description, context, element.key));
  }
  children_ = std::move(updated);
}

void ViewNode::setChildren(std::vector<std::shared_ptr<ViewNode>> children) {
  children_ = std::move(children);
}

const std::shared_ptr<ViewNode>& ViewNode::updateOnlyChild(const AnyView& view,
                                                           const EvalContext& context) {
  std::vector<Element> elements;
  view.description()->collectElements(view.description(), {}, elements);
  // A view that expands to exactly one element is shown by that element's node directly; with none
  // or several, the view's own description becomes the child.
  const Element element = elements.size() == 1 ? elements.front() : Element{view.description(), {}};
  auto existing = children_.empty() ? nullptr : children_.front();
  children_ = {updateChild(existing, element.description, context, element.key)};
  return children_.front();
}

void ViewNode::renderChildren(RenderContext& context) {
  std::vector<ViewNode*> order;
  order.reserve(children_.size());
  for (const auto& child : children_) order.push_back(child.get());
  // The sort is stable, so equal z-indexes draw in child order: 0, 1, 0 draws first, third,
  // second. Sorting a separate list leaves children_ as layout and matching expect it.
  std::stable_sort(order.begin(), order.end(),
                   [](const ViewNode* a, const ViewNode* b) { return a->zIndex() < b->zIndex(); });
  for (ViewNode* child : order) child->render(context);
}

void ViewNode::renderOwnView(RenderContext& context, const std::shared_ptr<UIView>& view,
                             const CGRect& frame, std::optional<CGPoint> childOrigin) {
  // Converts layout coordinates to those of the parent view: x 50 in a context whose origin is at
  // x 20 becomes 30.
  const CGRect local = frame.offsetBy(-context.origin.x, -context.origin.y);
  if (view->frame() != local) view->setFrame(local);
  context.views->push_back(view);
  std::vector<std::shared_ptr<UIView>> inner;
  RenderContext innerContext{view.get(), childOrigin.value_or(frame.origin), &inner};
  renderChildren(innerContext);
  syncSubviews(*view, inner);
}

// After step i the first i + 1 subviews match, so surplus views gather at the back, where the last
// loop removes them. Going from A, B, C to B, C gives B, A, C, then B, C, A, and A is dropped.
// Views already in place are not touched.
void ViewNode::syncSubviews(UIView& view, const std::vector<std::shared_ptr<UIView>>& wanted) {
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const auto& current = view.subviews();
    if (i < current.size() && current[i] == wanted[i]) continue;
    view.insertSubview(wanted[i], i);
  }
  while (view.subviews().size() > wanted.size()) view.subviews().back()->removeFromSuperview();
}

// MARK: - WrapperNode

double WrapperNode::layoutPriority() const {
  return content() ? content()->layoutPriority() : 0;
}

double WrapperNode::zIndex() const {
  return content() ? content()->zIndex() : 0;
}

CGSize WrapperNode::computeSize(const ProposedViewSize& proposal) {
  return content() ? content()->sizeThatFits(proposal) : CGSize{};
}

void WrapperNode::placeChildren() {
  // The content gets the wrapper's own frame unchanged, as both use the same coordinate space
  // unless a subclass says otherwise.
  if (content()) content()->place(frame_);
}

}  // namespace declarative
