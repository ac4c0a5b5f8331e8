/*
 * Shows one task as a scrolling form and opens the screens reached from it. The widgets are built
 * once into a Views record, placed in a scroll view when the view loads, and then written by the
 * update methods that bind subscribes to the view model's published values. Taps travel the other
 * way: they call a view model operation, and navigation follows from a change of its display
 * state, not from the tap handler. An edited task comes back through the delegate method and goes
 * to the view model, not straight to the widgets.
 */
#include "VellomarMobile/Screens/Home/TaskDetail/TaskDetailViewController.h"

#include <string>
#include <tuple>
#include <utility>

#include "Platform/Reactive/PublisherCombining.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailCard.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentScrollView.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FluentTextInput.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TaskPrimaryRecordViewModel.h"
#include "VellomarMobile/Screens/Shared/Openers/RecordDetailOpeners.h"

// The view model must not be null: bind and the tap actions dereference it without a check.
TaskDetailViewController::TaskDetailViewController(std::shared_ptr<TaskDetailViewModel> viewModel)
    : DetailPageViewController(std::move(viewModel)) {}

// Works only once a shared_ptr owns the controller, so not from the constructor, where
// shared_from_this throws. The same holds for views(), because building the cards calls this
// through call().
std::shared_ptr<TaskDetailViewController> TaskDetailViewController::sharedSelf() {
  return std::static_pointer_cast<TaskDetailViewController>(shared_from_this());
}

// Built once, with the open task's title and Edit showing. updateCompleted later changes both on
// this same object, so the bar must not be rebuilt after binding.
const std::shared_ptr<DetailActionTitleBarView>& TaskDetailViewController::titleBar() {
  if (!titleBar_) {
    // The back chevron, the task's title and Edit, which a completed task
    // does not offer.
    titleBar_ = makeView<DetailActionTitleBarView>(
        viewModel,
        DetailActionTitleBar{.leadingTitle = std::nullopt,
                             .title = Translatable::localized("taskdetailview-task-title"),
                             .actionTitle = Translatable::localized("general-edit")});
  }
  return titleBar_;
}

// Each call returns the same record, so the update methods write to the very widgets that
// viewDidLoad put on screen. The card builders must use the Views they are handed and not this
// method: views_ is still empty while they run, and asking for it would start makeViews again
// without end.
const TaskDetailViewController::Views& TaskDetailViewController::views() {
  if (!views_) views_ = makeViews();
  return *views_;
}

// Turns a view model member function into a tap action. The action is held by a widget which this
// controller holds, so it captures the controller weakly; a tap that arrives after the controller
// is gone does nothing. For example, call(&TaskDetailViewModel::toggleCompletion) gives an action
// that runs toggleCompletion() on the current view model.
std::shared_ptr<UIAction> TaskDetailViewController::call(void (TaskDetailViewModel::*operation)()) {
  return UIAction::make(
      [weak = std::weak_ptr<TaskDetailViewController>(sharedSelf()), operation](UIAction&) {
        // The outer parentheses are needed because a call binds tighter than .* does. The view
        // model is dereferenced first because shared_ptr has no ->* operator.
        if (auto self = weak.lock()) ((*self->viewModel).*operation)();
      });
}

