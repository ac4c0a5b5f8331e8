/*
 * Draws the filter list and keeps the sheet's pending choice in step with it. On appearance the
 * opening filter is copied into three states, one for each setting, and written as the choice. The
 * rows change only those states, through bindings. An observer on each state passes the new value
 * to `updateFilter`, which joins it with the other two and writes the whole filter again.
 */
#include "VellomarMobile/Screens/Selector/TaskFilterSelector.h"

#include <memory>
#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/CornerShapes.h"
#include "VellomarMobile/Controls/SwiftUI/Line.h"

using VellomarAPI::UserTaskSort;

namespace {

// The radius of a sort row's outline, a little rounder than its box.
constexpr CGFloat taskFilterBoxOutlineRadius = Sizes::radiusM + 4;

// A section header: a key of the platform's string table (shown as it
// stands where the table has none).
AnyView taskFilterHeader(const char* key) {
  return AnyView(Text(key))
      .font(DeclarativeFonts::listSectionHeader())
      .foregroundColor(DeclarativeColors::textSecondary())
      .padding(Sizes::spacingM);
}

}  // namespace

SelectorView::TaskFilterSelector::DisplayOptionView::DisplayOptionView(std::string title,
                                                                       Binding<bool> value)
    : title(std::move(title)), value(std::move(value)) {}

AnyView SelectorView::TaskFilterSelector::DisplayOptionView::body() const {
  // The binding goes straight to the toggle, so a flip changes the list's state and the row keeps
  // no value of its own.
  AnyView toggle =
      Toggle(value, AnyView(Text::verbatim(title))
                        .font(DeclarativeFonts::textEntry())
                        .foregroundColor(DeclarativeColors::textPrimary())
                        .padding(EdgeSet::vertical(), Sizes::spacingM))
          .toggleStyle(std::make_shared<SwitchToggleStyle>(DeclarativeColors::brandPrimary()));
  return VStack({.spacing = 0}, {HStack({toggle}).padding(EdgeSet::horizontal(), Sizes::spacingM)});
}

SelectorView::TaskFilterSelector::SortOrderView::SortOrderView(UserTaskSort option,
                                                               Binding<UserTaskSort> order)
    : option(option), order(std::move(order)) {}

AnyView SelectorView::TaskFilterSelector::SortOrderView::body() const {
  // Both sort rows are bound to the same order, so choosing one unmarks the other: with `dueDate`
  // held, the priority row compares unequal and draws its box unchosen.
  const bool chosen = order.get() == option;
  // The check icon is drawn in both states and only the background and outline colours change, so
  // the box keeps its size when the choice moves. Template mode lets the icon take the foreground
  // colour. The outline is laid over the box before the padding is added, so it follows the box
  // and not the padded area.
  AnyView box =
      roundedCorners(
          AnyView(Image("icon_check").renderingMode(Image::TemplateRenderingMode::templateMode))
              .foregroundColor(DeclarativeColors::textInverse())
              .background(chosen ? DeclarativeColors::brandPrimary()
                                 : DeclarativeColors::backgroundPrimary()),
          Sizes::radiusM, UIRectCorner::allCorners())
          .overlay(
              AnyView(RoundedRectangle(taskFilterBoxOutlineRadius)
                          .stroke(chosen ? Color::clear() : DeclarativeColors::borderOutline(), 1)))
          .padding(Sizes::spacingM);
  // The gesture belongs to the box's own stack, not to the row, which leaves the text and the
  // spacer without a tap action. Its handler captures copies of the binding and the option, and so
  // does not depend on this row object still existing when the tap comes.
  return VStack({.spacing = 0},
                {HStack({.alignment = VerticalAlignment::center},
                        {AnyView(Text::verbatim(name(option)))
                             .font(DeclarativeFonts::textEntry())
                             .foregroundColor(DeclarativeColors::textPrimary())
                             .padding(EdgeSet::leading(), Sizes::spacingM)
                             .padding(EdgeSet::vertical(), Sizes::spacingM),
                         Spacer(), VStack({box}).onTapGesture(1, [order = order, option = option] {
                           // A tap can only set this row's order and never clear it, so the list
                           // holds one of the two orders at any time.
                           order.set(option);
                         })})});
}

SelectorView::TaskFilterSelector::TaskFilterSelector(Selection selectedOption, TaskFilter initial)
    : selectedOption(std::move(selectedOption)), initial(initial) {}

void SelectorView::TaskFilterSelector::updateFilter(std::optional<bool> viewOverdue,
                                                    std::optional<bool> viewCompleted,
                                                    std::optional<UserTaskSort> sortOrder) const {
  // An optional tells "off" from "not given": a passed false is used as it is, and only nullopt
  // falls back to the state. With overdue on, completed off and `dueDate`, turning overdue off
  // calls this with (false, nullopt, nullopt) and gives {false, false, dueDate}. Because the
  // changed value comes from the caller, the result does not depend on the state showing it
  // already.
  const TaskFilter filter{viewOverdue.value_or(viewOverdue_.get()),
                          viewCompleted.value_or(viewCompleted_.get()),
                          sortOrder.value_or(sortOrder_.get())};
  selection_.set(filter);
  selectedOption.set(SelectorChoice{SelectorChoice::taskFilter{filter}});
}

// Until this runs the states hold their starting values: both switches off and the order
// `dueDate`.
void SelectorView::TaskFilterSelector::appeared() const {
  viewOverdue_.set(initial.viewOverdue);
  viewCompleted_.set(initial.viewCompleted);
  sortOrder_.set(initial.sortOrder);
  // Written directly instead of being left to the observers: an opening filter of {false, false,
  // dueDate} equals the starting states, so no change would be seen. The sheet would then hold no
  // choice, and Apply on an untouched list would report a cancel.
  selectedOption.set(SelectorChoice{SelectorChoice::taskFilter{initial}});
}

AnyView SelectorView::TaskFilterSelector::body() const {
  // The handlers below capture this copy instead of `this`, so they do not point into the object
  // whose `body` made them.
  const auto self = *this;
  return VStack({.alignment = HorizontalAlignment::leading, .spacing = 0},
                {taskFilterHeader("FILTER"),
                 DisplayOptionView("View Overdue Tasks", viewOverdue_.binding()),
                 DisplayOptionView("View Completed Tasks", viewCompleted_.binding()),
                 AnyView(Line())
                     .foregroundColor(DeclarativeColors::backgroundSecondary())
                     .padding(EdgeSet::vertical(), Sizes::spacingXS),
                 taskFilterHeader("SORT BY"),
                 SortOrderView(UserTaskSort::dueDate, sortOrder_.binding()),
                 SortOrderView(UserTaskSort::priority, sortOrder_.binding())})
      .padding(EdgeSet::bottom(), Sizes::spacingXL)
      .onAppear([self] { self.appeared(); })
      .onChange(
          viewOverdue_.get(),
          [self](const bool& overdue) { self.updateFilter(overdue, std::nullopt, std::nullopt); })
      .onChange(viewCompleted_.get(),
                [self](const bool& completed) {
                  self.updateFilter(std::nullopt, completed, std::nullopt);
                })
      .onChange(sortOrder_.get(), [self](const UserTaskSort& order) {
        // Like the two observers above, this one names only the value it watches; the nullopts
        // make `updateFilter` take the others from their states.
        self.updateFilter(std::nullopt, std::nullopt, order);
      });
}
