/*
 * Tests three parts of a candidate: the tree of skill categories, the availability and the career
 * update. Fake service results with the expected accessors go through the from() functions, and
 * the models are then checked for order, display text and coded form. A recurring point is the
 * difference between a missing list and an empty one, which has to survive both conversion and
 * JSON. The availability tests install a small translation table so that the unit texts are known.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/JSONCoding.h"
#include "Tests/VellomarMobile/Models/TranslationTable.h"
#include "VellomarMobile/Foundation/DateHelpers.h"
#include "VellomarMobile/Models/Candidates/Availability.h"
#include "VellomarMobile/Models/Candidates/CareerUpdate.h"
#include "VellomarMobile/Models/Candidates/SkillCategory.h"

namespace {

// The fakes keep their data in fields and offer it through accessors, the form in which from()
// reads a service result.
struct FakeSkill {
  std::int64_t skillId = 0;
  std::string skillName;
  std::int64_t id() const { return skillId; }
  std::string name() const { return skillName; }
};

struct FakeSubcategory {
  std::int64_t subcategoryId = 0;
  std::string subcategoryName;
  // None means that the service sent no list, which differs from an empty list.
  std::optional<std::vector<FakeSkill>> skillList;
  std::int64_t id() const { return subcategoryId; }
  std::string name() const { return subcategoryName; }
  const std::optional<std::vector<FakeSkill>>& skills() const { return skillList; }
};

struct FakeCategory {
  std::int64_t categoryId = 0;
  std::string categoryName;
  std::optional<std::vector<FakeSubcategory>> subcategoryList;
  std::int64_t id() const { return categoryId; }
  std::string name() const { return categoryName; }
  const std::optional<std::vector<FakeSubcategory>>& subcategories() const {
    return subcategoryList;
  }
};

std::vector<FakeSkill> fakeSkills(const std::vector<std::string>& names) {
  std::vector<FakeSkill> skills;
  // The ids follow the position, since the size is read before the entry is added: 0, 1, 2 and so
  // on.
  for (const std::string& name : names) skills.push_back({std::int64_t(skills.size()), name});
  return skills;
}

// Collects the names in their current order, so an expected order can be written as a plain list.
// It reads name as a field, which fits the models; in the fakes name is a method.
template <class Entry>
std::vector<std::string> names(const std::vector<Entry>& entries) {
  std::vector<std::string> result;
  for (const Entry& entry : entries) result.push_back(entry.name);
  return result;
}

struct FakeAvailability {
  bool immediate = false;
  int periodValue = 0;
  std::string unitText;
  std::optional<std::string> date;
  bool isImmediate() const { return immediate; }
  int period() const { return periodValue; }
  std::string units() const { return unitText; }
  std::optional<std::string> atDate() const { return date; }
};

TEST(SkillTreeTest, OrdersSubcategoriesAndSkillsByNameIgnoringCaseWithoutCollation) {
  const std::string decomposedA = "A\u0308pfel";  // "A" and a combining diaeresis
  // The input is deliberately out of order and mixes cases. Sorting by raw bytes would put "Zebra"
  // before "beta"-like lower-case names, and would place the decomposed "Äpfel" among the names
  // starting with "A".
  const FakeCategory category{
      501, "Software",
      std::vector<FakeSubcategory>{
          {1, "beta", fakeSkills({"Zebra", "\u00C4pfel", "3D Printing", "Accounting"})},
          {2, "Alpha", fakeSkills({"sales", "Sales", "Java"})},
          {3, "gamma", std::nullopt},
          {4, decomposedA, fakeSkills({})}}};
  const SkillCategory tree = SkillCategory::from(category);
  ASSERT_TRUE(tree.subcategories);
  // The decomposed "Äpfel" sorts exactly where the precomposed one would:
  // after every ASCII name.
  EXPECT_EQ(names(*tree.subcategories),
            (std::vector<std::string>{"Alpha", "beta", "gamma", decomposedA}));
  // Index 1 is the position after sorting; "beta" came first in the input.
  const SkillSubcategory& beta = (*tree.subcategories)[1];
  EXPECT_EQ(names(*beta.skills),
            (std::vector<std::string>{"3D Printing", "Accounting", "Zebra", "\u00C4pfel"}));
  // Equal names keep the service's order.
  EXPECT_EQ(names(*(*tree.subcategories)[0].skills),
            (std::vector<std::string>{"Java", "sales", "Sales"}));
  // "gamma" had no list and still has none, whereas the next subcategory keeps its empty list.
  EXPECT_FALSE((*tree.subcategories)[2].skills);
  EXPECT_TRUE((*tree.subcategories)[3].skills->empty());
  // The composed and decomposed spellings must share one sort key, or names that look the same
  // would sort apart.
  EXPECT_EQ(skillSortKey(decomposedA), skillSortKey("\u00C4pfel"));

  EXPECT_FALSE(SkillCategory::from(std::optional<FakeCategory>()));
  EXPECT_FALSE(SkillCategory::from(FakeCategory{7, "Empty", std::nullopt}).subcategories);
}

TEST(SkillTreeTest, CodedWithOptionalListsAndRequiredNames) {
  const SkillCategory category{1, "IT", std::vector<SkillSubcategory>{{2, "Web", std::nullopt}}};
  const std::string text = JSONEncoder().encodeToString(category);
  // The missing skills list leaves its key out of the text; an empty list, as decoded below, stays
  // present.
  EXPECT_EQ(text, R"({"id":1,"name":"IT","subcategories":[{"id":2,"name":"Web"}]})");
  const auto decoded = JSONDecoder().decode<SkillCategory>(text);
  EXPECT_FALSE(decoded.subcategories->front().skills);
  EXPECT_TRUE(JSONDecoder()
                  .decode<SkillCategory>(R"({"id":1,"name":"IT","subcategories":[]})")
                  .subcategories->empty());
  EXPECT_THROW(JSONDecoder().decode<SkillCategory>(R"({"id":1})"), DecodingError);
}

TEST(AvailabilityTest, ShowsImmediateOrTheDateOrThePeriodInItsUnit) {
  // Only weeks and hours have a text here, written in lower case; the expected "3 Weeks" shows
  // that the displayed unit is capitalised.
  TranslationTable table(R"("job-duration-weeks-value-format" = "%d weeks";
"job-duration-hours-value-format" = "%d hours";)");
  const Date date = *toIsoDate("2025-04-09T12:00:00.000Z");
  struct Case {
    Availability availability;
    std::string text;
  };
  // Immediate wins over a date, and a date wins over a period. An unrecognised unit is shown
  // capitalised but not translated, so "HOUR" gives "3 Hour" despite the hours entry. A zero or
  // negative period or an empty unit shows nothing.
  const Case cases[] = {
      {Availability::make(true, 3, "Week", date), "Immediate"},
      {Availability::make(false, 3, "Week", date), "9/4/25"},
      {Availability::make(false, 3, "Week", std::nullopt), "3 Weeks"},
      {Availability::make(false, 2, "Fortnight", std::nullopt), "2 Fortnight"},
      {Availability::make(false, 3, "HOUR", std::nullopt), "3 Hour"},
      {Availability::make(false, 0, "Day", std::nullopt), ""},
      {Availability::make(false, -1, "Day", std::nullopt), ""},
      {Availability::make(false, 5, "", std::nullopt), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.availability.units + " " + std::to_string(c.availability.period));
    EXPECT_EQ(c.availability.displayValue(), c.text);
  }
  // Units are matched by exact spelling: "HOUR" is not recognised, while "Week" is.
  EXPECT_EQ(Availability::make(false, 3, "HOUR", std::nullopt).unitEnum,
            AvailabilityUnitEnum::notSpecified);
  EXPECT_EQ(Availability::make(false, 3, "Week", std::nullopt).unitEnum,
            AvailabilityUnitEnum::week);
}

TEST(AvailabilityTest, BuiltFromTheServiceAndCodedWithItsUnitAsStored) {
  const auto availability =
      Availability::from(std::optional(FakeAvailability{false, 4, "Month", std::nullopt}));
  ASSERT_TRUE(availability);
  EXPECT_EQ(availability->unitEnum, AvailabilityUnitEnum::month);
  EXPECT_FALSE(Availability::from(std::optional<FakeAvailability>()));

  // The unit and its enum disagree on purpose, so deriving the enum from "Day" again would be
  // noticed.
  const std::string text = R"({"isImmediate":false,"period":2,"units":"Day","unitEnum":"Week"})";
  const auto decoded = JSONDecoder().decode<Availability>(text);
  EXPECT_EQ(decoded.unitEnum, AvailabilityUnitEnum::week);  // kept, not derived again
  EXPECT_EQ(JSONEncoder().encodeToString(decoded), text);
  // The lower-case "week" is not a stored spelling of the enum, so decoding throws.
  EXPECT_THROW(JSONDecoder().decode<Availability>(
                   R"({"isImmediate":false,"period":2,"units":"Day","unitEnum":"week"})"),
               DecodingError);
}

TEST(CareerUpdateTest, TellsWhetherThereIsAnythingToShow) {
  CareerUpdate update;
  EXPECT_FALSE(update.isHaveData());
  EXPECT_EQ(update.keywords(), "");
  // A list that is present but empty still counts as nothing to show.
  update.skillTags = std::vector<std::string>{};
  EXPECT_FALSE(update.isHaveData());
  update.skillTags = std::vector<std::string>{"HTML", "CSS", "Javascript"};
  EXPECT_TRUE(update.isHaveData());
  EXPECT_EQ(update.keywords(), "HTML, CSS, Javascript");

  // A single space counts as data, because the text is not trimmed before the check.
  CareerUpdate blank{.videoUrl = " "};
  EXPECT_TRUE(blank.isHaveData());
  const std::string text = JSONEncoder().encodeToString(CareerUpdate{});
  // Both texts are written even when empty, while missing skill tags leave no key. Decoding needs
  // both text keys, so leaving out seekingStatus throws.
  EXPECT_EQ(text, R"({"videoUrl":"","seekingStatus":""})");
  EXPECT_THROW(JSONDecoder().decode<CareerUpdate>(R"({"videoUrl":""})"), DecodingError);
}

}  // namespace