// Each card builder stores in v the widgets that need later updates and returns the view to
// arrange. The widgets start without task data, which arrives through bind.
TaskDetailViewController::Views TaskDetailViewController::makeViews() {
  Views v;
  // Build order does not set the screen order; the arranged lists below do. The delete card is
  // built second here, yet stands last in the form.
  auto description = makeDescriptionCard(v);
  auto deleteCard = makeDeleteCard(v);
  auto taskForm = fluent(std::make_shared<UIStackView>())
                      .withAxis(NSLayoutConstraint::Axis::vertical)
                      .withSpacing(Sizes::spacingM + Sizes::spacingXXS)
                      .withArrangedSubviews({makePrimaryRecordCard(v), makeAssociatedRecordsCard(v),
                                             makeDetailsCard(v), makeActivityCard(v), deleteCard})
                      .get();
  // The text comes straight from taskStatusText, which bind connects to this label, so there is no
  // update method for it.
  v.taskStatusView = fluent(std::make_shared<UILabel>())
                         .withFont(Fonts::textSubtitle())
                         .withTextColor(UIColor::secondaryLabel())
                         .withTextAlignment(NSTextAlignment::center)
                         .withMaxLines(2);
  auto statusContainer = fluent(std::make_shared<UIStackView>())
                             .withAxis(NSLayoutConstraint::Axis::horizontal)
                             .withSpacing(Sizes::spacingXS)
                             .withArrangedSubview(v.taskStatusView)
                             .get();
  // Only the form is inset, by spacingXS at the leading and trailing sides. The description stays
  // outside that holder and so takes the full width.
  v.containerView =
      fluent(std::make_shared<UIStackView>())
          .withAxis(NSLayoutConstraint::Axis::vertical)
          .withSpacing(Sizes::spacingM + Sizes::spacingXXS)
          .withArrangedSubviews({description,
                                 insetHolder(taskForm, {0, Sizes::spacingXS, 0, Sizes::spacingXS}),
                                 statusContainer});
  return v;
}

// The task's text edge to edge, with the button that completes or reopens it.
std::shared_ptr<UIView> TaskDetailViewController::makeDescriptionCard(Views& v) {
  // With user interaction off the text view only displays the title; changes to the text are made
  // on the edit screen.
  v.taskDescription = fluent(std::make_shared<SelfSizingTextView>())
                          .withPlaceholder("")
                          .withFont(Fonts::cardTitle())
                          .withTextColor(Colors::textPrimary())
                          .withUserInteraction(false);
  // One action serves both directions, since toggleCompletion is called whether the task is open
  // or completed. updateCompleted therefore has to change the button's title only.
  v.taskCompletionButton = fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
                               .withTitle(Translatable::localized("taskdetailview-complete-button"),
                                          UIControl::State::normal())
                               .withTitleFont(Fonts::cardButton())
                               .withTitleColor(Colors::brandPrimary(), UIControl::State::normal())
                               .withAction(call(&TaskDetailViewModel::toggleCompletion));
  const NSDirectionalEdgeInsets formInset{Sizes::spacingM, Sizes::spacingM, Sizes::spacingM,
                                          Sizes::spacingM};
  return fluent(std::make_shared<UIStackView>())
      .withAxis(NSLayoutConstraint::Axis::vertical)
      .withBackgroundColor(Colors::backgroundPrimary())
      .withShadow(0, 2, 4, Colors::shadow(), 0.1)
      .withArrangedSubviews(
          {insetHolder(v.taskDescription, formInset), horizontalDivider(),
           insetHolder(v.taskCompletionButton, {Sizes::spacingS, 0, Sizes::spacingS, 0})})
      .get();
}

// The primary record: its avatar, name and kind; a tap opens it.
std::shared_ptr<UIView> TaskDetailViewController::makePrimaryRecordCard(Views& v) {
  // Created without a view model; bindPrimaryRecordAvatarView supplies it later.
  v.taskPrimaryRecordAvatarView =
      makeView<AvatarView>(nullptr, AvatarStyle::person, Sizes::avatarM, false);
  v.primaryRecordEntityName = fluent(std::make_shared<UILabel>())
                                  .withFont(Fonts::textTitle())
                                  .withTextColor(Colors::textPrimary())
                                  .withMaxLines(1);
  v.primaryRecordAttachedType = fluent(std::make_shared<UILabel>())
                                    .withFont(Fonts::cardSubtitle())
                                    .withTextColor(Colors::textSecondary())
                                    .withMaxLines(1);
  v.taskPrimaryRecordDisclosure = disclosureImageView();
  auto texts = fluent(std::make_shared<UIStackView>())
                   .withAxis(NSLayoutConstraint::Axis::vertical)
                   .withSpacing(Sizes::spacingXXS)
                   .withArrangedSubviews({v.primaryRecordEntityName, v.primaryRecordAttachedType})
                   .get();
  auto record = fluent(std::make_shared<UIStackView>())
                    .withAxis(NSLayoutConstraint::Axis::horizontal)
                    .withSpacing(Sizes::spacingM)
                    .withAlignment(UIStackView::Alignment::top)
                    .withArrangedSubviews({v.taskPrimaryRecordAvatarView, texts})
                    .get();
  auto row = fluent(std::make_shared<UIStackView>())
                 .withAxis(NSLayoutConstraint::Axis::horizontal)
                 .withArrangedSubviews({record, horizontalSpacer(), v.taskPrimaryRecordDisclosure})
                 .get();
  // The tap belongs to the whole card, not to the chevron, so hiding the chevron does not remove
  // it. The action calls the view model only; the push itself happens in updateDisplayState. The
  // section is kept so that updatePrimaryRecord can hide the card as one piece.
  v.primaryRecordSelectFormSection =
      actionTapOnView(makeDetailCard({"taskdetailview-primary-record-title",
                                      {{.value = row, .style = DetailRowStyle::value}}})
                          .section,
                      call(&TaskDetailViewModel::showPrimaryRecordDetail));
  return v.primaryRecordSelectFormSection;
}

