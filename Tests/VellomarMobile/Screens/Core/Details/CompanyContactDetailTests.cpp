// The company and contact screens' view models: their builders, the
// Details tabs' loading, cards, sections and taps, and the record screens
// they open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/Reactive/Subjects.h"
#include "Platform/Services/URLOpener.h"
#include "Tests/Support/TestSupport.h"
#include "Tests/VellomarMobile/Screens/Core/Details/RecordsTestAPI.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Application/SearchState.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Companies/Company.h"
#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHeaderCardViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

namespace {

using ::testing::ElementsAre;
using testsupport::drainMainLoop;

// Every address gets the city London, so the id and street alone tell two of them apart. Calls
// with the same id and street give equal values, which is how fullCompany repeats its primary
// address among its locations.
Address address(std::string id, std::string street) {
  return Address{.id = std::move(id), .street = std::move(street), .city = "London"};
}

// A company with a value for every section.
Company fullCompany() {
  Company company;
  company.id = 4001;
  company.name = "Atlas Digital";
  company.legalName = "Atlas Digital Ltd";
  company.website = "https://atlas-digital.example";
  company.phone = "+44 20 7946 0400";
  // The fax becomes the one other number of the phone row, which is what lets row 1.1 open the
  // phone screen.
  company.fax = "+44 20 7946 0401";
  company.summary = "<p>Product studio</p>";
  company.address = address("a1", "1 Main St");
  // The primary address a1 stands in the middle on purpose: the three locations must come out as
  // two, a2 and a3, still in this order.
  company.locations = std::vector<Address>{address("a2", "2 Dock Rd"), address("a1", "1 Main St"),
                                           address("a3", "3 Mill Ln")};
  // One e-mail only, so the contact's e-mail row 2.1 has nothing more to open. The mobile and the
  // phone differ, so a test can tell which of them a screen took as its number.
  company.primaryContact = ProjectedContact{.id = 3001,
                                            .firstName = "Hannah",
                                            .lastName = "Clarke",
                                            .email = "hannah@atlas.example",
                                            .mobile = "+44 7700 900301",
                                            .phone = "+44 20 7946 0301"};
  company.parentCompany = ProjectedCompany{.id = 4000, .name = "Atlas Group", .city = "Leeds"};
  // The ids are enough here, as the subsidiaries row shows their count, three, and none of their
  // names.
  company.subsidiaries = std::vector<ProjectedCompany>{{.id = 4004}, {.id = 4005}, {.id = 4006}};
  company.termsAttachment = CompanyAttachment{.id = 10101, .fileName = "terms.pdf"};
  company.customFields = std::vector<CustomField>{{.id = 7, .name = "Sector", .value = {"Tech"}}};
  // One folder is enough to add the folders section, which takes a company from six sections to
  // seven.
  company.folders = std::vector<Folder>{{.id = 1, .name = "Key accounts"}};
  return company;
}

// A contact with a value for every section.
Contact fullContact() {
  Contact contact;
  contact.id = 3001;
  contact.firstName = "Hannah";
  contact.lastName = "Clarke";
  contact.role = "Head of Engineering";
  contact.email = "hannah@atlas.example";
  // These two further addresses give the e-mail row 1.2 something to open, unlike the single
  // address of the company's primary contact.
  contact.otherEmails = std::vector<std::string>{"h.clarke@home.example", "hc@atlas.example"};
  contact.mobile = "+44 7700 900301";
  contact.summary = "<p>Decision maker</p>";
  contact.company = ProjectedCompany{.id = 4001, .name = "Atlas Digital", .city = "London"};
  // The candidate comes without an e-mail, and the candidate screen made from it is expected to
  // have an empty one.
  contact.candidate = ProjectedCandidate{.id = 2005, .firstName = "Hannah", .lastName = "Clarke"};
  contact.isInvitedToHiringManager = true;
  contact.customFields = std::vector<CustomField>{{.id = 7, .name = "Budget", .value = {"Q3"}}};
  // Two folders, so that a refresh which added to the old rows instead of replacing them would
  // show four.
  contact.folders =
      std::vector<Folder>{{.id = 1, .name = "Hiring managers"}, {.id = 2, .name = "London"}};
  return contact;
}

// Any state other than found gives an empty list, so a screen that did not load fails the
// comparison instead of throwing. The state is kept in a local because found points into it for
// the whole loop.
std::vector<std::string> sectionTitles(const RecordDetailHomePageViewModel& home) {
  std::vector<std::string> titles;
  const auto state = home.searchState.get();
  if (const auto* found = std::get_if<DetailHomeSearchState::found>(&state.value)) {
    for (const auto& section : found->result.sections) titles.push_back(section.title);
  }
  return titles;
}

// Sections and rows count from zero in the sections as shown, so a position moves when a section
// before it is absent. A state other than found, or a position out of range, throws and fails the
// test instead of reading past the end.
std::shared_ptr<DetailCellViewModelContainer> row(const RecordDetailHomePageViewModel& home,
                                                  std::size_t section, std::size_t index) {
  const auto state = home.searchState.get();
  const auto& found = std::get<DetailHomeSearchState::found>(state.value);
  return found.result.sections.at(section).records.at(index).shared();
}

// Asks for the card by its exact type. A row holding another kind of card throws, so each use also
// checks which card the row was built with.
template <class Card>
std::shared_ptr<Card> card(const RecordDetailHomePageViewModel& home, std::size_t section,
                           std::size_t index) {
  return std::get<std::shared_ptr<Card>>(row(home, section, index)->cellType);
}

// Expected texts are looked up by key, so the expectations follow the string table and need no
// change when a wording does.
std::string t(const char* key) {
  return Translatable::localized(key);
}

// Each test gets its own root, records API and presenter. A test makes a screen from a search
// summary, which is all the screen knows at first. It then calls load to answer the held request
// with a full record, and tap to read which screen a row asks for.
class CompanyContactDetailTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs. The API has to be in place before a screen
  // is made, so that the screen's requests reach it, and toasts are recorded from the start so
  // that an empty list means none appeared at any point.
  CompanyContactDetailTest() {
    test.root->setAPIController(api);
    test.recordToasts();
  }

