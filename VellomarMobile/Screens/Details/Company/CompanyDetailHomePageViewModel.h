#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModels.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHome.h"

struct Address;
class DetailPhoneViewModel;
class DetailLocationsViewModel;
class DetailSubsidiariesViewModel;
class DetailCompanyTermsViewModel;

// The cards of the company's Details tab, made empty by the builder,
// besides those every record has (RecordDetailOwnedHomeCards). The
// two lists are replaced when a company fills them; the other cards are
// filled in place.
struct CompanyDetailHomeConfiguration : RecordDetailOwnedHomeCards {
  std::shared_ptr<DetailWrappingCellViewModel> primaryAddressViewModel;
  std::shared_ptr<DetailActiveItemCellViewModel> phoneViewModel;
  std::shared_ptr<DetailTextCellViewModel> otherLocationsViewModel;
  std::shared_ptr<DetailTextCellViewModel> nameViewModel;
  std::shared_ptr<DetailActiveItemCellViewModel> emailViewModel;
  std::shared_ptr<DetailActiveItemCellViewModel> primaryPhoneViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> parentCompanyViewModel;
  std::shared_ptr<DetailTextCellViewModel> subsidiariesViewModel;
  std::shared_ptr<DetailWrappingCellViewModel> legalNameViewModel;
  std::shared_ptr<DetailActiveItemCellViewModel> websiteViewModel;
  std::shared_ptr<DetailSocialMediaCellViewModel> socialViewModel;
  std::shared_ptr<DetailTextCellViewModel> companyTermsViewModel;
};

// The Details tab of the company screen (see RecordDetailHomePageViewModel):
// the company's cards in seven titled sections (summary, addresses, primary
// contact, corporate, other information, folders, recruiters). Its cards
// open the summary, the company's phone and fax, the e-mail list, the other
// details, a folder, the primary contact's and the parent company's record
// screens, the other locations, the subsidiaries and the terms.
class CompanyDetailHomePageViewModel
    : public RecordDetailHome<CompanyDetailHomePageViewModel, CompanyDetailKind> {
 public:
  using KindHome::KindHome;

  // The company's name: the subtitle of every secondary screen.
  Published<std::string> name{this, ""};

  // The table of the sections in screen order, with their cards.
  static const Table table;
  // The company last loaded; none before one has.
  const Company* company() const { return this->record(); }

  // The company's addresses other than its primary one, from the last
  // company that had both.
  const std::vector<Address>& locations() const { return locations_; }
  std::string subtitle() const override { return name.get(); }

  // The record screens of the primary contact and of the parent company;
  // none before a company with one has loaded.
  std::shared_ptr<ContactDetailViewModel> createDetailContactViewModel();
  std::shared_ptr<CompanyDetailViewModel> createDetailCompanyViewModel();
  // The secondary screens of the company's own numbers, its other offices,
  // its subsidiaries and its terms; each shows nothing (empty numbers, no
  // rows, no document) before the company has loaded.
  std::shared_ptr<DetailPhoneViewModel> createDetailPhoneViewModel();
  std::shared_ptr<DetailLocationsViewModel> createDetailLocationsViewModel();
  std::shared_ptr<DetailSubsidiariesViewModel> createDetailSubsidiariesViewModel();
  std::shared_ptr<DetailCompanyTermsViewModel> createDetailCompanyTermsViewModel();

  void didInit() override;

 private:
  void take(const Company& company) override;

  std::vector<Address> locations_;
};