// The linked records: their avatars, and the name when there is one; a tap
// opens a single one.
std::shared_ptr<UIView> TaskDetailViewController::makeAssociatedRecordsCard(Views& v) {
  // Starts without avatars. bind hands over a list whenever the view model publishes one that is
  // not null.
  v.avatarAssociatedRecordsView = makeView<MultiAvatarView>(nullptr, 3, AvatarStyle::person,
                                                            Sizes::avatarS, true, -Sizes::spacingS);
  v.titleAssociatedRecordsView = fluent(std::make_shared<UILabel>())
                                     .withFont(Fonts::cardTitle())
                                     .withTextColor(Colors::textPrimary())
                                     .withMaxLines(1);
  v.taskAssociatedRecordsDisclosure =
      fluent(disclosureImageView()).withWidthConstraint(Sizes::disclosureWidth);
  auto records =
      fluent(std::make_shared<UIStackView>())
          .withAxis(NSLayoutConstraint::Axis::horizontal)
          .withSpacing(Sizes::spacingM)
          .withArrangedSubviews({v.avatarAssociatedRecordsView, v.titleAssociatedRecordsView})
          .get();
  auto row =
      fluent(std::make_shared<UIStackView>())
          .withAxis(NSLayoutConstraint::Axis::horizontal)
          .withArrangedSubviews({records, horizontalSpacer(), v.taskAssociatedRecordsDisclosure})
          .get();
  // Works like the primary record's card: the tap covers the whole section and asks the view
  // model, and updateAssociatedRecords hides the section as one piece.
  v.associatedRecordsSelectFormSection =
      actionTapOnView(makeDetailCard({"taskdetailview-associated-records-title",
                                      {{.value = row, .style = DetailRowStyle::value}}})
                          .section,
                      call(&TaskDetailViewModel::showAssociatedRecordDetail));
  return v.associatedRecordsSelectFormSection;
}