  // The summary has no status, phone or e-mail, so whatever a test finds of these later came from
  // the loaded record. The loop is drained so that work queued while building is done before the
  // test looks.
  std::shared_ptr<CompanyDetailViewModel> makeCompany() {
    auto screen = test.root->createCompanyDetailViewModel(
        SearchCompany::make(4001, std::nullopt,
                            {.firstName = "Hannah", .companyName = "Atlas Digital"}),
        presenter);
    drainMainLoop();
    return screen;
  }
  // Unlike the company's summary this one has a status and a mobile, so the header status and the
  // contact number can be checked without a load.
  std::shared_ptr<ContactDetailViewModel> makeContact() {
    auto screen = test.root->createContactDetailViewModel(
        SearchContact::make(3001, Status{"Active", true},
                            {.firstName = "Hannah",
                             .lastName = "Clarke",
                             .jobTitle = "Head of Engineering",
                             .companyName = "Atlas Digital",
                             .mobile = "+44 7700 900301"}),
        presenter);
    drainMainLoop();
    return screen;
  }

  // Loads a Details tab and answers it with the record.
  template <class Home, class Record>
  void load(Home& home, std::vector<PassthroughSubject<Record, NetworkError>>& answers,
            const Record& record, bool isRefresh = false) {
    // Both calls must have added their subject to answers by the time they return, because the
    // next line answers the last one in the list. Subjects of earlier loads stay before it,
    // already finished.
    isRefresh ? home.searchRefresh() : home.search();
    answers.back().send(record);
    // The value goes first and the completion after it, and the loop is drained last, so a test
    // reads the screen only when the work queued by the answer has run.
    answers.back().sendFinished();
    drainMainLoop();
  }

  // Taps a row and returns the screen it asks for.
  template <class Home>
  auto tap(Home& home, std::size_t section, std::size_t index) {
    // Cleared first, so that a request left by an earlier tap cannot pass for this one. A row that
    // opens nothing therefore returns nullopt, even in the middle of a run of taps.
    home.displayState = std::nullopt;
    home.itemSelector()(row(home, section, index));
    drainMainLoop();
    return home.displayState.get();
  }

