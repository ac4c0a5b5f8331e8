#pragma once

#include <functional>
#include <memory>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/DeclarativeUI/Representable.h"
#include "Platform/UI/UIView.h"
#include "Platform/UI/UIViewController.h"

// Between declarative views and view controllers.

// Hosts the view in a new hosting controller attached to `parent` and
// answers the hosting view, for the caller to constrain.
std::shared_ptr<UIView> embed(const AnyView& view, UIViewController& parent);

// The same, answering the hosting controller; the caller lays out its view.
std::shared_ptr<UIViewController> asChild(const AnyView& view, UIViewController& parent);

// The view answering `count` taps anywhere in the shape (built once, now),
// also where it draws nothing.
AnyView onTapGesture(const AnyView& view, int count, const std::function<ShapeView()>& in,
                     std::function<void()> perform);

// A view controller shown as a declarative view.
class ViewControllerToSwiftUI : public UIViewControllerRepresentable {
 public:
  explicit ViewControllerToSwiftUI(
      std::function<std::shared_ptr<UIViewController>()> viewController)
      : viewController(std::move(viewController)) {}

  std::function<std::shared_ptr<UIViewController>()> viewController;

  std::shared_ptr<UIViewController> makeUIViewController(Context&) const override {
    return viewController();
  }
  // Later changes of the declarative state do not reach the controller.
  void updateUIViewController(UIViewController&, Context&) const override {}
};

// A view controller filling all the room offered, under the bars and the
// keyboard too.
class ToSwiftUI : public View {
 public:
  explicit ToSwiftUI(std::function<std::shared_ptr<UIViewController>()> viewController)
      : viewController(std::move(viewController)) {}

  std::function<std::shared_ptr<UIViewController>()> viewController;

  AnyView body() const override {
    return AnyView(ViewControllerToSwiftUI(viewController)).ignoresSafeArea();
  }
};
