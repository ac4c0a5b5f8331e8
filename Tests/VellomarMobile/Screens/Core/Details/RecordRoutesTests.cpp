// Every Details row that opens something, tapped in a phone-sized window:
// each record screen is made by the composition root, its record answered
// with a value behind every such row, and a tap on the row's cell must
// push the screen that row opens (one case a row); for each kind, a
// refresh that fails leaves the rows as they were; and each kind's section
// titles line up with its cards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/UI/Testing/UITesting.h"
#include "Tests/VellomarMobile/Screens/Core/Details/RecordScreenWindow.h"
#include "Tests/VellomarMobile/Screens/Core/Details/RecordsTestAPI.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Application/SearchState.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Companies/Company.h"
#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Models/Jobs/Job.h"
#include "VellomarMobile/Models/Search/SearchRecordKeys.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewController.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewController.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailViewController.h"

namespace recordroutes {

using ::testing::ElementsAre;

// The four records, each with a value behind every row that opens a screen.
struct Records {
  // Each kind's record is held by value, so a route's adjust can change one case's copy without
  // touching another case's.
  Candidate candidate;
  Company company;
  Contact contact;
  Job job;

  // The ids 2001, 4001, 3001 and 1 are repeated by withRecordScreen when it makes the search
  // records, so a change to one needs the other. RecordRefreshTest also spells out the names,
  // summaries and e-mail addresses it expects as literals instead of reading them from here.
  Records() {
    // One list serves all four kinds. refreshFails expects exactly one field titled "Visa" on each
    // kind's other-details screen, so a second entry here breaks its size check.
    const std::vector<CustomField> fields{{.id = 7, .name = "Visa", .value = {"Tier 2"}}};
    // The folder's name is the row title that the folder routes look for.
    const std::vector<Folder> folders{{.id = 1, .name = "Shortlist"}};

    candidate.id = 2001;
    candidate.firstName = "Jordan";
    candidate.lastName = "Avery";
    candidate.summary = "<p>Ten years in logistics</p>";
    candidate.email = "jordan@example.com";
    candidate.otherEmails = std::vector<std::string>{"j.avery@example.org"};
    candidate.contact = ProjectedContact{.id = 3001, .firstName = "Jordan", .lastName = "Avery"};
    candidate.skillCategories = std::vector<SkillCategory>{{.id = 1, .name = "Logistics"}};
    candidate.suitability.preferences = {CandidatePreference{}};
    candidate.careerUpdate.seekingStatus = "Open to offers";
    candidate.customFields = fields;
    candidate.folders = folders;

    company.id = 4001;
    company.name = "Atlas Digital";
    company.summary = "<p>Product studio</p>";
    company.phone = "+44 20 7946 0400";
    company.fax = "+44 20 7946 0401";
    company.address = Address{.id = "a1", .street = "1 Main St", .city = "London"};
    // The main address comes first in the locations and "Leeds" is the second entry. The address
    // has to be set on the line before, because it is dereferenced here.
    company.locations = std::vector<Address>{*company.address, {.id = "a2", .city = "Leeds"}};
    company.primaryContact = ProjectedContact{.id = 3001, .firstName = "Hannah"};
    company.parentCompany = ProjectedCompany{.id = 4000, .name = "Atlas Group"};
    company.subsidiaries = std::vector<ProjectedCompany>{{.id = 4004, .name = "Atlas North"}};
    company.termsAttachment = CompanyAttachment{.id = 10101, .fileName = "terms.pdf"};
    company.customFields = fields;
    company.folders = folders;

    contact.id = 3001;
    contact.firstName = "Hannah";
    contact.lastName = "Clarke";
    contact.summary = "<p>Decision maker</p>";
    contact.email = "hannah@atlas.example";
    contact.otherEmails = std::vector<std::string>{"h.clarke@home.example"};
    contact.company = ProjectedCompany{.id = 4001, .name = "Atlas Digital"};
    contact.candidate = ProjectedCandidate{.id = 2005, .firstName = "Hannah", .lastName = "Clarke"};
    contact.customFields = fields;
    contact.folders = folders;

    job.id = 1;
    job.title = "Product Manager";
    job.description = "<p>The role</p>";
    job.matchingCandidateCount = 30;
    job.skillTags = JobSkillTags{.tags = {"Design"}, .matchAll = true};
    job.projectedCompany = ProjectedCompany{.id = 4001, .name = "Atlas Digital"};
    job.projectedContact = ProjectedContact{.id = 3001, .firstName = "Hannah"};
    // Two contacts make the row open the list of other contacts. One job route cuts the list to
    // one and expects that contact's own record instead.
    job.projectedOtherContacts = std::vector<ProjectedContact>{{.id = 3004, .firstName = "Owen"},
                                                               {.id = 3005, .firstName = "Leah"}};
    // The attachment list is present but empty, so the custom field qualifier is the only entry
    // behind the compliance row.
    job.compliance = JobQualifier{
        .attachmentQualifiers = std::vector<JobAttachmentQualifier>{},
        .customFieldQualifiers = std::vector<JobCustomFieldQualifier>{{.id = 1, .name = "Visa"}}};
    job.customFields = fields;
    job.folders = folders;
  }
};

// A new kind needs a branch in withRecordScreen and in refreshFails, an answer in answerAtOnce and
// an entry in the suites below.
enum class Kind { candidate, company, contact, job };

// A Details row that opens a screen: its section's title key, the row's
// title (a key, or a folder's name; empty: the section's first row), the
// screen the tap pushes and, where the case needs it, a change to the
// record first.
struct Route {
  Kind kind;
  // The key is localized before it is compared, so it has to be the key of the title the section
  // shows, not the title itself.
  const char* section;
  std::string row;
  // Compared with the typeName() of the screen on top after the tap. It views a string literal in
  // the suites below, which lives as long as the program; a view of a temporary string would
  // dangle.
  std::string_view screen;
  // Runs on the fixture's own Records before they are handed to the API, so the change is already
  // in the first answer the screen gets.
  std::function<void(Records&)> adjust = nullptr;
};

// GoogleTest prints the parameter through this in its listings and failure messages; without it
// the case would show as raw bytes. A folder case reads "detailview-section-folders-title /
// Shortlist -> DetailFolderViewController".
std::ostream& operator<<(std::ostream& out, const Route& route) {
  return out << route.section << " / " << (route.row.empty() ? "first row" : route.row) << " -> "
             << route.screen;
}

// The row's title on its card; none for the cards without one.
std::string titleOf(const DetailCellViewModelContainer& row) {
  return std::visit(
      // Every card but the description's has a title. Named by type, not
      // asked of the type, so that a card whose view model this source no
      // longer sees whole fails to compile instead of matching no row.
      []<class Card>(const std::shared_ptr<Card>& card) -> std::string {
        // The test has to be made at compile time: the lambda is instantiated for each card type,
        // and a plain if would still compile the title access for the description card.
        if constexpr (std::is_same_v<Card, DetailDescriptionCellViewModel>) {
          // An empty title matches no named row. A route with an empty row is accepted by indexOf
          // before this function is called, so the description card can still be reached as a
          // first row.
          return "";
        } else {
          return card->title.get();
        }
      },
      row.cellType);
}

// Each record's details answered at once.
void answerAtOnce(RecordsAPIController& api, const Records& records) {
  // All four are answered whichever kind is under test, because a tap can lead to another kind's
  // record: a candidate's contact row pushes the contact screen, and a contact's company row
  // pushes the company screen.
  api.candidate.answer = records.candidate;
  api.company.answer = records.company;
  api.contact.answer = records.contact;
  api.job.answer = records.job;
}

// Calls `use` with the record screen's class and a view model for the
// kind's record of Records, made by the composition root.
template <class Use>
auto withRecordScreen(ScreensTestRoot& test, Kind kind, Use use) {
  // The screen class is given as an explicit template argument, since it can't be deduced from the
  // model. The return type is deduced, so `use` must return the same type for all four kinds: a
  // pointer in tapRoute, nothing in the section titles test.
  switch (kind) {
    case Kind::candidate:
      return use.template operator()<CandidateDetailViewController>(
          test.root->createCandidateDetailViewModel(
              SearchCandidate::make(2001, std::nullopt, {.firstName = "Jordan"})));
    case Kind::company:
      return use.template operator()<CompanyDetailViewController>(
          test.root->createCompanyDetailViewModel(SearchCompany::make(4001, std::nullopt)));
    case Kind::contact:
      return use.template operator()<ContactDetailViewController>(
          test.root->createContactDetailViewModel(
              SearchContact::make(3001, std::nullopt, {.firstName = "Hannah"})));
    // The job is handled after the switch, so the function's last statement is a return and no
    // path runs off the end of an instantiation that returns a value.
    case Kind::job:
      break;
  }
  return use.template operator()<JobDetailViewController>(
      test.root->createJobDetailViewModel(SearchJob::make(1, std::nullopt, {})));
}

class RecordRoutesTest : public ::testing::TestWithParam<Route> {
 protected:
  RecordRoutesTest() {
    CurrentUser me;
    me.user.currencyCode = "GBP";
    api->currentUser = me;
    test.root->setAPIController(api);
    Records records;
    // Most routes leave adjust empty, and calling an empty std::function throws, hence the check.
    // It has to come before answerAtOnce, or the screen would be answered with the unchanged
    // record.
    if (GetParam().adjust) GetParam().adjust(records);
    answerAtOnce(*api, records);
  }

