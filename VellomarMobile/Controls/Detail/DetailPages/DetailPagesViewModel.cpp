#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewModel.h"

#include <algorithm>
#include <utility>

#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"

DetailPagesViewModel::DetailPagesViewModel(
    PageDependencies dependencies, std::vector<std::shared_ptr<DetailPageViewModel>> pageViewModels,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : MultiPageViewModel(std::move(dependencies), presentingViewModel),
      pageViewModels_(std::move(pageViewModels)) {}

void DetailPagesViewModel::didInit() {
  MultiPageViewModel::didInit();
  const auto self = sharedAs<DetailPagesViewModel>();
  for (const auto& page : pageViewModels_) page->setParent(self);

  // The geometry follows a turn after the views report it.
  const auto queue = viewModelQueue();
  follow(headerHeight, *this, &DetailPagesViewModel::updatePageHeaderHeight, queue);
  follow(carouselBarHeight, *this, &DetailPagesViewModel::updatePageCarouselHeight, queue);
  if (isCollapsing()) {
    for (const auto& page : pageViewModels_) {
      follow(page->adjustedScrollOffset, *this, &DetailPagesViewModel::updateHeaderOffset, queue);
    }
  }
  follow(currentPageIndex, *this, &DetailPagesViewModel::updateCurrentPageIndex, queue);
}

void DetailPagesViewModel::updatePageHeaderHeight(CGFloat height) {
  for (const auto& page : pageViewModels_) page->headerViewHeight = height;
}

void DetailPagesViewModel::updatePageCarouselHeight(CGFloat height) {
  for (const auto& page : pageViewModels_) page->carouselViewHeight = height;
}

void DetailPagesViewModel::updateHeaderOffset(CGFloat offset) {
  headerOffset = std::max(-headerHeight.get(), offset);
}

void DetailPagesViewModel::updateCurrentPageIndex(std::int64_t index) {
  for (const auto& page : pageViewModels_) page->currentPageIndex = index;
}

void DetailPagesViewModel::childViewModelDidDismiss(DismissMode mode) {
  auto presenting = presentingViewModel();
  if (!presenting) {
    loggingController()->failure("ERROR: `presentingViewModel` is not set!");
    return;
  }
  presenting->childViewModelDidDismiss(mode);
  for (const auto& page : pageViewModels_) page->childViewModelDidDismiss(mode);
}
