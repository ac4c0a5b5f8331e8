#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/HomePage/CandidateDetailHomePageViewModel.h"

// The Details tab's table source: the tab's list states of cards, one
// cell class per kind of card.
class CandidateDetailHomePageDataSource
    : public DetailPageDataSource<DetailCellViewModelContainer, CandidateDetailHomePageFilter,
                                  std::string> {
 public:
  using DetailPageDataSource::DetailPageDataSource;
};

// A section title of the Details tab, flush with the cards' leading edge.
class CandidateDetailHomePageTitleView : public DetailPageTitleView {
  UI_TYPE_NAME(CandidateDetailHomePageTitleView)

 public:
  explicit CandidateDetailHomePageTitleView(std::shared_ptr<DetailPageViewModel> viewModel,
                                            std::int64_t sectionIndex = 0,
                                            CGFloat leadingTitleSpacing = 0)
      : DetailPageTitleView(std::move(viewModel), sectionIndex, leadingTitleSpacing) {}
};

// The candidate's Details tab: the candidate's cards in titled sections of
// an inset-grouped table, loaded when the view loads and refreshed by a
// pull. Its scrolling collapses the header card. A tapped card's secondary
// screen (the tab's `displayState`) is pushed on the candidate screen's
// navigation controller and popped when it reports that it closed. Section
// titles show while the tab is on screen.
//
// Made with makeViewController<CandidateDetailHomePageViewController>(viewModel).
class CandidateDetailHomePageViewController
    : public DetailPageViewController<CandidateDetailHomePageViewModel> {
  UI_TYPE_NAME(CandidateDetailHomePageViewController)

 public:
  using DisplayState = CandidateDetailHomePageViewModel::DisplayState;

  using DetailPageViewController::DetailPageViewController;

  bool isRefreshable() const override { return true; }
  std::shared_ptr<UIScrollView> scrollView() override { return pageTableView(); }
  std::shared_ptr<UITableView> tableView() override { return pageTableView(); }
  std::shared_ptr<DetailPageTitleView> createTitleView(std::int64_t section = 0) override;
  void setScrollViewDelegate(std::weak_ptr<DetailPagesScrollViewDelegate> delegate) override;

  void bind() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;

  const std::shared_ptr<DetailPageTableView>& pageTableView();
  const std::shared_ptr<CandidateDetailHomePageDataSource>& dataSource();

  // The screen a display state opens; none where the tab has nothing to
  // show there.
  virtual std::shared_ptr<UIViewController> childViewController(DisplayState state);

 private:
  CandidateDetailHomePageDataSource::SectionHeaderBuilder headerBuilder();
  void updateDisplayState(const std::optional<DisplayState>& state);

  std::shared_ptr<DetailPageTableView> pageTableView_;
  std::shared_ptr<CandidateDetailHomePageDataSource> dataSource_;
};
