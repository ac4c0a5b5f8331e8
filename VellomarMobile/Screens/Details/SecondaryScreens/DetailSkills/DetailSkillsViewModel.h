#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "VellomarMobile/Models/Candidates/SkillCategory.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewModel.h"

// What the skills screen shows: the skill categories as the record holds
// them.
struct DetailSkills {
  std::vector<SkillCategory> skillCategories;
};

// The candidate's skills screen: besides the categories, worked out once
// when made, one open flag per subcategory (all open), the number of
// skills of each subcategory, and whether any subcategory has a skill at
// all (which offers the show-all / show-less control). For a category
// without subcategories both lists hold an empty list, so the flags and
// counts, read end to end, belong to the same subcategories. The screen
// keeps its own copy of the flags.
class DetailSkillsViewModel
    : public DetailSecondaryDataViewModel<DetailSecondaryViewModel, DetailSkills> {
 public:
  DetailSkillsViewModel(PageDependencies dependencies, std::string subtitle, DetailSkills data,
                        std::shared_ptr<SearchesItemViewModel> searchItem,
                        std::vector<FloatingActionType> floatingActionItems,
                        const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  bool canExpandSubCount = false;
  std::vector<std::vector<bool>> expandedFlagsList;
  std::vector<std::vector<int>> expandedCountList;

  // Whether, with these flags, some subcategory that has skills is open:
  // flags and counts are read end to end, position by position; positions
  // past the end of the counts do not count.
  bool isAnySkillShown(const std::vector<std::vector<bool>>& flags) const;

 private:
  void setupData();
};
