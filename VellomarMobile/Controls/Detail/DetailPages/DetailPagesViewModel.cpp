/*
 * Wires a paged screen's published values together. On start each page gets this object as parent,
 * then changes of the header height, tab-bar height and current index are copied down to the
 * pages. On a collapsing screen, scroll offsets also travel up from the pages into headerOffset.
 */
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

// Runs after construction because sharedAs() needs an object already owned by a shared pointer.
void DetailPagesViewModel::didInit() {
  MultiPageViewModel::didInit();
  const auto self = sharedAs<DetailPagesViewModel>();
  for (const auto& page : pageViewModels_) page->setParent(self);

  // The geometry follows a turn after the views report it.
  const auto queue = viewModelQueue();
  follow(headerHeight, *this, &DetailPagesViewModel::updatePageHeaderHeight, queue);
  follow(carouselBarHeight, *this, &DetailPagesViewModel::updatePageCarouselHeight, queue);
  if (isCollapsing()) {
    // Only the page on screen moves the header: the others settle their
    // tables out of sight (their first layout, a reload).
    for (std::size_t index = 0; index < pageViewModels_.size(); ++index) {
      // The index is captured by value since the callback outlives the loop. It is compared with
      // currentPageIndex at delivery, so a page left in the meantime no longer moves the header.
      follow(
          pageViewModels_[index]->adjustedScrollOffset, *this,
          [index](DetailPagesViewModel& self, CGFloat offset) {
            if (self.currentPageIndex.get() == static_cast<std::int64_t>(index))
              self.updateHeaderOffset(offset);
          },
          queue);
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

// Only the lower end is limited: with a header height of 100, an offset of -140 becomes -100,
// while -30 and 250 pass unchanged.
void DetailPagesViewModel::updateHeaderOffset(CGFloat offset) {
  headerOffset = std::max(-headerHeight.get(), offset);
}

// Pages receive the index unchecked, even -1. The range test guards only the element access: with
// two pages, index 2 reaches both but leaves the header where it was.
void DetailPagesViewModel::updateCurrentPageIndex(std::int64_t index) {
  for (const auto& page : pageViewModels_) page->currentPageIndex = index;
  // The header takes up where the table of the page now shown stands.
  if (isCollapsing() && index >= 0 && index < static_cast<std::int64_t>(pageViewModels_.size()))
    updateHeaderOffset(
        pageViewModels_[static_cast<std::size_t>(index)]->adjustedScrollOffset.get());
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
