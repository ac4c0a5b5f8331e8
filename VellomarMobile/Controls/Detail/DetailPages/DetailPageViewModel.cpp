/*
 * Derives a page's layout and touch state from values that others write into it. didInit sets up
 * the subscriptions: layout inputs and the end of a refresh are handled on the view-model queue,
 * while title emptiness and touch blocking are updated as the change is announced. The handlers
 * pass on the value just delivered, and the update methods read the other input from its property.
 * Row taps and closings become selectedItem events, and list data sources get closures that hold
 * the page weakly.
 */
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"

#include <algorithm>
#include <utility>

#include "Platform/Foundation/String.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"

DetailPageViewModel::DetailPageViewModel(
    PageDependencies dependencies, std::int64_t pageIndex, bool isCollapsing,
    PlaceholderCreator placeholderCreator, PageMode initialMode,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : PageViewModel(std::move(dependencies), presentingViewModel),
      pageIndex(pageIndex),
      isCollapsing(isCollapsing),
      placeholderCreator(std::move(placeholderCreator)),
      initialMode_(initialMode) {}

void DetailPageViewModel::didInit() {
  PageViewModel::didInit();
  // The property starts as `view`, so the mode given to the constructor counts only from here: a
  // page made with `edit` still reads `view` before didInit.
  pageMode = initialMode_;
  // The concrete page's answer is in effect only now.
  trailingTitleTexts.modify([this](std::vector<std::string>& texts) {
    // front() needs at least one entry, which the default list has; a subclass that replaces the
    // list earlier must not leave it empty.
    texts.front() = hasFilter() ? uppercased(Translatable::localized("listTitleView-filter-title"),
                                             Locale::current())
                                : "";
  });

  // The geometry follows a turn after the views report it.
  const auto queue = viewModelQueue();
  follow(
      headerViewHeight.publisher().removeDuplicates(), *this,
      [](DetailPageViewModel& self, CGFloat height) {
        // This write also sets off the titleViewInitialOffset subscription below, so the title's
        // position follows the inset by a further turn.
        self.titleViewInitialOffset = height;
        self.updateScrollInsetTop(height, std::nullopt);
      },
      queue);
  follow(
      titleViewHeight.publisher().removeDuplicates(), *this,
      [](DetailPageViewModel& self, CGFloat height) {
        self.updateScrollInsetTop(std::nullopt, height);
      },
      queue);
  follow(
      titleViewInitialOffset, *this,
      [](DetailPageViewModel& self, CGFloat initial) {
        self.updateTitleViewOffset(initial, std::nullopt);
      },
      queue);
  // Without collapsing, scrolling alone does not move the title; its offset is then worked out
  // again only when the initial offset changes.
  if (isCollapsing) {
    follow(
        adjustedScrollOffset, *this,
        [](DetailPageViewModel& self, CGFloat offset) {
          self.updateTitleViewOffset(std::nullopt, offset);
        },
        queue);
  }
  // The section titles' background follows at once, with their texts.
  follow(leadingTitleTexts, *this,
         [](DetailPageViewModel& self, const std::vector<std::string>& texts) {
           // An empty list counts as empty titles too, since none_of is true for no elements.
           self.isTitleEmpty = std::none_of(texts.begin(), texts.end(), String::isNotEmpty);
         });
  follow(
      isBusy.publisher().removeDuplicates(), *this,
      [](DetailPageViewModel& self, bool busy) {
        // The end of any busy spell closes a running pull-to-refresh. Passing false clears the
        // flag without starting another search.
        if (!busy && self.isRefreshing.get()) self.updateRefreshing(false);
      },
      queue);
  // Whether touches are taken follows at once.
  follow(isBusy.publisher().removeDuplicates(), *this, [](DetailPageViewModel& self, bool busy) {
    self.updateIgnoresTouches(busy, self.showsRows.get());
  });
  follow(showsRows.publisher().removeDuplicates(), *this, [](DetailPageViewModel& self, bool rows) {
    self.updateIgnoresTouches(self.isBusy.get(), rows);
  });
}

void DetailPageViewModel::updateIgnoresTouches(bool busy, bool rows) {
  const bool ignores = busy && !rows;
  // Two subscriptions end here, so an unchanged result is not published again. Busy without rows
  // gives true; once rows show, it turns false although the page is still busy.
  if (ignores != ignoresTouches.get()) ignoresTouches = ignores;
}

void DetailPageViewModel::setParent(const std::shared_ptr<DetailPagesViewModel>& parent) {
  parentViewModel_ = parent;
}

void DetailPageViewModel::updateRefreshing(bool refreshing) {
  isRefreshing = refreshing;
  if (refreshing) searchRefresh();
}

void DetailPageViewModel::updateTitleTexts(Published<std::vector<std::string>>& texts,
                                           const std::string& text, std::int64_t sectionIndex) {
  // The edit is made on a copy and assigned whole, so subscribers get one complete list. The range
  // check comes before the cast, because a negative index would become a huge unsigned one. The
  // list does not grow: with one section, index 1 is ignored.
  std::vector<std::string> updated = texts.get();
  if (sectionIndex < 0 || sectionIndex >= static_cast<std::int64_t>(updated.size())) return;
  auto& entry = updated[static_cast<std::size_t>(sectionIndex)];
  if (entry == text) return;
  entry = text;
  texts = std::move(updated);
}

void DetailPageViewModel::updateLeadingTitleText(const std::string& text,
                                                 std::int64_t sectionIndex) {
  updateTitleTexts(leadingTitleTexts, text, sectionIndex);
}

void DetailPageViewModel::updateTrailingTitleText(const std::string& text,
                                                  std::int64_t sectionIndex) {
  updateTitleTexts(trailingTitleTexts, text, sectionIndex);
}

void DetailPageViewModel::updateScrollInsetTop(std::optional<CGFloat> headerHeight,
                                               std::optional<CGFloat> titleHeight) {
  // A header of 120 and a title area of 30 give an inset of 150.
  scrollInsetTop =
      headerHeight.value_or(headerViewHeight.get()) + titleHeight.value_or(titleViewHeight.get());
}

void DetailPageViewModel::updateTitleViewOffset(std::optional<CGFloat> initial,
                                                std::optional<CGFloat> offset) {
  // With an initial offset of 120, a scroll offset of -50 puts the title at 70, and -200 stops it
  // at 0 rather than above the top. Pulling down by 20 moves it to 140.
  titleViewOffset = std::max<CGFloat>(0, initial.value_or(titleViewInitialOffset.get()) +
                                             offset.value_or(adjustedScrollOffset.get()));
}

std::shared_ptr<DetailPageItemViewModel> DetailPageViewModel::createPlaceholderItem(
    std::int64_t id) const {
  if (!placeholderCreator) return nullptr;
  // The creators make rows of sample records; what makes one a placeholder,
  // drawn as loading and answering no tap, is that the page marks it so.
  auto item = placeholderCreator(id);
  if (item) item->setIsPlaceholder(true);
  return item;
}

void DetailPageViewModel::itemSelected(const std::shared_ptr<DetailPageItemViewModel>& item) {
  selectedItem = DetailPageSelectedItem::select(item);
}

void DetailPageViewModel::childViewModelDidDismiss(DismissMode mode) {
  if (selectedItem.get().isSelected()) selectedItem = DetailPageSelectedItem::dismiss(mode);
}

std::function<void()> DetailPageViewModel::searchNextAction() {
  // sharedAs needs the page to be owned by a shared_ptr already, so this cannot be called from a
  // constructor. Once the page is gone, the closure does nothing.
  return [weak = std::weak_ptr<DetailPageViewModel>(sharedAs<DetailPageViewModel>())] {
    if (const auto self = weak.lock()) self->searchNext();
  };
}

DetailPageViewModel::PlaceholderCreator DetailPageViewModel::placeholderItemAction() {
  return [weak = std::weak_ptr<DetailPageViewModel>(sharedAs<DetailPageViewModel>())](
             std::int64_t id) -> std::shared_ptr<DetailPageItemViewModel> {
    auto self = weak.lock();
    // Callers must expect null: it comes back when the page is gone, and also when it has no
    // creator.
    return self ? self->createPlaceholderItem(id) : nullptr;
  };
}
