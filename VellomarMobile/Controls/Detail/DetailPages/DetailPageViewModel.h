#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/CGGeometry.h"
#include "VellomarMobile/Application/ViewModel/PageViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageItemViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageListState.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageSelectedItem.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"

class DetailPagesViewModel;

// How a page or form is used.
enum class PageMode { create, view, edit };

// The view model of one page of a paged screen: one scrolling table with
// section titles (shown by a DetailPageViewController), and the base of
// every list page and of the few single screens built as one page.
//
// It keeps the page's share of the paged screen's layout, which its parent
// writes (the header height above the page, the tab bar's height, the
// current page), and derives two values that its controller applies: the
// table's top inset, `scrollInsetTop` = header + section title height, and
// the section title's position, `titleViewOffset` = max(0, header +
// adjusted scroll offset). Each derivation runs on the view-model queue a
// turn after its input changed. It keeps the section titles, turns a
// tapped row into a selection event and the closing of the screen opened
// for it into a dismissal event, and runs pull-to-refresh around the hooks
// that concrete pages override (searchNext, searchRefresh).
//
// Made with makeViewModel<Page>(...); used on the main thread.
class DetailPageViewModel : public PageViewModel {
 public:
  using PlaceholderCreator = DetailPagePlaceholderCreator;

  // The page size of every paged list request.
  static constexpr std::int64_t recordsPerPage = 10;

  DetailPageViewModel(PageDependencies dependencies, std::int64_t pageIndex,
                      bool isCollapsing = false, PlaceholderCreator placeholderCreator = nullptr,
                      PageMode initialMode = PageMode::view,
                      const std::shared_ptr<PresentingViewModel>& presentingViewModel = nullptr);

  // MARK: What concrete pages say

  // The title of each results section.
  virtual std::vector<std::string> resultsTitles() const { return {""}; }
  // The title while recent records show, and while a search runs.
  virtual std::string recentsTitle() const { return ""; }
  virtual std::string searchingTitle() const { return ""; }
  // Whether the first section title offers a filter; asked once, when the
  // page is made.
  virtual bool hasFilter() const { return false; }

  // MARK: State

  Published<PageMode> pageMode{this, PageMode::view};
  // The paged screen's header and tab bar heights, written by the parent.
  Published<CGFloat> headerViewHeight{this, 0};
  Published<CGFloat> carouselViewHeight{this, 0};
  // The section title area's height, added to the header for the inset.
  Published<CGFloat> titleViewHeight{this, 0};
  // Where the section title rests (the header height) and where it is now.
  Published<CGFloat> titleViewInitialOffset{this, 0};
  Published<CGFloat> titleViewOffset{this, 0};
  // The table's top content inset.
  Published<CGFloat> scrollInsetTop{this, 0};
  // The table's scroll position from its rest: 0 at rest, negative as the
  // content moves up, positive while it is pulled down. Written by the
  // controller.
  Published<CGFloat> adjustedScrollOffset{this, 0};
  // The paged screen's current page, written by the parent.
  Published<std::int64_t> currentPageIndex{this, 0};
  // The leading and trailing title of each section, by section.
  Published<std::vector<std::string>> leadingTitleTexts{this, {""}};
  Published<std::vector<std::string>> trailingTitleTexts{this, {""}};
  // True while no leading title has text.
  Published<bool> isTitleEmpty{this, true};
  // The last selection or dismissal.
  Published<DetailPageSelectedItem> selectedItem{this, {}};
  // Rows (of section 0) that the controller reloads without animation.
  Published<std::vector<std::int64_t>> reloadItemIndexes{this, {}};
  // A pull-to-refresh is under way.
  Published<bool> isRefreshing{this, false};
  // Whether the page's table shows rows, loaded or still loading; written
  // by a list page's controller each time its table takes a state in.
  // False on pages without a list.
  Published<bool> showsRows{this, false};
  // The page takes no touches: while it is busy with no rows on screen. A
  // list that shows rows goes on scrolling and taking taps whatever is in
  // flight (a further page, a refresh, a mutation of a row); a list
  // loading its first rows, and every page without a list (details,
  // forms, selector sheets), ignores them while busy.
  Published<bool> ignoresTouches{this, false};

