#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Platform/DeclarativeUI/Animation.h"
#include "Platform/DeclarativeUI/AnyView.h"
#include "Platform/DeclarativeUI/Environment.h"
#include "Platform/DeclarativeUI/Preference.h"
#include "Platform/DeclarativeUI/ViewGeometry.h"

class UIView;

// The view graph: the persistent nodes behind declarative view values.
//
// A view value (AnyView) holds an immutable ViewDescription. The graph keeps
// one ViewNode per view identity (its place among its parent's children, its
// kind and its explicit id): evaluating a new description updates the node
// that has its identity, so state survives the re-creation of view values.
// Nodes lay themselves out by proposal and response, draw through UIViews
// they own, and take part in gestures and preferences.
namespace declarative {

class ViewGraph;
class ViewNode;
struct GestureCandidate;

// One entry of a list of children: a description and its identity key.
// A lazy container's entries may leave the description to be made when the
// child is built (`make`), so that rows out of view cost only their key.
struct Element {
  std::shared_ptr<const ViewDescription> description;
  std::string key;
  std::function<std::shared_ptr<const ViewDescription>()> make = nullptr;
  // What the element's view is made from, when it is made from that alone
  // (`EquatableForEach`): a lazy container keeps a built element as it is,
  // its view not evaluated again, while the new element's `content` is the
  // same as that of the one it was built from (`sameContent`).
  std::shared_ptr<const void> content = nullptr;
  bool (*sameContent)(const void*, const void*) = nullptr;
  bool showsSameContentAs(const Element& previous) const {
    return sameContent && content && previous.content && sameContent == previous.sameContent &&
           sameContent(previous.content.get(), content.get());
  }
};

// What a node's evaluation inherits from its parent.
struct EvalContext {
  EnvironmentValues environment;
  Transaction transaction;
  // The axis of the stack the node is laid out in (through its modifiers),
  // for spacers and dividers.
  std::optional<Axis> stackAxis;
  // That stack's spacing and alignment, for the groups laid out in it (a
  // view's body among them), whose members are the stack's.
  std::optional<CGFloat> stackSpacing;
  Alignment stackAlignment;
};

// The immutable description of one view.
class ViewDescription {
 public:
  virtual ~ViewDescription() = default;
  // The name of the view's kind in dumps ("Text", "VStack", a view's class).
  virtual std::string kindName() const = 0;
  // A node shows a new description only when this type matches its own.
  virtual std::type_index identityType() const { return typeid(*this); }
  virtual std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const = 0;
  // Appends what this description adds to a list of children under `key`:
  // itself, or (for groups, `ForEach`, empty views) its members or nothing.
  virtual void collectElements(const std::shared_ptr<const ViewDescription>& self,
                               const std::string& key, std::vector<Element>& out) const {
    out.push_back({self, key});
  }
  // The same for a lazy container: `ForEach` adds one entry per element
  // whose description is made only when asked for.
  virtual void collectLazyElements(const std::shared_ptr<const ViewDescription>& self,
                                   const std::string& key, std::vector<Element>& out) const {
    collectElements(self, key, out);
  }
};

// The children of a list of views, groups flattened, with identity keys.
std::vector<Element> elementsOf(const std::vector<AnyView>& views);
// The same for a lazy container: a `ForEach`'s elements are one child
// each, their descriptions made when they are built.
std::vector<Element> lazyElementsOf(const std::vector<AnyView>& views);
// The description of EmptyView.
std::shared_ptr<const ViewDescription> emptyDescription();

// The preference values a subtree sets, by key.
class PreferenceValues {
 public:
  using Value = PreferenceValue;
  // Combines an accumulated value with the next one (the key's reduce).
  using Reducer = PreferenceReducer;

  const Value* find(std::type_index key) const;
  void set(std::type_index key, Value value, Reducer reducer);
  // Appends another subtree's values (after this one's, in tree order).
  void merge(const PreferenceValues& next);

 private:
  struct Entry {
    Value value;
    Reducer reducer;
  };
  std::map<std::type_index, Entry> entries_;
};

// Where a render pass puts the views of the nodes it visits.
struct RenderContext {
  // The view that receives them, and where its bounds origin lies in the
  // nodes' layout coordinates.
  UIView* parentView = nullptr;
  CGPoint origin;
  // The views to go into `parentView`, in drawing order.
  std::vector<std::shared_ptr<UIView>>* views = nullptr;
};

class ViewNode : public std::enable_shared_from_this<ViewNode> {
 public:
  explicit ViewNode(ViewGraph& graph) : graph_(graph) {}
  virtual ~ViewNode();
  ViewNode(const ViewNode&) = delete;
  ViewNode& operator=(const ViewNode&) = delete;

