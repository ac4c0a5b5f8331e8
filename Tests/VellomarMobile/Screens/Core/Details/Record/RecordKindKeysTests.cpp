// The localisation keys the four record kinds look up (the screen's title
// and tab titles, the secondary screens' titles and the Details tab's
// section titles and cards) and the names their Notes and Documents tabs'
// controllers go by, each written out here as the screens show them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Platform/Foundation/String.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/DetailCellViewModelBuilder.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewController.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewController.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailViewController.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailNotesPageViewController.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAreArray;

// A builder that notes the keys of every card it is asked for (a
// description card has no title: "|placeholder") and makes none.
class KeyRecordingBuilder : public DetailCellViewModelBuilder {
 public:
  // The pairs asked for, in the order of the calls; a pair asked for twice is kept twice.
  std::vector<std::string> keys;

  // The second string and the item type are left unnamed and ignored, as in the methods below:
  // only the keys matter here. A description card comes with a placeholder key alone, so the title
  // half of the noted pair is empty, as in "|jobdetailview-detail-summary-placeholder".
  std::shared_ptr<DetailDescriptionCellViewModel> createDetailDescriptionCellViewModel(
      const std::string& placeholderKey, const std::string&, DetailDescriptionItemType) override {
    // The comma operator runs note, which returns nothing, and then gives nullptr as the result,
    // so the pair is noted before the method returns without a card.
    return note("", placeholderKey), nullptr;
  }
  // The pair is noted whatever the item type, so two cards that differ only in type give the same
  // entry twice.
  std::shared_ptr<DetailTextCellViewModel> createDetailTextCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey, DetailTextItemType) override {
    return note(titleKey, placeholderKey), nullptr;
  }
  std::shared_ptr<DetailActiveItemCellViewModel> createDetailActiveItemCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey,
      DetailActiveItemType) override {
    return note(titleKey, placeholderKey), nullptr;
  }
  std::shared_ptr<DetailSocialMediaCellViewModel> createDetailSocialMediaCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey) override {
    return note(titleKey, placeholderKey), nullptr;
  }
  std::shared_ptr<DetailItemCellViewModel> createDetailItemCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey) override {
    return note(titleKey, placeholderKey), nullptr;
  }
  std::shared_ptr<DetailWrappingCellViewModel> createDetailWrappingCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey,
      DetailWrappingItemType) override {
    return note(titleKey, placeholderKey), nullptr;
  }
  std::shared_ptr<DetailRecruitersCellViewModel> createDetailRecruitersCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey) override {
    return note(titleKey, placeholderKey), nullptr;
  }
  std::shared_ptr<DetailCustomFieldsCellViewModel> createDetailCustomFieldsCellViewModel(
      const std::string& titleKey, const std::string& placeholderKey) override {
    return note(titleKey, placeholderKey), nullptr;
  }
  // This method and the ones after it note nothing, and the lists expected below have no entries
  // for their rows. They are asked for rows made from a record's data, such as its folders or
  // fees, while the lists cover the cards noted above.
  std::shared_ptr<DetailCustomFieldViewModel> createDetailCustomFieldViewModel(
      const std::string&, const std::string&) override {
    return nullptr;
  }
  // An empty list, not null, so the caller can loop over it without a check.
  std::vector<std::shared_ptr<DetailTextCellViewModel>> createDetailFoldersViewModel(
      const std::optional<std::vector<Folder>>&) override {
    return {};
  }
  std::vector<std::shared_ptr<DetailCustomFieldsCellViewModel>> createDetailCustomFieldsViewModel(
      const std::optional<std::vector<CustomField>>&) override {
    return {};
  }
  std::vector<std::shared_ptr<DetailItemCellViewModel>> createDetailHiringManagerPortalViewModel(
      bool) override {
    return {};
  }
  // The fee rows depend on work type, salary and fee, so they are counted in the job screen's
  // tests with a loaded job; here they add nothing, even for the job kind.
  std::vector<std::shared_ptr<DetailItemCellViewModel>> createDetailFeesViewModel(
      const std::optional<WorkType>&, const std::optional<JobSalary>&, const std::optional<JobFee>&,
      std::int64_t, const std::string&) override {
    return {};
  }
  std::vector<std::shared_ptr<DetailItemCellViewModel>> createDetailCandidateDatesViewModel(
      const std::optional<WorkType>&, const std::optional<JobDuration>&,
      const std::optional<JobSalary>&, const std::optional<JobStart>&, const std::optional<Date>&,
      const std::optional<JobWorkShift>&) override {
    return {};
  }
  std::vector<std::shared_ptr<DetailItemCellViewModel>> createDetailWorkShiftViewModel(
      const std::optional<Date>&, const std::optional<Date>&,
      const std::optional<JobWorkShift>&) override {
    return {};
  }

 private:
  // Joins both keys into one string so that a pair is compared as a whole: the right title with
  // another card's placeholder gives a different entry and fails. No key expected here contains
  // "|", so the halves stay apart.
  void note(const std::string& title, const std::string& placeholder) {
    keys.push_back(title + "|" + placeholder);
  }
};