  // Pushes the record's screen, taps the row and returns the screen then
  // on top.
  UIViewController* tapRoute() {
    // Names the kind's screen class for tap, which can deduce the model's type but not the
    // screen's. The pointer returned is not the caller's to delete.
    return withRecordScreen(test, GetParam().kind,
                            [this]<class Screen>(const auto& model) { return tap<Screen>(model); });
  }

  template <class Screen, class Model>
  UIViewController* tap(const std::shared_ptr<Model>& model) {
    auto screen = makeViewController<Screen>(model);
    phone.navigation->pushViewController(screen, false);
    // The rows come from the record's load, and indexOf reports a failure unless that load has
    // reached the found state, so the window has to settle before the list is read.
    phone.settle();
    const auto& table = screen->homeController()->pageTableView();
    const auto index = indexOf(*model->homeViewModel);
    // indexOf has already recorded why it failed. The null only makes the test's ASSERT_NE stop
    // before it reads the screen's type name.
    if (!index) return nullptr;
    // A table view gives back a cell only for a row that is on screen, and in a phone-sized window
    // the lower sections start out of view. The scroll is not animated, and the settle after it
    // lets the table lay out the new rows before cellForRow is asked.
    table->scrollToRow(*index, UITableView::ScrollPosition::middle, false);
    phone.settle();
    const auto cell = table->cellForRow(*index);
    if (!cell) {
      ADD_FAILURE() << "the row has no cell on screen";
      return nullptr;
    }
    // The tap goes to the cell, not straight to a view model's action, so the way from the touch
    // to the pushed screen is covered as well.
    UITesting::tap(*cell);
    phone.settle();
    return phone.navigation->topViewController();
  }

