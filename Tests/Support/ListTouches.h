#pragma once

// A finger on a list's row in a window, as a person taps it, for the list
// tests: what the row did while the finger was down and once it lifted.

#include <algorithm>
#include <memory>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/IndexPath.h"
#include "Platform/UI/UIResponder.h"
#include "Platform/UI/UITableView.h"
#include "Platform/UI/UITableViewCell.h"
#include "Platform/UI/UIWindow.h"

// What a finger put down at a point of the window and lifted again did to
// the list's row there: the view the touch went to, whether the row's cell
// was highlighted while the finger was down, and whether the row was
// selected once it lifted.
struct RowTouch {
  std::shared_ptr<UIView> target;
  bool highlighted = false;
  bool selected = false;
};
inline RowTouch touchRow(UIWindow& window, UITableView& table, const IndexPath& path,
                         CGPoint pointInWindow) {
  window.layoutIfNeeded();
  RowTouch seen;
  auto touch = std::make_shared<UITouch>(&window, pointInWindow);
  touch->phase = UITouch::Phase::began;
  window.sendEvent(UIEvent({touch}));
  if (UIView* view = touch->view()) {
    seen.target = std::static_pointer_cast<UIView>(view->shared_from_this());
  }
  const auto cell = table.cellForRow(path);
  seen.highlighted = cell && cell->isHighlighted();
  touch->phase = UITouch::Phase::ended;
  window.sendEvent(UIEvent({touch}));
  RunLoop::main().runUntilIdle();
  const auto selected = table.indexPathsForSelectedRows();
  seen.selected = std::find(selected.begin(), selected.end(), path) != selected.end() ||
                  (cell && cell->isSelected());
  return seen;
}

// The middle of a view as its window shows it.
inline CGPoint middleInWindow(UIView& view) {
  const CGRect b = view.bounds();
  return view.convertTo(CGPoint{b.midX(), b.midY()}, view.window());
}
