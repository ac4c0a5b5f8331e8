#pragma once

#include <optional>
#include <vector>

#include "Platform/DeclarativeUI/Graph/ViewNode.h"

namespace declarative {

// The default space between neighbours in a stack, and the default
// minimum length of a spacer.
inline constexpr CGFloat kDefaultSpacing = 8;

// How a stack arranges its children: along an axis (none: on top of each
// other), aligned across it, with spacing between them.
struct StackLayout {
  std::optional<Axis> axis;
  Alignment alignment;
  std::optional<CGFloat> spacing;
};

// The sizes a stack of `children` along `axis` gives them for a proposal:
// the least flexible child first, each offered an equal share of what is
// left, higher layout priorities before lower ones.
std::vector<CGSize> distributeAlongAxis(const std::vector<ViewNode*>& children, Axis axis,
                                        CGFloat spacing, const ProposedViewSize& proposal);

CGFloat majorOf(CGSize size, Axis axis);
CGFloat minorOf(CGSize size, Axis axis);
CGSize sizeOf(CGFloat major, CGFloat minor, Axis axis);
ProposedViewSize proposalOf(std::optional<CGFloat> major, std::optional<CGFloat> minor, Axis axis);
std::optional<CGFloat> majorOf(const ProposedViewSize& proposal, Axis axis);
std::optional<CGFloat> minorOf(const ProposedViewSize& proposal, Axis axis);

// A node that lays out its children as a stack.
class StackNode : public ViewNode {
 public:
  using ViewNode::ViewNode;

 protected:
  virtual StackLayout stackLayout() const = 0;
  virtual std::vector<Element> stackElements() const = 0;
  void evaluate() override;
  CGSize computeSize(const ProposedViewSize& proposal) override;
  void placeChildren() override;
  // Stacked or laid over each other, rigid children make a rigid stack.
  bool isRigidAlong(Axis axis) const override;

 private:
  std::vector<ViewNode*> childPointers() const;
  CGFloat totalSpacing(std::size_t count) const;
  // The children's sizes for a proposal along the axis, and the stack's.
  std::vector<CGSize> distribute(const std::vector<ViewNode*>& children, Axis axis, CGFloat spacing,
                                 const ProposedViewSize& proposal);
  // The sizes given the children for the proposals of this layout pass, to
  // place them as measured when the stack lies at a size it answered.
  struct Distribution {
    ProposedViewSize proposal;
    CGSize size;
    std::vector<CGSize> sizes;
  };
  std::vector<Distribution> distributions_;
  unsigned distributionsGeneration_ = 0;
};

}  // namespace declarative