  // Where the route's row stands in the tab's list.
  std::optional<IndexPath> indexOf(const RecordDetailHomePageViewModel& home) const {
    const Route& route = GetParam();
    // Both strings go through the same lookup and are then compared with the titles on the tab. A
    // folder's name is no key, so "Shortlist" matches only because the lookup hands back an
    // unknown string as it is.
    const std::string section = Translatable::localized(route.section);
    const std::string row = route.row.empty() ? "" : Translatable::localized(route.row);
    // Kept in a local because `found` points into it; reading the state straight from the
    // property's result could leave that pointer dangling.
    const auto state = home.searchState.get();
    const auto* found = std::get_if<DetailHomeSearchState::found>(&state.value);
    if (!found) {
      ADD_FAILURE() << "the tab shows no rows";
      return std::nullopt;
    }
    const auto& sections = found->result.sections;
    for (std::size_t s = 0; s < sections.size(); ++s) {
      // The search goes on to later sections when a title matches but no row in it does. When
      // several rows would match, the first one wins.
      if (sections[s].title != section) continue;
      const auto& records = sections[s].records;
      for (std::size_t r = 0; r < records.size(); ++r) {
        // With an empty row the first record matches at once, so a summary route gives row 0 of
        // its section. A named row that stands second in the third section gives {2, 1}. A section
        // without records matches nothing, even for an empty row.
        if (row.empty() || titleOf(*records[r].shared()) == row) {
          return IndexPath{static_cast<int>(s), static_cast<int>(r)};
        }
      }
    }
    ADD_FAILURE() << "no such row on the tab";
    return std::nullopt;
  }

