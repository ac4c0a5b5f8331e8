/*
 * Derives the flags and skill counts from the categories once, at construction, and later answers
 * from the counts whether a given set of flags leaves any skill visible.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSkills/DetailSkillsViewModel.h"

#include <utility>

DetailSkillsViewModel::DetailSkillsViewModel(
    PageDependencies dependencies, std::string subtitle, DetailSkills data,
    std::shared_ptr<SearchesItemViewModel> searchItem,
    std::vector<FloatingActionType> floatingActionItems,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : DetailSecondaryDataViewModel(std::move(dependencies), std::move(subtitle), std::move(data),
                                   std::move(searchItem), std::move(floatingActionItems),
                                   presentingViewModel) {
  // Must follow the base constructor, which takes the categories over; setupData reads the member,
  // as the parameter of the same name has been moved from.
  setupData();
}

void DetailSkillsViewModel::setupData() {
  for (const auto& category : data.skillCategories) {
    const std::size_t count = category.subcategories ? category.subcategories->size() : 0;
    std::vector<int> counts;
    if (category.subcategories) {
      for (const auto& subcategory : *category.subcategories) {
        const int skills = subcategory.skills ? static_cast<int>(subcategory.skills->size()) : 0;
        if (skills > 0) canExpandSubCount = true;
        counts.push_back(skills);
      }
    }
    expandedFlagsList.emplace_back(count, true);
    expandedCountList.push_back(std::move(counts));
  }
}

bool DetailSkillsViewModel::isAnySkillShown(const std::vector<std::vector<bool>>& flags) const {
  std::vector<int> counts;
  // Counts {{2, 0}, {}, {5}} become {2, 0, 5}. Flags {{false, true}, {}, {true}} then pass over
  // the open but empty second position and return true at the third.
  for (const auto& list : expandedCountList) counts.insert(counts.end(), list.begin(), list.end());
  std::size_t position = 0;
  for (const auto& list : flags) {
    for (const bool open : list) {
      if (position < counts.size() && open && counts[position] > 0) return true;
      ++position;
    }
  }
  return false;
}
