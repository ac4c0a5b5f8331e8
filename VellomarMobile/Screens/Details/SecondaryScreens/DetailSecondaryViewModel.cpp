/*
 * Answers the title bar, the Call bar and the plus button of a secondary screen and makes the view
 * models of its child screens. Taps on the bars go to the presenting view model or the shared
 * record actions, and a closing child ends in displayState being cleared, which the controller
 * follows to take that child off the stack.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

#include <cstdio>
#include <utility>
#include <variant>

#include "Platform/UI/UIImage.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/ViewModelBuilder.h"
#include "VellomarMobile/Controls/UIKit/ImageActionSheet/ImageActionSheetPresenter.h"
#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

template <class Protocol>
std::shared_ptr<Protocol> DetailSecondaryViewModel::viewModelBuilderAs() const {
  return viewModelBuilder();
}
// Each listed protocol gets one explicit instantiation here, matching the header's extern
// template. The template's body is visible only in this source, so using a protocol that is not in
// the list fails at link time.
#define VELLOMAR_SECONDARY_SCREEN_BUILDER(Protocol) \
  template std::shared_ptr<Protocol> DetailSecondaryViewModel::viewModelBuilderAs() const;
VELLOMAR_SECONDARY_SCREEN_BUILDERS(VELLOMAR_SECONDARY_SCREEN_BUILDER)
#undef VELLOMAR_SECONDARY_SCREEN_BUILDER

DetailSecondaryViewModel::DetailSecondaryViewModel(
    PageDependencies dependencies, std::string subtitle,
    std::shared_ptr<SearchesItemViewModel> searchItem,
    std::vector<FloatingActionType> floatingActionItems,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : PageViewModel(std::move(dependencies), presentingViewModel),
      subtitle_(std::move(subtitle)),
      searchItem_(std::move(searchItem)) {
  // The parameter hides the member of the same name, so without this-> the assignment would not
  // reach the member.
  this->floatingActionItems = std::move(floatingActionItems);
}

void DetailSecondaryViewModel::titleBarLeadingButtonTapped() {
  if (auto presenting = presentingViewModel())
    presenting->childViewModelDidDismiss(DismissMode::manual);
}

// A screen may be made without a record summary; the number is then empty, and the Call button
// passes that empty string on.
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
  // Published even when already empty, so the controller is told of each such call. How the child
  // closed makes no difference here.
  displayState = std::nullopt;
}

std::shared_ptr<TaskEntryViewModel> DetailSecondaryViewModel::taskEntryViewModel() {
  return createTaskEntryCreateViewModel();
}

std::shared_ptr<AddDocumentViewModel> DetailSecondaryViewModel::addDocumentViewModel(
    const URL& fileURL) {
  return createAddDocumentViewModel(fileURL);
}
