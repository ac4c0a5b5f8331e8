#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksItemTableViewCell.h"

#include <tuple>
#include <utility>

#include "Platform/UI/UIImage.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Models/Tasks/TaskPriority.h"

TableViewCellConfiguration TasksItemViewModel::configuration() const {
  return TableViewCellConfiguration::of<TasksItemTableViewCell>();
}

namespace {

// Where a row's texts start: right of the checkbox.
constexpr CGFloat kTasksItemTextInset = Sizes::avatarXS + Sizes::spacingM;

std::shared_ptr<UILabel> tasksItemLabel(const UIFont& font) {
  return fluent(std::make_shared<UILabel>())
      .withText(std::string(String::preLayout))
      .withFont(font);
}

// The title reaches to the row's trailing edge where nothing stronger holds
// it back, so that it wraps at the row's width whatever text it showed
// before (a reused card keeps its label's last width otherwise).
std::shared_ptr<NSLayoutConstraint> tasksItemTitleReach(UILabel& title, UIView& row) {
  return fluent(title.trailingAnchor().constraintEqualTo(row.trailingAnchor()))
      .withPriority(UILayoutPriority::defaultHigh(), -1)
      .get();
}

}  // namespace

TasksItemCellView::TasksItemCellView(std::shared_ptr<TasksItemViewModel> viewModel,
                                     HeightChanged heightChanged)
    : BindableCellView(std::move(viewModel), std::move(heightChanged)) {
  incompleteCheckbox = fluent(std::make_shared<UIImageView>())
                           .withCornerRadius(Sizes::avatarXS / 2)
                           .withBorderWidth(1);
  completeCheckbox =
      fluent(std::make_shared<UIImageView>(
                 UIImage::named("icon_check")
                     ? UIImage::named("icon_check")
                           ->withRenderingMode(UIImage::RenderingMode::alwaysTemplate)
                     : nullptr))
          .withTintColor(Colors::cellBackground());
  toggleButton = std::make_shared<FatFingersButton>();
  companyAvatarView = makeView<AvatarView>(nullptr, AvatarStyle::company, Sizes::avatarS, false);
  personAvatarView = makeView<AvatarView>(nullptr, AvatarStyle::person, Sizes::avatarS, false);
  primaryEntityName = tasksItemLabel(Fonts::cardSubtitle());
  NSParagraphStyle wrapping;
  wrapping.lineBreakMode = NSLineBreakMode::byWordWrapping;
  titleView = fluent(std::make_shared<UILabel>())
                  .withAttributedText(
                      NSAttributedString(std::string(String::preLayout),
                                         {{NSAttributedString::Key::font, Fonts::cardTitle()},
                                          {NSAttributedString::Key::paragraphStyle, wrapping}}))
                  .withMaxLines(2);
  overdueDaysView = fluent(tasksItemLabel(Fonts::cardOverdueTime()))
                        .withCornerRadius(Sizes::radiusM)
                        .withMaskToBounds(true);
  timeRangeView = tasksItemLabel(Fonts::cardSubtitle());
  priorityIcon = std::make_shared<UIImageView>();
  priorityView = tasksItemLabel(Fonts::cardPriority());
  stack = fluent(std::make_shared<UIStackView>())
              .withAxis(NSLayoutConstraint::Axis::vertical)
              .withSpacing(Sizes::spacingXS)
              .withCompressionResistance(
                  UILayoutPriority::required(),
                  {NSLayoutConstraint::Axis::horizontal, NSLayoutConstraint::Axis::vertical});
  toggleButton->addTarget(this, &TasksItemCellView::toggleTapped,
                          UIControl::Event::touchUpInside());

  addConstrainedSubviews(*this, {stack, toggleButton});
  NSLayoutConstraint::activate({
      stack->topAnchor().constraintEqualTo(topAnchor(), Sizes::spacingM),
      stack->leadingAnchor().constraintEqualTo(leadingAnchor(), Sizes::spacingM),
      stack->trailingAnchor().constraintEqualTo(trailingAnchor(), -Sizes::spacingM),
      stack->bottomAnchor().constraintEqualTo(bottomAnchor(), -Sizes::spacingM),
  });
}

std::vector<Redactable> TasksItemCellView::redactables() const {
  return {incompleteCheckbox, completeCheckbox, companyAvatarView, personAvatarView,
          primaryEntityName,  titleView,        overdueDaysView,   timeRangeView,
          priorityIcon,       priorityView};
}