// The details: date, time, priority, reminder and assignees.
std::shared_ptr<UIView> TaskDetailViewController::makeDetailsCard(Views& v) {
  // No text colour is chosen here because it depends on the task: updateDate sets it together with
  // the text.
  v.taskDateView = fluent(std::make_shared<UILabel>()).withFont(Fonts::textSubtitle());
  v.taskTimeView = fluent(std::make_shared<UILabel>()).withTextColor(Colors::textSecondary());
  v.taskPriorityIconView = fluent(std::make_shared<UIImageView>())
                               .withContentMode(UIView::ContentMode::scaleAspectFit)
                               .withWidthConstraint(Sizes::avatarXXS)
                               .withHeightConstraint(Sizes::avatarXS);
  v.taskPriorityNameView = fluent(std::make_shared<UILabel>())
                               .withFont(Fonts::cardSubtitle())
                               .withTextColor(Colors::textSecondary());
  auto priority = fluent(std::make_shared<UIStackView>())
                      .withAxis(NSLayoutConstraint::Axis::horizontal)
                      .withSpacing(Sizes::spacingXS)
                      .withArrangedSubviews({v.taskPriorityIconView, v.taskPriorityNameView})
                      .get();
  v.taskReminderView = fluent(std::make_shared<UILabel>())
                           .withFont(Fonts::textSubtitle())
                           .withTextColor(Colors::textSecondary());
  v.taskAssigneesAvatarView = makeView<MultiAvatarView>(nullptr, 3, AvatarStyle::person,
                                                        Sizes::avatarS, true, -Sizes::spacingS);
  auto card = makeDetailCard({"taskdetailview-details-title",
                              {{"taskdetailview-date-title", v.taskDateView},
                               {"taskdetailview-time-title", v.taskTimeView},
                               {"taskdetailview-priority-title", priority},
                               {"taskdetailview-reminders-title", v.taskReminderView},
                               {"taskdetailview-assignees-title", v.taskAssigneesAvatarView}}});
  // The indexes follow the order of the rows passed to makeDetailCard just above: date is 0, time
  // 1, priority 2 and reminder 3. A row inserted before one of these shifts the later indexes, and
  // the update methods would then hide the wrong row. Assignees, at index 4, is not kept because
  // nothing here hides it.
  v.taskDateContainer = card.row(0);
  v.taskTimeContainer = card.row(1);
  v.taskPriorityContainer = card.row(2);
  v.taskReminderContainer = card.row(3);
  // The section is kept next to its rows because a row is shown or hidden by passing it to the
  // section's updateItem.
  v.taskDetailsFormSection = card.section;
  return card.section;
}

// The last activity.
std::shared_ptr<UIView> TaskDetailViewController::makeActivityCard(Views& v) {
  v.taskActivityView = fluent(std::make_shared<UILabel>())
                           .withFont(Fonts::cardTitle())
                           .withTextColor(Colors::textPrimary())
                           .withMaxLines(3);
  auto row = fluent(std::make_shared<UIStackView>())
                 .withAxis(NSLayoutConstraint::Axis::horizontal)
                 .withArrangedSubviews({v.taskActivityView, horizontalSpacer()})
                 .get();
  // The activity is this card's only row, so the whole section is kept and hidden, which leaves no
  // empty titled card behind.
  v.taskActivityFormSection = makeDetailCard({"taskdetailview-activities-title",
                                              {{.value = row, .style = DetailRowStyle::value}}})
                                  .section;
  return v.taskActivityFormSection;
}

// The card with the delete button.
std::shared_ptr<UIView> TaskDetailViewController::makeDeleteCard(Views& v) {
  // A tap goes directly to the view model's deleteTaskAction; this controller asks for no
  // confirmation of its own.
  v.deleteTaskButton = fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
                           .withTitle(Translatable::localized("taskdetailview-delete-button"),
                                      UIControl::State::normal())
                           .withTitleFont(Fonts::cardTitle())
                           .withTitleColor(Colors::textDestructive(), UIControl::State::normal())
                           .withHeightConstraint(Sizes::cardActionButtonHeight)
                           .withAction(call(&TaskDetailViewModel::deleteTaskAction));
  return fluent(sectionContainer()).withArrangedSubview(v.deleteTaskButton).get();
}

