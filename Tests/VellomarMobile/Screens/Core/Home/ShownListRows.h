#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Reactive/Scheduler.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIControl.h"
#include "Platform/UI/UITableView.h"
#include "Platform/UI/UIViewController.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/ListTouches.h"
#include "VellomarMobile/Controls/UIKit/Redactable.h"
#include "VellomarMobile/Controls/UIKit/TableViewCell.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

// Lets the main queue run until nothing is due and lays the window out.
inline void settleListWindow(UIWindow& window) {
  RunLoop::main().runUntilIdle();
  window.layoutIfNeeded();
}

// A phone-sized key window showing the list page.
inline std::shared_ptr<UIWindow> showListPage(const std::shared_ptr<UIViewController>& page,
                                              CGSize size = {390, 844}) {
  auto window = std::make_shared<UIWindow>(CGRect{{0, 0}, size});
  window->makeKeyAndVisible();
  window->setRootViewController(page);
  window->layoutIfNeeded();
  return window;
}

// Scrolls the list until the row is at its top, and lets it settle.
inline void scrollListTo(UITableView& table, int row, UIWindow& window) {
  table.scrollToRow({0, row}, UITableView::ScrollPosition::top, false);
  settleListWindow(window);
}

// A slow drag and a flick, each up by 300 points from the window's middle:
// the list moves under both (and is put back after each).
inline void expectListMovesUnderAFinger(UIScrollView& list, UIWindow& window) {
  for (const double seconds : {0.0, 0.05}) {
    SCOPED_TRACE(seconds == 0 ? "a drag" : "a flick");
    const CGPoint before = list.contentOffset();
    UITesting::drag(window, {200, 600}, {200, 300}, 4, seconds);
    settleListWindow(window);
    EXPECT_GT(list.contentOffset().y, before.y + 200);
    list.setContentOffset(before);
    settleListWindow(window);
  }
}

// The placeholder overlays laid directly over each view a part covers (a
// button's title and image, any other part's own view).
inline std::vector<std::size_t> overlaysOverParts(const std::vector<Redactable>& parts) {
  const auto over = [](const UIView& view) {
    std::size_t count = 0;
    for (const auto& subview : view.subviews()) {
      if (std::dynamic_pointer_cast<RedactingView>(subview)) ++count;
    }
    return count;
  };
  std::vector<std::size_t> counts;
  for (const auto& part : parts) {
    if (auto* button = dynamic_cast<UIButton*>(&part.view())) {
      counts.push_back(over(*button->titleLabel()));
      counts.push_back(over(*button->imageView()));
    } else {
      counts.push_back(over(part.view()));
    }
  }
  return counts;
}

// What the rows a list's table shows look like: every row of section 0 up
// to `loaded` shows its record with no placeholder overlay in its cell;
// every row past it shows a placeholder row whose cell lays exactly one
// overlay over each part it covers. Answers the placeholder rows shown.
template <class Item>
std::vector<int> expectPlaceholdersPastLoadedRows(UITableView& table, std::int64_t loaded) {
  std::vector<int> placeholders;
  const auto paths = table.indexPathsForVisibleRows();
  EXPECT_FALSE(paths.empty());
  for (const auto& path : paths) {
    if (path.section != 0) continue;
    SCOPED_TRACE(testing::Message() << "row " << path.row);
    auto cell = std::dynamic_pointer_cast<TableViewCell<Item>>(table.cellForRow(path));
    if (!cell || !cell->viewModel) {
      ADD_FAILURE() << "no bound row cell";
      continue;
    }
    const bool placeholder = path.row >= loaded;
    EXPECT_EQ(cell->viewModel->isPlaceholder(), placeholder);
    EXPECT_EQ(cell->isRedacted(), placeholder);
    const auto parts = cell->redactables();
    EXPECT_FALSE(parts.empty());
    if (placeholder) {
      placeholders.push_back(path.row);
      const auto counts = overlaysOverParts(parts);
      EXPECT_EQ(counts, std::vector<std::size_t>(counts.size(), 1));
    } else {
      EXPECT_TRUE(subviewsOf<RedactingView>(*cell).empty());
    }
  }
  return placeholders;
}