  // The members are built in this order and before the constructor's body: the API controller
  // takes test.root, so `test` has to stay declared above it.
  ScreensTestRoot test;
  std::shared_ptr<RecordsAPIController> api =
      std::make_shared<RecordsAPIController>(test.root->unowned());
  RecordScreenWindow phone;
};

TEST_P(RecordRoutesTest, TheRowPushesItsScreen) {
  auto* top = tapRoute();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->typeName(), GetParam().screen);
  // Three deep means the screen already in the window, the record's screen and the one the tap
  // pushed. The type name alone would not prove a push for the parent company route, where the
  // screen expected has the same class as the record screen below it.
  EXPECT_EQ(phone.depth(), 3u);
}

// Keys shared between kinds: the candidate, company and contact routes use this one, and all four
// kinds use the folders key. The other sections have keys of their own kind.
constexpr const char* other = "detailview-section-other-information-title";
constexpr const char* folders = "detailview-section-folders-title";

// The summary and career update routes name no row and take their section's first one. The other
// candidate routes name theirs, as their sections can hold several rows: three of them share the
// other-information section.
INSTANTIATE_TEST_SUITE_P(
    Candidate, RecordRoutesTest,
    ::testing::Values(Route{Kind::candidate, "candidatedetailview-section-summary-title", "",
                            "DetailSummaryViewController"},
                      Route{Kind::candidate, "candidatedetailview-section-personal-detail-title",
                            "candidatedetailview-detail-contact-record-title",
                            "ContactDetailViewController"},
                      Route{Kind::candidate, "candidatedetailview-section-personal-detail-title",
                            "detailview-detail-email-title", "DetailEmailViewController"},
                      Route{Kind::candidate, other, "detailview-detail-skills-title",
                            "DetailSkillsViewController"},
                      Route{Kind::candidate, other, "candidatedetailview-detail-suitability-title",
                            "DetailSuitabilityViewController"},
                      Route{Kind::candidate, other, "detailview-detail-other-details-title",
                            "DetailCustomFieldsViewController"},
                      Route{Kind::candidate, folders, "Shortlist", "DetailFolderViewController"},
                      Route{Kind::candidate,
                            "candidatedetailview-section-session-career-update-title", "",
                            "DetailCareerUpdateViewController"}));