  ViewGraph& graph() const { return graph_; }
  ViewNode* parent() const { return parent_; }
  const std::vector<std::shared_ptr<ViewNode>>& children() const { return children_; }
  const std::shared_ptr<const ViewDescription>& description() const { return description_; }
  const EvalContext& context() const { return context_; }
  const std::string& key() const { return key_; }
  std::string kindName() const { return description_ ? description_->kindName() : "?"; }
  // A line for tree dumps: the kind and what the node shows.
  virtual std::string summary() const;
  // The text a text node shows.
  virtual std::optional<std::string> text() const { return std::nullopt; }
  // The identifier `accessibilityIdentifier` gave the node.
  virtual const std::string* accessibilityIdentifier() const { return nullptr; }

  // MARK: Evaluation

  // Shows a new description (of this node's kind) in a new context.
  void update(std::shared_ptr<const ViewDescription> description, const EvalContext& context);
  // Evaluates again, in `transaction`, the nodes of the subtree that asked.
  void refresh(const Transaction& transaction);
  // Asks for this node to be evaluated again on a later turn.
  void invalidate();
  bool needsEvaluation() const { return dirty_ || dirtyDescendant_; }
  // The graph's content epoch when this node or a node of its subtree was
  // last evaluated: what a kept measure of the subtree compares against.
  unsigned contentStamp() const { return contentStamp_; }
  // The descriptions of the node and its ancestors: what keeps the views
  // alive whose closures an action of the node may call later (also while
  // the node is being dropped).
  std::vector<std::shared_ptr<const ViewDescription>> descriptionsUpToRoot() const;
  // Storage of the dynamic properties of the node's view, by slot.
  std::map<std::size_t, std::shared_ptr<void>>& properties() { return properties_; }

  // MARK: Layout

  CGSize sizeThatFits(const ProposedViewSize& proposal);
  // Gives the node its frame (in its coordinate space) and places its children.
  void place(const CGRect& frame);
  const CGRect& frame() const { return frame_; }
  // The frame in the hosting view's coordinates.
  CGRect globalFrame() const;
  // The frame relative to the node named `name` by `coordinateSpace`, or
  // the global frame when there is none.
  CGRect frameInNamedSpace(const std::string& name) const;
  // The unsafe band beyond each edge the frame touches.
  EdgeInsets safeAreaInsets() const;
  // The scroll view whose content holds the node, or null for the host's space.
  const ViewNode* coordinateRoot() const { return coordinateRoot_; }
  // Traits stacks read through modifiers.
  virtual double layoutPriority() const;
  virtual double zIndex() const;
  // Spacers get what the other children of a stack leave.
  virtual bool isSpacer() const { return false; }
  // Whether the node's length along `axis` is the same whatever length is
  // proposed along it (the proposal across it kept): a stack need not probe
  // such a child to know it neither shrinks nor grows.
  virtual bool isRigidAlong(Axis /*axis*/) const { return false; }
  // Takes no place among a stack's children, not even its spacing: an
  // empty view, or a view that shows one.
  virtual bool isEmpty() const { return false; }
  // The name `coordinateSpace` gave the node.
  virtual const std::string* coordinateSpaceName() const { return nullptr; }
  // Where the node's content coordinates start in its own coordinate space
  // (scroll views: moved by the content offset).
  virtual CGPoint contentOrigin() const { return frame_.origin; }
  // For a scroll view: the part of its content in view, in content coordinates.
  virtual std::optional<CGRect> visibleContentRect() const { return std::nullopt; }
  // For a scroll view: moves the part in view by `distance` along its axis
  // (content above it changed height, and what is in view stays in place).
  virtual void shiftContent(CGFloat /*distance*/) {}

  // MARK: Preferences, drawing and touches

