#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/CGGeometry.h"
#include "VellomarMobile/Application/ViewModel/MultiPageViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailCommandBar/DetailCommandBarViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailTitleBarViewModel.h"

// The view model of a paged screen (a record screen, a home tab with
// pages): its pages, one per tab, its title, the one current page index,
// the header and tab-bar heights its controller measures, the header's
// offset and the record's phone number.
//
// It keeps every page told of the header height, the tab-bar height and
// the current page (each a turn of the view-model queue after it changed),
// and passes the dismissal of a child screen to its own presenter and then
// to every page. Subclasses give the pages at construction and override
// the bar actions they offer; here every tap and search does nothing.
//
// Made with makeViewModel<Screen>(...); used on the main thread.
class DetailPagesViewModel : public MultiPageViewModel,
                             public DetailTitleBarViewModel,
                             public DetailCommandBarViewModel {
 public:
  DetailPagesViewModel(PageDependencies dependencies,
                       std::vector<std::shared_ptr<DetailPageViewModel>> pageViewModels,
                       const std::shared_ptr<PresentingViewModel>& presentingViewModel = nullptr);

  Published<std::string> title{this, ""};
  // Index into pageViewModels() of the page on show; -1 until the screen's
  // view has loaded.
  Published<std::int64_t> currentPageIndex{this, -1};
  // The measured header (0 without one) and tab bar.
  Published<CGFloat> headerHeight{this, 0};
  Published<CGFloat> carouselBarHeight{this, 0};
  // How far the header has moved up; only a collapsing screen moves it.
  Published<CGFloat> headerOffset{this, 0};
  // The record's phone number; empty when there is none.
  Published<std::string> contactNumber{this, ""};

  // Whether the header follows the pages' scrolling (up to its height);
  // read once, when the view model is made.
  virtual bool isCollapsing() const { return false; }
  const std::vector<std::shared_ptr<DetailPageViewModel>>& pageViewModels() const {
    return pageViewModels_;
  }

  std::optional<std::string> titleBar() const override { return title.get(); }
  std::string commandBarContactNumber() const override { return contactNumber.get(); }
  void commandBarLeadingButtonTapped() override {}
  void commandBarTrailingButtonTapped() override {}

  // Tells the presenting view model, then every page; without a presenting
  // view model it logs a failure and tells no one.
  void childViewModelDidDismiss(DismissMode mode) override;

  void didInit() override;

 private:
  void updatePageHeaderHeight(CGFloat height);
  void updatePageCarouselHeight(CGFloat height);
  void updateHeaderOffset(CGFloat offset);
  void updateCurrentPageIndex(std::int64_t index);

  std::vector<std::shared_ptr<DetailPageViewModel>> pageViewModels_;
};