// Scrolls the list until the row, the first not loaded, is at its top, and
// checks the rows then shown as above. Answers the placeholder rows shown.
template <class Item, class Loaded>
std::vector<int> scrollOntoPlaceholders(UITableView& table, int row, UIWindow& window,
                                        const Loaded& loaded) {
  scrollListTo(table, row, window);
  auto placeholders = expectPlaceholdersPastLoadedRows<Item>(table, loaded());
  EXPECT_FALSE(placeholders.empty());
  if (!placeholders.empty()) EXPECT_EQ(placeholders.front(), row);
  return placeholders;
}

// Once a page has landed: the rows shown checked as above, then the list
// scrolled back to its top, where cells reused from placeholder rows show
// records only.
template <class Item, class Loaded>
void expectRecordsUpToTheTop(UITableView& table, UIWindow& window, const Loaded& loaded) {
  expectPlaceholdersPastLoadedRows<Item>(table, loaded());
  scrollListTo(table, 0, window);
  EXPECT_TRUE(expectPlaceholdersPastLoadedRows<Item>(table, loaded()).empty());
}

// Every control in a view's tree.
inline std::vector<std::shared_ptr<UIControl>> controlsIn(UIView& root) {
  return subviewsOf<UIControl>(root);
}

// A row still loading takes no tap: every control in its cell is disabled,
// and a finger put down on each control and on the row's middle goes to
// the row (not to a control), highlights nothing and, lifted, selects
// nothing. What the page did about it (nothing, when all is well) is the
// caller's to check.
inline void expectPlaceholderRowTakesNoTap(UITableView& table, UIWindow& window, int row) {
  SCOPED_TRACE(testing::Message() << "placeholder row " << row);
  const IndexPath path{0, row};
  const auto cell = table.cellForRow(path);
  ASSERT_TRUE(cell);
  const auto controls = controlsIn(*cell);
  std::vector<CGPoint> points{middleInWindow(*cell)};
  for (const auto& control : controls) {
    EXPECT_FALSE(control->isEnabled()) << control->debugDescription();
    if (!control->isHidden()) points.push_back(middleInWindow(*control));
  }
  for (const CGPoint point : points) {
    SCOPED_TRACE(testing::Message() << "at " << point.x << ", " << point.y);
    const RowTouch touch = touchRow(window, table, path, point);
    ASSERT_TRUE(touch.target);
    EXPECT_TRUE(touch.target.get() == cell.get() || touch.target->isDescendant(*cell))
        << touch.target->debugDescription();
    EXPECT_FALSE(std::dynamic_pointer_cast<UIControl>(touch.target))
        << touch.target->debugDescription();
    EXPECT_FALSE(touch.highlighted);
    EXPECT_FALSE(touch.selected);
  }
}

// The moments a page can land on a list flicked to its end while the page
// is on its way: at rest there, under a finger dragging it past its end,
// as a flick from further up glides towards it, and at the furthest of the
// bounce past it, where the footer alone may be on screen.
enum class PageLanding { atRest, underAFinger, inTheGlide, inTheBounce };
inline constexpr PageLanding everyPageLanding[] = {PageLanding::atRest, PageLanding::underAFinger,
                                                   PageLanding::inTheGlide,
                                                   PageLanding::inTheBounce};

inline std::string pageLandingName(PageLanding landing) {
  switch (landing) {
    case PageLanding::atRest:
      return "at rest";
    case PageLanding::underAFinger:
      return "under a finger";
    case PageLanding::inTheGlide:
      return "in the glide";
    case PageLanding::inTheBounce:
      return "in the bounce";
  }
  return "";
}

// Whether the table's row shows its record: a cell bound to a loaded item,
// not to a placeholder.
template <class Item>
bool rowShowsItsRecord(UITableView& table, const IndexPath& row) {
  const auto cell = std::dynamic_pointer_cast<TableViewCell<Item>>(table.cellForRow(row));
  return cell && cell->viewModel && !cell->viewModel->isPlaceholder();
}