  // Has to stay the first member: api and presenter are initialised from test.root, and members
  // are built in the order they are declared and destroyed in the reverse order.
  ScreensTestRoot test;
  // The company's and the contact's details answered by the test.
  std::shared_ptr<RecordsAPIController> api = [this] {
    auto api = std::make_shared<RecordsAPIController>(test.root->unowned());
    // A held request waits in the held list until load answers it, which gives a test time to look
    // at the placeholders.
    api->company.holds = true;
    api->contact.holds = true;
    return api;
  }();
  // A plain page that has no presenter itself. It stands in for whatever screen the record was
  // opened from.
  std::shared_ptr<PresentingViewModel> presenter =
      makeViewModel<PageViewModel>(test.root, std::shared_ptr<PresentingViewModel>());
};

// Nothing is loaded in this test, so all it checks comes from the two search summaries.
TEST_F(CompanyContactDetailTest, TheBuildersMakeThreeTabsAndTheScreensSummaries) {
  auto company = makeCompany();
  ASSERT_EQ(company->pageViewModels().size(), 3u);
  EXPECT_EQ(company->pageViewModels()[0], company->homeViewModel);
  EXPECT_EQ(company->pageViewModels()[1], company->notesViewModel);
  EXPECT_EQ(company->pageViewModels()[2], company->documentsViewModel);
  for (std::size_t index = 0; index < 3; ++index) {
    // The page index counts from one and the list from zero: the Details tab at 0 has index 1, the
    // documents tab at 2 has index 3.
    EXPECT_EQ(company->pageViewModels()[index]->pageIndex, static_cast<std::int64_t>(index + 1));
    EXPECT_EQ(company->pageViewModels()[index]->viewModelColorType(), ViewModelColorType::company);
  }
  EXPECT_EQ(company->title.get(), t("companydetailview-nav-title"));
  // The company's own header card: no detail line. The screen keeps a
  // summary of its own; the tab names its secondary screens by the company.
  EXPECT_EQ(company->headerCardViewModel.get()->cardDetail.get(), "");
  EXPECT_NE(company->searchItem(), company->homeViewModel->searchItem());
  EXPECT_EQ(company->homeViewModel->subtitle(), "Atlas Digital");
  // Two actions without an e-mail. The loaded company's primary contact brings the third.
  EXPECT_EQ(company->floatingActionItems.get().size(), 2u);
  EXPECT_EQ(company->contactNumber.get(), "");

  auto contact = makeContact();
  ASSERT_EQ(contact->pageViewModels().size(), 3u);
  EXPECT_EQ(contact->title.get(), t("contactdetailview-nav-title"));
  EXPECT_EQ(contact->viewModelColorType(), ViewModelColorType::contact);
  // The contact's screen and tab start with the same summary, where the company's differ from the
  // beginning. A load separates these two as well.
  EXPECT_EQ(contact->searchItem(), contact->homeViewModel->searchItem());
  EXPECT_EQ(contact->contactNumber.get(), "+44 7700 900301");
  EXPECT_EQ(contact->addDocumentSubtitle(), "Hannah Clarke");
  EXPECT_EQ(contact->headerCardViewModel.get()->cardStatus.get(), "Active");
}

