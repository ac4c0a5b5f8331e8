/*
 * Provides a small but complete list page of plain text rows for tests of the paged detail
 * screens. A test puts a TextRowState into the view model; the page receives it on the main queue,
 * hands it to its data source to update the table, and then reports the rows shown. The view model
 * loads nothing itself and only records what it is asked for. The page creates its table and data
 * source on first use, so it must be owned by a shared_ptr and have its view model by then.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentScrollView.h"
#include "VellomarMobile/Controls/UIKit/TableViewCell.h"

// A list row of the paged-screen tests: a text, 40 points high.
class TextRowItem : public DetailPageItemViewModel, public TableViewCellConfiguring {
 public:
  // In the initialiser, text(std::move(text)) moves the parameter into the member of the same
  // name.
  TextRowItem(ItemDependencies dependencies, std::string text, bool placeholder = false)
      : DetailPageItemViewModel(std::move(dependencies)), text(std::move(text)) {
    setIsPlaceholder(placeholder);
  }
  // Only declared here, because the definition names TextRowCell, which in turn needs this class
  // to be complete.
  TableViewCellConfiguration configuration() const override;

  std::string text;
};

// Pins its label to the top and bottom of the content view with a fixed height, so the 40-point
// row height follows from the constraints alone.
class TextRowCell : public TableViewCell<TextRowItem> {
  UI_TYPE_NAME(TextRowCell)

 public:
  TextRowCell(CellStyle style, const std::string& identifier) : TableViewCell(style, identifier) {
    const auto& content = contentView();
    addConstrainedSubviews(*content, {label});
    NSLayoutConstraint::activate({
        label->topAnchor().constraintEqualTo(content->topAnchor()),
        label->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 16),
        label->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -16),
        label->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
        label->heightAnchor().constraintEqualToConstant(40),
    });
  }

  // The base class is given its copy of the callback first; after the move below, heightChanged is
  // empty and must not be used.
  void bind(std::shared_ptr<TextRowItem> model, HeightChanged heightChanged) override {
    TableViewCell::bind(model, heightChanged);
    label->setText(model->text);
    heightCallback = std::move(heightChanged);
  }
  std::vector<Redactable> redactables() const override { return {label}; }

  std::shared_ptr<UILabel> label = std::make_shared<UILabel>();
  HeightChanged heightCallback;
};

// Inline, because it is defined outside the class in a header that several source files may
// include.
inline TableViewCellConfiguration TextRowItem::configuration() const {
  return TableViewCellConfiguration::of<TextRowCell>();
}

using TextRowState = SearchState<int, ListItemRef<TextRowItem>, std::string>;
using TextRowDataSource = DetailPageDataSource<TextRowItem, std::string, int>;

// A list page of text rows: its view model holds the list state and counts
// refreshes and requests for the next page.
class TextListPageViewModel : public DetailPageViewModel,
                              public DetailPageDataSourceDelegate<TextRowItem> {
 public:
  TextListPageViewModel(PageDependencies dependencies, std::int64_t pageIndex, bool filters = false)
      : DetailPageViewModel(std::move(dependencies), pageIndex), filters_(filters) {}

  Published<TextRowState> state{this, {}};
  // The overrides below only count calls. The state stays as it is until a test sets it.
  int refreshes = 0, nextPages = 0;
  std::vector<std::int64_t> trailingTaps;

  bool hasFilter() const override { return filters_; }
  void searchRefresh() override { ++refreshes; }
  void searchNext() override { ++nextPages; }
  void trailingTitleTapped(std::int64_t sectionIndex) override {
    trailingTaps.push_back(sectionIndex);
  }
  std::function<void()> prefetcher() override { return searchNextAction(); }
  DetailPagePlaceholderCreator placeholderItemCreator() override { return placeholderItemAction(); }
  std::function<void(const std::shared_ptr<TextRowItem>&)> itemSelector() override {
    return itemSelectedAction<TextRowItem>();
  }

 private:
  bool filters_;
};

// Its controller: a page table over the data source, refreshable, showing
// each state of the view model.
template <class Table = DetailPageTableView>
class TextListPage : public DetailPageViewController<TextListPageViewModel> {
 public:
  using DetailPageViewController::DetailPageViewController;

  bool refreshable = true;
  // Reads the public field on each call, so a test can change the answer on a living page.
  bool isRefreshable() const override { return refreshable; }
  std::shared_ptr<UIScrollView> scrollView() override { return table(); }
  std::shared_ptr<UITableView> tableView() override { return table(); }
  // The data source keeps the delegate, so this call creates the data source if it does not exist
  // yet.
  void setScrollViewDelegate(std::weak_ptr<DetailPagesScrollViewDelegate> delegate) override {
    dataSource()->scrollViewDelegate = std::move(delegate);
  }
  void bind() override {
    // The page stores this subscription itself, so the closure holds the page weakly; a strong
    // pointer would form a cycle and keep the page alive for good. A new state reaches the table
    // only once the main queue has run.
    viewModel->state.publisher()
        .receive(DispatchQueue::main())
        .sink([weak = std::weak_ptr<TextListPage>(std::static_pointer_cast<TextListPage>(
                   shared_from_this()))](const TextRowState& state) {
          if (auto self = weak.lock()) {
            // The table must take in the new state before the shown rows are reported, or the
            // report would describe the old rows.
            self->dataSource()->tableView(*self->table(), state);
            self->reportShownRows();
          }
        })
        .store(notifierSubscriptions);
  }

  // Asking for the table also creates the data source, which is connected to it here; later calls
  // return the same table.
  const std::shared_ptr<Table>& table() {
    if (!table_)
      table_ = fluent(std::make_shared<Table>()).withDataSourcePrefetchingDelegate(dataSource());
    return table_;
  }
  const std::shared_ptr<TextRowDataSource>& dataSource() {
    // Built on first use rather than in a constructor, where shared_from_this() does not work yet.
    // The data source gets the view model by reference, so viewModel must not be null here.
    if (!dataSource_) {
      dataSource_ = std::make_shared<TextRowDataSource>(
          [weak = std::weak_ptr<TextListPage>(std::static_pointer_cast<TextListPage>(
               shared_from_this()))](std::int64_t section) -> std::shared_ptr<UIView> {
            // The data source may outlive the page; a title asked for after that is simply
            // nullptr.
            auto self = weak.lock();
            return self ? self->sectionTitleView(section) : nullptr;
          },
          *viewModel);
    }
    return dataSource_;
  }

 private:
  std::shared_ptr<Table> table_;
  std::shared_ptr<TextRowDataSource> dataSource_;
};
