/*
 * Embeds the declarative button when the view loads, then pins it: the edge constraints need the
 * hosted view in the hierarchy first.
 */
#include "VellomarMobile/Controls/UIKit/MenuActionButtonViewController.h"

#include "VellomarMobile/Controls/SwiftUI/MenuActionButtonSwiftUI.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

void MenuActionButtonViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  auto hosted = embed(MenuActionButtonSwiftUI(action), *this);
  constrainToEdges(hosted, *view());
}
