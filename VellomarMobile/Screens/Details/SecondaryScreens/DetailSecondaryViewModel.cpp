#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

#include <cstdio>
#include <utility>
#include <variant>

#include "VellomarMobile/Controls/UIKit/ImageActionSheet/MenuImageActionSheet.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

DetailSecondaryViewModel::DetailSecondaryViewModel(
    PageDependencies dependencies, std::string subtitle,
    std::shared_ptr<SearchesItemViewModel> searchItem,
    std::vector<FloatingActionType> floatingActionItems,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : PageViewModel(std::move(dependencies), presentingViewModel),
      subtitle_(std::move(subtitle)),
      searchItem_(std::move(searchItem)) {
  this->floatingActionItems = std::move(floatingActionItems);
}

void DetailSecondaryViewModel::titleBarLeadingButtonTapped() {
  if (auto presenting = presentingViewModel())
    presenting->childViewModelDidDismiss(DismissMode::manual);
}

std::string DetailSecondaryViewModel::commandBarContactNumber() const {
  return searchItem_ ? searchItem_->contactNumber() : "";
}

void DetailSecondaryViewModel::commandBarLeadingButtonTapped() {
  tapItemCall(commandBarContactNumber());
}

void DetailSecondaryViewModel::commandBarTrailingButtonTapped() {
  std::puts("Note button tapped!");
}

void DetailSecondaryViewModel::floatingActionButtonTapped(const FloatingActionType& type) {
  recordFloatingActionTapped(type);
}

void DetailSecondaryViewModel::childViewModelDidDismiss(DismissMode /*mode*/) {
  displayState = std::nullopt;
}

DetailSummaryViewModel::DetailSummaryViewModel(
    PageDependencies dependencies, std::string title, std::string subtitle, std::string summaryHTML,
    std::shared_ptr<SearchesItemViewModel> searchItem,
    std::vector<FloatingActionType> floatingActionItems,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : DetailSecondaryViewModel(std::move(dependencies), std::move(subtitle), std::move(searchItem),
                               std::move(floatingActionItems), presentingViewModel),
      title(std::move(title)),
      summaryHTML(std::move(summaryHTML)) {}