// A list on the animation clock, frame by frame as the app draws them: each
// frame moves the clock on by a display refresh, runs the turns of the main
// loop then due and lays the window out.
struct ListOnTheClock {
  TestScheduler& clock;
  UIWindow& window;
  UITableView& table;

  void turns() {
    window.layoutIfNeeded();
    while (RunLoop::main().runOneTurn()) window.layoutIfNeeded();
  }
  void frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
      clock.advance(1.0 / 60);
      turns();
    }
  }
  void untilAtRest() {
    for (int frame = 0; frame < 600 && table.isDecelerating(); ++frame) frames(1);
    turns();
  }
  // A point `above` points over the window's bottom.
  CGPoint above(CGFloat points) const { return {200, window.bounds().height() - points}; }
  // A flick up by 500 points, from 94 points over the window's bottom.
  void flick() {
    UITesting::drag(window, above(94), above(594), 4, 0.05);
    turns();
  }
  // Scrolled to near its end (the rows shown on the way measured, which
  // moves the end), then flicked to it.
  void flickToTheEnd() {
    for (int scrolls = 0; scrolls < 4; ++scrolls) {
      table.setContentOffset(
          {0, std::max(table.minimumContentOffset().y, table.maximumContentOffset().y - 400)});
      turns();
    }
    flick();
    untilAtRest();
    EXPECT_EQ(table.contentOffset().y, table.maximumContentOffset().y);
  }

  // Flicks the list to its end, where the rows it shows are still loading,
  // lets the page on its way land at the moment (`land`), and leaves the
  // list to come to rest; then answers every further page it asks for
  // (`answerNext`, false once nothing was asked) until it asks for none.
  // Every row it then shows is loaded (`isLoaded`).
  void expectPagesOnAfterALanding(PageLanding landing, const std::function<void()>& land,
                                  const std::function<bool()>& answerNext,
                                  const std::function<bool(const IndexPath&)>& isLoaded) {
    SCOPED_TRACE(pageLandingName(landing));
    flickToTheEnd();
    const auto shown = table.indexPathsForVisibleRows();
    ASSERT_FALSE(shown.empty());
    ASSERT_FALSE(isLoaded(shown.back())) << "the rows at the list's end are loaded already";
    switch (landing) {
      case PageLanding::atRest:
        land();
        break;
      case PageLanding::underAFinger: {
        auto touch = std::make_shared<UITouch>(&window, above(244));
        touch->phase = UITouch::Phase::began;
        window.sendEvent(UIEvent({touch}));
        for (const CGFloat points : {284.0, 444.0, 594.0}) {
          touch->phase = UITouch::Phase::moved;
          touch->moveTo(above(points));
          window.sendEvent(UIEvent({touch}));
        }
        turns();
        ASSERT_TRUE(table.isDragging());
        land();
        touch->phase = UITouch::Phase::ended;
        window.sendEvent(UIEvent({touch}));
        break;
      }
      case PageLanding::inTheGlide: {
        const CGFloat end = table.contentOffset().y;
        table.setContentOffset({0, end - 2000});
        turns();
        flick();
        frames(2);
        ASSERT_TRUE(table.isDecelerating());
        ASSERT_LT(table.contentOffset().y, end);
        land();
        break;
      }
      case PageLanding::inTheBounce: {
        flick();
        CGFloat furthest = table.contentOffset().y;
        for (int frame = 0; frame < 60; ++frame) {
          frames(1);
          if (table.contentOffset().y < furthest) break;
          furthest = table.contentOffset().y;
        }
        ASSERT_GT(table.contentOffset().y, table.maximumContentOffset().y);
        land();
        break;
      }
    }
    turns();
    untilAtRest();
    for (int pages = 0; pages < 100 && answerNext(); ++pages) {
      turns();
      untilAtRest();
    }
    const auto rows = table.indexPathsForVisibleRows();
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) EXPECT_TRUE(isLoaded(row)) << "row " << row.description();
  }
};
