#include "Platform/DeclarativeUI/Stacks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "Platform/DeclarativeUI/Graph/RenderViews.h"
#include "Platform/DeclarativeUI/Graph/StackLayout.h"
#include "Platform/DeclarativeUI/Graph/ViewGraph.h"

namespace declarative {

CGFloat majorOf(CGSize size, Axis axis) {
  return axis == Axis::horizontal ? size.width : size.height;
}
CGFloat minorOf(CGSize size, Axis axis) {
  return axis == Axis::horizontal ? size.height : size.width;
}
CGSize sizeOf(CGFloat major, CGFloat minor, Axis axis) {
  return axis == Axis::horizontal ? CGSize{major, minor} : CGSize{minor, major};
}
ProposedViewSize proposalOf(std::optional<CGFloat> major, std::optional<CGFloat> minor, Axis axis) {
  return axis == Axis::horizontal ? ProposedViewSize{major, minor} : ProposedViewSize{minor, major};
}
std::optional<CGFloat> majorOf(const ProposedViewSize& proposal, Axis axis) {
  return axis == Axis::horizontal ? proposal.width : proposal.height;
}
std::optional<CGFloat> minorOf(const ProposedViewSize& proposal, Axis axis) {
  return axis == Axis::horizontal ? proposal.height : proposal.width;
}

namespace {

// Shares of `available` for children that grow without limit: equal
// shares, except that a child whose ideal length is more than its share
// gets its ideal and the others share the rest, where the ideals of all fit.
// Empty when they do not: the children then share equally.
std::map<std::size_t, CGFloat> sharesByIdeal(const std::vector<ViewNode*>& children,
                                             const std::vector<std::size_t>& members, Axis axis,
                                             std::optional<CGFloat> minor, CGFloat available) {
  std::vector<std::pair<CGFloat, std::size_t>> ideals;
  CGFloat total = 0;
  for (const std::size_t i : members) {
    const CGFloat ideal =
        majorOf(children[i]->sizeThatFits(proposalOf(std::nullopt, minor, axis)), axis);
    ideals.emplace_back(std::isfinite(ideal) ? std::max<CGFloat>(0, ideal) : 0, i);
    total += ideals.back().first;
  }
  if (total > available) return {};
  std::sort(ideals.begin(), ideals.end(), std::greater<>());
  // The largest ideals above the equal share of what the others leave.
  std::size_t served = 0;
  CGFloat rest = available;
  while (served < ideals.size() &&
         ideals[served].first > rest / static_cast<CGFloat>(ideals.size() - served)) {
    rest -= ideals[served].first;
    ++served;
  }
  std::map<std::size_t, CGFloat> shares;
  for (std::size_t k = 0; k < ideals.size(); ++k) {
    shares[ideals[k].second] =
        k < served ? ideals[k].first : rest / static_cast<CGFloat>(ideals.size() - served);
  }
  return shares;
}

}  // namespace

std::vector<CGSize> distributeAlongAxis(const std::vector<ViewNode*>& children, Axis axis,
                                        CGFloat spacing, const ProposedViewSize& proposal) {
  const std::size_t n = children.size();
  std::vector<CGSize> sizes(n);
  const std::optional<CGFloat> minor = minorOf(proposal, axis);
  const std::optional<CGFloat> major = majorOf(proposal, axis);
  if (!major) {
    for (std::size_t i = 0; i < n; ++i) {
      sizes[i] = children[i]->sizeThatFits(proposalOf(std::nullopt, minor, axis));
    }
    return sizes;
  }
  // Children by priority, highest first, spacers after all others; each
  // group gets what the lower groups' minimum sizes leave.
  std::vector<double> priority(n);
  for (std::size_t i = 0; i < n; ++i) {
    priority[i] = children[i]->isSpacer() ? -infinity : children[i]->layoutPriority();
  }
  std::map<double, std::vector<std::size_t>, std::greater<>> groups;
  for (std::size_t i = 0; i < n; ++i) groups[priority[i]].push_back(i);
  // A child's least and greatest lengths: the least is kept back for it
  // while higher groups are offered theirs, and the difference orders the
  // members of its group.
  std::vector<CGFloat> minimum(n), flexibility(n);
  auto probe = [&](std::size_t i) {
    minimum[i] = majorOf(children[i]->sizeThatFits(proposalOf(0.0, minor, axis)), axis);
    const CGFloat maximum =
        majorOf(children[i]->sizeThatFits(proposalOf(infinity, minor, axis)), axis);
    flexibility[i] = maximum - minimum[i];
  };
  for (auto& [groupPriority, members] : groups) {
    if (groupPriority != groups.begin()->first) {
      for (const std::size_t i : members) probe(i);
      continue;
    }
    // Nothing is kept back for the highest group, whose order alone needs
    // the probes: a rigid child has no flexibility, whatever it is offered
    // it answers the same, and a single other child goes after the rigid
    // ones as its flexibility would have put it (none below theirs).
    std::vector<std::size_t> pliant;
    for (const std::size_t i : members) {
      if (!children[i]->isRigidAlong(axis)) pliant.push_back(i);
    }
    if (pliant.size() == 1) flexibility[pliant.front()] = infinity;
    if (pliant.size() > 1) {
      for (const std::size_t i : pliant) probe(i);
    }
  }
  CGFloat remaining = *major - spacing * static_cast<CGFloat>(n > 0 ? n - 1 : 0);
  for (auto& [groupPriority, members] : groups) {
    CGFloat reservedBelow = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (priority[i] < groupPriority) reservedBelow += minimum[i];
    }
    CGFloat available = remaining - reservedBelow;
    std::stable_sort(members.begin(), members.end(),
                     [&](std::size_t a, std::size_t b) { return flexibility[a] < flexibility[b]; });
    // The members that grow without limit come last and share what the
    // others leave; each is offered at least its ideal length where the
    // ideals of all of them fit in it.
    const auto unbounded = std::find_if(members.begin(), members.end(),
                                        [&](std::size_t i) { return flexibility[i] == infinity; });
    const bool sharedByIdeal = members.end() - unbounded > 1;
    std::map<std::size_t, CGFloat> shares;
    std::size_t left = members.size();
    for (auto it = members.begin(); it != members.end(); ++it) {
      const std::size_t i = *it;
      if (sharedByIdeal && it == unbounded) {
        shares = sharesByIdeal(children, {unbounded, members.end()}, axis, minor, available);
      }
      const auto share = left > 1 ? shares.find(i) : shares.end();
      const CGFloat offer = std::max<CGFloat>(
          0, share != shares.end() ? share->second : available / static_cast<CGFloat>(left));
      sizes[i] = children[i]->sizeThatFits(proposalOf(offer, minor, axis));
      available -= majorOf(sizes[i], axis);
      remaining -= majorOf(sizes[i], axis);
      --left;
    }
  }
  return sizes;
}