// The keys a kind looks up, as the screens show them.
struct KindKeys {
  // The members are filled by position in the tests below. Neighbouring strings have the same
  // type, so two of them swapped would still compile and show up only as failed comparisons.
  const char* title;
  // In the order of the tabs, first to last.
  std::vector<std::string> tabTitles;
  const char* summaryTitle;
  const char* emailSectionTitle;  // none: the kind has no e-mail screen
  const char* otherSectionTitle;
  // In the order of the kind's section types, and including sections that a screen shows only when
  // the record has data for them: the job's list has fees and folders.
  std::vector<std::string> sectionTitles;
  std::vector<std::string> cards;  // "title|placeholder", in any order
  // These two are the names the tabs' controller classes report, not localisation keys.
  const char* notesController;
  const char* documentsController;
};

// Runs the same comparisons for one record kind. The keys come from static members of the kind and
// its Details tab, so no screen is made and no record is loaded; just the card list needs a
// builder to watch the calls.
template <class Kind>
void expectKeys(const KindKeys& expected) {
  using Keys = RecordKindKeys<Kind>;
  // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses, which
  // may differ for equal text.
  EXPECT_STREQ(Keys::title, expected.title);
  EXPECT_THAT(Keys::tabTitles(), ElementsAreArray(expected.tabTitles));
  EXPECT_STREQ(Keys::summaryTitle, expected.summaryTitle);
  // The test for the member depends on Kind, so a kind without it takes the other branch at
  // compile time instead of failing to build. There the expected value must be nullptr, which
  // keeps a kind from losing its e-mail title unnoticed. The job is the kind given nullptr.
  if constexpr (requires { Kind::emailSectionTitleKey; }) {
    EXPECT_STREQ(Kind::emailSectionTitleKey, expected.emailSectionTitle);
  } else {
    EXPECT_EQ(expected.emailSectionTitle, nullptr);
  }
  EXPECT_STREQ(Keys::otherSectionTitle(), expected.otherSectionTitle);
  // ElementsAreArray wants the same keys in the same order and number, so moving a section fails
  // here as well as renaming one.
  EXPECT_THAT(Kind::Home::cards().sectionTitleKeys, ElementsAreArray(expected.sectionTitles));
  // Every kind's section titles read in capitals in the app's table, as the
  // job's (whose keys several kinds share) are given.
  for (const std::string& key : expected.sectionTitles) {
    const std::string text = Translatable::localized(key);
    // A key must lead to a text of its own, as "jobdetailview-section-details-title" leads to "JOB
    // DETAILS".
    EXPECT_NE(text, key);
    // A text in capitals is left as it is by uppercased, while one such as "Job details" would
    // come back changed and fail. Spaces make no difference.
    EXPECT_EQ(text, uppercased(text));
  }
  KeyRecordingBuilder builder;
  // The tab asks for its full set of empty cards through the recorder. The cards it gets back are
  // null, so emptyCards must not call into them.
  Kind::Home::emptyCards(builder);
  // The order is free but the number of times is not: a pair that two cards share has to be listed
  // twice, as the candidate's work type is, and an extra or missing card fails.
  EXPECT_THAT(builder.keys, UnorderedElementsAreArray(expected.cards));
  EXPECT_EQ(RecordNotesTabController<Kind>::kTypeName, expected.notesController);
  EXPECT_EQ(RecordDocumentsTabController<Kind>::kTypeName, expected.documentsController);
}