TEST_F(CompanyContactDetailTest, ALoadedCompanyFillsItsSevenSectionsAndItsHeader) {
  auto screen = makeCompany();
  auto home = screen->homeViewModel;
  // The list has its full length before the load: seven possible sections and one more entry,
  // index 7, which stays empty.
  EXPECT_EQ(home->leadingTitleTexts.get().size(), 8u);
  // Before the load: every section but the folders, cards on placeholders.
  EXPECT_EQ(sectionTitles(*home).size(), 6u);
  // Kept to tell, after the load, a new header card from the old one with changed texts.
  const auto firstCard = screen->headerCardViewModel.get();

  load(*home, api->company.held, fullCompany());
  // Exactly one request, so building the screen had not already asked for the record.
  EXPECT_THAT(api->company.requests, ElementsAre(false));
  EXPECT_EQ(sectionTitles(*home),
            (std::vector<std::string>{t("companydetailview-section-summary-title"),
                                      t("companydetailview-section-addresses-title"),
                                      t("companydetailview-section-primary-contact-title"),
                                      t("companydetailview-section-corporate-title"),
                                      t("detailview-section-other-information-title"),
                                      t("detailview-section-folders-title"),
                                      t("detailview-section-recruiters-title")}));
  EXPECT_EQ(home->leadingTitleTexts.get()[6], t("detailview-section-recruiters-title"));
  EXPECT_EQ(home->leadingTitleTexts.get()[7], "");
  // The other locations leave out the primary address, in record order.
  ASSERT_EQ(home->locations().size(), 2u);
  EXPECT_EQ(home->locations()[0].id, "a2");
  EXPECT_EQ(home->locations()[1].id, "a3");
  // Row 1.2 counts the other locations only: three in the record less the repeated primary address
  // make 2.
  EXPECT_EQ(card<DetailTextCellViewModel>(*home, 1, 2)->text.get(),
            Translatable::localized("detail-view-office-detail-format", std::int64_t{2}));
  EXPECT_THAT(card<DetailActiveItemCellViewModel>(*home, 1, 1)->other.get(),
              ElementsAre("+44 20 7946 0401"));
  EXPECT_EQ(card<DetailTextCellViewModel>(*home, 2, 0)->text.get(), "Hannah Clarke");
  // All three subsidiaries count here, and the parent company, which has row 3.0 to itself, does
  // not.
  EXPECT_EQ(card<DetailTextCellViewModel>(*home, 3, 1)->text.get(),
            Translatable::localized("detail-view-company-detail-format", std::int64_t{3}));
  EXPECT_EQ(card<DetailTextCellViewModel>(*home, 4, 3)->text.get(), t("detailcellview-view-title"));
  EXPECT_EQ(home->subtitle(), "Atlas Digital");

  // Stored as recent; a new header card; the primary contact's e-mail
  // becomes the screen's e-mail action and number.
  ASSERT_TRUE(test.root->recentRecordsController()->companies.get());
  EXPECT_EQ(test.root->recentRecordsController()->companies.get()->size(), 1u);
  EXPECT_NE(screen->headerCardViewModel.get(), firstCard);
  // The two actions from before and the new e-mail action make three, and the screen and its
  // Details tab must agree on them.
  EXPECT_EQ(screen->floatingActionItems.get().size(), 3u);
  EXPECT_EQ(home->floatingActionItems.get().size(), 3u);
  // The number is the primary contact's mobile, neither that contact's phone nor the company's own
  // number.
  EXPECT_EQ(screen->contactNumber.get(), "+44 7700 900301");
  EXPECT_FALSE(home->isBusy.get());
  EXPECT_TRUE(test.toasts.empty());
}

TEST_F(CompanyContactDetailTest, ACompanyMissingItsPartsShowsPlaceholdersAndOpensNoRecords) {
  auto screen = makeCompany();
  auto home = screen->homeViewModel;
  // Both return null while no record is loaded, and again below for a record without these links,
  // so a caller has to check the result.
  EXPECT_FALSE(home->createDetailContactViewModel());
  EXPECT_FALSE(home->createDetailCompanyViewModel());
  Company bare;
  bare.id = 4001;
  bare.name = "Atlas Digital";
  // Without a primary address the other locations are empty, even though the record has one
  // location.
  bare.locations = std::vector<Address>{address("a2", "2 Dock Rd")};  // no primary address
  bare.customFields = std::vector<CustomField>{};
  load(*home, api->company.held, bare);
  EXPECT_EQ(sectionTitles(*home).size(), 6u);  // no folders
  EXPECT_TRUE(home->locations().empty());
  // No other locations gives an empty text, not a count of zero.
  EXPECT_EQ(card<DetailTextCellViewModel>(*home, 1, 2)->text.get(), "");
  EXPECT_TRUE(card<DetailActiveItemCellViewModel>(*home, 1, 1)->other.get().empty());
  // An empty custom-field list still makes its card, which opens nothing.
  EXPECT_NE(card<DetailCustomFieldsCellViewModel>(*home, 4, 4), nullptr);
  EXPECT_EQ(tap(*home, 4, 4), std::nullopt);
  EXPECT_FALSE(home->createDetailContactViewModel());
  EXPECT_FALSE(home->createDetailCompanyViewModel());
}

