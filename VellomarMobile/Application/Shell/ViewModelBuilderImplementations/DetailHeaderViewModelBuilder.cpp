/*
 * Builds the header cards of the record screens. Candidates and contacts keep the card as its
 * constructor leaves it, while companies and jobs change it afterwards.
 */
#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHeaderCardViewModel.h"

std::shared_ptr<RecordDetailHeaderCardViewModel>
StateController::createRecordDetailHeaderCardViewModel(const SearchCandidate& searchRecord) {
  return makeViewModel<RecordDetailHeaderCardViewModel>(shared_from_this(), searchRecord);
}

std::shared_ptr<RecordDetailHeaderCardViewModel>
StateController::createRecordDetailHeaderCardViewModel(const SearchContact& searchRecord) {
  return makeViewModel<RecordDetailHeaderCardViewModel>(shared_from_this(), searchRecord);
}

std::shared_ptr<RecordDetailHeaderCardViewModel>
StateController::createCompanyDetailHeaderCardViewModel(const SearchCompany& searchRecord) {
  auto card = makeViewModel<RecordDetailHeaderCardViewModel>(shared_from_this(), searchRecord);
  // Must follow construction, as it replaces whatever detail the card took from the record.
  card->cardDetail = "";
  return card;
}

std::shared_ptr<RecordDetailHeaderCardViewModel>
StateController::createJobDetailHeaderCardViewModel(const SearchJob& searchRecord) {
  auto card = makeViewModel<RecordDetailHeaderCardViewModel>(shared_from_this(), searchRecord);
  if (isAgency()) {
    // For agencies the company name is put before the job's place, with a bullet between them. For
    // others the subtitle stays as the constructor set it.
    card->cardSubtitle = Formattable::joinNonEmpty(
        {searchRecord.companyName, Formattable::cityStateCountry(searchRecord)}, " \u2022 ");
  }
  card->cardDetail = "";
  return card;
}
