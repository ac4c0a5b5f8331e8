#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TasksItemTableViewCell.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Platform/Reactive/PublisherCombining.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UIImage.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Models/Tasks/TaskPriority.h"

// Rows with the same rows of their own (record, overdue, details' parts)
// share their cards: a card bound to another row of its shape moves no view
// between its stack's rows and leaves its stack's arrangement as it was.
TableViewCellConfiguration TasksItemViewModel::configuration() const {
  std::string identifier = cellIdentifier<TasksItemTableViewCell>() + '.';
  for (const bool flag : {hasPrimary.get(), isOverdue.get(), hasTimeRange.get(), hasPriority.get()})
    identifier += flag ? '1' : '0';
  return TableViewCellConfiguration::of<TasksItemTableViewCell>(identifier);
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

// The checkbox and its check mark at the stack's leading edge and top (the
// first row's, whichever row that is).
Constraints tasksItemCheckboxConstraints(UIImageView& box, UIImageView& check, UIView& stack,
                                         const std::shared_ptr<NSLayoutConstraint>& top) {
  return {box.leadingAnchor().constraintEqualTo(stack.leadingAnchor()),
          box.widthAnchor().constraintEqualToConstant(Sizes::avatarXS),
          fluent(box.heightAnchor().constraintEqualTo(box.widthAnchor()))
              .withPriority(UILayoutPriority::defaultHigh())
              .withIdentifier("TasksItemCellView-incompleteCheckbox-height")
              .get(),
          top,
          check.centerXAnchor().constraintEqualTo(box.centerXAnchor()),
          check.centerYAnchor().constraintEqualTo(box.centerYAnchor()),
          check.widthAnchor().constraintEqualToConstant(Sizes::avatarXS),
          fluent(check.heightAnchor().constraintEqualTo(check.widthAnchor()))
              .withIdentifier("TasksItemCellView-completeCheckbox-height")
              .get()};
}

}  // namespace

void TasksItemCellView::hold(KeptRow& row, std::size_t first) {
  for (std::size_t i = 0; i < row.holds.size(); ++i) {
    const auto& view = row.holds[i];
    if (view->superview() == row.view.get()) continue;
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    row.view->insertSubview(view, first + i);
  }
  NSLayoutConstraint::activate(row.constraints);
}

// The linked record: its avatar and name.
TasksItemCellView::KeptRow& TasksItemCellView::recordRow() {
  if (recordRow_) return *recordRow_;
  auto row = std::make_shared<UIView>();
  const auto& company = companyAvatarView;
  const auto& person = personAvatarView;
  const auto& name = primaryEntityName;
  recordRow_ = KeptRow{
      row,
      {company, person, name},
      {company->topAnchor().constraintEqualTo(row->topAnchor()),
       company->leadingAnchor().constraintEqualTo(row->leadingAnchor(), kTasksItemTextInset),
       company->bottomAnchor().constraintEqualTo(row->bottomAnchor()),
       person->topAnchor().constraintEqualTo(company->topAnchor()),
       person->leadingAnchor().constraintEqualTo(company->leadingAnchor()),
       person->trailingAnchor().constraintEqualTo(company->trailingAnchor()),
       person->bottomAnchor().constraintEqualTo(company->bottomAnchor()),
       name->centerYAnchor().constraintEqualTo(company->centerYAnchor()),
       name->leadingAnchor().constraintEqualTo(company->trailingAnchor(), Sizes::spacingXS),
       name->trailingAnchor().constraintLessThanOrEqualTo(row->trailingAnchor())}};
  hold(*recordRow_);
  return *recordRow_;
}