// MARK: - StackNode

std::vector<ViewNode*> StackNode::childPointers() const {
  std::vector<ViewNode*> pointers;
  for (const auto& child : children()) {
    if (!child->isEmpty()) pointers.push_back(child.get());
  }
  return pointers;
}

CGFloat StackNode::totalSpacing(std::size_t count) const {
  if (count < 2) return 0;
  return stackLayout().spacing.value_or(kDefaultSpacing) * static_cast<CGFloat>(count - 1);
}

void StackNode::evaluate() {
  EvalContext context = this->context();
  const StackLayout layout = stackLayout();
  context.stackAxis = layout.axis;
  context.stackSpacing = layout.spacing;
  context.stackAlignment = layout.alignment;
  updateChildren(stackElements(), context);
}

CGSize StackNode::computeSize(const ProposedViewSize& proposal) {
  const StackLayout layout = stackLayout();
  const auto kids = childPointers();
  if (kids.empty()) return {};
  if (!layout.axis) {
    CGSize size;
    for (ViewNode* child : kids) {
      const CGSize s = child->sizeThatFits(proposal);
      size.width = std::max(size.width, s.width);
      size.height = std::max(size.height, s.height);
    }
    return size;
  }
  const Axis axis = *layout.axis;
  const CGFloat spacing = layout.spacing.value_or(kDefaultSpacing);
  auto sizes = distributeAlongAxis(kids, axis, spacing, proposal);
  CGFloat major = totalSpacing(kids.size()), minor = 0;
  for (const CGSize& s : sizes) {
    major += majorOf(s, axis);
    minor = std::max(minor, minorOf(s, axis));
  }
  const CGSize size = sizeOf(major, minor, axis);
  if (distributionsGeneration_ != graph_.layoutGeneration()) {
    distributions_.clear();
    distributionsGeneration_ = graph_.layoutGeneration();
  }
  distributions_.push_back({proposal, size, std::move(sizes)});
  return size;
}

