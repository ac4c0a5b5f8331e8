#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModels.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHome.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailPersonCards.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailPersonHome.h"

class CandidateDetailViewModel;

// The cards of the contact's Details tab, made empty by the builder,
// besides those every record and every person has
// (RecordDetailOwnedHomeCards, RecordDetailPersonCards). The four lists are replaced when a contact
// fills them; the other cards are filled in place.
struct ContactDetailHomeConfiguration : RecordDetailOwnedHomeCards, RecordDetailPersonCards {
  std::vector<std::shared_ptr<DetailTextCellViewModel>> candidateViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> companyViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> positionViewModel;
  std::vector<std::shared_ptr<DetailItemCellViewModel>> hiringManagerPortalViewModel;
  std::shared_ptr<DetailItemCellViewModel> reportsToViewModel;
};

// The Details tab of the contact screen (see RecordDetailHomePageViewModel):
// the contact's cards in five titled sections (summary, details, other
// information, folders, recruiters). Its cards open the summary, the
// e-mail list, the other details, a folder, and the record screens of the
// linked candidate and of the contact's company.
class ContactDetailHomePageViewModel
    : public RecordDetailPersonHome<ContactDetailHomePageViewModel, ContactDetailKind> {
 public:
  using KindHome::KindHome;

  // The record screens of the linked candidate and of the contact's
  // company; none before a contact with one has loaded.
  std::shared_ptr<CandidateDetailViewModel> createDetailCandidateViewModel();
  std::shared_ptr<CompanyDetailViewModel> createDetailCompanyViewModel();

  // The table of the sections in screen order, with their cards.
  static const Table table;
  // The contact last loaded; none before one has.
  const Contact* contact() const { return this->record(); }
};