// The title, below the linked record or first beside the checkbox. First,
// the row is as tall as the checkbox at least and at most a checkbox
// taller than the title (never reached: the title lies at its top); below
// the record it is as tall as the title. Both bounds are the two
// constraints' constants, which `arrangeStackView` moves.
TasksItemCellView::KeptRow& TasksItemCellView::titleRow() {
  if (titleRow_) return *titleRow_;
  auto row = std::make_shared<UIView>();
  const auto& title = titleView;
  titleLeast_ = row->heightAnchor().constraintGreaterThanOrEqualToConstant(Sizes::avatarXS);
  titleMost_ =
      title->bottomAnchor().constraintGreaterThanOrEqualTo(row->bottomAnchor(), -Sizes::avatarXS);
  titleRow_ =
      KeptRow{row,
              {title},
              {title->topAnchor().constraintEqualTo(row->topAnchor()),
               title->leadingAnchor().constraintEqualTo(row->leadingAnchor(), kTasksItemTextInset),
               title->trailingAnchor().constraintLessThanOrEqualTo(row->trailingAnchor()),
               tasksItemTitleReach(*title, *row),
               title->bottomAnchor().constraintLessThanOrEqualTo(row->bottomAnchor()), titleLeast_,
               titleMost_}};
  hold(*titleRow_);
  return *titleRow_;
}

// The overdue badge.
TasksItemCellView::KeptRow& TasksItemCellView::overdueRow() {
  if (overdueRow_) return *overdueRow_;
  auto row = std::make_shared<UIView>();
  const auto& badge = overdueDaysView;
  overdueRow_ =
      KeptRow{row,
              {badge},
              {badge->topAnchor().constraintEqualTo(row->topAnchor()),
               badge->leadingAnchor().constraintEqualTo(row->leadingAnchor(), kTasksItemTextInset),
               badge->trailingAnchor().constraintLessThanOrEqualTo(row->trailingAnchor()),
               badge->heightAnchor().constraintEqualToConstant(24),
               badge->bottomAnchor().constraintEqualTo(row->bottomAnchor())}};
  hold(*overdueRow_);
  return *overdueRow_;
}

// The time range and the priority, side by side: the row itself holds
// nothing, its parts come and go with the flags.
TasksItemCellView::KeptRow& TasksItemCellView::detailsRow() {
  if (detailsRow_) return *detailsRow_;
  auto row = std::make_shared<UIView>();
  const auto& time = timeRangeView;
  const auto& icon = priorityIcon;
  const auto& priority = priorityView;
  timePart_ =
      KeptRow{row,
              {time},
              {time->topAnchor().constraintGreaterThanOrEqualTo(row->topAnchor()),
               time->leadingAnchor().constraintEqualTo(row->leadingAnchor(), kTasksItemTextInset),
               time->trailingAnchor().constraintLessThanOrEqualTo(row->trailingAnchor()),
               time->bottomAnchor().constraintLessThanOrEqualTo(row->bottomAnchor())}};
  priorityPart_ = KeptRow{
      row,
      {icon, priority},
      {icon->centerYAnchor().constraintEqualTo(priority->centerYAnchor()),
       icon->bottomAnchor().constraintLessThanOrEqualTo(row->bottomAnchor()),
       priority->topAnchor().constraintGreaterThanOrEqualTo(row->topAnchor()),
       priority->leadingAnchor().constraintEqualTo(icon->trailingAnchor(), Sizes::spacingXS),
       priority->trailingAnchor().constraintEqualTo(row->trailingAnchor()),
       priority->bottomAnchor().constraintLessThanOrEqualTo(row->bottomAnchor())}};
  besidePart_ = KeptRow{row,
                        {},
                        {time->centerYAnchor().constraintEqualTo(priority->centerYAnchor()),
                         icon->leadingAnchor().constraintGreaterThanOrEqualTo(
                             time->trailingAnchor(), Sizes::spacingXS)}};
  detailsRow_ = KeptRow{row, {}, {}};
  return *detailsRow_;
}

