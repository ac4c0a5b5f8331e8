/*
 * Keeps what a record screen shows in step with the record's summary. The floating actions and the
 * contact number are derived from the summary in updateFloatingActionData(), which runs from
 * didInit() and again whenever the summary is replaced, so they are not filled until didInit() has
 * run. Button taps and dismissals arrive as calls, and the controller learns of the results
 * through the published properties.
 */
#include "VellomarMobile/Screens/Details/Record/RecordDetailViewModel.h"

#include <cstdio>
#include <utility>

#include "VellomarMobile/Application/ViewModelBuilderProtocols/ViewModelBuilder.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailActions.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHeaderCardViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

RecordDetailViewModel::RecordDetailViewModel(
    PageDependencies dependencies, std::shared_ptr<SearchesItemViewModel> searchItem,
    std::shared_ptr<RecordDetailHeaderCardViewModel> headerCardViewModel,
    std::vector<std::shared_ptr<DetailPageViewModel>> pages,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel, const char* titleKey)
    : DetailPagesViewModel(std::move(dependencies), std::move(pages), presentingViewModel),
      headerCardViewModel(this, std::move(headerCardViewModel)),
      searchItem_(std::move(searchItem)) {
  title = Translatable::localized(titleKey);
}

void RecordDetailViewModel::didInit() {
  DetailPagesViewModel::didInit();
  updateFloatingActionData();
}

std::string RecordDetailViewModel::recordName() const {
  return searchItem_->selectorName();
}

VellomarAPI::SearchRecordType RecordDetailViewModel::recordType() const {
  return searchItem_->entityType;
}

// The summary must not be null: the update that follows reads it at once, as do recordName() and
// recordType().
void RecordDetailViewModel::setSearchItem(std::shared_ptr<SearchesItemViewModel> searchItem) {
  searchItem_ = std::move(searchItem);
  updateFloatingActionData();
}

void RecordDetailViewModel::updateFloatingActionData() {
  std::vector<FloatingActionType> items{{FloatingActionType::createTask{}},
                                        {FloatingActionType::addDocument{}}};
  // With an e-mail address the list has three items, with an empty one the first two. The screen
  // and its pages get copies of the same list, replaced whole, so a send-e-mail action from an
  // earlier summary does not linger.
  if (!searchItem_->email.empty()) {
    items.push_back({FloatingActionType::sendEmail{searchItem_->fullName(), searchItem_->email}});
  }
  floatingActionItems = items;
  for (const auto& page : pageViewModels()) page->floatingActionItems = items;
  contactNumber = searchItem_->contactNumber();
}

void RecordDetailViewModel::titleBarLeadingButtonTapped() {
  // Without a presenter the tap does nothing. The manual mode matters: a presenter that is itself
  // a record screen clears its display state but does not pass the dismissal on to its first page.
  if (auto presenting = presentingViewModel()) {
    presenting->childViewModelDidDismiss(DismissMode::manual);
  }
}

void RecordDetailViewModel::commandBarLeadingButtonTapped() {
  tapItemCall(contactNumber.get());
}

void RecordDetailViewModel::commandBarTrailingButtonTapped() {
  std::puts("Note button tapped!");
}

void RecordDetailViewModel::childViewModelDidDismiss(DismissMode mode) {
  displayState = std::nullopt;
  // The check for pages guards front(), which is undefined on an empty vector.
  if (mode == DismissMode::swipedBack && !pageViewModels().empty()) {
    pageViewModels().front()->childViewModelDidDismiss(mode);
  }
}

void RecordDetailViewModel::replaceHeader(
    std::shared_ptr<RecordDetailHeaderCardViewModel> headerCard,
    std::shared_ptr<SearchesItemViewModel> searchItem) {
  // The card is published before the summary's actions and number, so a follower of the card that
  // reads searchItem() during this assignment still gets the old summary.
  headerCardViewModel = std::move(headerCard);
  setSearchItem(std::move(searchItem));
}

std::shared_ptr<DetailPhotoViewModel> RecordDetailViewModel::createPhotoDetailViewModel(
    const std::string& title, const std::shared_ptr<UIImage>& image) {
  // Passes this screen as the photo's presenter, so the photo can report its end to
  // childViewModelDidDismiss().
  return viewModelBuilder()->createDetailPhotoViewModel(title, image,
                                                        sharedAs<PresentingViewModel>());
}

void logRecordEmailAction(LoggingController& logging, const std::string& name,
                          SourceLocation location) {
  logging.debug("email " + name, location);
}

void RecordDetailViewModel::updateHeaderCardView(
    const std::variant<SearchCandidate, SearchContact, SearchCompany, SearchJob>&) {}