// The tabs' names every kind goes by are the very types its description
// makes: a kind whose names were made with another kind's key name or
// colour would show that kind's tabs.
template <class Kind, class Notes, class Documents, class NotesController,
          class DocumentsController>
constexpr bool namesTheKindsTabs = std::is_same_v<Notes, RecordNotesTab<Kind>>&&
    std::is_same_v<Documents, RecordDocumentsTab<Kind>>&&
        std::is_same_v<NotesController, RecordNotesTabController<Kind>>&&
            std::is_same_v<DocumentsController, RecordDocumentsTabController<Kind>>;
// Checked while compiling: is_same_v holds only for the identical type, so one wrong name of the
// four stops the build. The order of the arguments after the kind is notes model, documents model,
// notes controller, documents controller.
static_assert(
    namesTheKindsTabs<CandidateDetailKind, CandidateDetailNotesPageViewModel,
                      CandidateDetailDocumentsPageViewModel, CandidateDetailNotesPageViewController,
                      CandidateDetailDocumentsPageViewController>);
// Each kind needs its own check, as a name made for another kind is still a valid type and might
// compile where it is used.
static_assert(
    namesTheKindsTabs<CompanyDetailKind, CompanyDetailNotesPageViewModel,
                      CompanyDetailDocumentsPageViewModel, CompanyDetailNotesPageViewController,
                      CompanyDetailDocumentsPageViewController>);
static_assert(
    namesTheKindsTabs<ContactDetailKind, ContactDetailNotesPageViewModel,
                      ContactDetailDocumentsPageViewModel, ContactDetailNotesPageViewController,
                      ContactDetailDocumentsPageViewController>);
// A new kind needs an assertion of its own here and a test below; nothing in these tests goes
// through the kinds by itself.
static_assert(
    namesTheKindsTabs<JobDetailKind, JobDetailNotesPageViewModel, JobDetailDocumentsPageViewModel,
                      JobDetailNotesPageViewController, JobDetailDocumentsPageViewController>);

// The one kind of the four with a fourth tab, the resume. Its e-mail section title is the same key
// as its second section, so that key is given twice. The 21 cards include the work type pair twice
// and one card without a title.
TEST(RecordKindKeysTest, Candidate) {
  // Values follow the order of KindKeys' members. A long key is split over two literals, which the
  // compiler joins with nothing between: "...-availability-" and "placeholder" make one key. A
  // comma lost between two entries would join them the same way, into one wrong key.
  expectKeys<CandidateDetailKind>({
      "candidatedetailview-nav-title",
      {"candidatedetailview-tab-details", "candidatedetailview-tab-notes",
       "candidatedetailview-tab-documents", "candidatedetailview-tab-resume"},
      "detailsummary-candidate-title",
      "candidatedetailview-section-personal-detail-title",
      "otherdetailview-section-title",
      {"candidatedetailview-section-summary-title",
       "candidatedetailview-section-personal-detail-title",
       "candidatedetailview-section-current-employment-title",
       "candidatedetailview-section-ideal-employment-title",
       "detailview-section-other-information-title", "detailview-section-folders-title",
       "candidatedetailview-section-session-career-update-title",
       "candidatedetailview-section-emergency-contact-details-title",
       "detailview-section-recruiters-title"},
      {"candidatedetailview-detail-availability-title|candidatedetailview-detail-availability-"
       "placeholder",
       "candidatedetailview-detail-desired-salary-ideal-title|candidatedetailview-detail-desired-"
       "salary-ideal-placeholder",
       "candidatedetailview-detail-name-emergency-title|candidatedetailview-detail-name-emergency-"
       "placeholder",
       "candidatedetailview-detail-notice-title|candidatedetailview-detail-notice-placeholder",
       "candidatedetailview-detail-phone-emergency-title|candidatedetailview-detail-phone-"
       "emergency-placeholder",
       "candidatedetailview-detail-position-ideal-title|candidatedetailview-detail-position-ideal-"
       "placeholder",
       "candidatedetailview-detail-rating-title|candidatedetailview-detail-rating-placeholder",
       "candidatedetailview-detail-salary-title|candidatedetailview-detail-salary-placeholder",
       "candidatedetailview-detail-suitability-title|candidatedetailview-detail-suitability-"
       "placeholder",
       "detailview-detail-address-title|detailview-detail-address-placeholder",
       "detailview-detail-birthday-title|detailview-detail-birthday-placeholder",
       "detailview-detail-email-title|detailview-detail-email-placeholder",
       "detailview-detail-mobile-title|detailview-detail-mobile-placeholder",
       "detailview-detail-phone-title|detailview-detail-phone-placeholder",
       "detailview-detail-recruiters-title|detailview-detail-recruiters-placeholder",
       "detailview-detail-skills-title|detailview-detail-skills-placeholder",
       "detailview-detail-social-media-title|detailview-detail-social-media-placeholder",
       "detailview-detail-source-title|detailview-detail-source-placeholder",
       "detailview-detail-work-type-title|detailview-detail-work-type-placeholder",
       "detailview-detail-work-type-title|detailview-detail-work-type-placeholder",
       "|candidatedetailview-detail-summary-placeholder"},
      "CandidateDetailNotesPageViewController",
      "CandidateDetailDocumentsPageViewController",
  });
}