// The primary contact and parent company rows open full record screens, while the other company
// rows open Details screens for one part of the record.
INSTANTIATE_TEST_SUITE_P(
    Company, RecordRoutesTest,
    ::testing::Values(
        Route{Kind::company, "companydetailview-section-summary-title", "",
              "DetailSummaryViewController"},
        Route{Kind::company, "companydetailview-section-addresses-title",
              "detailview-detail-phone-title", "DetailPhoneViewController"},
        Route{Kind::company, "companydetailview-section-addresses-title",
              "companydetailview-detail-other-locations-title", "DetailLocationsViewController"},
        Route{Kind::company, "companydetailview-section-primary-contact-title",
              "companydetailview-detail-name-title", "ContactDetailViewController"},
        Route{Kind::company, "companydetailview-section-corporate-title",
              "companydetailview-detail-parent-company-title", "CompanyDetailViewController"},
        Route{Kind::company, "companydetailview-section-corporate-title",
              "companydetailview-detail-subsidiaries-title", "DetailSubsidiariesViewController"},
        Route{Kind::company, other, "companydetailview-detail-company-terms-title",
              "DetailCompanyTermsViewController"},
        Route{Kind::company, other, "detailview-detail-other-details-title",
              "DetailCustomFieldsViewController"},
        Route{Kind::company, folders, "Shortlist", "DetailFolderViewController"}));

// Two rows lead to other kinds' records here, the candidate and the company. They rely on the
// contact's projected candidate and company being filled in by Records.
INSTANTIATE_TEST_SUITE_P(
    Contact, RecordRoutesTest,
    ::testing::Values(Route{Kind::contact, "contactdetailview-section-summary-title", "",
                            "DetailSummaryViewController"},
                      Route{Kind::contact, "contactdetailview-section-details-title",
                            "detailview-detail-email-title", "DetailEmailViewController"},
                      Route{Kind::contact, other, "contactdetailview-detail-candidate-record-title",
                            "CandidateDetailViewController"},
                      Route{Kind::contact, other, "detailview-detail-company-title",
                            "CompanyDetailViewController"},
                      Route{Kind::contact, other, "detailview-detail-other-details-title",
                            "DetailCustomFieldsViewController"},
                      Route{Kind::contact, folders, "Shortlist", "DetailFolderViewController"}));

// The other-contacts row appears twice with the same section and title. With the two contacts of
// Records it opens the list; the second route resizes them to one, and the tap is then expected to
// go straight to the contact's record.
INSTANTIATE_TEST_SUITE_P(
    Job, RecordRoutesTest,
    ::testing::Values(
        Route{Kind::job, "jobdetailview-section-description-title", "",
              "DetailSummaryViewController"},
        Route{Kind::job, "jobdetailview-section-details-title",
              "detailview-detail-other-details-title", "DetailCustomFieldsViewController"},
        Route{Kind::job, "jobdetailview-section-skills-title",
              "jobdetailview-detail-candidate-matches-title",
              "DetailCandidateMatchesViewController"},
        Route{Kind::job, "jobdetailview-section-company-contacts-title",
              "detailview-detail-company-title", "CompanyDetailViewController"},
        Route{Kind::job, "jobdetailview-section-company-contacts-title",
              "jobdetailview-detail-primary-contact-title", "ContactDetailViewController"},
        Route{Kind::job, "jobdetailview-section-company-contacts-title",
              "jobdetailview-detail-other-contacts-title", "DetailOtherContactsViewController"},
        Route{Kind::job, "jobdetailview-section-company-contacts-title",
              "jobdetailview-detail-other-contacts-title", "ContactDetailViewController",
              [](Records& records) { records.job.projectedOtherContacts->resize(1); }},
        Route{Kind::job, "jobdetailview-section-compliance-title", "",
              "DetailComplianceViewController"},
        Route{Kind::job, folders, "Shortlist", "DetailFolderViewController"}));

// A refresh that fails, for each kind: one toast, and the rows stay as the
// load before left them, and so does what the screens opened from them
// show. Each kind's record is what the first load answered: the refresh's
// failure must not clear or change it.
struct Refresh {
  Kind kind;
  // For a person this is the first and last name joined, "Jordan" and "Avery" giving "Jordan
  // Avery"; for a company its name and for a job its title. It is also the text that stands for
  // the case in test output.
  std::string name;  // the name the screens show
  // A job has its description here, as its summary screen shows that; the other kinds have their
  // summary.
  std::string summaryHTML;
  // The main and other addresses the e-mail screen lists; none for a kind
  // without one.
  std::optional<std::pair<std::string, std::vector<std::string>>> emails;
};

