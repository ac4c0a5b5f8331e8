// The view models of the candidate's skills, suitability, profile video
// and resume screens, without a window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Tests/Support/TestSupport.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Controllers/API/DocumentController.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailResume/DetailResumeViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSkills/DetailSkillsViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSuitability/DetailSuitabilityViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailVideo/DetailVideoViewModel.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

namespace {

using ::testing::ElementsAre;
using Flags = std::vector<std::vector<bool>>;

// A subcategory with `count` skills; none for a missing list.
SkillSubcategory subcategoryOf(std::optional<int> count) {
  SkillSubcategory subcategory{.id = 1, .name = "Sub"};
  if (count) {
    // Creating the list before the loop keeps two cases apart: a count of 0 gives a present but
    // empty list, while a missing count leaves `skills` unset.
    subcategory.skills.emplace();
    for (int i = 0; i < *count; ++i) subcategory.skills->push_back({i + 1, "Skill"});
  }
  return subcategory;
}

// The two optional levels match the two lists that can be missing. A missing `counts` leaves the
// category without a subcategory list, and a missing inner count gives a subcategory without a
// skill list. {2, 0, 5} makes three subcategories holding two, no and five skills.
SkillCategory categoryOf(std::optional<std::vector<std::optional<int>>> counts) {
  SkillCategory category{.id = 1, .name = "Category"};
  if (counts) {
    category.subcategories.emplace();
    for (auto count : *counts) category.subcategories->push_back(subcategoryOf(count));
  }
  return category;
}

// Tests tell entries apart by `id`, so the ids within one suitability should differ. A missing
// `company` makes an entry that names none.
CandidatePreference entry(std::int64_t id, VellomarAPI::SuitabilityEnum kind,
                          std::optional<ProjectedCompany> company) {
  return {.id = id, .suitabilityEnum = kind, .company = std::move(company)};
}

// Shared setup for the screens' view models. `test` must stay declared above `builder`: members
// are initialised in declaration order, and `builder` is a reference to what `test.root` points
// at.
class CandidateSecondaryViewModelTest : public ::testing::Test {
 protected:
  std::shared_ptr<SearchesItemViewModel> item() {
    return test.root->createSearchesItemViewModel(
        SearchCandidate::make(2001, std::nullopt, {.firstName = "Jordan", .lastName = "Avery"}));
  }
  // Each call builds a new model around a new item, so tests can compare several category lists
  // without shared state.
  std::shared_ptr<DetailSkillsViewModel> skills(std::vector<SkillCategory> categories) {
    return builder.createDetailSkillsViewModel("Jordan Avery", categories, item(), {});
  }

