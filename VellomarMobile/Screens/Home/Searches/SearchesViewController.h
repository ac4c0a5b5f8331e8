#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/UISearchBar.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewController.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarView.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesDetailPage/SearchesDetailPageViewController.h"
#include "VellomarMobile/Screens/Home/Searches/SearchesViewModel.h"

// The search bar that fills the Searches tab's navigation bar: it starts
// with the tab's committed term and hands every edit, unchanged, to the
// tab.
class SearchesTitleBarView : public DetailTitleBarView, public UISearchBarDelegate {
  UI_TYPE_NAME(SearchesTitleBarView)

 public:
  explicit SearchesTitleBarView(std::shared_ptr<DetailTitleBarViewModel> viewModel);

  void textDidChange(UISearchBar& searchBar, const std::string& searchText) override;
  void didInit();

  const std::shared_ptr<UISearchBar>& searchBar() const { return searchBar_; }

 private:
  std::shared_ptr<UIView> searchBarView_;
  std::shared_ptr<UISearchBar> searchBar_;
};

// The Searches tab: the search bar over a carousel of the five pages' titles
// and the five pages (all records, candidates, contacts, companies, jobs).
// A candidate's card opens the candidate's screen; the cards of the other
// kinds open nothing yet.
class SearchesViewController : public DetailPagesViewController<SearchesViewModel> {
  UI_TYPE_NAME(SearchesViewController)

 public:
  explicit SearchesViewController(std::shared_ptr<SearchesViewModel> viewModel);

  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }
  std::shared_ptr<UIView> titleBarView() override;
  UIColor viewBackgroundColor() const override;
  bool tabBarHides() const override { return false; }
  std::vector<DetailCarouselBarViewCellConfiguration> carouselBarTitles() const override;
  UIColor carouselBarColor() const override;
  UIColor carouselSelectedColor() const override;
  UIColor carouselUnselectedColor() const override;
  Controllers controllers() override;
  std::shared_ptr<UIViewController> viewController(const DetailPageSelectedItem& item) override;

 private:
  std::shared_ptr<SearchesTitleBarView> titleBar_;
  Controllers controllers_;
};