  virtual void gatherPreferences(PreferenceValues& values);
  virtual void render(RenderContext& context);
  // An opaque rounded rectangle filling the node's frame, for the view
  // around it to draw as its own background (a shadow then falls from that
  // outline, whose blur the renderer keeps); the node then draws nothing in
  // the render pass that follows. None for anything else.
  struct OpaqueFill {
    UIColor color;
    CGFloat radius = 0;
    unsigned corners = 0;
  };
  virtual std::optional<OpaqueFill> handOverOpaqueFill() { return std::nullopt; }
  // Adds the gestures this node offers a touch, in priority order.
  virtual void collectGestures(std::vector<GestureCandidate>& candidates);

  // Makes `view`'s subviews exactly `wanted`, in order.
  static void syncSubviews(UIView& view, const std::vector<std::shared_ptr<UIView>>& wanted);

 protected:
  // Builds or updates the children from `description()` and `context()`.
  virtual void evaluate() = 0;
  virtual CGSize computeSize(const ProposedViewSize& proposal) = 0;
  // Places the children once `frame()` is set.
  virtual void placeChildren() {}
  // The coordinate space of the children: the node's own, or a new one.
  virtual const ViewNode* childCoordinateRoot() const { return coordinateRoot_; }

  // Updates `existing` to show the description, or makes a new node when
  // the identities differ. The result is this node's child.
  std::shared_ptr<ViewNode> updateChild(const std::shared_ptr<ViewNode>& existing,
                                        const std::shared_ptr<const ViewDescription>& description,
                                        const EvalContext& context, const std::string& key = {});
  // Makes `children()` show the elements: nodes of the same key and kind are
  // kept, others made or dropped.
  void updateChildren(const std::vector<Element>& elements, const EvalContext& context);
  void setChildren(std::vector<std::shared_ptr<ViewNode>> children);
  // The single child, made or updated from `view` in `context`.
  const std::shared_ptr<ViewNode>& updateOnlyChild(const AnyView& view, const EvalContext& context);

  // Renders the children in drawing order (by z-index) into the context.
  void renderChildren(RenderContext& context);
  // Stamps the node and its ancestors with the graph's content epoch.
  void noteEvaluated();
  // Adds `view` at `frame` (layout coordinates) to the context and renders
  // the children into it; their layout coordinates start at `childOrigin`
  // (by default the frame's origin).
  void renderOwnView(RenderContext& context, const std::shared_ptr<UIView>& view,
                     const CGRect& frame, std::optional<CGPoint> childOrigin = std::nullopt);

  ViewGraph& graph_;
  CGRect frame_;

 private:
  ViewNode* parent_ = nullptr;
  std::shared_ptr<const ViewDescription> description_;
  EvalContext context_;
  // Declared after the description: a dropped subtree goes while its
  // ancestors still hold their descriptions (see `descriptionsUpToRoot`).
  std::vector<std::shared_ptr<ViewNode>> children_;
  std::string key_;
  const ViewNode* coordinateRoot_ = nullptr;
  bool dirty_ = false;
  bool dirtyDescendant_ = false;
  unsigned contentStamp_ = 0;
  std::map<std::size_t, std::shared_ptr<void>> properties_;
  // Sizes computed in the current layout pass, by proposal.
  std::vector<std::pair<ProposedViewSize, CGSize>> sizes_;
  unsigned sizesGeneration_ = 0;
};

// A node of a view that shows one other view (modifiers, custom views):
// layout and traits pass through to it.
class WrapperNode : public ViewNode {
 public:
  using ViewNode::ViewNode;
  double layoutPriority() const override;
  double zIndex() const override;
  bool isSpacer() const override { return content() && content()->isSpacer(); }
  // A wrapper that changes its content's proposal or size says so itself.
  bool isRigidAlong(Axis axis) const override {
    return !content() || content()->isRigidAlong(axis);
  }

 protected:
  ViewNode* content() const { return children().empty() ? nullptr : children().front().get(); }
  CGSize computeSize(const ProposedViewSize& proposal) override;
  void placeChildren() override;
};

// A description whose node is a `Node` made with the graph.
template <class Node>
class DescriptionOf : public ViewDescription {
 public:
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override {
    return std::make_shared<Node>(graph);
  }
};

// A modifier description: the modified content and the modifier's own data.
class ModifierDescription : public ViewDescription {
 public:
  explicit ModifierDescription(AnyView content) : content_(std::move(content)) {}
  const AnyView& content() const { return content_; }

 private:
  AnyView content_;
};

}  // namespace declarative
