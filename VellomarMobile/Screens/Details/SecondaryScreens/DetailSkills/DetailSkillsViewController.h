#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSkills/DetailSkillsTitleBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSkills/DetailSkillsViewModel.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailSkillsOpener.h"

// The candidate's skills screen: each category's name in capitals over its
// subcategories as cards; a card with skills opens and closes on a tap of
// its title row (all open at first), one without shows "No skills listed".
// Above them, while some subcategory has skills, "Show less" closes every
// card and "Show all" opens them again; the label follows the cards.
//
// Made with makeViewController<DetailSkillsViewController>(viewModel) and
// pushed by the candidate's Details tab.
class DetailSkillsViewController
    : public DetailSecondaryViewController<DetailSkillsViewModel, DetailSkillsTitleBarView> {
  UI_TYPE_NAME(DetailSkillsViewController)

 public:
  using DetailSecondaryViewController::DetailSecondaryViewController;

  void viewDidLoad() override;
};

using SkillFlags = std::vector<std::vector<bool>>;

// The page over the view model (kept as its state), with the screen's own
// open flags, copied once from the view model.
class DetailSkillsView : public View {
 public:
  explicit DetailSkillsView(std::shared_ptr<DetailSkillsViewModel> viewModel);
  AnyView body() const override;

  struct Content : View {
    Content(std::vector<SkillCategory> skillCategories, bool canExpandSubCount,
            Binding<bool> isExpandedAll, Binding<SkillFlags> expandedFlagsList);
    AnyView body() const override;

    std::vector<SkillCategory> skillCategories;
    bool canExpandSubCount;
    Binding<bool> isExpandedAll;
    Binding<SkillFlags> expandedFlagsList;
  };

 private:
  StateObject<DetailSkillsViewModel> viewModel_;
  State<bool> isExpandedAll_{this, true};
  State<SkillFlags> expandedFlagsList_;
};

// "Show less" with a downward triangle while some card is open, else "Show
// all" with an upward one; a tap sets every flag to the new state.
struct CollapsibleButtonView : View {
  CollapsibleButtonView(Binding<bool> isExpandedAll, Binding<SkillFlags> expandedFlagsList)
      : isExpandedAll(std::move(isExpandedAll)), expandedFlagsList(std::move(expandedFlagsList)) {}
  AnyView body() const override;
  // The triangle beside the label: the app's own image, in the label's colour.
  static Image arrowImage(bool expanded);

  Binding<bool> isExpandedAll;
  Binding<SkillFlags> expandedFlagsList;
};

// The cards of one category's subcategories, in order, 8 points apart;
// card k opens with flag k.
struct SkillSubcategoriesView : View {
  SkillSubcategoriesView(std::vector<SkillSubcategory> subcategories,
                         Binding<std::vector<bool>> expandedFlags, std::string identifier)
      : subcategories(std::move(subcategories)),
        expandedFlags(std::move(expandedFlags)),
        identifier(std::move(identifier)) {}
  AnyView body() const override;

  std::vector<SkillSubcategory> subcategories;
  Binding<std::vector<bool>> expandedFlags;
  // Prefix of the cards' accessibility identifiers.
  std::string identifier;
};

// A subcategory with skills: its name (three lines at most) and "N skills
// listed" over, while open, a rule and one row per skill name.
struct DisclosureSkillsView : View {
  DisclosureSkillsView(std::vector<Skill> skills, std::string subcategoryName,
                       Binding<bool> isExpanded)
      : skills(std::move(skills)),
        subcategoryName(std::move(subcategoryName)),
        isExpanded(std::move(isExpanded)) {}
  AnyView body() const override;

  std::vector<Skill> skills;
  std::string subcategoryName;
  Binding<bool> isExpanded;
};

// A card with a name and "No skills listed".
struct NoSkillsListedView : View {
  explicit NoSkillsListedView(std::string subcategoryName)
      : subcategoryName(std::move(subcategoryName)) {}
  AnyView body() const override;

  std::string subcategoryName;
};