void TasksItemCellView::bind(std::shared_ptr<TasksItemViewModel> model,
                             HeightChanged heightChanged) {
  BindableCellView::bind(model, std::move(heightChanged));
  companyAvatarView->bind(model->companyAvatarViewModel);
  personAvatarView->bind(model->personAvatarViewModel);
  // A new binding always rebuilds the rows.
  arrangement_.reset();

  // Every value is applied at once: a reused card shows its new row from
  // its first frame.
  follow(model->isCompleted, *this, &TasksItemCellView::updateCompleted);
  follow(model->primary.publisher().combineLatest(model->primaryRecordName.publisher()), *this,
         [](TasksItemCellView& self, const auto& values) {
           self.updatePrimary(std::get<0>(values), std::get<1>(values));
         });
  follow(model->title.publisher().removeDuplicates(), *this,
         [](TasksItemCellView& self, const std::string& title) {
           fluent(self.titleView).withAttributedText(title);
         });
  follow(model->formattedOverdueDays.publisher().combineLatest(
             model->formattedTimeRange.publisher()),
         *this, [](TasksItemCellView& self, const auto& values) {
           self.updateTimes(std::get<0>(values), std::get<1>(values));
         });
  follow(model->priority.publisher().combineLatest(model->formattedPriority.publisher()), *this,
         [](TasksItemCellView& self, const auto& values) {
           self.updatePriority(std::get<0>(values), std::get<1>(values));
         });
  follow(model->hasPrimary.publisher()
             .combineLatest(model->isOverdue.publisher(), model->hasTimeRange.publisher(),
                            model->hasPriority.publisher())
             .map([](const std::tuple<bool, bool, bool, bool>& flags) {
               return Arrangement{std::get<0>(flags), std::get<1>(flags), std::get<2>(flags),
                                  std::get<3>(flags)};
             })
             .removeDuplicates(),
         *this, [](TasksItemCellView& self, const Arrangement& flags) {
           if (self.arrangement_ != flags) self.arrangeStackView(flags);
         });
}

void TasksItemCellView::toggleTapped(UIControl*) {
  if (viewModel) viewModel->toggleCompletion();
}

void TasksItemCellView::updatePrimary(const std::optional<TaskPrimaryRecord>& primary,
                                      const std::string& name) {
  primaryEntityName->setText(name);
  if (!primary) {
    companyAvatarView->setAlpha(0);
    personAvatarView->setAlpha(0);
    primaryEntityName->setAlpha(0);
    return;
  }
  if (primary->isCompany() || primary->isJob()) {
    personAvatarView->setAlpha(0);
    companyAvatarView->setAlpha(1);
    if (viewModel) viewModel->companyAvatarViewModel->loadAvatar();
  } else {
    personAvatarView->setAlpha(1);
    companyAvatarView->setAlpha(0);
    if (viewModel) viewModel->personAvatarViewModel->loadAvatar();
  }
  primaryEntityName->setAlpha(1);
}

void TasksItemCellView::updateTimes(const std::optional<std::string>& overdue,
                                    const std::optional<std::string>& timeRange) {
  overdueDaysView->setText(overdue ? "  " + *overdue + "  " : std::string());
  timeRangeView->setText(timeRange.value_or(""));
}

void TasksItemCellView::updatePriority(const std::optional<VellomarAPI::UserTaskPriority>& priority,
                                       const std::optional<std::string>& text) {
  if (!priority) {
    priorityIcon->setAlpha(0);
    priorityView->setText(std::string());
    return;
  }
  setPriorityIcon(*priority);
  priorityIcon->setAlpha(1);
  priorityView->setText(text.value_or(""));
}

void TasksItemCellView::setPriorityIcon(VellomarAPI::UserTaskPriority priority) {
  auto image = UIImage::named(icon(priority));
  priorityIcon->setImage(image ? image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal)
                               : nullptr);
  priorityIcon->setTintColor(std::nullopt);
}

void TasksItemCellView::updateCompleted(bool completed) {
  const UIColor placeholder = Colors::textPlaceholder();
  auto& checkbox = incompleteCheckbox->layer();
  checkbox.setBorderColor(completed ? Colors::brandPrimary() : Colors::borderOutline());
  checkbox.setBackgroundColor(completed ? Colors::brandPrimary() : Colors::textInverse());
  primaryEntityName->setTextColor(completed ? placeholder : Colors::textPrimary());
  fluent(titleView)
      .withAttributedTextColor(completed ? placeholder : Colors::textPrimary())
      .withAttributedStrikethroughStyle(completed ? NSUnderlineStyle::single()
                                                  : NSUnderlineStyle::none());
  overdueDaysView->setTextColor(completed ? placeholder : Colors::textDestructive());
  overdueDaysView->layer().setBackgroundColor(completed ? Colors::backgroundDestructivePlaceholder()
                                                        : Colors::backgroundDestructiveMuted());
  timeRangeView->setTextColor(completed ? placeholder : Colors::textSecondary());
  priorityView->setTextColor(completed ? placeholder : Colors::textSecondary());
}

