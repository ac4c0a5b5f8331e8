// The card builders of the composition root: the simple makers and the
// lists made from the parts of a loaded record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/URL.h"
#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCards.h"
#include "VellomarMobile/Controls/Detail/DetailCells/DetailCellViewModelContainer.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Jobs/JobDuration.h"
#include "VellomarMobile/Models/Jobs/JobFee.h"
#include "VellomarMobile/Models/Jobs/JobSalary.h"
#include "VellomarMobile/Models/Jobs/JobStart.h"
#include "VellomarMobile/Models/Jobs/JobWorkShift.h"
#include "VellomarMobile/Models/Shared/CustomField.h"
#include "VellomarMobile/Models/Shared/Folder.h"
#include "VellomarMobile/Models/User/WorkType.h"

namespace {

using VellomarAPI::JobDurationUnitEnum;
using VellomarAPI::PlacementTypeEnum;
using VellomarAPI::SalaryRateTypeEnum;

// Reduces cards to their titles, in order, so that two builders' rows can be compared even though
// each call makes its own card objects.
std::vector<std::string> titles(
    const std::vector<std::shared_ptr<DetailItemCellViewModel>>& cards) {
  std::vector<std::string> all;
  for (const auto& card : cards) all.push_back(card->title.get());
  return all;
}

// Gives each test a preview composition root. gtest builds a new fixture object per test, so
// preview() is called again for each one.
class DetailCellBuildersTest : public testing::Test {
 protected:
  // The main run loop is shared by the whole process, so it is reset here and not left as one test
  // used it for the next.
  void TearDown() override { RunLoop::main().reset(); }
  std::shared_ptr<StateController> root = StateController::preview();
};

TEST_F(DetailCellBuildersTest, SimpleMakersResolveTheirKeysAndStartEmpty) {
  auto text = root->createDetailTextCellViewModel("detailview-detail-recruiters-title",
                                                  "detailview-detail-recruiters-placeholder",
                                                  DetailTextItemType::skills);
  // Expected texts go through the same lookup as the builder's, so the test does not depend on the
  // wording of a translation.
  EXPECT_EQ(text->title.get(), Translatable::localized("detailview-detail-recruiters-title"));
  EXPECT_EQ(text->placeholder.get(),
            Translatable::localized("detailview-detail-recruiters-placeholder"));
  EXPECT_EQ(text->text.get(), "");
  EXPECT_EQ(text->textMore.get(), "");
  auto description = root->createDetailDescriptionCellViewModel(
      "candidatedetailview-detail-summary-placeholder", DetailDescriptionItemType::summary);
  EXPECT_EQ(description->text.get(), "");
  // The overload with a text argument stores it as given: the markup is neither stripped nor
  // escaped.
  EXPECT_EQ(
      root->createDetailDescriptionCellViewModel("a", "<b>x</b>", DetailDescriptionItemType::none)
          ->text.get(),
      "<b>x</b>");
  // Shared pointers compare by address, so this asks for a new card on each call, even when the
  // keys are the same.
  EXPECT_NE(root->createDetailItemCellViewModel("a", "b"),
            root->createDetailItemCellViewModel("a", "b"));
  EXPECT_TRUE(root->createDetailCustomFieldsCellViewModel("a", "b")->fields.get().empty());
  // Recruiters start as a null pointer, while custom fields start as an empty list, so a reader of
  // this card has to allow for null.
  EXPECT_EQ(root->createDetailRecruitersCellViewModel("a", "b")->recruiters.get(), nullptr);
}

TEST_F(DetailCellBuildersTest, FoldersShowTheirOwnNamesAsTheyAre) {
  // An absent list and an empty one both give no cards; custom fields treat the two differently.
  EXPECT_TRUE(root->createDetailFoldersViewModel(std::nullopt).empty());
  EXPECT_TRUE(root->createDetailFoldersViewModel(std::vector<Folder>{}).empty());
  // A folder named like a translation key is still shown by its own name.
  const auto cards = root->createDetailFoldersViewModel(
      std::vector<Folder>{{.id = 1, .name = "Night shift"}, {.id = 2, .name = "homeview-tasks"}});
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0]->title.get(), "Night shift");
  EXPECT_EQ(cards[1]->title.get(), "homeview-tasks");
  // The folder's name sits in the title, and the text holds the same translated label on every
  // card.
  for (const auto& card : cards) {
    EXPECT_EQ(card->text.get(), Translatable::localized("detailcellview-view-title"));
    EXPECT_EQ(card->type.get(), DetailTextItemType::folder);
    EXPECT_TRUE(card->isViewArrowField());
  }
}