bool StackNode::isRigidAlong(Axis axis) const {
  const auto& kids = children();
  return std::all_of(kids.begin(), kids.end(), [axis](const std::shared_ptr<ViewNode>& child) {
    return child->isEmpty() || child->isRigidAlong(axis);
  });
}

std::vector<CGSize> StackNode::distribute(const std::vector<ViewNode*>& children, Axis axis,
                                          CGFloat spacing, const ProposedViewSize& proposal) {
  // Placed at a size it answered in this pass (for a proposal that left
  // open what it now fixes), the stack gives its children what it gave
  // them then, as a view offered what it asked for answers the same.
  if (distributionsGeneration_ == graph_.layoutGeneration()) {
    const CGSize size = proposal.replacingUnspecifiedDimensions();
    for (const Distribution& d : distributions_) {
      if (d.size != size || d.sizes.size() != children.size()) continue;
      if (d.proposal.width && *d.proposal.width != size.width) continue;
      if (d.proposal.height && *d.proposal.height != size.height) continue;
      return d.sizes;
    }
  }
  return distributeAlongAxis(children, axis, spacing, proposal);
}

void StackNode::placeChildren() {
  const StackLayout layout = stackLayout();
  const auto kids = childPointers();
  if (kids.empty()) return;
  const ProposedViewSize proposal = ProposedViewSize::of(frame_.size);
  if (!layout.axis) {
    for (ViewNode* child : kids) {
      const CGSize s = child->sizeThatFits(proposal);
      child->place({layout.alignment.place(s, frame_), s});
    }
    return;
  }
  const Axis axis = *layout.axis;
  const CGFloat spacing = layout.spacing.value_or(kDefaultSpacing);
  const auto sizes = distribute(kids, axis, spacing, proposal);
  CGFloat position = axis == Axis::horizontal ? frame_.minX() : frame_.minY();
  for (std::size_t i = 0; i < kids.size(); ++i) {
    const CGSize s = sizes[i];
    CGPoint origin;
    if (axis == Axis::horizontal) {
      const Alignment across{HorizontalAlignment::leading, layout.alignment.vertical};
      origin = {position, across.place(s, frame_).y};
    } else {
      const Alignment across{layout.alignment.horizontal, VerticalAlignment::top};
      origin = {across.place(s, frame_).x, position};
    }
    kids[i]->place({origin, s});
    position += majorOf(s, axis) + spacing;
  }
}

namespace {

// VStack, HStack, ZStack and standalone groups.
class StackDescription final : public ViewDescription {
 public:
  StackDescription(std::string kind, StackLayout layout, std::vector<AnyView> children,
                   bool flattens = false)
      : kind_(std::move(kind)),
        layout_(layout),
        children_(std::move(children)),
        flattens_(flattens) {}
  std::string kindName() const override { return kind_; }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  void collectElements(const std::shared_ptr<const ViewDescription>& self, const std::string& key,
                       std::vector<Element>& out) const override {
    if (!flattens_) return ViewDescription::collectElements(self, key, out);
    for (std::size_t i = 0; i < children_.size(); ++i) {
      const auto& child = children_[i].description();
      child->collectElements(child, key + "." + std::to_string(i), out);
    }
  }
  const StackLayout& layout() const { return layout_; }
  const std::vector<AnyView>& children() const { return children_; }
  bool flattens() const { return flattens_; }

 private:
  std::string kind_;
  StackLayout layout_;
  std::vector<AnyView> children_;
  bool flattens_;
};

class PlainStackNode final : public StackNode {
 public:
  using StackNode::StackNode;

