/*
 * Adds chain steps for scroll views and, under tighter constraints, for table views. A table is a
 * scroll view too, so its chain can mix both groups. The using declaration keeps the inherited
 * withDelegate overloads callable next to the scroll view one.
 */
#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "Platform/UI/UIScrollView.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"

// These types appear here only as constraint bases or behind pointers, so declarations are enough.
// Code that uses a table step needs the full definitions, because the step bodies are compiled
// when they are instantiated.
class UIRefreshControl;
class UITableView;
class UITableViewDataSource;
class UITableViewDataSourcePrefetching;
class UITableViewDelegate;
class UITextView;

// The chain steps of a scroll view and a table (see Fluent.h).
template <class T, class Self>
class FluentScrollViewSteps : public FluentViewSteps<T, Self> {
 public:
  using FluentViewSteps<T, Self>::withDelegate;

  Self& withPaging(bool enabled) requires std::derived_from<T, UIScrollView> {
    this->target().setPagingEnabled(enabled);
    return this->self();
  }
  // Both flags default to true: withScrollBars() shows both indicators, while
  // withScrollBars(false) hides the horizontal one and still shows the vertical one.
  Self& withScrollBars(bool horizontal = true,
                       bool vertical = true) requires std::derived_from<T, UIScrollView> {
    this->target().setShowsHorizontalScrollIndicator(horizontal);
    this->target().setShowsVerticalScrollIndicator(vertical);
    return this->self();
  }
  Self& withContentInset(const UIEdgeInsets& inset) requires std::derived_from<T, UIScrollView> {
    this->target().setContentInset(inset);
    return this->self();
  }
  // Takes a weak pointer, so this step does not keep the delegate alive; its owner must hold it
  // for as long as callbacks are wanted.
  Self& withDelegate(
      std::weak_ptr<UIScrollViewDelegate> delegate) requires std::derived_from<T, UIScrollView> {
    this->target().setDelegate(std::move(delegate));
    return this->self();
  }
  Self& withMinimumZoomScale(CGFloat scale) requires std::derived_from<T, UIScrollView> {
    this->target().setMinimumZoomScale(scale);
    return this->self();
  }
  // In UIKit pinch zooming needs a maximum above the minimum, and a delegate that names the view
  // to zoom.
  Self& withMaximumZoomScale(CGFloat scale) requires std::derived_from<T, UIScrollView> {
    this->target().setMaximumZoomScale(scale);
    return this->self();
  }
  Self& withKeyboardDismissMode(
      UIScrollView::KeyboardDismissMode mode) requires std::derived_from<T, UIScrollView> {
    this->target().setKeyboardDismissMode(mode);
    return this->self();
  }
  Self& withAlwaysBounceVertical(bool bounces) requires std::derived_from<T, UIScrollView> {
    this->target().setAlwaysBounceVertical(bounces);
    return this->self();
  }
  Self& withRefreshControl(
      std::shared_ptr<UIRefreshControl> control) requires std::derived_from<T, UIScrollView> {
    this->target().setRefreshControl(std::move(control));
    return this->self();
  }

  // MARK: UITableView

  Self& withEstimatedRowHeight(CGFloat height) requires std::derived_from<T, UITableView> {
    this->target().setEstimatedRowHeight(height);
    return this->self();
  }
  Self& withTableFooterView(
      std::shared_ptr<UIView> view) requires std::derived_from<T, UITableView> {
    this->target().setTableFooterView(std::move(view));
    return this->self();
  }
  // This view lies behind the rows, while withTableFooterView places its view after the last one.
  Self& withBackgroundView(
      std::shared_ptr<UIView> view) requires std::derived_from<T, UITableView> {
    this->target().setBackgroundView(std::move(view));
    return this->self();
  }
  Self& withTableSeparatorInset(
      const UIEdgeInsets& insets) requires std::derived_from<T, UITableView> {
    this->target().setSeparatorInset(insets);
    return this->self();
  }
  // One object as the table's delegate, data source and prefetch data source.
  template <class D>
  requires std::derived_from<T, UITableView> && std::derived_from<D, UITableViewDataSource> &&
      std::derived_from<D, UITableViewDataSourcePrefetching> &&
      std::derived_from<D, UITableViewDelegate>
          Self& withDataSourcePrefetchingDelegate(const std::shared_ptr<D>& object) {
    // D must implement all three interfaces, which the constraint checks at compile time. Each
    // cast below selects one of them explicitly and shares ownership with the object passed in, so
    // no second control block is created.
    auto& table = this->target();
    table.setDelegate(std::static_pointer_cast<UITableViewDelegate>(object));
    table.setDataSource(std::static_pointer_cast<UITableViewDataSource>(object));
    // Prefetching has its own slot on the table, so setting the data source alone would not bring
    // prefetch calls.
    table.setPrefetchDataSource(std::static_pointer_cast<UITableViewDataSourcePrefetching>(object));
    return this->self();
  }
};

// Text views are scroll views with text steps (FluentTextInput.h).
template <class T>
requires std::derived_from<T, UIScrollView> &&(!std::derived_from<T, UITextView>)
    FluentChain<T, FluentScrollViewSteps> fluent(std::shared_ptr<T> object) {
  // Without the text view exclusion, a text view would match both this overload and the one in
  // FluentTextInput.h. Neither constraint is stricter than the other, so the call would be
  // ambiguous.
  return FluentChain<T, FluentScrollViewSteps>(std::move(object));
}