TEST_F(CompanyContactDetailTest, CompanyRowsOpenTheirScreensOnlyWithSomethingToShow) {
  using State = CompanyDetailHomePageViewModel::DisplayState;
  auto screen = makeCompany();
  auto home = screen->homeViewModel;
  load(*home, api->company.held, fullCompany());
  // Each case is a section, a row and the screen expected, where nullopt means that the tap opens
  // nothing. The numbers hold for a company with folders: without section 5 the recruiters would
  // move from 6 to 5.
  const std::vector<std::tuple<std::size_t, std::size_t, std::optional<State>>> cases{
      {0, 0, State::isShowingDetailSummary},
      {1, 0, std::nullopt},  // the primary address
      {1, 1, State::isShowingDetailPhone},
      {1, 2, State::isShowingDetailLocations},
      {2, 0, State::isShowingDetailContact},
      {2, 1, std::nullopt},  // one e-mail only
      {3, 0, State::isShowingDetailCompany},
      {3, 1, State::isShowingDetailSubsidiaries},
      {4, 0, std::nullopt},  // the legal name
      {4, 3, State::isShowingDetailCompanyTerms},
      {4, 4, State::isShowingDetailOther},
      {5, 0, State::isShowingDetailFolder},
      {6, 0, std::nullopt},
  };
  // A card that opens nothing here passes without a word on the console.
  testing::internal::CaptureStdout();
  // The trace names the row, such as 1.2, when a check fails, and a failed check does not stop the
  // rows after it.
  for (const auto& [section, index, expected] : cases) {
    SCOPED_TRACE(std::to_string(section) + "." + std::to_string(index));
    EXPECT_EQ(tap(*home, section, index), expected);
  }
  // Reading the captured text also ends the capture, so it has to follow the last tap.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  // The linked records: the primary contact without its e-mail or numbers,
  // the parent company by name, both presented by the tab.
  auto contact = home->createDetailContactViewModel();
  ASSERT_TRUE(contact);
  EXPECT_EQ(contact->homeViewModel->id, 3001);
  EXPECT_EQ(contact->searchItem()->email, "");
  EXPECT_EQ(contact->contactNumber.get(), "");
  EXPECT_EQ(contact->presentingViewModel(), home);
  auto parent = home->createDetailCompanyViewModel();
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->homeViewModel->id, 4000);
  // The parent's name is known without a load of its own, as it comes from the short form in the
  // loaded record.
  EXPECT_EQ(parent->homeViewModel->subtitle(), "Atlas Group");

  // A dismissal of any kind clears the request; a swipe back on the record
  // screen reaches the tab.
  home->displayState = State::isShowingDetailSummary;
  // Both dismissals are sent to the record screen, not to the tab. The manual one leaves the tab's
  // request standing, and the swipe back clears it.
  screen->childViewModelDidDismiss(DismissMode::manual);
  EXPECT_TRUE(home->displayState.get());
  screen->childViewModelDidDismiss(DismissMode::swipedBack);
  EXPECT_FALSE(home->displayState.get());
}

TEST_F(CompanyContactDetailTest, AWebSiteOpensOnlyAsAnHttpOrHttpsLink) {
  // The opener is shared by the whole process, so the previous one is kept here and put back at
  // the end. Otherwise later tests would go on opening links into this recorder.
  auto previous = sharedURLOpener();
  auto opener = std::make_shared<RecordingURLOpener>();
  setSharedURLOpener(opener);
  auto screen = makeCompany();
  auto home = screen->homeViewModel;
  // Two sites have another scheme and one is plain text with no scheme. Only the last is expected
  // to open.
  for (const char* site : {"javascript:alert(1)", "file:///etc/passwd", "see atlas.example",
                           "https://atlas-digital.example"}) {
    Company company = fullCompany();
    company.website = site;
    // Every pass is a refresh of the same screen, so the card tapped next has to come from the
    // newest record and not from the pass before.
    load(*home, api->company.held, company, true);
    // This taps the link inside the card. It does not go through the tab's item selector as tap
    // does.
    card<DetailActiveItemCellViewModel>(*home, 4, 1)->didTapActiveText();
  }
  // Drained before the opener is put back, so that an opening still waiting in the loop is
  // recorded and counted.
  drainMainLoop();
  setSharedURLOpener(previous);
  const auto opened = opener->openedURLs();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].absoluteString(), "https://atlas-digital.example");
}