TEST_F(DetailCellBuildersTest, CustomFieldsBecomeOneCardOfFieldsWithTheirValueTexts) {
  // An absent list gives no card at all, but an empty list still gives one card with no fields in
  // it.
  EXPECT_TRUE(root->createDetailCustomFieldsViewModel(std::nullopt).empty());
  const auto none = root->createDetailCustomFieldsViewModel(std::vector<CustomField>{});
  ASSERT_EQ(none.size(), 1u);
  EXPECT_TRUE(none[0]->fields.get().empty());

  // A value that is set wins over multiValues even when it is empty, so "Single" shows "" and not
  // "z". "Multi" sets only multiValues, which are joined as "a, b". "Nothing" sets neither and
  // still gets a field, with an empty text.
  const std::vector<CustomField> fields = {
      {.id = 1,
       .name = "Single",
       .value = {.value = "", .multiValues = std::vector<std::string>{"z"}}},
      {.id = 2, .name = "Multi", .value = {.multiValues = std::vector<std::string>{"a", "b"}}},
      {.id = 3, .name = "Site", .value = {.value = "see www.x.com and https://y.org"}},
      {.id = 4, .name = "Nothing"},
  };
  const auto cards = root->createDetailCustomFieldsViewModel(fields);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0]->title.get(),
            Translatable::localized("detailview-detail-other-details-title"));
  const auto& made = cards[0]->fields.get();
  // The loop below uses the positions of made to index shown, so a different count has to stop the
  // test here.
  ASSERT_EQ(made.size(), 4u);
  const std::vector<std::pair<std::string, std::string>> shown = {
      {"Single", ""},
      {"Multi", "a, b"},
      {"Site", "see www.x.com and https://y.org"},
      {"Nothing", ""}};
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i]->title.get(), shown[i].first);
    EXPECT_EQ(made[i]->text.get(), shown[i].second);
  }
  EXPECT_FALSE(made[0]->isURL);
  ASSERT_TRUE(made[2]->isURL);
  // Stops before the dereference below if the field has no address to give.
  ASSERT_TRUE(made[2]->url());
  EXPECT_EQ(made[2]->url()->absoluteString(), "https://y.org");
}

TEST_F(DetailCellBuildersTest, HiringManagerPortalShowsOnlyForAnInvitedContact) {
  // The flag alone decides between no card and one card.
  EXPECT_TRUE(root->createDetailHiringManagerPortalViewModel(false).empty());
  const auto cards = root->createDetailHiringManagerPortalViewModel(true);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0]->text.get(),
            Translatable::localized("contactdetailview-detail-hiring-manager-placeholder"));
}

TEST_F(DetailCellBuildersTest, FeeRowsFollowThePlacement) {
  const JobSalary salary{.rateLow = 20,
                         .rateHigh = 25,
                         .ratePerEnum = SalaryRateTypeEnum::hour,
                         .currencyCode = "GBP"};
  const JobFee fee{.rateTypeEnum = VellomarAPI::FeeRateTypeEnum::percentage,
                   .rate = 20,
                   .estimatedTotal = 5000,
                   .currencyCode = "GBP"};
  // Pairs a placement with the number of fee rows expected for it, with the salary and fee held
  // the same for all of them.
  struct Case {
    PlacementTypeEnum placement;
    std::size_t rows;
  };
  for (const Case& c : std::vector<Case>{{PlacementTypeEnum::temporary, 1},
                                         {PlacementTypeEnum::permanent, 4},
                                         {PlacementTypeEnum::contract, 3},
                                         {PlacementTypeEnum::credit, 3}}) {
    // The enum is scoped and does not convert to a number by itself, so it is cast to label a
    // failure with the placement it came from.
    SCOPED_TRACE(static_cast<int>(c.placement));
    const auto rows = root->createDetailFeesViewModel(WorkType{.placementType = c.placement},
                                                      salary, fee, 2, "GBP");
    EXPECT_EQ(rows.size(), c.rows);
  }
  const auto temporary = root->createDetailFeesViewModel(
      WorkType{.placementType = PlacementTypeEnum::temporary}, salary, fee, 1, "GBP");
  // The expected text comes from JobFee's own formatting, so the test checks which value the row
  // shows and leaves the format to the model.
  EXPECT_EQ(temporary[0]->text.get(), fee.chargeRateValue(20, "GBP"));
  const auto permanent = root->createDetailFeesViewModel(
      WorkType{.placementType = PlacementTypeEnum::permanent}, salary, fee, 2, "GBP");
  // Permanent placements have four rows, and the estimated total is the last. The 2 and the
  // currency given to the builder must be the ones used to format it.
  EXPECT_EQ(permanent[3]->text.get(), fee.estimatedTotalValue(2, "GBP"));
  // Work type, salary and fee are left out one at a time; each gap gives an empty list, not a
  // shorter set of rows.
  EXPECT_TRUE(root->createDetailFeesViewModel(std::nullopt, salary, fee, 1, "GBP").empty());
  EXPECT_TRUE(root->createDetailFeesViewModel(WorkType{}, std::nullopt, fee, 1, "GBP").empty());
  EXPECT_TRUE(root->createDetailFeesViewModel(WorkType{}, salary, std::nullopt, 1, "GBP").empty());
}