void TaskDetailViewController::viewDidLoad() {
  DetailPageViewController::viewDidLoad();
  const auto& root = view();
  root->setBackgroundColor(Colors::backgroundSecondary());
  // The empty frame is only a start value; the constraints below give the scroll view its size.
  auto scroll = std::make_shared<UIScrollView>(CGRect{});
  scroll->setContentInsetAdjustmentBehavior(UIScrollView::ContentInsetAdjustmentBehavior::always);
  scroll->setShowsVerticalScrollIndicator(false);
  const auto& container = views().containerView;
  // The container has to be in the scroll view before its constraints are activated, since
  // activation needs both sides to share an ancestor.
  addConstrainedSubviews(*scroll, {container});
  // The form scrolls vertically only, as wide as the visible area.
  const auto& content = scroll->contentLayoutGuide();
  // Pinning all four edges to the content guide makes the container's height the scrollable
  // height: leaving insets aside, a form 900 points tall in a frame of 700 scrolls by 200. The
  // width is tied to the frame guide instead, which gives labels a definite width to wrap in.
  NSLayoutConstraint::activate({
      container->topAnchor().constraintEqualTo(content->topAnchor()),
      container->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
      container->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
      container->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
      container->widthAnchor().constraintEqualTo(scroll->frameLayoutGuide()->widthAnchor()),
  });
  addConstrainedSubviews(*root, {scroll});
  // The top stops at the safe area, but the bottom runs to the edge of the root view, so the form
  // scrolls beneath the bottom safe area. The automatic inset adjustment chosen above still lets
  // the last card be scrolled clear of it.
  NSLayoutConstraint::activate({
      scroll->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
      scroll->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      scroll->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      scroll->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
  });
}

// Reads the avatar's view model afresh on each call. It has no subscription of its own in bind, so
// updatePrimaryRecord calls this again to pick up a replacement.
void TaskDetailViewController::bindPrimaryRecordAvatarView() {
  views().taskPrimaryRecordAvatarView->bind(viewModel->avatarPrimaryRecordViewModel);
}

// Connects the published values to the widgets. The callbacks receive the controller as an
// argument and capture nothing, so they add no ownership of it.
void TaskDetailViewController::bind() {
  DetailPageViewController::bind();
  bindPrimaryRecordAvatarView();
  const auto& model = *viewModel;
  // A null list is skipped, which leaves the avatars already shown in place.
  follow(model.assigneesViewModel, *this,
         [](TaskDetailViewController& self, const std::shared_ptr<MultiAvatarViewModel>& avatars) {
           if (avatars) self.views().taskAssigneesAvatarView->bind(avatars);
         });
  // The title is written only while no transcription runs. Pairing the two values means the latest
  // title is not lost: (true, "Call") and (true, "Call Ann") are ignored, and when transcription
  // ends (false, "Call Ann") arrives and is written, though the title itself did not change again.
  follow(model.isTranscribing.publisher().combineLatest(model.title.publisher()), *this,
         [](TaskDetailViewController& self, const std::tuple<bool, std::string>& value) {
           if (!std::get<0>(value)) self.views().taskDescription->updateText(std::get<1>(value));
         });
  follow(model.isCompleted, *this, &TaskDetailViewController::updateCompleted);
  follow(model.primaryRecordTextViewModel, *this, &TaskDetailViewController::updatePrimaryRecord);
  follow(model.associatedRecordsViewModel, *this,
         &TaskDetailViewController::updateAssociatedRecords);
  follow(model.avatarAssociatedRecordsViewModel, *this,
         [](TaskDetailViewController& self, const std::shared_ptr<MultiAvatarViewModel>& avatars) {
           if (avatars) self.views().avatarAssociatedRecordsView->bind(avatars);
         });
  follow(model.taskDateViewModel, *this, &TaskDetailViewController::updateDate);
  follow(model.taskTimeViewModel, *this, &TaskDetailViewController::updateTime);
  follow(model.taskPriorityViewModel, *this, &TaskDetailViewController::updatePriority);
  follow(model.taskActivityViewModel, *this, &TaskDetailViewController::updateActivity);
  follow(model.taskReminderViewModel, *this, &TaskDetailViewController::updateReminder);
  follow(model.taskStatusText, *this, views().taskStatusView);
  // Navigation waits for the next turn: never in the middle of a delivery.
  follow(model.displayState.publisher().dropFirst().removeDuplicates(), *this,
         &TaskDetailViewController::updateDisplayState, nextTurn());
}