// (A refresh that fails: RecordRoutesTests.cpp, for every kind.)
TEST_F(CompanyContactDetailTest, ARefreshThatSucceedsFillsNewCardsWithoutDoublingTheFolders) {
  auto screen = makeContact();
  auto home = screen->homeViewModel;
  load(*home, api->contact.held, fullContact());
  // The second load gives the same record again, so any difference in the rows comes from the
  // refresh itself.
  load(*home, api->contact.held, fullContact(), true);
  const auto state = home->searchState.get();
  const auto& sections = std::get<DetailHomeSearchState::found>(state.value).result.sections;
  // Section 3 holds the folders. Two must stay two, where rows added to the old ones would make
  // four.
  EXPECT_EQ(sections.at(3).records.size(), 2u);
}

TEST_F(CompanyContactDetailTest, ALoadedContactFillsItsSectionsAndRowsOpenItsLinks) {
  using State = ContactDetailHomePageViewModel::DisplayState;
  auto screen = makeContact();
  auto home = screen->homeViewModel;
  // As with the company, the titles have their full length before the load, although the folders
  // section is still absent and only four sections show.
  EXPECT_EQ(home->leadingTitleTexts.get().size(), 6u);
  EXPECT_EQ(sectionTitles(*home).size(), 4u);
  EXPECT_FALSE(home->createDetailCandidateViewModel());

  load(*home, api->contact.held, fullContact());
  EXPECT_EQ(sectionTitles(*home),
            (std::vector<std::string>{t("contactdetailview-section-summary-title"),
                                      t("contactdetailview-section-details-title"),
                                      t("detailview-section-other-information-title"),
                                      t("detailview-section-folders-title"),
                                      t("detailview-section-recruiters-title")}));
  // Other information: candidate, company, position, hiring manager,
  // reports to, social media, other details.
  const auto state = home->searchState.get();
  const auto& sections = std::get<DetailHomeSearchState::found>(state.value).result.sections;
  EXPECT_EQ(sections.at(2).records.size(), 7u);
  EXPECT_EQ(card<DetailItemCellViewModel>(*home, 2, 3)->text.get(),
            t("contactdetailview-detail-hiring-manager-placeholder"));
  EXPECT_EQ(card<DetailTextCellViewModel>(*home, 3, 1)->title.get(), "London");
  EXPECT_EQ(test.root->recentRecordsController()->contacts.get()->size(), 1u);
  // The load has parted the two summaries, which were the same when the screen was built.
  EXPECT_NE(screen->searchItem(), home->searchItem());
  // Only the Details tab was loaded, yet the documents tab has the three actions too.
  EXPECT_EQ(screen->documentsViewModel->floatingActionItems.get().size(), 3u);

  // The e-mail row 1.2 opens because the record has further addresses, while the mobile row 1.0
  // has no second number to show. Candidate and company open because fullContact links both.
  const std::vector<std::tuple<std::size_t, std::size_t, std::optional<State>>> cases{
      {0, 0, State::isShowingDetailSummary},
      {1, 0, std::nullopt},  // the mobile
      {1, 2, State::isShowingDetailEmail},
      {1, 3, std::nullopt},  // the address
      {2, 0, State::isShowingDetailCandidate},
      {2, 1, State::isShowingDetailCompany},
      {2, 2, std::nullopt},  // the position
      {2, 6, State::isShowingDetailOther},
      {3, 0, State::isShowingDetailFolder},
  };
  for (const auto& [section, index, expected] : cases) {
    SCOPED_TRACE(std::to_string(section) + "." + std::to_string(index));
    EXPECT_EQ(tap(*home, section, index), expected);
  }
  // The linked screens are made from the short forms in the loaded record, so ids and names are
  // there before they load anything themselves.
  auto candidate = home->createDetailCandidateViewModel();
  ASSERT_TRUE(candidate);
  EXPECT_EQ(candidate->homeViewModel->id, 2005);
  EXPECT_EQ(candidate->searchItem()->email, "");
  auto company = home->createDetailCompanyViewModel();
  ASSERT_TRUE(company);
  EXPECT_EQ(company->homeViewModel->id, 4001);
  EXPECT_EQ(company->homeViewModel->subtitle(), "Atlas Digital");
  // The folder screen is named after the contact, not after the folder.
  EXPECT_EQ(home->createDetailFolderViewModel()->subtitleBar(), "Hannah Clarke");
}

}  // namespace