void TasksItemCellView::fillDetailsRow(bool hasTimeRange, bool hasPriority) {
  detailsRow();
  if (detailsShowTime_ == hasTimeRange && detailsShowPriority_ == hasPriority) return;
  // A part that leaves takes its constraints with it; one that comes back
  // takes its kept ones again.
  if (!hasTimeRange) timeRangeView->removeFromSuperview();
  if (!hasPriority) {
    priorityIcon->removeFromSuperview();
    priorityView->removeFromSuperview();
  }
  if (hasTimeRange) hold(timePart_);
  if (hasPriority) hold(priorityPart_, hasTimeRange ? 1 : 0);
  if (hasTimeRange && hasPriority) hold(besidePart_);
  detailsShowTime_ = hasTimeRange;
  detailsShowPriority_ = hasPriority;
}

// The stack arranges these rows, top to bottom; a row it arranged before
// and does not now stays in it, hidden and out of the arrangement.
void TasksItemCellView::showRows(const std::vector<std::shared_ptr<UIView>>& rows) {
  if (stack->arrangedSubviews() == rows) return;
  for (const auto& row : std::vector(stack->arrangedSubviews())) {
    if (std::find(rows.begin(), rows.end(), row) != rows.end()) continue;
    stack->removeArrangedSubview(*row);
    row->setHidden(true);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& arranged = stack->arrangedSubviews();
    if (i < arranged.size() && arranged[i] == rows[i]) continue;
    rows[i]->setHidden(false);
    stack->insertArrangedSubview(rows[i], i);
  }
}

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

  addConstrainedSubviews(*this, {stack, incompleteCheckbox, completeCheckbox, toggleButton});
  // The checkbox and its touch area keep their places for the card's life.
  checkboxTop_ = incompleteCheckbox->topAnchor().constraintEqualTo(stack->topAnchor());
  Constraints constraints =
      tasksItemCheckboxConstraints(*incompleteCheckbox, *completeCheckbox, *stack, checkboxTop_);
  constraints.insert(
      constraints.end(),
      {stack->topAnchor().constraintEqualTo(topAnchor(), Sizes::spacingM),
       stack->leadingAnchor().constraintEqualTo(leadingAnchor(), Sizes::spacingM),
       stack->trailingAnchor().constraintEqualTo(trailingAnchor(), -Sizes::spacingM),
       stack->bottomAnchor().constraintEqualTo(bottomAnchor(), -Sizes::spacingM),
       // The touch area is centred on the checkbox.
       toggleButton->centerXAnchor().constraintEqualTo(incompleteCheckbox->centerXAnchor()),
       toggleButton->centerYAnchor().constraintEqualTo(incompleteCheckbox->centerYAnchor()),
       toggleButton->widthAnchor().constraintEqualToConstant(2 * Sizes::spacingML),
       toggleButton->heightAnchor().constraintEqualTo(toggleButton->widthAnchor())});
  NSLayoutConstraint::activate(constraints);
}

std::vector<Redactable> TasksItemCellView::redactables() const {
  return {incompleteCheckbox, completeCheckbox, companyAvatarView, personAvatarView,
          primaryEntityName,  titleView,        overdueDaysView,   timeRangeView,
          priorityIcon,       priorityView};
}

void TasksItemCellView::bind(std::shared_ptr<TasksItemViewModel> model,
                             HeightChanged heightChanged) {
  BindableCellView::bind(model, std::move(heightChanged));
  // A new binding reports its height once, whether or not its flags need
  // other rows (a reused card keeps the rows the new flags share).
  heightDue_ = true;

  // Every value is applied at once: a reused card shows its new row from
  // its first frame.
  follow(model->isCompleted, *this, &TasksItemCellView::updateCompleted);
  follow(model->primary.publisher().combineLatest(model->primaryRecordName.publisher()), *this,
         [](TasksItemCellView& self, const auto& values) {
           self.updatePrimary(std::get<0>(values), std::get<1>(values));
         });
  titleView->setLayoutKeeper(model->titleLayouts);
  follow(model->title.publisher().removeDuplicates(), *this,
         [](TasksItemCellView& self, const std::string& title) {
           fluent(self.titleView).withAttributedText(title);
         });
  follow(
      model->formattedOverdueDays.publisher().combineLatest(model->formattedTimeRange.publisher()),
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
           if (self.arrangement_ != flags) {
             self.arrangeStackView(flags);
           } else if (self.heightDue_ && self.viewHeightChanged) {
             self.viewHeightChanged();
           }
           self.heightDue_ = false;
         });
}

