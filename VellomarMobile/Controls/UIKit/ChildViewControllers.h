#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

#include "Platform/UI/UIView.h"
#include "Platform/UI/UIViewController.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"

// Attaches `child` to `parent`: added as a child controller, its view (clear,
// placed by constraints only) on top of the parent's view, then told it
// moved. The caller lays the view out. Answers the child.
template <std::derived_from<UIViewController> Child>
std::shared_ptr<Child> asChild(std::shared_ptr<Child> child, UIViewController& parent) {
  parent.addChild(child);
  const auto& view = child->view();
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  view->setBackgroundColor(UIColor::clear());
  parent.view()->addSubview(view);
  child->didMove(&parent);
  return child;
}

// asChild(), answering the child's view for the caller to constrain.
inline std::shared_ptr<UIView> embed(const std::shared_ptr<UIViewController>& child,
                                     UIViewController& parent) {
  return asChild(child, parent)->view();
}

// Detaches a child attached by asChild(): will move, view out, then out of
// its parent.
void detachFromParent(UIViewController& child);

// Whether a child controller of `parent` is of exactly class T.
template <std::derived_from<UIViewController> T>
bool hasChildViewController(const UIViewController& parent) {
  for (const auto& child : parent.children()) {
    const UIViewController& shown = *child;
    if (typeid(shown) == typeid(T)) return true;
  }
  return false;
}

// A bindable screen whose root view is a CustomView made by createView().
template <std::derived_from<UIView> CustomView, std::derived_from<PresentingViewModel> ViewModel>
class BindableCustomViewController : public BindableViewController<ViewModel> {
 public:
  using BindableViewController<ViewModel>::BindableViewController;

  std::shared_ptr<CustomView> customView() {
    return std::static_pointer_cast<CustomView>(this->view());
  }

  // The root view's factory; by default a new CustomView.
  virtual std::shared_ptr<CustomView> createView() { return std::make_shared<CustomView>(); }

  void loadView() override { this->setView(createView()); }
};