std::ostream& operator<<(std::ostream& out, const Refresh& refresh) {
  return out << refresh.name;
}

class RecordRefreshTest : public ::testing::TestWithParam<Refresh> {
 protected:
  // Unlike in the routes test, no answers are set beforehand: each request is answered or failed
  // by hand in refreshFails. Toasts are recorded from the start, so one shown by the first load
  // would be noticed too.
  RecordRefreshTest() {
    test.root->setAPIController(api);
    test.recordToasts();
  }

  // Picks the view model, the scripted call and the record for the kind. The three have to belong
  // together, since the template below sends the record through that call and expects the model to
  // show it.
  void refreshFails() {
    switch (GetParam().kind) {
      case Kind::candidate:
        return refreshFails(test.root->createCandidateDetailViewModel(
                                SearchCandidate::make(2001, std::nullopt, {.firstName = "Jordan"})),
                            api->candidate, records.candidate);
      case Kind::company:
        return refreshFails(
            test.root->createCompanyDetailViewModel(SearchCompany::make(4001, std::nullopt)),
            api->company, records.company);
      case Kind::contact:
        return refreshFails(test.root->createContactDetailViewModel(
                                SearchContact::make(3001, std::nullopt, {.firstName = "Hannah"})),
                            api->contact, records.contact);
      case Kind::job:
        return refreshFails(
            test.root->createJobDetailViewModel(SearchJob::make(1, std::nullopt, {})), api->job,
            records.job);
    }
  }

  // Returns nothing because the ASSERT macros need a void function. A failed ASSERT leaves only
  // this helper, which is enough here as the test does nothing after it.
  template <class Model, class Record>
  void refreshFails(const std::shared_ptr<Model>& screen, ScriptedRecord<Record>& call,
                    const Record& record) {
    const Refresh& refresh = GetParam();
    auto& home = *screen->homeViewModel;
    // Holding the call keeps each request open until send or fail is called, so the busy state can
    // be checked while the refresh is still under way.
    call.holds = true;
    home.search();
    call.send(record);
    testsupport::drainMainLoop();
    // The state after a successful load, taken once the main loop has delivered it. The comparison
    // after the failed refresh is made against this.
    const auto before = home.searchState.get();
    // No toast may come from the first load, or the count of one further down would not prove that
    // the refresh showed it.
    ASSERT_TRUE(test.toasts.empty());

    home.searchRefresh();
    // Shows that the refresh really began. Without this, the later check that the screen is no
    // longer busy would also pass if searchRefresh did nothing.
    EXPECT_TRUE(home.isBusy.get());
    call.fail(NetworkError::serverError(500, "down"));
    testsupport::drainMainLoop();
    // Exactly two requests, in order: false for the one search() made and true for the one
    // searchRefresh() made. A retry after the failure would add a third entry and fail here.
    EXPECT_THAT(call.requests, ElementsAre(false, true));
    EXPECT_EQ(test.toasts.size(), 1u);
    EXPECT_FALSE(home.isBusy.get());
    EXPECT_EQ(home.searchState.get(), before);

    // The screens opened afterwards show what the rows show.
    auto summary = home.createDetailSummaryViewModel();
    EXPECT_EQ(summary->data.summaryHTML, refresh.summaryHTML);
    EXPECT_EQ(summary->subtitleBar(), refresh.name);
    auto other = home.createDetailOtherViewModel();
    // Stops here if the fields were lost, because the next line reads the first element.
    ASSERT_EQ(other->data.fields.size(), 1u);
    EXPECT_EQ(other->data.fields[0]->title.get(), "Visa");
    // The company and job cases carry no addresses, so no e-mail view model is made for them.
    if (refresh.emails) {
      auto email = home.createDetailEmailViewModel();
      EXPECT_EQ(email->data.mainEmail, refresh.emails->first);
      EXPECT_EQ(email->data.otherEmails, refresh.emails->second);
    }
  }

