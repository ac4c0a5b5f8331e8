#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewModel.h"

#include <algorithm>
#include <utility>

#include "VellomarMobile/Controllers/LoggingController.h"

DetailPagesViewModel::DetailPagesViewModel(
    PageDependencies dependencies, std::vector<std::shared_ptr<DetailPageViewModel>> pageViewModels,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : MultiPageViewModel(std::move(dependencies), presentingViewModel),
      pageViewModels_(std::move(pageViewModels)) {}

void DetailPagesViewModel::didInit() {
  MultiPageViewModel::didInit();
  const auto self = sharedAs<DetailPagesViewModel>();
  for (const auto& page : pageViewModels_) page->setParent(self);

  std::weak_ptr<DetailPagesViewModel> weak = self;
  const auto queue = viewModelQueue();
  headerHeight.publisher()
      .receive(queue)
      .sink([weak](CGFloat height) {
        if (auto self = weak.lock()) self->updatePageHeaderHeight(height);
      })
      .store(notifierSubscriptions);
  carouselBarHeight.publisher()
      .receive(queue)
      .sink([weak](CGFloat height) {
        if (auto self = weak.lock()) self->updatePageCarouselHeight(height);
      })
      .store(notifierSubscriptions);
  if (isCollapsing()) {
    for (const auto& page : pageViewModels_) {
      page->adjustedScrollOffset.publisher()
          .receive(queue)
          .sink([weak](CGFloat offset) {
            if (auto self = weak.lock()) self->updateHeaderOffset(offset);
          })
          .store(notifierSubscriptions);
    }
  }
  currentPageIndex.publisher()
      .receive(queue)
      .sink([weak](std::int64_t index) {
        if (auto self = weak.lock()) self->updateCurrentPageIndex(index);
      })
      .store(notifierSubscriptions);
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
