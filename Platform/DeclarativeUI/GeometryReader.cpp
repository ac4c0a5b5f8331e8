/*
 * Defers building a view's content until layout, when its size is known. The description carries
 * the content function, and its node calls that function each time it is placed, with a proxy
 * holding the size, the insets and a weak link to the node.
 */
#include "Platform/DeclarativeUI/GeometryReader.h"

#include "Platform/DeclarativeUI/Graph/ViewGraph.h"
#include "Platform/DeclarativeUI/Graph/ViewNode.h"

CGRect GeometryProxy::frame(const CoordinateSpace& space) const {
  const auto node = node_.lock();
  // A proxy may outlive its node; it then answers any space with the local frame.
  if (!node || space.kind == CoordinateSpace::Kind::local) return {{0, 0}, size_};
  if (space.kind == CoordinateSpace::Kind::global) return node->globalFrame();
  return node->frameInNamedSpace(space.name);
}

namespace declarative {

namespace {

class GeometryReaderDescription final : public ViewDescription {
 public:
  explicit GeometryReaderDescription(std::function<AnyView(const GeometryProxy&)> content)
      : content_(std::move(content)) {}
  std::string kindName() const override { return "GeometryReader"; }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  const std::function<AnyView(const GeometryProxy&)>& content() const { return content_; }

 private:
  std::function<AnyView(const GeometryProxy&)> content_;
};

// Builds its content while it is placed, from its size and position.
class GeometryReaderNode final : public ViewNode {
 public:
  using ViewNode::ViewNode;

 protected:
  // The content is built when the reader is placed (layout follows every
  // evaluation).
  void evaluate() override {}
  // The size comes from the proposal alone: the content does not exist yet and cannot influence
  // it.
  CGSize computeSize(const ProposedViewSize& proposal) override {
    return proposal.replacingUnspecifiedDimensions();
  }
  void placeChildren() override {
    const auto& desc = static_cast<const GeometryReaderDescription&>(*description());
    const GeometryProxy proxy(frame_.size, safeAreaInsets(),
                              std::static_pointer_cast<const ViewNode>(shared_from_this()));
    // A copy, so the changes below reach the content but not the reader's own context.
    EvalContext context = this->context();
    context.transaction = graph_.passTransaction();
    // The content is not a direct child of a stack around the reader, so that stack's axis must
    // not reach it.
    context.stackAxis.reset();
    const auto& content = updateOnlyChild(desc.content()(proxy), context);
    // The reader's size is merely a proposal: content of another size keeps its own, placed from
    // the reader's origin.
    const CGSize size = content->sizeThatFits(ProposedViewSize::of(frame_.size));
    content->place({frame_.origin, size});
  }
};

std::shared_ptr<ViewNode> GeometryReaderDescription::makeNode(ViewGraph& graph) const {
  return std::make_shared<GeometryReaderNode>(graph);
}

}  // namespace

}  // namespace declarative

AnyView GeometryReader(std::function<AnyView(const GeometryProxy&)> content) {
  return AnyView(
      std::make_shared<const declarative::GeometryReaderDescription>(std::move(content)));
}
