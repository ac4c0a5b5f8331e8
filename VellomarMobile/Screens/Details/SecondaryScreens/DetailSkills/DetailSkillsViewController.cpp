/*
 * Draws the skills screen from the view model's categories and keeps its open and closed state in
 * one nested list of flags, indexed by category and then by subcategory. Content cuts that list
 * into a binding per category, and SkillSubcategoriesView cuts each of those into a binding per
 * card, so a tap on a card writes back up through both to the full list. A change of the list
 * makes DetailSkillsView work out the show-all state again, which the button at the top reads. The
 * flags must keep the shape and order of the categories, because positions are all that ties them
 * together.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSkills/DetailSkillsViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Translatable.h"

void DetailSkillsViewController::viewDidLoad() {
  DetailSecondaryViewController::viewDidLoad();
  constrainToEdges(embed(DetailSkillsView(viewModel), *this), *view());
}

// The pointer is copied into viewModel_, not moved, because the next initializer still reads the
// flags through it.
DetailSkillsView::DetailSkillsView(std::shared_ptr<DetailSkillsViewModel> viewModel)
    : viewModel_(this, viewModel), expandedFlagsList_(this, viewModel->expandedFlagsList) {}

AnyView DetailSkillsView::body() const {
  const auto& model = viewModel_.get();
  const auto isExpandedAll = isExpandedAll_;
  // The change handler holds the view model weakly, so it does not keep it alive; once the model
  // is gone the button's state stays as it was.
  std::weak_ptr<DetailSkillsViewModel> weak = model;
  return AnyView(Content(model->data.skillCategories, model->canExpandSubCount,
                         isExpandedAll_.binding(), expandedFlagsList_.binding()))
      .onChange<SkillFlags>(expandedFlagsList_.get(),
                            [weak, isExpandedAll](const SkillFlags& flags) {
                              if (auto model = weak.lock())
                                isExpandedAll.set(model->isAnySkillShown(flags));
                            });
}

DetailSkillsView::Content::Content(std::vector<SkillCategory> skillCategories,
                                   bool canExpandSubCount, Binding<bool> isExpandedAll,
                                   Binding<SkillFlags> expandedFlagsList)
    : skillCategories(std::move(skillCategories)),
      canExpandSubCount(canExpandSubCount),
      isExpandedAll(std::move(isExpandedAll)),
      expandedFlagsList(std::move(expandedFlagsList)) {}

AnyView DetailSkillsView::Content::body() const {
  std::vector<AnyView> rows;
  // Without a single skill there is no card to open or close, so the button is left out.
  if (canExpandSubCount) rows.emplace_back(CollapsibleButtonView(isExpandedAll, expandedFlagsList));
  for (std::size_t i = 0; i < skillCategories.size(); ++i) {
    const SkillCategory& category = skillCategories[i];
    rows.push_back(HStack({AnyView(Text(category.name))
                               .textCase(TextCase::uppercase)
                               .font(DeclarativeFonts::settingsSectionTitle())
                               .foregroundColor(DeclarativeColors::textSecondary())
                               .lineLimit(1),
                           Spacer()})
                       .padding(EdgeSet::top(), Sizes::spacingM));
    // A category whose subcategories are absent or empty still gets a card, under the category's
    // own name.
    if (category.subcategories && !category.subcategories->empty()) {
      const auto flags = expandedFlagsList;
      // A view onto one category's flags: with {{true}, {true, false}} and i = 1 it reads {true,
      // false}. Writing replaces that inner list in a fresh copy and sets the whole, so the change
      // handler above sees it. An index past the end reads as an empty list and changes nothing
      // when written. The index is captured by value because the loop moves on before the binding
      // is used.
      Binding<std::vector<bool>> categoryFlags(
          [flags, i] {
            const SkillFlags all = flags.get();
            return i < all.size() ? all[i] : std::vector<bool>{};
          },
          [flags, i](std::vector<bool> value) {
            SkillFlags all = flags.get();
            if (i < all.size()) all[i] = std::move(value);
            flags.set(std::move(all));
          });
      // The category index starts the identifier and the subcategory index ends it: the third card
      // of the second category is "detail-skills-1-2".
      rows.emplace_back(SkillSubcategoriesView(*category.subcategories, std::move(categoryFlags),
                                               "detail-skills-" + std::to_string(i)));
    } else {
      rows.push_back(
          AnyView(NoSkillsListedView(category.name)).padding(EdgeSet::top(), Sizes::spacingXS));
    }
  }
  rows.push_back(Spacer(Sizes::spacingXL));
  return ZStack({.alignment = Alignment::top()},
                {ScrollView(Axis::vertical, false, LazyVStack({.spacing = 0}, std::move(rows)))
                     .padding(EdgeSet::horizontal(), Sizes::spacingXS)
                     .background(DeclarativeColors::backgroundSecondary())})
      .clipped()
      .ignoresSafeArea(SafeAreaRegions::all(), EdgeSet::bottom());
}

Image CollapsibleButtonView::arrowImage(bool expanded) {
  return Image(expanded ? "arrowtriangle.down" : "arrowtriangle.up")
      .renderingMode(Image::TemplateRenderingMode::templateMode);
}

AnyView CollapsibleButtonView::body() const {
  const bool expanded = isExpandedAll.get();
  const auto all = isExpandedAll;
  const auto flags = expandedFlagsList;
  // Reads the state when tapped, not the value this body was drawn with. Each inner list is
  // refilled at its own length, so closing {{true, false}, {}} gives {{false, false}, {}}; the
  // shape must stay, since the view model matches flags to skill counts by position. Flags of
  // cards without skills are set as well.
  auto toggle = [all, flags] {
    withAnimation([&] {
      const bool value = !all.get();
      all.set(value);
      SkillFlags next = flags.get();
      for (auto& list : next) list.assign(list.size(), value);
      flags.set(std::move(next));
    });
  };
  return HStack(
      {Spacer(), AnyView(HStack({.spacing = Sizes::spacingXXS},
                                {AnyView(Text(Translatable::localized(
                                             expanded ? "detailskills-button-collapse-title"
                                                      : "detailskills-button-expand-title")))
                                     .font(DeclarativeFonts::settingsSectionTitle()),
                                 arrowImage(expanded)}))
                     .foregroundColor(DeclarativeColors::textSecondary())
                     .padding(EdgeSet::top(), Sizes::spacingM)
                     .onTapGesture(toggle)
                     .accessibilityIdentifier("detail-skills-toggle-all")});
}

AnyView SkillSubcategoriesView::body() const {
  std::vector<AnyView> rows;
  for (std::size_t k = 0; k < subcategories.size(); ++k) {
    const SkillSubcategory& subcategory = subcategories[k];
    AnyView row;
    // A subcategory without skills gets a plain card but still uses up index k, so the flags of
    // the cards after it stay in step.
    if (!subcategory.skills || subcategory.skills->empty()) {
      row = NoSkillsListedView(subcategory.name);
    } else {
      const auto flags = expandedFlags;
      // Card k's flag, read and written through the category's binding. A missing flag reads as
      // closed, and a write to it is dropped.
      Binding<bool> isExpanded(
          [flags, k] {
            const auto all = flags.get();
            return k < all.size() && all[k];
          },
          [flags, k](bool value) {
            auto all = flags.get();
            if (k >= all.size()) return;
            all[k] = value;
            flags.set(std::move(all));
          });
      row = DisclosureSkillsView(*subcategory.skills, subcategory.name, std::move(isExpanded));
    }
    rows.push_back(row.accessibilityIdentifier(identifier + "-" + std::to_string(k))
                       .padding(EdgeSet::top(), Sizes::spacingXS));
  }
  return Group(std::move(rows));
}

AnyView DisclosureSkillsView::body() const {
  const bool expanded = isExpanded.get();
  const auto binding = isExpanded;
  // The tap sits on the title row alone, so touching the skill names below does not close the
  // card. The content shape makes the empty space between name and count respond to the tap too.
  AnyView title =
      HStack({.spacing = Sizes::spacingS},
             {AnyView(Text(subcategoryName))
                  .font(DeclarativeFonts::cardTitle())
                  .foregroundColor(DeclarativeColors::textPrimary())
                  .lineLimit(3),
              Spacer(),
              AnyView(Text(Translatable::localized("detailskills-count-skills-listed",
                                                   static_cast<std::int64_t>(skills.size()))))
                  .font(DeclarativeFonts::settingsOptionSubtitle())
                  .foregroundColor(DeclarativeColors::textSecondary()),
              AnyView(Image::systemName(expanded ? "chevron.down" : "chevron.forward"))
                  .foregroundColor(DeclarativeColors::textPlaceholder())})
          .padding(EdgeSet::vertical(), Sizes::spacingS)
          .padding(EdgeSet::horizontal(), Sizes::spacingM)
          .contentShape(Rectangle())
          .onTapGesture([binding] { withAnimation([&] { binding.set(!binding.get()); }); });
  std::vector<AnyView> parts{title};
  // The rule and the skill rows are built only while the card is open; a closed card consists of
  // its title alone.
  if (expanded) {
    parts.push_back(Divider());
    std::vector<AnyView> names;
    for (const Skill& skill : skills) {
      names.push_back(HStack({AnyView(Text(skill.name))
                                  .font(DeclarativeFonts::textSubtitle())
                                  .foregroundColor(DeclarativeColors::textSecondary())
                                  .lineLimit(1),
                              Spacer()})
                          .padding(EdgeSet::vertical(), Sizes::spacingS));
    }
    parts.push_back(
        VStack({.spacing = 0}, std::move(names)).padding(EdgeSet::horizontal(), Sizes::spacingM));
  }
  return cardView(VStack({.spacing = 0}, std::move(parts)));
}

// Has no tap and takes no flag: the flag kept for such a subcategory can be true with nothing to
// show, which is why isAnySkillShown also looks at the skill counts.
AnyView NoSkillsListedView::body() const {
  return cardView(HStack({.spacing = Sizes::spacingS},
                         {AnyView(Text(subcategoryName))
                              .font(DeclarativeFonts::cardTitle())
                              .foregroundColor(DeclarativeColors::textPrimary())
                              .lineLimit(3),
                          Spacer(),
                          AnyView(Text(Translatable::localized("detailskills-no-skills-listed")))
                              .font(DeclarativeFonts::settingsOptionSubtitle())
                              .foregroundColor(DeclarativeColors::textSecondary())})
                      .padding(Sizes::spacingM + Sizes::spacingXXXS));
}

std::shared_ptr<UIViewController> ScreenOpener<DetailSkillsViewController>::open(
    const std::shared_ptr<DetailSkillsViewModel>& viewModel) {
  return makeViewController<DetailSkillsViewController>(viewModel);
}
