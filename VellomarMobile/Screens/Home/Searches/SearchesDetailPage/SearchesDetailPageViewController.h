#pragma once

#include <memory>
#include <string>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageDataSource.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewController.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesDetailPage/SearchesDetailPageViewModel.h"

using SearchesDetailPageDataSource =
    DetailPageDataSource<SearchesItemViewModel, std::string, std::string>;

// One page of the Searches tab: the page's result or recent cards in a
// refreshable table over the page's empty states. The table asks the page
// for further results as it nears the end, and a tapped card is published
// as the page's selection (the tab opens the record). The page's display
// state pushes the task editor for a card, and pops it when it closes.
//
// Made with makeViewController<SearchesDetailPageViewController>(page).
class SearchesDetailPageViewController
    : public DetailPageViewController<SearchesDetailPageViewModel> {
  UI_TYPE_NAME(SearchesDetailPageViewController)

 public:
  using DetailPageViewController::DetailPageViewController;

  bool isRefreshable() const override { return true; }
  std::shared_ptr<UIScrollView> scrollView() override { return pageTableView(); }
  std::shared_ptr<UITableView> tableView() override { return pageTableView(); }
  std::shared_ptr<DetailPageTitleView> createTitleView(std::int64_t section = 0) override;
  void setScrollViewDelegate(std::weak_ptr<DetailPagesScrollViewDelegate> delegate) override;
  void bind() override;

  const std::shared_ptr<DetailPageTableView>& pageTableView();
  const std::shared_ptr<SearchesDetailPageDataSource>& dataSource();

 private:
  void showCreateTaskViewController(const std::string& viewModelId);
  // Presents the resume sheet of the shown card with the id, without
  // animation (the sheet slides itself in); nothing for a card no longer
  // shown.
  void showDetailResumeViewController(const std::string& viewModelId);

  std::shared_ptr<DetailPageTableView> pageTableView_;
  std::shared_ptr<SearchesDetailPageDataSource> dataSource_;
};

// The five pages are this page over their view models.
using SearchesAllRecordsViewController = SearchesDetailPageViewController;
using SearchesCandidatesViewController = SearchesDetailPageViewController;
using SearchesContactsViewController = SearchesDetailPageViewController;
using SearchesCompaniesViewController = SearchesDetailPageViewController;
using SearchesJobsViewController = SearchesDetailPageViewController;
