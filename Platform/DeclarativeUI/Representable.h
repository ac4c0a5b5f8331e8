#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Platform/DeclarativeUI/Animation.h"
#include "Platform/DeclarativeUI/Environment.h"
#include "Platform/DeclarativeUI/View.h"

class UIView;
class UIViewController;

// What a representable's make and update calls are given: its coordinator,
// the environment and the transaction of the change.
struct RepresentableContext {
  std::shared_ptr<void> coordinator;
  EnvironmentValues environment;
  Transaction transaction;

  template <class Coordinator>
  Coordinator& coordinatorAs() const {
    return *std::static_pointer_cast<Coordinator>(coordinator);
  }
};

// A platform view shown as a declarative view. The graph makes the
// coordinator and then the view once per view identity, calls
// `updateUIView` right after and after every later evaluation of the
// representable, and `dismantleUIView` when it leaves the graph.
//
// Sizing: a dimension the view has an intrinsic size in, and hugs (hugging
// priority above 250), is that size; otherwise the view takes what is offered.
// `sizeThatFits` may answer instead.
class UIViewRepresentable : public DynamicPropertyOwner {
 public:
  using Context = RepresentableContext;

  virtual std::shared_ptr<void> makeCoordinator() const { return nullptr; }
  virtual std::shared_ptr<UIView> makeUIView(Context& context) const = 0;
  virtual void updateUIView(UIView& view, Context& context) const = 0;
  virtual void dismantleUIView(UIView& view, const std::shared_ptr<void>& coordinator) const;
  virtual std::optional<CGSize> sizeThatFits(const ProposedViewSize& proposal, UIView& view,
                                             Context& context) const;
  std::string typeName() const;
};

// A platform view controller shown as a declarative view: as the
// representable view, and its controller becomes a child of the controller
// whose view hosts the graph (when there is one).
class UIViewControllerRepresentable : public DynamicPropertyOwner {
 public:
  using Context = RepresentableContext;

  virtual std::shared_ptr<void> makeCoordinator() const { return nullptr; }
  virtual std::shared_ptr<UIViewController> makeUIViewController(Context& context) const = 0;
  virtual void updateUIViewController(UIViewController& controller, Context& context) const = 0;
  virtual void dismantleUIViewController(UIViewController& controller,
                                         const std::shared_ptr<void>& coordinator) const;
  virtual std::optional<CGSize> sizeThatFits(const ProposedViewSize& proposal,
                                             UIViewController& controller, Context& context) const;
  std::string typeName() const;
};
