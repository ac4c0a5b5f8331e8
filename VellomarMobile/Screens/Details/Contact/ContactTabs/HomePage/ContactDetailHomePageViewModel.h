#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Screens/Details/Contact/ContactTabs/HomePage/ContactDetailHomeConfiguration.h"
#include "VellomarMobile/Screens/Details/RecordDetailHomePageViewModel.h"

class SearchesItemViewModel;
class CandidateDetailViewModel;
class CompanyDetailViewModel;

using ContactDetailHomePageFilter = DetailHomePageFilter;

// The secondary screens the contact's Details tab opens.
enum class ContactDetailHomeDisplayState {
  isShowingDetailSummary,
  isShowingDetailEmail,
  isShowingDetailOther,
  isShowingDetailFolder,
  isShowingDetailCandidate,
  isShowingDetailCompany,
};

// The Details tab of the contact screen (see RecordDetailHomePageViewModel):
// the contact's cards in five titled sections (summary, details, other
// information, folders, recruiters). Its cards open the summary, the
// e-mail list, the other details, a folder, and the record screens of the
// linked candidate and of the contact's company.
class ContactDetailHomePageViewModel
    : public RecordDetailHome<ContactDetailHomeDisplayState, Contact,
                              ContactDetailHomeConfiguration, ViewModelColorType::contact> {
 public:
  // The number of section types.
  static constexpr std::size_t sectionCount = 5;

  template <class Root>
  ContactDetailHomePageViewModel(const std::shared_ptr<Root>& dependencies,
                                 std::shared_ptr<SearchesItemViewModel> searchItem,
                                 Configuration configuration, std::int64_t pageIndex)
      : ContactDetailHomePageViewModel(PageDependencies(dependencies),
                                       HomeDependencies(dependencies), std::move(searchItem),
                                       std::move(configuration), pageIndex) {}
  ContactDetailHomePageViewModel(PageDependencies pageDependencies, HomeDependencies dependencies,
                                 std::shared_ptr<SearchesItemViewModel> searchItem,
                                 Configuration configuration, std::int64_t pageIndex);

  Published<std::string> firstName{this, ""};
  Published<std::string> lastName{this, ""};

  const std::optional<Contact>& contact() const { return record_; }
  // The contact's full name: the subtitle of every secondary screen.
  std::string subtitle() const override;

  // The record screens of the linked candidate and of the contact's
  // company; none before a contact with one has loaded.
  std::shared_ptr<CandidateDetailViewModel> createDetailCandidateViewModel();
  std::shared_ptr<CompanyDetailViewModel> createDetailCompanyViewModel();

 private:
  Configuration emptyConfiguration() override;
  void fill(const Contact& contact, Configuration& rows) override;
  std::vector<Section> sections() const override;
  SharedCards sharedCards() const override;
  void requestDetail(bool isRefresh) override;
  std::vector<Route> routes() const override;
};