 protected:
  const StackDescription& desc() const {
    return static_cast<const StackDescription&>(*description());
  }
  // A group that stands for its members where a stack could not take them
  // in (a view's body, a modifier's content) lays them out as that stack.
  StackLayout stackLayout() const override {
    if (desc().flattens() && context().stackAxis) {
      return {context().stackAxis, context().stackAlignment, context().stackSpacing};
    }
    return desc().layout();
  }
  std::vector<Element> stackElements() const override { return elementsOf(desc().children()); }
  bool isEmpty() const override {
    if (!desc().flattens()) return false;
    return std::all_of(children().begin(), children().end(),
                       [](const auto& child) { return child->isEmpty(); });
  }
};

std::shared_ptr<ViewNode> StackDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<PlainStackNode>(graph);
}

// A view per element, flattened into the stack around it; on its own it
// stacks its views vertically.
class ForEachDescription final : public ViewDescription {
 public:
  ForEachDescription(std::size_t count, std::function<ViewID(std::size_t)> identity,
                     std::function<AnyView(std::size_t)> content,
                     std::function<std::shared_ptr<const void>(std::size_t)> contentOf,
                     bool (*sameContent)(const void*, const void*))
      : count_(count),
        identity_(std::move(identity)),
        content_(std::move(content)),
        contentOf_(std::move(contentOf)),
        sameContent_(sameContent) {}
  std::string kindName() const override { return "ForEach"; }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  void collectElements(const std::shared_ptr<const ViewDescription>&, const std::string& key,
                       std::vector<Element>& out) const override {
    for (std::size_t i = 0; i < count_; ++i) {
      const AnyView view = content_(i);
      view.description()->collectElements(view.description(), key + "/" + identity_(i).key(), out);
    }
  }
  void collectLazyElements(const std::shared_ptr<const ViewDescription>& self,
                           const std::string& key, std::vector<Element>& out) const override {
    out.reserve(out.size() + count_);
    const auto shared = std::static_pointer_cast<const ForEachDescription>(self);
    for (std::size_t i = 0; i < count_; ++i) {
      out.push_back({nullptr, key + "/" + identity_(i).key(),
                     [shared, i] { return shared->content_(i).description(); },
                     contentOf_ ? contentOf_(i) : nullptr, contentOf_ ? sameContent_ : nullptr});
    }
  }

 private:
  std::size_t count_;
  std::function<ViewID(std::size_t)> identity_;
  std::function<AnyView(std::size_t)> content_;
  std::function<std::shared_ptr<const void>(std::size_t)> contentOf_;
  bool (*sameContent_)(const void*, const void*);
};

class ForEachNode final : public StackNode {
 public:
  using StackNode::StackNode;

 protected:
  StackLayout stackLayout() const override { return {Axis::vertical, {}, std::nullopt}; }
  std::vector<Element> stackElements() const override {
    std::vector<Element> elements;
    description()->collectElements(description(), "0", elements);
    return elements;
  }
};

std::shared_ptr<ViewNode> ForEachDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<ForEachNode>(graph);
}

// Takes no space, adds nothing to a list of children.
class EmptyDescription final : public ViewDescription {
 public:
  std::string kindName() const override { return "EmptyView"; }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  void collectElements(const std::shared_ptr<const ViewDescription>&, const std::string&,
                       std::vector<Element>&) const override {}
};

class EmptyNode final : public ViewNode {
 public:
  using ViewNode::ViewNode;
  bool isEmpty() const override { return true; }
  bool isRigidAlong(Axis) const override { return true; }

 protected:
  void evaluate() override {}
  CGSize computeSize(const ProposedViewSize&) override { return {}; }
};

std::shared_ptr<ViewNode> EmptyDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<EmptyNode>(graph);
}

struct SpacerDescription final : public ViewDescription {
  explicit SpacerDescription(std::optional<CGFloat> minLength) : minLength(minLength) {}
  std::string kindName() const override { return "Spacer"; }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  std::optional<CGFloat> minLength;
};

class SpacerNode final : public ViewNode {
 public:
  using ViewNode::ViewNode;
  bool isSpacer() const override { return true; }
  // It grows along its stack's axis only.
  bool isRigidAlong(Axis axis) const override {
    return context().stackAxis && *context().stackAxis != axis;
  }

 protected:
  void evaluate() override {}
  CGSize computeSize(const ProposedViewSize& proposal) override {
    const CGFloat minimum =
        static_cast<const SpacerDescription&>(*description()).minLength.value_or(kDefaultSpacing);
    const auto axis = context().stackAxis;
    auto along = [minimum](std::optional<CGFloat> offered) {
      return std::max(minimum, offered.value_or(minimum));
    };
    if (!axis) return {along(proposal.width), along(proposal.height)};
    return sizeOf(along(majorOf(proposal, *axis)), 0, *axis);
  }
};