  ScreensTestRoot test;
  // The builders' shorter forms (no presenting view model).
  DetailSecondaryViewModelBuilder& builder = *test.root;
};

TEST_F(CandidateSecondaryViewModelTest, SkillFlagsAndCountsFollowTheCategoriesInOrder) {
  using V = std::optional<int>;
  auto model = skills({categoryOf(std::vector<V>{2, 0, 5}), categoryOf(std::vector<V>{0, 0})});
  // There is one flag per subcategory, grouped by category, and each starts open, even where the
  // count is 0. Flags and counts therefore have the same shape and can be read with the same pair
  // of indexes.
  EXPECT_EQ(model->expandedFlagsList, (Flags{{true, true, true}, {true, true}}));
  EXPECT_EQ(model->expandedCountList, (std::vector<std::vector<int>>{{2, 0, 5}, {0, 0}}));
  // One subcategory with skills is enough for this to be true; here the counts 2 and 5 both
  // qualify.
  EXPECT_TRUE(model->canExpandSubCount);
  EXPECT_EQ(model->subtitleBar(), "Jordan Avery");

  // Missing and empty lists at either level: empty lists, nothing to expand.
  auto bare = skills({categoryOf(std::nullopt), categoryOf(std::vector<V>{}),
                      categoryOf(std::vector<V>{std::nullopt, 0})});
  // A category without subcategories still takes up its place as an empty inner list, so the third
  // category stays at index 2. Its subcategory with a missing skill list counts 0, just like the
  // empty one beside it.
  EXPECT_EQ(bare->expandedFlagsList, (Flags{{}, {}, {true, true}}));
  EXPECT_EQ(bare->expandedCountList, (std::vector<std::vector<int>>{{}, {}, {0, 0}}));
  EXPECT_FALSE(bare->canExpandSubCount);
  EXPECT_TRUE(skills({})->expandedFlagsList.empty());
  EXPECT_FALSE(skills({})->canExpandSubCount);
}

TEST_F(CandidateSecondaryViewModelTest, OnlyAnOpenSubcategoryWithSkillsCountsAsShown) {
  using V = std::optional<int>;
  // The flags are passed in as an argument, so one model with the counts {2, 0, 5} and {0, 0}
  // serves all the cases below.
  auto model = skills({categoryOf(std::vector<V>{2, 0, 5}), categoryOf(std::vector<V>{0, 0})});
  struct Case {
    Flags flags;
    bool shown;
  };
  for (const auto& c : std::vector<Case>{
           {{{true, true, true}, {true, true}}, true},
           {{{false, true, false}, {true, true}}, false},  // only empty ones open
           {{{false, false, true}, {false, false}}, true},
           {{{true, false, false}, {false, false}}, true},
           {{{false, false, false}, {false, false}}, false},
           // A flag list longer than the counts: the extra flags do not count.
           {{{false, false, false}, {false, false, true}}, false},
       }) {
    // A flag matters only where the count at the same position is above 0. In the second case the
    // open positions all have count 0, so nothing is shown; in the third, the open position 2 of
    // the first category has 5 skills.
    EXPECT_EQ(model->isAnySkillShown(c.flags), c.shown);
  }
}

TEST_F(CandidateSecondaryViewModelTest, EmbedAddressesOfTheVideoLinks) {
  struct Case {
    std::string link;
    std::optional<std::string> embed;
  };
  for (const auto& c : std::vector<Case>{
           {"https://youtu.be/aqz-KE-bpKQ", "https://www.youtube.com/embed/aqz-KE-bpKQ?rel=0"},
           {"https://www.youtube.com/watch?v=aqz-KE-bpKQ&t=30",
            "https://www.youtube.com/embed/aqz-KE-bpKQ?rel=0"},
           {"https://www.youtube.com/watch?feature=share&v=aqz-KE-bpKQ",
            "https://www.youtube.com/embed/aqz-KE-bpKQ?rel=0"},
           {"https://www.youtube.com/embed/aqz-KE-bpKQ",
            "https://www.youtube.com/embed/aqz-KE-bpKQ?rel=0"},
           {"https://youtube.com/shorts/Xy_12-ab", "https://www.youtube.com/embed/Xy_12-ab?rel=0"},
           {"https://www.youtube.com/v/aqz-KE-bpKQ",
            "https://www.youtube.com/embed/aqz-KE-bpKQ?rel=0"},
           {"https://www.youtube.com/@vellomar", "https://www.youtube.com/embed/@vellomar?rel=0"},
           {"https://vimeo.com/76979871?share=copy", "https://player.vimeo.com/video/76979871"},
           {"https://example.com/videos/intro.mp4", "https://example.com/videos/intro.mp4"},
           {"see https://example.com/a.mp4 or https://youtu.be/second1",
            "https://www.youtube.com/embed/second1?rel=0"},
           {"", std::nullopt},
           {"no link here", std::nullopt},
           {"mailto:jordan@example.com", std::nullopt},
       }) {
    // Turning the result into optional text lets one comparison cover both a converted address and
    // no address at all. The cases also fix that a YouTube link is preferred over an earlier
    // ordinary link in the same text, and that a link to another site comes back unchanged.
    const auto url = DetailVideoViewModel::convertVideoLinkToEmbedLink(c.link);
    EXPECT_EQ(url ? std::optional(url->absoluteString()) : std::nullopt, c.embed) << c.link;
  }
  auto video = builder.createDetailVideoViewModel(std::nullopt, "https://youtu.be/abc");
  EXPECT_EQ(video->title, Translatable::localized("photodetailview-title"));
}

TEST_F(CandidateSecondaryViewModelTest, OnlyPlayerAddressesOverHttpsOrOtherWebLinksAreOpened) {
  struct Case {
    std::string url;
    bool openable;
  };
  // The scheme is compared without regard to case. YouTube and Vimeo hosts need https, and Vimeo's
  // needs to be the player host, so its ordinary page is refused. notyoutube.com merely ends in
  // the same letters and is treated as any other site, where http is accepted too.
  for (const auto& c : std::vector<Case>{{"https://www.youtube.com/embed/a?rel=0", true},
                                         {"https://player.vimeo.com/video/1", true},
                                         {"HTTPS://www.youtube.com/embed/a?rel=0", true},
                                         {"Https://player.vimeo.com/video/1", true},
                                         {"http://www.youtube.com/embed/a?rel=0", false},
                                         {"https://vimeo.com/1", false},
                                         {"https://notyoutube.com/embed/a", true},
                                         {"http://example.com/intro.mp4", true},
                                         {"HTTP://example.com/intro.mp4", true},
                                         {"HTTP://www.youtube.com/embed/a?rel=0", false},
                                         {"ftp://example.com/intro.mp4", false},
                                         {"file:///etc/passwd", false}}) {
    // The parsed address is dereferenced unchecked, so each address added to the table must be one
    // that `URL::fromString` can parse.
    EXPECT_EQ(DetailVideoViewModel::isOpenable(*URL::fromString(c.url)), c.openable) << c.url;
  }
}

TEST_F(CandidateSecondaryViewModelTest, SuitabilitySplitsInOrderAndOpensTheFirstEntrysCompany) {
  using Kind = VellomarAPI::SuitabilityEnum;
  ProjectedCompany atlas{.id = 4001, .name = "Atlas Digital", .city = "Leeds"};
  // Same id as `atlas` but another name and no city, so the result reveals which of the two
  // entries the lookup used.
  ProjectedCompany atlasAgain{.id = 4001, .name = "Atlas (old name)"};
  ProjectedCompany brightwell{
      .id = 4002, .name = "Brightwell", .companyStatus = Status{"Client", true}};
  Suitability suitability{{entry(1, Kind::exclusion, atlas), entry(2, Kind::preference, brightwell),
                           entry(3, Kind::exclusion, std::nullopt),
                           entry(4, Kind::preference, atlasAgain)}};
  auto model = builder.createDetailSuitabilityViewModel("Jordan Avery", suitability, item(), {});
  auto ids = [](const std::vector<CandidatePreference>& entries) {
    std::vector<std::int64_t> list;
    for (const auto& e : entries) list.push_back(e.id);
    return list;
  };
  EXPECT_THAT(ids(model->preferences), ElementsAre(2, 4));
  EXPECT_THAT(ids(model->exclusions), ElementsAre(1, 3));
  // The screen takes the company colours although the item it was built with is a candidate.
  EXPECT_EQ(model->viewModelColorType(), ViewModelColorType::company);

  // The company is looked up by id in the original entry order, across both kinds. Entry 1, an
  // exclusion, comes before entry 4, a preference; searching the preferences first would give
  // "Atlas (old name)" instead.
  auto company = model->createDetailCompanyViewModel(4001);
  ASSERT_TRUE(company);
  const SearchesItemViewModel& key = *company->searchItem();
  EXPECT_EQ(key.entityType, VellomarAPI::SearchRecordType::company);
  EXPECT_EQ(key.entityId, 4001);
  EXPECT_EQ(key.companyName, "Atlas Digital");  // the first entry naming it
  EXPECT_EQ(key.city, "Leeds");
  // `atlas` has no status, which becomes empty text and an inactive flag.
  EXPECT_EQ(key.status, "");
  EXPECT_FALSE(key.isStatusActive);
  // The key describes a company, so the fields that belong to a person must stay empty and nothing
  // of the candidate may carry over.
  for (const auto& person : {key.givenName, key.familyName, key.salutation, key.jobTitle, key.email,
                             key.mobile, key.phone, key.resumeUrl}) {
    EXPECT_EQ(person, "");
  }
  EXPECT_EQ(company->presentingViewModel(), model);
  // A second request for the same id builds a new view model; none is kept for reuse.
  EXPECT_NE(model->createDetailCompanyViewModel(4001), company);
  EXPECT_EQ(model->createDetailCompanyViewModel(4002)->searchItem()->status, "Client");
  // An id that no entry names gives null, so callers have to check before opening the screen.
  EXPECT_EQ(model->createDetailCompanyViewModel(9999), nullptr);

  // Every dismissal clears the request.
  for (auto mode :
       {DismissMode::none, DismissMode::autoMode, DismissMode::manual, DismissMode::swipedBack}) {
    // The request is made again on each pass, so every mode is tried after a fresh tap and not on
    // a value an earlier pass cleared.
    model->tapOpenCompanyDetail(4001);
    model->childViewModelDidDismiss(mode);
    EXPECT_EQ(model->detailCompanyId.get(), std::nullopt);
  }
}

TEST_F(CandidateSecondaryViewModelTest, TheResumeIsAskedForAsPdfAndTheTokenStaysHome) {
  auto documents = test.root->documentController();
  EXPECT_EQ(builder.createDetailResumeViewModel("Jordan Avery", "https://files.example.org/v1/cv")
                ->resumeRequest(),
            nullptr);  // no session yet
  // Must come after the check above, which relies on no data API being registered yet.
  documents->registerDataAPI(DataAPI::preview());
  auto resume =
      builder.createDetailResumeViewModel("Jordan Avery", "https://files.example.org/v1/cv");
  ASSERT_TRUE(resume->resumeRequest());
  const URLRequest request = resume->resumeRequest()->request();
  ASSERT_TRUE(request.url);
  // The address had no query of its own, so the PDF request is the whole query.
  EXPECT_EQ(request.url->query(), "accept=pdf");
  // The file is on a host outside the API, so the session's token must not travel with the
  // request.
  EXPECT_EQ(request.value("Authorization"), std::nullopt);
  EXPECT_EQ(resume->subtitle, "Jordan Avery");
  // A session is registered by now, so the null here comes from the text that is no web address.
  EXPECT_EQ(builder.createDetailResumeViewModel("", "not a url")->resumeRequest(), nullptr);

  // Cancel and a drag both end in one `manual` for the presenter.
  struct Presenter : PageViewModel {
    using PageViewModel::PageViewModel;
    // Keeps each dismissal in order, so the check at the end also fails if the presenter is told
    // twice.
    std::vector<DismissMode> modes;
    void childViewModelDidDismiss(DismissMode mode) override { modes.push_back(mode); }
  };
  auto presenter = makeViewModel<Presenter>(test.root, std::shared_ptr<PresentingViewModel>());
  // The empty address shows that closing the screen does not depend on having a resume to load.
  auto shown = builder.createDetailResumeViewModel("Jordan Avery", "", presenter);
  shown->titleBarLeadingButtonTapped();
  EXPECT_THAT(presenter->modes, ElementsAre(DismissMode::manual));
}

}  // namespace