  // The page's place among its paged screen's pages.
  std::int64_t pageIndex;
  // Whether the section title follows the scrolling (read when the page is
  // made).
  bool isCollapsing;
  // Makes the skeleton rows of records not loaded yet.
  PlaceholderCreator placeholderCreator;

  // The paged screen holding the page; none before setParent and once it
  // is gone (the page does not keep it alive).
  std::shared_ptr<DetailPagesViewModel> parentViewModel() const { return parentViewModel_.lock(); }
  virtual void setParent(const std::shared_ptr<DetailPagesViewModel>& parent);

  // MARK: Operations

  // Sets `isRefreshing`; starting a refresh also calls searchRefresh().
  virtual void updateRefreshing(bool refreshing);
  // Loads the next page of results; nothing here.
  virtual void searchNext() {}
  // Loads again from the first page; nothing here.
  virtual void searchRefresh() {}
  // Replaces the title of one section; an index outside the list, or the
  // text it already has, changes nothing.
  virtual void updateLeadingTitleText(const std::string& text, std::int64_t sectionIndex = 0);
  virtual void updateTrailingTitleText(const std::string& text, std::int64_t sectionIndex = 0);
  virtual void leadingTitleTapped(std::int64_t /*sectionIndex*/ = 0) {}
  virtual void trailingTitleTapped(std::int64_t /*sectionIndex*/ = 0) {}
  // The skeleton row for a record not loaded yet, marked as a placeholder;
  // none without a creator.
  virtual std::shared_ptr<DetailPageItemViewModel> createPlaceholderItem(std::int64_t id = 1) const;
  // A tapped row: publishes its selection.
  virtual void itemSelected(const std::shared_ptr<DetailPageItemViewModel>& item);
  // The screen opened for the selected row closed: publishes the dismissal
  // once (nothing without a selection).
  void childViewModelDidDismiss(DismissMode mode) override;

  // The closures a list data source is given (searchNext,
  // createPlaceholderItem, itemSelected); each holds the page weakly.
  std::function<void()> searchNextAction();
  PlaceholderCreator placeholderItemAction();
  template <class Item>
  std::function<void(const std::shared_ptr<Item>&)> itemSelectedAction() {
    return [weak = std::weak_ptr<DetailPageViewModel>(sharedAs<DetailPageViewModel>())](
               const std::shared_ptr<Item>& item) {
      if (auto self = weak.lock()) self->itemSelected(item);
    };
  }

  void didInit() override;

 protected:
  // Keeps the first section's leading title on the list state's title
  // text (results, recents or searching title with its count), at once.
  template <class State>
  void followLeadingTitle(const DetailPageListState<State>& state) {
    follow(state.publisher(), *this, [](DetailPageViewModel& self, const State& value) {
      self.updateLeadingTitleText(value.titleText(0, self.resultsTitles().front(),
                                                  self.recentsTitle(), self.searchingTitle()),
                                  0);
    });
  }

 private:
  void updateScrollInsetTop(std::optional<CGFloat> headerHeight,
                            std::optional<CGFloat> titleHeight);
  void updateTitleViewOffset(std::optional<CGFloat> initial, std::optional<CGFloat> offset);
  void updateTitleTexts(Published<std::vector<std::string>>& texts, const std::string& text,
                        std::int64_t sectionIndex);

  // From the busy state and the rows shown (each read from its
  // publisher's value, which is sent before it is stored).
  void updateIgnoresTouches(bool busy, bool rows);

  PageMode initialMode_;
  std::weak_ptr<DetailPagesViewModel> parentViewModel_;
};
