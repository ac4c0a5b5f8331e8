#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Screens/Details/ChildScreens.h"
#include "VellomarMobile/Screens/Details/RecordDetailHomePageViewModel.h"

// A Details tab's table source: the tab's list states of cards, one cell
// class per kind of card.
using RecordDetailHomePageDataSource =
    DetailPageDataSource<DetailCellViewModelContainer, DetailHomePageFilter, std::string>;

// A record's Details tab (see RecordDetailHomePageViewModel): the cards in
// titled sections of an inset-grouped table, loaded when the view loads
// and refreshed by a pull. Its scrolling collapses the header card. A
// tapped card's screen (the tab's `displayState`, through the subclass's
// `childScreens`) is pushed on the record screen's navigation controller
// and popped when it reports that it closed. Section titles (`TitleView`)
// show while the tab is on screen. Main thread only.
template <std::derived_from<RecordDetailHomePageViewModel> ViewModel,
          std::derived_from<DetailPageTitleView> TitleView = DetailPageTitleView>
class RecordDetailHomePageViewController : public DetailPageViewController<ViewModel> {
 public:
  using Base = DetailPageViewController<ViewModel>;
  using DisplayState = typename ViewModel::DisplayState;
  using Screens = ChildScreens<ViewModel, DisplayState>;

  explicit RecordDetailHomePageViewController(std::shared_ptr<ViewModel> viewModel)
      : Base(std::move(viewModel)) {}

  // The screens the tab's display states open.
  virtual Screens childScreens() const = 0;
  // The screen a display state opens; none where the tab has nothing to
  // show there.
  std::shared_ptr<UIViewController> childViewController(DisplayState state) {
    return childScreens().screen(*this->viewModel, state);
  }

  bool isRefreshable() const override { return true; }
  std::shared_ptr<UIScrollView> scrollView() override { return pageTableView(); }
  std::shared_ptr<UITableView> tableView() override { return pageTableView(); }
  std::shared_ptr<DetailPageTitleView> createTitleView(std::int64_t section = 0) override {
    return makeView<TitleView>(this->viewModel, section, 0);
  }
  void setScrollViewDelegate(std::weak_ptr<DetailPagesScrollViewDelegate> delegate) override {
    dataSource()->scrollViewDelegate = std::move(delegate);
  }

  const std::shared_ptr<DetailPageTableView>& pageTableView() {
    if (!pageTableView_) {
      pageTableView_ =
          fluent(std::make_shared<DetailPageTableView>(CGRect{}, UITableView::Style::insetGrouped))
              .withDirectionalLayoutMargins({0, Sizes::spacingXS, 0, Sizes::spacingXS})
              .withEstimatedRowHeight(56)
              .withDataSourcePrefetchingDelegate(dataSource());
    }
    return pageTableView_;
  }
  const std::shared_ptr<RecordDetailHomePageDataSource>& dataSource() {
    if (!dataSource_) {
      dataSource_ =
          std::make_shared<RecordDetailHomePageDataSource>(headerBuilder(), *this->viewModel);
    }
    return dataSource_;
  }

  void bind() override {
    // The cards as the tab lays them out, from the state built before any
    // record data arrived (their placeholders) on.
    follow(this->viewModel->searchState.publisher().removeDuplicates(), *this,
           [](RecordDetailHomePageViewController& self, const DetailHomeSearchState& state) {
             self.dataSource()->tableView(*self.pageTableView(), state);
           });
    // Navigation waits for the next turn: never in the middle of a delivery.
    follow(this->viewModel->displayState.publisher().dropFirst().removeDuplicates(), *this,
           &RecordDetailHomePageViewController::updateDisplayState, AnyScheduler::main());
  }
  void viewDidLoad() override {
    Base::viewDidLoad();
    this->viewModel->search(false);
  }
  void viewWillAppear(bool animated) override {
    Base::viewWillAppear(animated);
    dataSource()->sectionHeaderBuilder = headerBuilder();
  }
  void viewDidDisappear(bool animated) override {
    Base::viewDidDisappear(animated);
    dataSource()->sectionHeaderBuilder = nullptr;
  }

 private:
  RecordDetailHomePageDataSource::SectionHeaderBuilder headerBuilder() {
    std::weak_ptr<RecordDetailHomePageViewController> weak =
        std::static_pointer_cast<RecordDetailHomePageViewController>(this->shared_from_this());
    return [weak](std::int64_t section) -> std::shared_ptr<UIView> {
      auto self = weak.lock();
      return self ? self->sectionTitleView(section) : nullptr;
    };
  }
  void updateDisplayState(const std::optional<DisplayState>& state) {
    if (!state) {
      this->hideChildViewController();
      return;
    }
    if (!this->navigationController()) return;
    pushChildScreen(*this, childViewController(*state));
  }

  std::shared_ptr<DetailPageTableView> pageTableView_;
  std::shared_ptr<RecordDetailHomePageDataSource> dataSource_;
};