  ScreensTestRoot test;
  std::shared_ptr<RecordsAPIController> api =
      std::make_shared<RecordsAPIController>(test.root->unowned());
  // The unchanged records, used both as the first load's answer and, through the literals in
  // Refresh, as what must still show after the failure.
  Records records;
};

TEST_P(RecordRefreshTest, AFailedRefreshShowsOneToastAndKeepsTheRowsAndWhatTheScreensShow) {
  refreshFails();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RecordRefreshTest,
    ::testing::Values(Refresh{Kind::candidate, "Jordan Avery", "<p>Ten years in logistics</p>",
                              std::pair{std::string("jordan@example.com"),
                                        std::vector<std::string>{"j.avery@example.org"}}},
                      Refresh{Kind::company, "Atlas Digital", "<p>Product studio</p>",
                              std::nullopt},
                      Refresh{Kind::contact, "Hannah Clarke", "<p>Decision maker</p>",
                              std::pair{std::string("hannah@atlas.example"),
                                        std::vector<std::string>{"h.clarke@home.example"}}},
                      Refresh{Kind::job, "Product Manager", "<p>The role</p>", std::nullopt}));

// For each kind, the section titles of the Details tab as the table shows
// them: each starts at its header's leading edge, in line with the cards'.
class RecordHomeTitlesTest : public ::testing::TestWithParam<Kind> {
 protected:
  RecordHomeTitlesTest() {
    test.root->setAPIController(api);
    // The default records are enough, since the test only needs sections with cards in them and
    // taps nothing.
    answerAtOnce(*api, Records());
  }

  ScreensTestRoot test;
  std::shared_ptr<RecordsAPIController> api =
      std::make_shared<RecordsAPIController>(test.root->unowned());
  RecordScreenWindow phone;
};

TEST_P(RecordHomeTitlesTest, TheSectionTitlesAreFlushWithTheCards) {
  // The lambda returns nothing, which lets it use ASSERT. A failed one ends the lambda, and the
  // test ends with it.
  withRecordScreen(test, GetParam(), [this]<class Screen>(const auto& model) {
    auto screen = makeViewController<Screen>(model);
    phone.navigation->pushViewController(screen, false);
    phone.settle();
    auto& home = *screen->homeController();
    auto& table = *home.pageTableView();
    int shown = 0;
    // The cache is indexed by section, so the same index finds both the title and the first card
    // below it.
    for (std::size_t section = 0; section < home.titleViewCache().size(); ++section) {
      const auto& title = home.titleViewCache()[section];
      // A title that is in no window is not on show and has no position to compare, so it is
      // passed over and not counted.
      if (!title->window()) continue;
      const auto& label = *title->leadingTitleView();
      // Adds the title's text to each failure below, which tells the sections apart, as the
      // positions alone would not.
      SCOPED_TRACE(label.text().value_or(""));
      // The label, its header and the card sit in different parent views, so each one's bounds are
      // converted to the table's coordinates before the left edges are compared. The comparison is
      // exact, with no tolerance for a fraction of a point.
      const CGFloat leading = label.convertTo(label.bounds(), &table).minX();
      EXPECT_EQ(leading, title->convertTo(title->bounds(), &table).minX());
      const auto cell = table.cellForRow(IndexPath{static_cast<int>(section), 0});
      // A title on show must have its section's first card on show as well; otherwise there is
      // nothing to line it up with and the test fails.
      ASSERT_TRUE(cell);
      EXPECT_EQ(leading, cell->convertTo(cell->bounds(), &table).minX());
      ++shown;
    }
    // At least two titles must have been compared. Without this the test would pass when the loop
    // skipped every section or the cache was empty.
    EXPECT_GT(shown, 1);
  });
}

INSTANTIATE_TEST_SUITE_P(Kinds, RecordHomeTitlesTest,
                         ::testing::Values(Kind::candidate, Kind::company, Kind::contact,
                                           Kind::job));

}  // namespace recordroutes
