#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/DeclarativeUI/Graph/ViewNode.h"

namespace declarative {

// The description of a built-in modifier shown by `Node`, which declares its
// `Data` and its `kKind` name.
template <class Node>
class NodeModifier final : public ModifierDescription {
 public:
  NodeModifier(AnyView content, typename Node::Data data)
      : ModifierDescription(std::move(content)), data_(std::move(data)) {}
  std::string kindName() const override { return Node::kKind; }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override {
    return std::make_shared<Node>(graph);
  }
  const typename Node::Data& data() const { return data_; }

 private:
  typename Node::Data data_;
};

template <class Node>
AnyView applyModifier(const AnyView& content, typename Node::Data data) {
  return AnyView(std::make_shared<const NodeModifier<Node>>(content, std::move(data)));
}

// The node of a built-in modifier: shows the modified content, in a context
// the modifier may change.
template <class Derived, class ModifierData>
class ModifierNode : public WrapperNode {
 public:
  using Data = ModifierData;
  using WrapperNode::WrapperNode;

 protected:
  const Data& data() const {
    return static_cast<const NodeModifier<Derived>&>(*description()).data();
  }
  const AnyView& modifiedContent() const {
    return static_cast<const ModifierDescription&>(*description()).content();
  }
  virtual void adjustContext(EvalContext&) const {}
  void evaluate() override {
    EvalContext context = this->context();
    adjustContext(context);
    updateOnlyChild(modifiedContent(), context);
  }
};

}  // namespace declarative