TEST_F(DetailCellBuildersTest, CandidateDatesFollowThePlacementAndTheContractsRate) {
  const JobStart start{.startDate = Date(1'700'000'000)};
  const JobDuration days{.period = 5, .unitEnum = JobDurationUnitEnum::days};
  const JobSalary hourly{.ratePerEnum = SalaryRateTypeEnum::hour, .timePerWeek = 37.5};
  // Holds the start date fixed and leaves the last two arguments absent, so the cases below differ
  // only in placement, duration and salary.
  const auto dates = [&](PlacementTypeEnum placement, const JobDuration& duration,
                         const JobSalary& salary) {
    return root->createDetailCandidateDatesViewModel(WorkType{.placementType = placement}, duration,
                                                     salary, start, std::nullopt, std::nullopt);
  };
  const auto contract = dates(PlacementTypeEnum::contract, days, hourly);
  // A contract in days with an hourly rate and time per week gets a third row for that time. Its
  // text has two decimals, so 37.5 reads "37.50", and its title depends on the duration's unit.
  ASSERT_EQ(contract.size(), 3u);
  EXPECT_EQ(contract[0]->text.get(), start.startDateValue());
  EXPECT_EQ(contract[2]->text.get(), "37.50");
  EXPECT_EQ(contract[2]->title.get(), hourly.timePerWeekTitle(JobDurationUnitEnum::days));
  EXPECT_EQ(dates(PlacementTypeEnum::permanent, days, hourly).size(), 1u);
  // A time per week of 0 counts as nothing to show: the third row is dropped, not shown as zero.
  JobSalary none = hourly;
  none.timePerWeek = 0;
  EXPECT_EQ(dates(PlacementTypeEnum::contract, days, none).size(), 2u);
  // Two months in place of five days also leaves two rows, although the salary still has its 37.5
  // per week.
  EXPECT_EQ(dates(PlacementTypeEnum::contract,
                  {.period = 2, .unitEnum = JobDurationUnitEnum::months}, hourly)
                .size(),
            2u);
  // A temporary placement gets the same row titles as the work shift builder gives for this start
  // date with no shift. Only titles are compared here, not texts.
  EXPECT_EQ(
      titles(dates(PlacementTypeEnum::temporary, days, hourly)),
      titles(root->createDetailWorkShiftViewModel(start.startDate, std::nullopt, std::nullopt)));
  EXPECT_TRUE(root->createDetailCandidateDatesViewModel(std::nullopt, days, hourly, start,
                                                        std::nullopt, std::nullopt)
                  .empty());
}

TEST_F(DetailCellBuildersTest, WorkShiftShowsItsDatesWithTimesAndItsDays) {
  // The shift has a start time and days but no end time, and the call below passes no end date
  // either.
  JobWorkShift shift;
  shift.formattedStartTime = "09:00";
  shift.numberedWeekDays = std::vector<JobWeekDay>{JobWeekDay::Mon, JobWeekDay::Tue};
  const Date start(1'700'000'000);
  const auto rows = root->createDetailWorkShiftViewModel(start, std::nullopt, shift);
  ASSERT_EQ(rows.size(), 3u);
  // The date comes from the argument and the time from the shift, and the date controller joins
  // them into one text.
  EXPECT_EQ(rows[0]->text.get(), root->dateController()->displayDateAndTime(start, "09:00"));
  // The missing end date empties its row but does not remove it, so the days stay at index 2.
  EXPECT_EQ(rows[1]->text.get(), "");
  EXPECT_EQ(rows[2]->text.get(), shift.daysOfWeek());
  // Even with no dates and no shift the days row is there, with an empty text.
  const auto bare = root->createDetailWorkShiftViewModel(std::nullopt, std::nullopt, std::nullopt);
  EXPECT_EQ(bare[2]->text.get(), "");
}

}  // namespace
