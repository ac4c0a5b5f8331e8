/*
 * Undoes asChild(), without loading a view that was never loaded.
 */
#include "VellomarMobile/Controls/UIKit/ChildViewControllers.h"

void detachFromParent(UIViewController& child) {
  child.willMove(nullptr);
  if (auto view = child.viewIfLoaded()) view->removeFromSuperview();
  child.removeFromParent();
}