// The e-mail section title is a contact key, "contactdetailview-section-details-title". It is not
// among the company's section titles, so the check for capitals reaches it in the contact's test
// and not in this one. Two phone cards are expected among the 15, one with the company's own keys
// and one with the shared detail keys.
TEST(RecordKindKeysTest, Company) {
  expectKeys<CompanyDetailKind>({
      "companydetailview-nav-title",
      {"companydetailview-tab-details", "companydetailview-tab-notes",
       "companydetailview-tab-documents"},
      "detailsummary-company-title",
      "contactdetailview-section-details-title",
      "otherdetailview-section-title",
      {"companydetailview-section-summary-title", "companydetailview-section-addresses-title",
       "companydetailview-section-primary-contact-title",
       "companydetailview-section-corporate-title", "detailview-section-other-information-title",
       "detailview-section-folders-title", "detailview-section-recruiters-title"},
      {"companydetailview-detail-company-terms-title|companydetailview-detail-company-terms-"
       "placeholder",
       "companydetailview-detail-legal-name-title|companydetailview-detail-legal-name-placeholder",
       "companydetailview-detail-name-title|companydetailview-detail-name-placeholder",
       "companydetailview-detail-other-locations-title|companydetailview-detail-other-locations-"
       "placeholder",
       "companydetailview-detail-parent-company-title|companydetailview-detail-parent-company-"
       "placeholder",
       "companydetailview-detail-phone-title|companydetailview-detail-phone-placeholder",
       "companydetailview-detail-primary-address-title|companydetailview-detail-primary-address-"
       "placeholder",
       "companydetailview-detail-subsidiaries-title|companydetailview-detail-subsidiaries-"
       "placeholder",
       "companydetailview-detail-website-title|companydetailview-detail-website-placeholder",
       "detailview-detail-email-title|detailview-detail-email-placeholder",
       "detailview-detail-owner-title|detailview-detail-owner-placeholder",
       "detailview-detail-phone-title|detailview-detail-phone-placeholder",
       "detailview-detail-recruiters-title|detailview-detail-recruiters-placeholder",
       "detailview-detail-social-media-title|detailview-detail-social-media-placeholder",
       "|companydetailview-detail-summary-placeholder"},
      "CompanyDetailNotesPageViewController",
      "CompanyDetailDocumentsPageViewController",
  });
}

// The smallest set: five sections and 11 cards. One key names both the e-mail section and the
// second section, so a change to it has to be made in both places here, and in the company's
// expectation, which uses it too.
TEST(RecordKindKeysTest, Contact) {
  expectKeys<ContactDetailKind>({
      "contactdetailview-nav-title",
      {"contactdetailview-tab-details", "contactdetailview-tab-notes",
       "contactdetailview-tab-documents"},
      "detailsummary-contact-title",
      "contactdetailview-section-details-title",
      "otherdetailview-section-title",
      {"contactdetailview-section-summary-title", "contactdetailview-section-details-title",
       "detailview-section-other-information-title", "detailview-section-folders-title",
       "detailview-section-recruiters-title"},
      {"contactdetailview-detail-position-title|contactdetailview-detail-position-placeholder",
       "contactdetailview-detail-reports-title|contactdetailview-detail-reports-placeholder",
       "detailview-detail-address-title|detailview-detail-address-placeholder",
       "detailview-detail-company-title|detailview-detail-company-placeholder",
       "detailview-detail-email-title|detailview-detail-email-placeholder",
       "detailview-detail-mobile-title|detailview-detail-mobile-placeholder",
       "detailview-detail-owner-title|detailview-detail-owner-placeholder",
       "detailview-detail-phone-title|detailview-detail-phone-placeholder",
       "detailview-detail-recruiters-title|detailview-detail-recruiters-placeholder",
       "detailview-detail-social-media-title|detailview-detail-social-media-placeholder",
       "|contactdetailview-detail-summary-placeholder"},
      "ContactDetailNotesPageViewController",
      "ContactDetailDocumentsPageViewController",
  });
}

