/*
 * Wraps a declarative view in a new `UIHostingController` and hands it to the controller overloads
 * of `embed` and `asChild`; the tap helper works on the view alone.
 */
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"

#include "Platform/DeclarativeUI/UIHostingController.h"
#include "VellomarMobile/Controls/UIKit/ChildViewControllers.h"

std::shared_ptr<UIView> embed(const AnyView& view, UIViewController& parent) {
  return embed(std::make_shared<UIHostingController>(view), parent);
}

std::shared_ptr<UIViewController> asChild(const AnyView& view, UIViewController& parent) {
  return asChild(std::shared_ptr<UIViewController>(std::make_shared<UIHostingController>(view)),
                 parent);
}

AnyView onTapGesture(const AnyView& view, int count, const std::function<ShapeView()>& in,
                     std::function<void()> perform) {
  // The content shape goes on first, since the gesture takes its hits from the view it is applied
  // to.
  return view.contentShape(in()).onTapGesture(count, std::move(perform));
}