// The subscription drops the state present at binding, so opening this screen does not navigate by
// itself. Repeated equal states are removed too: after isShowingTaskEdit, a second
// isShowingTaskEdit does nothing, and an empty state has to come between before the editor can
// open again.
void TaskDetailViewController::updateDisplayState(
    const std::optional<TaskDetailViewModel::DisplayState>& state) {
  if (!state) {
    hideChildViewController();
  } else if (*state == TaskDetailViewModel::DisplayState::isShowingTaskEdit) {
    showTaskEditViewController();
  } else {
    // The associated record is the default for the states left over after the empty and edit ones;
    // only the primary record's state replaces it.
    std::optional<AnyTaskRecord> record = viewModel->associatedRecord;
    if (*state == TaskDetailViewModel::DisplayState::isShowingPrimaryRecordDetail) {
      const auto& primary = viewModel->taskPrimaryRecordViewModel.get();
      // Without a primary record this clears the default as well, so the associated record is not
      // opened in its place.
      record = primary ? primary->getTaskRecordItem() : std::nullopt;
    }
    // A record without a screen, or a controller outside a navigation stack, ends here with
    // nothing pushed.
    auto screen = recordViewController(record);
    auto* navigation = navigationController();
    if (screen && navigation) navigation->pushViewController(screen, true);
  }
}

// Picks the screen from the alternative the record's variant holds. get_if gives null for the
// others, so at most one branch runs and the order of the tests does not matter. A null result
// tells the caller that there is nothing to open, either because no record was given or because
// its kind has no screen.
std::shared_ptr<UIViewController> TaskDetailViewController::recordViewController(
    const std::optional<AnyTaskRecord>& record) {
  if (!record) return nullptr;
  if (const auto* candidate = std::get_if<TaskCandidate>(&record->value)) {
    return openScreen<CandidateDetailViewController>(
        viewModel->createCandidateDetailViewModel(*candidate));
  }
  if (const auto* contact = std::get_if<TaskContact>(&record->value)) {
    return openScreen<ContactDetailViewController>(
        viewModel->createContactDetailViewModel(*contact));
  }
  if (const auto* company = std::get_if<TaskCompany>(&record->value)) {
    return openScreen<CompanyDetailViewController>(
        viewModel->createCompanyDetailViewModel(*company));
  }
  if (const auto* job = std::get_if<TaskJob>(&record->value)) {
    return openScreen<JobDetailViewController>(viewModel->createJobDetailViewModel(*job));
  }
  // Applications, placements and opportunities have no screen of their own.
  return nullptr;
}

void TaskDetailViewController::updatePrimaryRecord(
    const std::optional<TaskDetailViewModel::PrimaryRecordViewModel>& row) {
  // An absent row means no news, not an empty card: the texts and visibility stay as they were.
  // The other update methods that take an optional row keep the same rule, so hiding something
  // takes a row with isHidden set.
  if (!row) return;
  const auto& v = views();
  v.primaryRecordEntityName->setText(row->entityName);
  v.primaryRecordAttachedType->setText(row->attachedType);
  v.primaryRecordSelectFormSection->setHidden(row->isHidden);
  // Separate from hiding the card: a record can be shown without the chevron.
  v.taskPrimaryRecordDisclosure->setHidden(row->isDisclosureHidden);
  bindPrimaryRecordAvatarView();
}

void TaskDetailViewController::updateAssociatedRecords(
    const std::optional<TaskDetailViewModel::AssociatedRecordsViewModel>& row) {
  if (!row) return;
  const auto& v = views();
  v.titleAssociatedRecordsView->setText(row->taskRecordName);
  // A stack view gives a hidden arranged view no room, so without a name the avatars stand alone,
  // with no gap kept for the label.
  v.titleAssociatedRecordsView->setHidden(row->taskRecordName.empty());
  v.taskAssociatedRecordsDisclosure->setHidden(row->isDisclosureHidden);
  v.associatedRecordsSelectFormSection->setHidden(row->isHidden);
}

void TaskDetailViewController::updateDate(
    const std::optional<TaskDetailViewModel::TaskDateViewModel>& row) {
  if (!row) return;
  const auto& v = views();
  v.taskDateView->setText(row->dateText);
  // Both colours are set explicitly, because the label is reused: a task moved from an overdue
  // date to a later one must lose the destructive colour.
  v.taskDateView->setTextColor(row->isOverdue ? Colors::textDestructive()
                                              : Colors::textSecondary());
  v.taskDetailsFormSection->updateItem(v.taskDateContainer, row->isHidden);
}