void TasksItemCellView::arrangeStackView(const Arrangement& flags) {
  arrangement_ = flags;
  const auto rows = stack->arrangedSubviews();
  for (const auto& row : rows) {
    stack->removeArrangedSubview(*row);
    row->removeFromSuperview();
  }
  Constraints constraints;

  // The checkbox row: the checkbox, then the title or the linked record.
  auto checkboxRow = std::make_shared<UIView>();
  addConstrainedSubviews(*checkboxRow, {incompleteCheckbox, completeCheckbox});
  constraints.insert(
      constraints.end(),
      {incompleteCheckbox->leadingAnchor().constraintEqualTo(checkboxRow->leadingAnchor()),
       incompleteCheckbox->widthAnchor().constraintEqualToConstant(Sizes::avatarXS),
       fluent(
           incompleteCheckbox->heightAnchor().constraintEqualTo(incompleteCheckbox->widthAnchor()))
           .withPriority(UILayoutPriority::defaultHigh())
           .withIdentifier("TasksItemCellView-incompleteCheckbox-height")
           .get(),
       completeCheckbox->centerXAnchor().constraintEqualTo(incompleteCheckbox->centerXAnchor()),
       completeCheckbox->centerYAnchor().constraintEqualTo(incompleteCheckbox->centerYAnchor()),
       completeCheckbox->widthAnchor().constraintEqualToConstant(Sizes::avatarXS),
       fluent(completeCheckbox->heightAnchor().constraintEqualTo(completeCheckbox->widthAnchor()))
           .withIdentifier("TasksItemCellView-completeCheckbox-height")
           .get()});
  if (!flags.hasPrimary) {
    addConstrainedSubviews(*checkboxRow, {titleView});
    constraints.insert(
        constraints.end(),
        {incompleteCheckbox->topAnchor().constraintEqualTo(checkboxRow->topAnchor()),
         incompleteCheckbox->bottomAnchor().constraintLessThanOrEqualTo(
             checkboxRow->bottomAnchor()),
         titleView->topAnchor().constraintEqualTo(checkboxRow->topAnchor()),
         titleView->leadingAnchor().constraintEqualTo(checkboxRow->leadingAnchor(),
                                                      kTasksItemTextInset),
         titleView->trailingAnchor().constraintLessThanOrEqualTo(checkboxRow->trailingAnchor()),
         tasksItemTitleReach(*titleView, *checkboxRow),
         titleView->bottomAnchor().constraintLessThanOrEqualTo(checkboxRow->bottomAnchor())});
  } else {
    addConstrainedSubviews(*checkboxRow, {companyAvatarView, personAvatarView, primaryEntityName});
    constraints.insert(
        constraints.end(),
        {companyAvatarView->centerYAnchor().constraintEqualTo(incompleteCheckbox->centerYAnchor()),
         companyAvatarView->topAnchor().constraintEqualTo(checkboxRow->topAnchor()),
         companyAvatarView->leadingAnchor().constraintEqualTo(checkboxRow->leadingAnchor(),
                                                              kTasksItemTextInset),
         companyAvatarView->bottomAnchor().constraintEqualTo(checkboxRow->bottomAnchor()),
         personAvatarView->topAnchor().constraintEqualTo(companyAvatarView->topAnchor()),
         personAvatarView->leadingAnchor().constraintEqualTo(companyAvatarView->leadingAnchor()),
         personAvatarView->trailingAnchor().constraintEqualTo(companyAvatarView->trailingAnchor()),
         personAvatarView->bottomAnchor().constraintEqualTo(companyAvatarView->bottomAnchor()),
         primaryEntityName->centerYAnchor().constraintEqualTo(companyAvatarView->centerYAnchor()),
         primaryEntityName->leadingAnchor().constraintEqualTo(companyAvatarView->trailingAnchor(),
                                                              Sizes::spacingXS),
         primaryEntityName->trailingAnchor().constraintLessThanOrEqualTo(
             checkboxRow->trailingAnchor())});
  }
  stack->addArrangedSubview(checkboxRow);
  NSLayoutConstraint::activate(constraints);
  constraints.clear();

  // The checkbox's touch area.
  NSLayoutConstraint::activate({
      toggleButton->centerXAnchor().constraintEqualTo(incompleteCheckbox->centerXAnchor()),
      toggleButton->centerYAnchor().constraintEqualTo(incompleteCheckbox->centerYAnchor()),
      toggleButton->widthAnchor().constraintEqualToConstant(2 * Sizes::spacingML),
      toggleButton->heightAnchor().constraintEqualTo(toggleButton->widthAnchor()),
  });

  if (flags.hasPrimary) {
    auto titleRow = std::make_shared<UIView>();
    addConstrainedSubviews(*titleRow, {titleView});
    NSLayoutConstraint::activate({
        titleView->topAnchor().constraintEqualTo(titleRow->topAnchor()),
        titleView->leadingAnchor().constraintEqualTo(titleRow->leadingAnchor(),
                                                     kTasksItemTextInset),
        titleView->trailingAnchor().constraintLessThanOrEqualTo(titleRow->trailingAnchor()),
        tasksItemTitleReach(*titleView, *titleRow),
        titleView->bottomAnchor().constraintEqualTo(titleRow->bottomAnchor()),
    });
    stack->addArrangedSubview(titleRow);
  }

  if (flags.isOverdue) {
    auto overdueRow = std::make_shared<UIView>();
    addConstrainedSubviews(*overdueRow, {overdueDaysView});
    NSLayoutConstraint::activate({
        overdueDaysView->topAnchor().constraintEqualTo(overdueRow->topAnchor()),
        overdueDaysView->leadingAnchor().constraintEqualTo(overdueRow->leadingAnchor(),
                                                           kTasksItemTextInset),
        overdueDaysView->trailingAnchor().constraintLessThanOrEqualTo(overdueRow->trailingAnchor()),
        overdueDaysView->heightAnchor().constraintEqualToConstant(24),
        overdueDaysView->bottomAnchor().constraintEqualTo(overdueRow->bottomAnchor()),
    });
    stack->addArrangedSubview(overdueRow);
  }
  overdueDaysView->setAlpha(flags.isOverdue ? 1 : 0);

  if (flags.hasTimeRange || flags.hasPriority) {
    auto detailsRow = std::make_shared<UIView>();
    if (flags.hasTimeRange) {
      addConstrainedSubviews(*detailsRow, {timeRangeView});
      constraints.insert(
          constraints.end(),
          {timeRangeView->topAnchor().constraintGreaterThanOrEqualTo(detailsRow->topAnchor()),
           timeRangeView->leadingAnchor().constraintEqualTo(detailsRow->leadingAnchor(),
                                                            kTasksItemTextInset),
           timeRangeView->trailingAnchor().constraintLessThanOrEqualTo(
               detailsRow->trailingAnchor()),
           timeRangeView->bottomAnchor().constraintLessThanOrEqualTo(detailsRow->bottomAnchor())});
    }
    if (flags.hasPriority) {
      addConstrainedSubviews(*detailsRow, {priorityIcon, priorityView});
      constraints.insert(
          constraints.end(),
          {priorityIcon->centerYAnchor().constraintEqualTo(priorityView->centerYAnchor()),
           priorityIcon->bottomAnchor().constraintLessThanOrEqualTo(detailsRow->bottomAnchor()),
           priorityView->topAnchor().constraintGreaterThanOrEqualTo(detailsRow->topAnchor()),
           priorityView->leadingAnchor().constraintEqualTo(priorityIcon->trailingAnchor(),
                                                           Sizes::spacingXS),
           priorityView->trailingAnchor().constraintEqualTo(detailsRow->trailingAnchor()),
           priorityView->bottomAnchor().constraintLessThanOrEqualTo(detailsRow->bottomAnchor())});
      if (flags.hasTimeRange) {
        constraints.insert(
            constraints.end(),
            {timeRangeView->centerYAnchor().constraintEqualTo(priorityView->centerYAnchor()),
             priorityIcon->leadingAnchor().constraintGreaterThanOrEqualTo(
                 timeRangeView->trailingAnchor(), Sizes::spacingXS)});
      }
    }
    NSLayoutConstraint::activate(constraints);
    stack->addArrangedSubview(detailsRow);
  }

  if (viewHeightChanged) viewHeightChanged();
}