// Unlike the other kinds, the job has no e-mail section title, hence nullptr, has its own key for
// the section of other details, and has three cards without a title where the others have one. All
// 12 section titles are listed, including fees, candidate dates and folders, which the screen
// leaves out until a job has data for them.
TEST(RecordKindKeysTest, Job) {
  expectKeys<JobDetailKind>({
      "jobdetailview-nav-title",
      {"jobdetailview-tab-details", "jobdetailview-tab-notes", "jobdetailview-tab-documents"},
      "detailsummary-job-title",
      nullptr,
      "otherdetailview-job-section-title",
      {"jobdetailview-section-details-title", "jobdetailview-section-skills-title",
       "jobdetailview-section-company-contacts-title", "jobdetailview-section-salary-title",
       "jobdetailview-section-fees-title", "jobdetailview-section-candidate-dates-title",
       "jobdetailview-section-description-title", "jobdetailview-section-categorisation-title",
       "jobdetailview-section-compliance-title", "jobdetailview-section-interview-title",
       "detailview-section-folders-title", "detailview-section-recruiters-title"},
      {"detailview-detail-address-title|detailview-detail-address-placeholder",
       "detailview-detail-company-title|detailview-detail-company-placeholder",
       "detailview-detail-owner-title|detailview-detail-owner-placeholder",
       "detailview-detail-recruiters-title|detailview-detail-recruiters-placeholder",
       "detailview-detail-skills-title|detailview-detail-skills-placeholder",
       "detailview-detail-work-type-title|detailview-detail-work-type-placeholder",
       "jobdetailview-detail-candidate-matches-title|jobdetailview-detail-candidate-matches-"
       "placeholder",
       "jobdetailview-detail-category-title|jobdetailview-detail-category-placeholder",
       "jobdetailview-detail-currency-title|jobdetailview-detail-currency-placeholder",
       "jobdetailview-detail-job-id-title|jobdetailview-detail-job-id-placeholder",
       "jobdetailview-detail-job-type-title|jobdetailview-detail-job-type-placeholder",
       "jobdetailview-detail-location-title|jobdetailview-detail-location-placeholder",
       "jobdetailview-detail-number-jobs-title|jobdetailview-detail-number-jobs-placeholder",
       "jobdetailview-detail-other-contacts-title|jobdetailview-detail-other-contacts-placeholder",
       "jobdetailview-detail-pay-rate-title|jobdetailview-detail-pay-rate-placeholder",
       "jobdetailview-detail-primary-contact-title|jobdetailview-detail-primary-contact-"
       "placeholder",
       "jobdetailview-detail-rate-type-title|jobdetailview-detail-rate-type-placeholder",
       "jobdetailview-detail-skills-list-title|jobdetailview-detail-skills-list-placeholder",
       "jobdetailview-detail-source-title|jobdetailview-detail-source-placeholder",
       "jobdetailview-detail-stage-title|jobdetailview-detail-stage-placeholder",
       "jobdetailview-detail-subcategory-title|jobdetailview-detail-subcategory-placeholder",
       "jobdetailview-detail-workflow-title|jobdetailview-detail-workflow-placeholder",
       "jobdetailview-detail-workplace-title|jobdetailview-detail-workplace-placeholder",
       "|jobdetailview-detail-compliance-details-placeholder",
       "|jobdetailview-detail-evaluation-placeholder",
       "|jobdetailview-detail-summary-placeholder"},
      "JobDetailNotesPageViewController",
      "JobDetailDocumentsPageViewController",
  });
}

}  // namespace