std::shared_ptr<ViewNode> SpacerDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<SpacerNode>(graph);
}

class DividerNode final : public ViewNode {
 public:
  using ViewNode::ViewNode;

 protected:
  void evaluate() override {}
  bool vertical() const { return context().stackAxis == Axis::horizontal; }
  // Its thickness stands; along its length it takes what it is offered.
  bool isRigidAlong(Axis axis) const override {
    return axis == (vertical() ? Axis::horizontal : Axis::vertical);
  }
  CGSize computeSize(const ProposedViewSize& proposal) override {
    if (vertical()) return {kThickness, proposal.height.value_or(0)};
    return {proposal.width.value_or(0), kThickness};
  }
  void render(RenderContext& context) override {
    if (!view_) {
      view_ = std::make_shared<HostedContainerView>();
      view_->node = weak_from_this();
      view_->setBackgroundColor(UIColor(60.0 / 255, 60.0 / 255, 67.0 / 255, 0.29));
    }
    renderOwnView(context, view_, frame_);
  }

 private:
  static constexpr CGFloat kThickness = 1;
  std::shared_ptr<HostedContainerView> view_;
};

struct DividerDescription final : public DescriptionOf<DividerNode> {
  std::string kindName() const override { return "Divider"; }
};

}  // namespace

AnyView describeForEach(std::size_t count, std::function<ViewID(std::size_t)> identity,
                        std::function<AnyView(std::size_t)> content,
                        std::function<std::shared_ptr<const void>(std::size_t)> contentOf,
                        bool (*sameContent)(const void*, const void*)) {
  return AnyView(std::make_shared<const ForEachDescription>(
      count, std::move(identity), std::move(content), std::move(contentOf), sameContent));
}

std::shared_ptr<const ViewDescription> emptyDescription() {
  static const auto empty = std::make_shared<const EmptyDescription>();
  return empty;
}

}  // namespace declarative

using declarative::StackDescription;
using declarative::StackLayout;

AnyView VStack(std::vector<AnyView> children) {
  return VStack(VStackOptions{}, std::move(children));
}

AnyView VStack(const VStackOptions& options, std::vector<AnyView> children) {
  return AnyView(std::make_shared<const StackDescription>(
      "VStack", StackLayout{Axis::vertical, {options.alignment}, options.spacing},
      std::move(children)));
}

AnyView HStack(std::vector<AnyView> children) {
  return HStack(HStackOptions{}, std::move(children));
}

AnyView HStack(const HStackOptions& options, std::vector<AnyView> children) {
  return AnyView(std::make_shared<const StackDescription>(
      "HStack",
      StackLayout{
          Axis::horizontal, {HorizontalAlignment::center, options.alignment}, options.spacing},
      std::move(children)));
}

AnyView ZStack(std::vector<AnyView> children) {
  return ZStack(ZStackOptions{}, std::move(children));
}

AnyView ZStack(const ZStackOptions& options, std::vector<AnyView> children) {
  return AnyView(std::make_shared<const StackDescription>(
      "ZStack", StackLayout{std::nullopt, options.alignment, std::nullopt}, std::move(children)));
}

AnyView Group(std::vector<AnyView> children) {
  return AnyView(std::make_shared<const StackDescription>(
      "Group", StackLayout{Axis::vertical, {}, std::nullopt}, std::move(children), true));
}

AnyView Spacer(std::optional<CGFloat> minLength) {
  return AnyView(std::make_shared<const declarative::SpacerDescription>(minLength));
}

AnyView Divider() {
  return AnyView(std::make_shared<const declarative::DividerDescription>());
}

AnyView ForEach(int begin, int end, const std::function<AnyView(int)>& content) {
  const std::size_t count = end > begin ? static_cast<std::size_t>(end - begin) : 0;
  return declarative::describeForEach(
      count, [begin](std::size_t i) { return ViewID(begin + static_cast<int>(i)); },
      [begin, content](std::size_t i) { return content(begin + static_cast<int>(i)); });
}