void TasksItemCellView::toggleTapped(UIControl*) {
  // A row still loading stands for no task: its id is only its row's.
  if (viewModel && !viewModel->isPlaceholder()) viewModel->toggleCompletion();
}

void TasksItemCellView::updatePrimary(const std::optional<TaskPrimaryRecord>& primary,
                                      const std::string& name) {
  primaryEntityName->setText(name);
  const auto model = viewModel ? viewModel->primaryAvatarViewModel(primary) : nullptr;
  if (!model) {
    companyAvatarView->setAlpha(0);
    personAvatarView->setAlpha(0);
    primaryEntityName->setAlpha(0);
    unbindAvatars();
    return;
  }
  // Only the avatar the row shows is bound; the other shows nothing.
  const bool company = model == viewModel->companyAvatarViewModel;
  const auto& shown = company ? companyAvatarView : personAvatarView;
  const auto& other = company ? personAvatarView : companyAvatarView;
  other->setAlpha(0);
  other->unbind();
  shown->setAlpha(1);
  if (shown->viewModel != model) shown->bind(model);
  model->loadAvatar();
  primaryEntityName->setAlpha(1);
}

void TasksItemCellView::unbindAvatars() {
  companyAvatarView->unbind();
  personAvatarView->unbind();
}

void TasksItemCellView::unbind() {
  BindableCellView::unbind();
  titleView->setLayoutKeeper(nullptr);
  unbindAvatars();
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
  // The icon it shows already is not looked up and drawn again.
  if (std::exchange(iconPriority_, priority) == priority) return;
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
  // With a linked record the checkbox is centred on its avatar, and the
  // title's row hugs the title; without, the checkbox is at the title's
  // row's top and that row holds it.
  KeptRow& title = titleRow();
  const CGFloat checkbox = flags.hasPrimary ? 0 : Sizes::avatarXS;
  checkboxTop_->setConstant(flags.hasPrimary ? (companyAvatarView->size() - Sizes::avatarXS) / 2
                                             : 0);
  titleLeast_->setConstant(checkbox);
  titleMost_->setConstant(-checkbox);
  std::vector<std::shared_ptr<UIView>> rows;
  if (flags.hasPrimary) rows.push_back(recordRow().view);
  rows.push_back(title.view);
  if (flags.isOverdue) rows.push_back(overdueRow().view);
  overdueDaysView->setAlpha(flags.isOverdue ? 1 : 0);
  if (flags.hasTimeRange || flags.hasPriority) {
    fillDetailsRow(flags.hasTimeRange, flags.hasPriority);
    rows.push_back(detailsRow().view);
  }
  showRows(rows);
  if (viewHeightChanged) viewHeightChanged();
}

void TasksItemTableViewCell::prepareForReuse() {
  // The content and the title were last laid out together, in the same
  // pass (a cell placed anew and not laid out since keeps both from the
  // pass before).
  const CGFloat content = contentView()->bounds().width();
  const CGFloat title = cardView->titleView->bounds().width();
  if (title > 0 && title <= content) titleWidth_ = TitleWidth{content, title};
  TableViewCardCell::prepareForReuse();
}

CGFloat TasksItemTableViewCell::fittingHeight(CGFloat width) {
  CGFloat title = 0;
  if (titleWidth_) {
    title = width == titleWidth_->content ? titleWidth_->title
                                          : width - (titleWidth_->content - titleWidth_->title);
  }
  cardView->titleView->setPreferredMaxLayoutWidth(std::max<CGFloat>(title, 0));
  return TableViewCardCell::fittingHeight(width);
}