void TaskDetailViewController::updateTime(
    const std::optional<TaskDetailViewModel::TaskTimeViewModel>& row) {
  if (!row) return;
  const auto& v = views();
  v.taskTimeView->setText(row->timeText);
  // Hides the time row alone; the date and the other rows of the section keep their own
  // visibility.
  v.taskDetailsFormSection->updateItem(v.taskTimeContainer, row->isHidden);
}

void TaskDetailViewController::updatePriority(
    const std::optional<TaskDetailViewModel::TaskPriorityViewModel>& row) {
  if (!row) return;
  const auto& v = views();
  v.taskPriorityNameView->setText(row->name);
  // An empty name skips the lookup. In that case, or when no such asset exists, setting a null
  // image removes the icon of the previous priority while the name still shows.
  auto image = row->iconName.empty() ? nullptr : UIImage::named(row->iconName);
  // Original rendering keeps the asset's own colours, where a template would be painted in the
  // view's tint.
  v.taskPriorityIconView->setImage(
      image ? image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal) : nullptr);
  v.taskDetailsFormSection->updateItem(v.taskPriorityContainer, row->isHidden);
}

void TaskDetailViewController::updateActivity(
    const std::optional<TaskDetailViewModel::TaskActivityViewModel>& row) {
  if (!row) return;
  views().taskActivityView->setText(row->activityText);
  // Hides the whole card, title included, unlike the detail updates, which hide a single row.
  views().taskActivityFormSection->setHidden(row->isHidden);
}

void TaskDetailViewController::updateReminder(
    const std::optional<TaskDetailViewModel::TaskReminderViewModel>& row) {
  if (!row) return;
  const auto& v = views();
  // The value is put on the label as it comes, so any wording or unit must already be in the text.
  v.taskReminderView->setText(row->reminderMinutes);
  v.taskDetailsFormSection->updateItem(v.taskReminderContainer, row->isHidden);
}

// Sets everything that depends on completion in both directions, so toggling back restores the
// open look in full. With true, the completed title shows, Edit is hidden, the text turns to the
// placeholder colour and the button offers to mark the task incomplete; with false, all four are
// reversed.
void TaskDetailViewController::updateCompleted(bool completed) {
  titleBar()->setTitle(Translatable::localized(completed ? "taskdetailview-task-completed-title"
                                                         : "taskdetailview-task-title"));
  titleBar()->hideAction(completed);
  const auto& v = views();
  v.taskDescription->setTextColor(completed ? Colors::textPlaceholder() : Colors::textPrimary());
  v.taskCompletionButton->setTitle(
      Translatable::localized(completed ? "taskdetailview-mark-incomplete-button"
                                        : "taskdetailview-complete-button"),
      UIControl::State::normal());
}

// The view model decides whether editing is possible: without an editor model nothing opens.
void TaskDetailViewController::showTaskEditViewController() {
  auto editor = viewModel->createTaskEntryViewModel();
  if (!editor) return;
  auto screen = makeViewController<TaskEntryViewController>(editor);
  // Set before the push, so the editor can report an edited task from the moment it appears. The
  // report arrives in updateTaskItem below.
  screen->delegate = std::static_pointer_cast<TaskEntryViewControllerDelegate>(sharedSelf());
  if (auto* navigation = navigationController()) navigation->pushViewController(screen, false);
}

// Called by the editor through its delegate. No widget is touched here: what changes on screen
// comes back through the values followed in bind.
void TaskDetailViewController::updateTaskItem(const TaskItem& task) {
  viewModel->updateTaskItem(task);
}

// Returns the new screen without showing it; pushing or presenting it is up to the caller.
std::shared_ptr<UIViewController> ScreenOpener<TaskDetailViewController>::open(
    const std::shared_ptr<TaskDetailViewModel>& viewModel) {
  return makeViewController<TaskDetailViewController>(viewModel);
}
