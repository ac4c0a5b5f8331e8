/*
 * Shows the task editor as one scrolling form and keeps it in step with its view model. The views
 * are built once, on first use, by a chain of card builders; viewDidLoad then lays them out and
 * bind subscribes them to the model's published fields. Taps go the other way, either straight to
 * the view model or into a picker sheet that answers to this screen, which passes the answer on to
 * the model. The chosen values come back through the subscriptions, so tap handlers do not write
 * to the views themselves. Rows and sections are shown or hidden according to the data.
 */
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewController.h"

#include <tuple>
#include <utility>

#include "Platform/Reactive/PublisherCombining.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UITapGestureRecognizer.h"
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
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Tasks/TaskPriority.h"

namespace {

// A read-only value field with a placeholder in the disabled colour.
std::shared_ptr<UITextField> taskEntryValueField(const std::string& placeholderKey) {
  auto field = textEntryField();
  // An empty key means no placeholder: the linked-record cards use that, as their fields carry a
  // text instead.
  if (!placeholderKey.empty()) {
    fluent(field)
        .withPlaceholder(Translatable::localized(placeholderKey))
        .withPlaceholderColor(Colors::textDisabled());
  }
  return field;
}

}  // namespace

TaskEntryViewController::TaskEntryViewController(std::shared_ptr<TaskEntryViewModel> viewModel)
    : DetailPageViewController(std::move(viewModel)) {}

// shared_from_this needs a shared_ptr that already owns the controller, so nothing that leads here
// may run from the constructor. This is one reason the views are built on first use.
std::shared_ptr<TaskEntryViewController> TaskEntryViewController::sharedSelf() {
  return std::static_pointer_cast<TaskEntryViewController>(shared_from_this());
}

// Wraps a member function as a control action. The controller owns the views and the views keep
// their actions, so the controller is held weakly to avoid a cycle; a tap after it has gone does
// nothing. The handler must not be null, since it is called without a check.
std::shared_ptr<UIAction> TaskEntryViewController::action(
    void (TaskEntryViewController::*handler)()) {
  return UIAction::make(
      [weak = std::weak_ptr<TaskEntryViewController>(sharedSelf()), handler](UIAction&) {
        if (auto self = weak.lock()) ((*self).*handler)();
      });
}

const std::shared_ptr<DetailActionTitleBarView>& TaskEntryViewController::titleBar() {
  // The title and the button's caption are read once, here. Later changes reach the bar only
  // through bind, as the busy state and as whether saving is allowed.
  if (!titleBar_) {
    // Cancel, the form's title and Create or Save.
    titleBar_ = makeView<DetailActionTitleBarView>(
        viewModel, DetailActionTitleBar{.leadingTitle = Translatable::localized("general-cancel"),
                                        .title = viewModel->titleBar().value_or(""),
                                        .actionTitle = viewModel->trailingTitleBar()});
  }
  return titleBar_;
}

const TaskEntryViewController::Views& TaskEntryViewController::views() {
  // The builders must not call views() themselves: views_ is still empty while makeViews runs, so
  // the call would start building again without end. Closures may call it, as they run after the
  // build.
  if (!views_) views_ = makeViews();
  return *views_;
}

TaskEntryViewController::Views TaskEntryViewController::makeViews() {
  // Each builder puts the views that are needed later into v and returns the container to place in
  // the form.
  Views v;
  v.taskContainer = makeTextCard(v);
  // The braced list runs the builders from left to right, which is also the order of the cards on
  // screen.
  v.taskForm = fluent(std::make_shared<UIStackView>())
                   .withAxis(NSLayoutConstraint::Axis::vertical)
                   .withSpacing(Sizes::spacingM + Sizes::spacingXXS)
                   .withArrangedSubviews(
                       {makePrimaryRecordCard(v), makeLinkedRecordsCards(v), makeDetailsCard(v)});
  // The text card spans the full width, while the cards below it are inset at the left and right.
  v.containerView = fluent(std::make_shared<UIStackView>())
                        .withAxis(NSLayoutConstraint::Axis::vertical)
                        .withSpacing(Sizes::spacingM + Sizes::spacingXXS)
                        .withArrangedSubviews(
                            {v.taskContainer,
                             insetHolder(v.taskForm, {0, Sizes::spacingXS, 0, Sizes::spacingXS})});
  return v;
}

// The text card: the caption, the growing entry, the dictation controls,
// then the assignees.
std::shared_ptr<UIStackView> TaskEntryViewController::makeTextCard(Views& v) {
  std::weak_ptr<TaskEntryViewController> weak = sharedSelf();
  v.taskTitle = entryFieldTitle(viewModel->taskTitleValue, true);
  // Typed text goes straight to the view model, with a missing text passed as an empty one. The
  // delegate holds the model weakly, and Views keeps the delegate alive as long as the entry.
  v.taskEntryDelegate = std::make_shared<SelfSizingTextViewDelegate>(
      [weakModel =
           std::weak_ptr<TaskEntryViewModel>(viewModel)](const std::optional<std::string>& text) {
        if (auto owner = weakModel.lock()) owner->updateTitle(text.value_or(""));
      });
  v.taskEntry = fluent(std::make_shared<SelfSizingTextView>())
                    .withPlaceholder(Translatable::localized("taskentryview-task-placeholder"))
                    .withPlaceholderColor(Colors::textDisabled())
                    .withFont(Fonts::textEntry())
                    .withTextColor(Colors::textPrimary())
                    .withEditable(true);
  v.taskEntry->setDelegate(v.taskEntryDelegate);
  // An invisible button behind the whole input area, so that a tap beside or below the text also
  // starts editing.
  v.taskInputActionButton = fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
                                .withBackgroundColor(UIColor::clear())
                                .withAction([weak](UIControl*) {
                                  auto self = weak.lock();
                                  if (!self) return;
                                  // Looked up at the time of the tap: v is a local of makeViews
                                  // and must not be captured by reference.
                                  const auto& entry = self->views().taskEntry;
                                  if (!entry->isFirstResponder()) entry->becomeFirstResponder();
                                });
  // Starts without a size; viewDidLoad gives it one in proportion to its neighbours, and bind
  // makes it visible only during dictation.
  v.taskSpeechVisualizerView = std::make_shared<SoundVisualizer>(CGRect{});
  v.taskSpeechToTextButton =
      fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
          .withImage(UIImage::named("icon_speech_to_text"), UIControl::State::normal())
          .withAction(action(&TaskEntryViewController::taskSpeechToTextTapped));
  // Left empty here. viewDidLoad adds the caption, the entry and the dictation controls, and their
  // constraints give it its height.
  v.taskInputContainer = std::make_shared<UIView>();
  return fluent(std::make_shared<UIStackView>())
      .withAxis(NSLayoutConstraint::Axis::vertical)
      .withArrangedSubviews({v.taskInputContainer, horizontalDivider(), makeAssigneesRow(v)})
      .withBackgroundColor(Colors::backgroundPrimary())
      .withShadow(0, 2, 4, Colors::shadow(), 0.1);
}

// The assignees: their avatars under the caption; a tap opens the picker.
std::shared_ptr<UIView> TaskEntryViewController::makeAssigneesRow(Views& v) {
  v.taskAssigneesLabel = entryFieldTitle();
  v.taskAssigneesLabel->setText(Translatable::localized("taskentryview-assignees-title"));
  // There is no view model to show yet; bind supplies one when the assignees' avatars are
  // delivered.
  v.taskAssigneesAvatarView = makeView<MultiAvatarView>(nullptr, 3, AvatarStyle::person,
                                                        Sizes::avatarS, false, -Sizes::spacingS);
  auto assignees = fluent(std::make_shared<UIStackView>())
                       .withAxis(NSLayoutConstraint::Axis::vertical)
                       .withSpacing(Sizes::spacingXS)
                       .withAlignment(UIStackView::Alignment::leading)
                       .withArrangedSubviews({v.taskAssigneesLabel, v.taskAssigneesAvatarView})
                       .get();
  // The spacer takes up the free width, which pushes the disclosure arrow to the trailing edge.
  auto row = fluent(std::make_shared<UIStackView>())
                 .withAxis(NSLayoutConstraint::Axis::horizontal)
                 .withSpacing(Sizes::spacingXS)
                 .withDistribution(UIStackView::Distribution::fill)
                 .withArrangedSubviews({assignees, horizontalSpacer(), disclosureImageView()})
                 .get();
  // The tap covers the inset holder and not just the row, so the padding around the avatars opens
  // the picker too.
  v.taskAssigneesSelectContainer = actionTapOnView(
      insetHolder(row, {Sizes::spacingM, Sizes::spacingM, Sizes::spacingM, Sizes::spacingM}),
      action(&TaskEntryViewController::taskAssigneesContainerTapped));
  return v.taskAssigneesSelectContainer;
}

// The primary record: the kind picked, then the record chosen.
std::shared_ptr<UIView> TaskEntryViewController::makePrimaryRecordCard(Views& v) {
  // Holds the kind of the record, not its name; updatePrimaryRecord writes both.
  v.taskPrimaryRecordTypeView =
      taskEntryValueField("taskentryview-primary-record-type-placeholder");
  v.taskPrimaryRecordAvatarView =
      makeView<AvatarView>(nullptr, AvatarStyle::person, Sizes::avatarM, false);
  v.taskPrimaryRecordNameView = fluent(std::make_shared<UILabel>())
                                    .withFont(Fonts::textTitle())
                                    .withTextColor(Colors::textPrimary())
                                    .withMaxLines(1);
  v.taskPrimaryRecordLocationView = fluent(std::make_shared<UILabel>())
                                        .withFont(Fonts::cardSubtitle())
                                        .withTextColor(Colors::textSecondary())
                                        .withMaxLines(1);
  // Kept in Views because it is hidden for a record that has no detail to open.
  v.taskPrimaryRecordDisclosure = disclosureImageView();
  auto details =
      fluent(std::make_shared<UIStackView>())
          .withAxis(NSLayoutConstraint::Axis::vertical)
          .withSpacing(Sizes::spacingXXS)
          .withArrangedSubviews({v.taskPrimaryRecordNameView, v.taskPrimaryRecordLocationView})
          .get();
  auto record = fluent(std::make_shared<UIStackView>())
                    .withAxis(NSLayoutConstraint::Axis::horizontal)
                    .withAlignment(UIStackView::Alignment::center)
                    .withSpacing(Sizes::spacingM)
                    .withArrangedSubviews({v.taskPrimaryRecordAvatarView, details,
                                           horizontalSpacer(), v.taskPrimaryRecordDisclosure})
                    .get();
  auto card = makeDetailCard(
      {"taskentryview-primary-record-title",
       {{"taskentryview-record-type-title", v.taskPrimaryRecordTypeView, false,
         DetailRowStyle::field, action(&TaskEntryViewController::taskPrimaryRecordEntryTapped)},
        {"", record, false, DetailRowStyle::value,
         action(&TaskEntryViewController::taskPrimaryRecordSelectedTapped)}}});
  // The rows are fetched by their place in the list above: 0 is the kind and 1 the chosen record.
  // The cast is unchecked, so a change of their order or number must be repeated here.
  v.taskPrimaryRecordEntryView = std::static_pointer_cast<UIButton>(card.row(0));
  v.taskPrimaryRecordSelectView = std::static_pointer_cast<UIButton>(card.row(1));
  // The section is kept as well as returned, because updatePrimaryRecord later asks it to show or
  // hide its second row.
  v.taskPrimaryRecordContainer = card.section;
  return card.section;
}

// The linked records: one card per kind chosen, then the row that adds one.
std::shared_ptr<UIView> TaskEntryViewController::makeLinkedRecordsCards(Views& v) {
  // Makes the card of one kind: a field naming the kind, to which the chips of the chosen records
  // are added later. With an empty name key the text is left for bind to set, and selectedView
  // then hands the field back for that purpose.
  auto kind = [&](const std::string& nameKey, void (TaskEntryViewController::*handler)(),
                  std::shared_ptr<UITextField>* selectedView) {
    auto field = taskEntryValueField("");
    fluent(field).withPlaceholderColor(Colors::textDisabled());
    if (!nameKey.empty()) field->setText(Translatable::localized(nameKey));
    if (selectedView) *selectedView = field;
    // A kind without a handler must get no action at all: action() would wrap the null pointer and
    // call through it on a tap.
    return makeDetailCard({"",
                           {{"taskentryview-record-type-title", field, false, DetailRowStyle::field,
                             handler ? action(handler) : nullptr}}})
        .section;
  };
  using Self = TaskEntryViewController;
  v.taskAssociatedRecordCandidateContainer =
      kind("taskattachedrecord-type-candidate", &Self::taskAssociatedRecordCandidateSelectedTapped,
           nullptr);
  v.taskAssociatedRecordCompanyContainer = kind(
      "taskattachedrecord-type-company", &Self::taskAssociatedRecordCompanySelectedTapped, nullptr);
  // The one kind whose name comes from the view model, hence the empty key and the field kept in
  // Views.
  v.taskAssociatedRecordContactContainer =
      kind("", &Self::taskAssociatedRecordContactSelectedTapped,
           &v.taskAssociatedRecordContactSelectedView);
  v.taskAssociatedRecordJobContainer =
      kind("taskattachedrecord-type-job", &Self::taskAssociatedRecordJobSelectedTapped, nullptr);
  // Applications and placements are shown but have no picker behind them, so their rows take no
  // handler; the same holds for the card after this one.
  v.taskAssociatedRecordApplicationContainer =
      kind("taskattachedrecord-type-application", nullptr, nullptr);
  v.taskAssociatedRecordPlacementContainer =
      kind("taskattachedrecord-type-placement", nullptr, nullptr);
  // Opens the choice of a kind first. It is not among the sections that bindLinkedRecords hides,
  // so it stays while the cards above come and go.
  v.taskAssociatedRecordSelectContainer =
      makeDetailCard(
          {"",
           {{"taskentryview-record-type-title",
             taskEntryValueField("taskentryview-associated-record-type-placeholder"), false,
             DetailRowStyle::field, action(&Self::taskAssociatedRecordEntryTapped)}}})
          .section;
  auto kinds =
      fluent(std::make_shared<UIStackView>())
          .withAxis(NSLayoutConstraint::Axis::vertical)
          .withSpacing(Sizes::spacingS)
          .withArrangedSubviews(
              {v.taskAssociatedRecordCandidateContainer, v.taskAssociatedRecordCompanyContainer,
               v.taskAssociatedRecordContactContainer, v.taskAssociatedRecordJobContainer,
               v.taskAssociatedRecordApplicationContainer, v.taskAssociatedRecordPlacementContainer,
               v.taskAssociatedRecordSelectContainer})
          .get();
  // Groups the heading with the cards, so that updatePrimaryRecord can hide the whole part at
  // once.
  v.taskAssociatedRecordContainer =
      fluent(std::make_shared<UIStackView>())
          .withAxis(NSLayoutConstraint::Axis::vertical)
          .withSpacing(Sizes::spacingXS)
          .withArrangedSubviews(
              {sectionTitle(Translatable::localized("taskentryview-associated-record-title")),
               kinds});
  return v.taskAssociatedRecordContainer;
}

// The details: day, all-day, start, end, reminder, priority.
std::shared_ptr<UIView> TaskEntryViewController::makeDetailsCard(Views& v) {
  std::weak_ptr<TaskEntryViewController> weak = sharedSelf();
  v.taskDateView = taskEntryValueField("taskentryview-date-placeholder");
  // The new state is read from the control that sent the action, so the closure needs no reference
  // to the switch, which would keep itself alive through it. A sender of another type is ignored.
  v.isAllDaySwitchView =
      fluent(std::make_shared<UISwitch>()).withToggleAction(UIAction::make([weak](UIAction& sent) {
        auto self = weak.lock();
        auto* control = dynamic_cast<UISwitch*>(sent.sender());
        if (self && control) self->viewModel->selectAllDay(control->isOn());
      }));
  v.isAllDayEntryView =
      entrySwitchView(Translatable::localized("taskentryview-date-all-day"), v.isAllDaySwitchView);
  // The start, end and reminder fields have no placeholder; their texts come from the update
  // methods.
  v.startTimeView = textEntryField();
  v.endTimeView = textEntryField();
  v.reminderView = textEntryField();
  v.taskPriorityIconView = fluent(std::make_shared<UIImageView>())
                               .withContentMode(UIView::ContentMode::scaleAspectFit)
                               .withWidthConstraint(Sizes::avatarXXS)
                               .withHeightConstraint(Sizes::avatarXS);
  v.taskPriorityNameView = taskEntryValueField("taskentryview-priority-placeholder");
  // The icon and the name share one row, so they are stacked into a single value view.
  auto priority = fluent(std::make_shared<UIStackView>())
                      .withAxis(NSLayoutConstraint::Axis::horizontal)
                      .withSpacing(Sizes::spacingXS)
                      .withArrangedSubviews({v.taskPriorityIconView, v.taskPriorityNameView})
                      .get();
  using Self = TaskEntryViewController;
  const auto field = DetailRowStyle::field;
  auto card = makeDetailCard(
      {"taskentryview-details-title",
       {{"taskentryview-date-title", v.taskDateView, false, field, action(&Self::taskDateTapped)},
        {"", v.isAllDayEntryView, false, DetailRowStyle::value},
        {"taskentryview-start-time-title", v.startTimeView, false, field,
         action(&Self::startTimeTapped)},
        {"taskentryview-end-time-title", v.endTimeView, false, field, action(&Self::endTimeTapped)},
        {"taskentryview-notify-me-title", v.reminderView, false, field,
         action(&Self::reminderTapped)},
        {"taskentryview-priority-title", priority, false, field, action(&Self::priorityTapped)}}});
  // The indices follow the list above: 0 day, 1 all-day, 2 start, 3 end, 4 reminder, 5 priority.
  // Row 1 is not fetched, because updateTaskDetails addresses it through its own view. A row
  // inserted after the day would move the priority to 6, and the unchecked casts would not notice.
  v.taskDateEntryView = std::static_pointer_cast<UIButton>(card.row(0));
  v.startTimeEntryView = std::static_pointer_cast<UIButton>(card.row(2));
  v.endTimeEntryView = std::static_pointer_cast<UIButton>(card.row(3));
  v.reminderEntryView = std::static_pointer_cast<UIButton>(card.row(4));
  v.taskPriorityEntryView = std::static_pointer_cast<UIButton>(card.row(5));
  v.taskDetailContainer = card.section;
  return card.section;
}

void TaskEntryViewController::viewDidLoad() {
  DetailPageViewController::viewDidLoad();
  const auto& root = view();
  root->setBackgroundColor(Colors::backgroundSecondary());
  // Watches the whole screen for taps outside the text entry, which viewTapped turns into leaving
  // it.
  auto tap = std::make_shared<UITapGestureRecognizer>();
  tap->addTarget(sharedSelf(), &TaskEntryViewController::viewTapped);
  // The touches still reach the views: a tap in the entry edits there.
  tap->setCancelsTouchesInView(false);
  root->addGestureRecognizer(tap);

  auto scroll = std::make_shared<UIScrollView>(CGRect{});
  // The scroll view reaches down to the screen's bottom edge, so it has to add the safe area to
  // its insets itself for the last row to scroll clear of it.
  scroll->setContentInsetAdjustmentBehavior(UIScrollView::ContentInsetAdjustmentBehavior::always);
  scroll->setShowsVerticalScrollIndicator(false);
  // Dragging the form puts the keyboard away.
  scroll->setKeyboardDismissMode(UIScrollView::KeyboardDismissMode::onDrag);
  const auto& v = views();
  // The form has to be inside the scroll view before the constraints below are activated, since
  // UIKit rejects constraints between views without a common ancestor.
  addConstrainedSubviews(*scroll, {v.containerView});
  // The form scrolls vertically only, as wide as the visible area.
  const auto& content = scroll->contentLayoutGuide();
  // The four edges tied to the content guide make the form's own height the scrollable height. The
  // width is tied to the frame guide instead, so the content is never wider than what is visible.
  NSLayoutConstraint::activate({
      v.containerView->topAnchor().constraintEqualTo(content->topAnchor()),
      v.containerView->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
      v.containerView->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
      v.containerView->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
      v.containerView->widthAnchor().constraintEqualTo(scroll->frameLayoutGuide()->widthAnchor()),
  });
  // Comes before the constraints to the root for the same reason: both views must already share a
  // hierarchy.
  addConstrainedSubviews(*root, {scroll});

  const auto& input = v.taskInputContainer;
  // The order is the stacking order. The invisible button goes in first and lies at the bottom, so
  // that the entry and the speech button above it receive their own touches.
  addConstrainedSubviews(*input, {v.taskInputActionButton, v.taskTitle, v.taskEntry,
                                  v.taskSpeechVisualizerView, v.taskSpeechToTextButton});
  NSLayoutConstraint::activate({
      scroll->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
      scroll->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      scroll->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      scroll->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
  });
  // Caption, entry and speech button form an unbroken chain from the container's top to its
  // bottom, so a growing entry moves the button down and stretches the card. The visualizer is
  // sized by share: in a container 300 wide with a button 40 high it becomes 120 by 32. The
  // invisible button fills the container and adds nothing to its height.
  NSLayoutConstraint::activate({
      v.taskTitle->topAnchor().constraintEqualTo(input->topAnchor(), Sizes::spacingM),
      v.taskTitle->leadingAnchor().constraintEqualTo(input->leadingAnchor(), Sizes::spacingM),
      v.taskEntry->topAnchor().constraintEqualTo(v.taskTitle->bottomAnchor(), Sizes::spacingXXS),
      v.taskEntry->leadingAnchor().constraintEqualTo(v.taskTitle->leadingAnchor()),
      v.taskEntry->trailingAnchor().constraintEqualTo(input->trailingAnchor(), -Sizes::spacingM),
      v.taskSpeechVisualizerView->centerXAnchor().constraintEqualTo(input->centerXAnchor()),
      v.taskSpeechVisualizerView->centerYAnchor().constraintEqualTo(
          v.taskSpeechToTextButton->centerYAnchor()),
      v.taskSpeechVisualizerView->widthAnchor().constraintEqualTo(input->widthAnchor(), 0.4),
      v.taskSpeechVisualizerView->heightAnchor().constraintEqualTo(
          v.taskSpeechToTextButton->heightAnchor(), 0.8),
      v.taskSpeechToTextButton->topAnchor().constraintEqualTo(v.taskEntry->bottomAnchor(),
                                                              Sizes::spacingM),
      v.taskSpeechToTextButton->trailingAnchor().constraintEqualTo(input->trailingAnchor(),
                                                                   -Sizes::spacingM),
      v.taskSpeechToTextButton->bottomAnchor().constraintEqualTo(input->bottomAnchor(),
                                                                 -Sizes::spacingM),
      v.taskInputActionButton->topAnchor().constraintEqualTo(input->topAnchor()),
      v.taskInputActionButton->leadingAnchor().constraintEqualTo(input->leadingAnchor()),
      v.taskInputActionButton->trailingAnchor().constraintEqualTo(input->trailingAnchor()),
      v.taskInputActionButton->bottomAnchor().constraintEqualTo(input->bottomAnchor()),
  });
}

void TaskEntryViewController::bind() {
  DetailPageViewController::bind();
  const auto& v = views();
  // Set once and not followed: a later change of this title would not show.
  v.taskAssociatedRecordContactSelectedView->setText(viewModel->taskAssociatedRecordContactTitle);
  const auto& model = *viewModel;
  follow(model.isBusy, *this, [](TaskEntryViewController& self, bool busy) {
    self.titleBar()->updateActionState(busy);
  });
  // The model has no avatars until its first list was delivered; a null is skipped and the avatar
  // view keeps what it has.
  follow(model.assigneesViewModel, *this,
         [](TaskEntryViewController& self, const std::shared_ptr<MultiAvatarViewModel>& avatars) {
           if (avatars) self.views().taskAssigneesAvatarView->bind(avatars);
         });
  follow(model.canSave, *this, [](TaskEntryViewController& self, bool canSave) {
    self.titleBar()->enableAction(canSave);
  });
  // Uses the alpha and not the hidden flag, so only the visibility changes and the layout stays as
  // it is.
  follow(model.isTranscribing, *this, [](TaskEntryViewController& self, bool transcribing) {
    self.views().taskSpeechVisualizerView->setAlpha(transcribing ? 1 : 0);
  });
  // Outside dictation the entry shows the model's title, and it is written only when it differs.
  // Typing "Call" makes the title "Call", which matches the entry, so the text is not replaced
  // under the user's hands. A paste of 600 characters gives a title of 500, which differs, so the
  // entry is cut to match. When dictation ends, the title is shown again.
  follow(model.isTranscribing.publisher().combineLatest(model.title.publisher()), *this,
         [](TaskEntryViewController& self, const std::tuple<bool, std::string>& value) {
           const auto& entry = self.views().taskEntry;
           if (!std::get<0>(value) && entry->text() != std::get<1>(value))
             entry->updateText(std::get<1>(value));
         });
  // The counterpart during dictation: the entry shows the recognised text. Until there is some,
  // the entry keeps its present text.
  follow(
      model.isTranscribing.publisher().combineLatest(model.transcription.publisher()), *this,
      [](TaskEntryViewController& self, const std::tuple<bool, std::optional<std::string>>& value) {
        if (std::get<0>(value) && std::get<1>(value))
          self.views().taskEntry->updateText(std::get<1>(value));
      });
  follow(model.soundSamples, *this, v.taskSpeechVisualizerView, &SoundVisualizer::updateVisualizer);
  // Which rows are visible depends on the day and the all-day flag together, so a change of either
  // delivers the latest pair.
  follow(model.taskDate.publisher().combineLatest(model.isAllDay.publisher()), *this,
         [](TaskEntryViewController& self, const std::tuple<std::optional<Date>, bool>& value) {
           self.updateTaskDate(std::get<0>(value), std::get<1>(value));
         });
  follow(model.startAt, *this, &TaskEntryViewController::updateStart);
  follow(model.endAt, *this, &TaskEntryViewController::updateEnd);
  follow(model.reminder, *this, &TaskEntryViewController::updateReminder);
  follow(model.priority, *this, &TaskEntryViewController::updatePriority);
  // The first value is the one held at binding and is no news to the delegate, so it is dropped.
  // Only a task set later is passed on, provided the delegate still exists.
  follow(model.taskItem.publisher().dropFirst(), *this,
         [](TaskEntryViewController& self, const std::optional<TaskItem>& task) {
           auto target = self.delegate.lock();
           if (task && target) target->updateTaskItem(*task);
         });
  // Compares the records' contents, not their pointers, with two nulls counting as equal.
  // configure makes a new object each time, so comparing pointers would create and load the avatar
  // again for an unchanged record.
  follow(model.taskPrimaryRecordViewModel.publisher().removeDuplicates(
             [](const std::shared_ptr<TaskPrimaryRecordViewModel>& a,
                const std::shared_ptr<TaskPrimaryRecordViewModel>& b) {
               return (!a && !b) || (a && b && *a == *b);
             }),
         *this, &TaskEntryViewController::updatePrimaryRecord);
  bindLinkedRecords();
}

// Each kind of linked record shows its chips, hidden while there are none.
void TaskEntryViewController::bindLinkedRecords() {
  const auto& v = views();
  const auto& model = *viewModel;
  // Pairs each published chip list with the section that shows it. A further kind of record needs
  // an entry here, or its section neither fills nor hides.
  const std::pair<const Published<TaskEntryViewModel::Chips>*, std::shared_ptr<FormSection>>
      chipLists[] = {{&model.candidatesSelected, v.taskAssociatedRecordCandidateContainer},
                     {&model.companiesSelected, v.taskAssociatedRecordCompanyContainer},
                     {&model.contactsSelected, v.taskAssociatedRecordContactContainer},
                     {&model.jobsSelected, v.taskAssociatedRecordJobContainer},
                     {&model.applicationSelected, v.taskAssociatedRecordApplicationContainer},
                     {&model.placementSelected, v.taskAssociatedRecordPlacementContainer}};
  for (const auto& [chips, section] : chipLists) {
    // The table lives only as long as this call, so the closure takes what it needs: the section,
    // held weakly, since the form owns it.
    follow(*chips, *this,
           [section = std::weak_ptr<FormSection>(section)](TaskEntryViewController& self,
                                                           const TaskEntryViewModel::Chips& list) {
             if (auto target = section.lock()) self.updateAssociatedRecordsSelected(list, target);
           });
  }
}

// MARK: Updates

void TaskEntryViewController::updatePrimaryRecord(
    const std::shared_ptr<TaskPrimaryRecordViewModel>& record) {
  const auto& v = views();
  // Stays true without a record, so the row of the chosen record and the linked records are then
  // hidden.
  bool hide = true;
  if (record) {
    // Each call creates a new avatar and starts loading it, which is why bind filters out repeated
    // records.
    v.taskPrimaryRecordAvatarView->bind(viewModel->getAvatarPrimaryRecord(record));
    v.taskPrimaryRecordTypeView->setText(record->attachedType);
    v.taskPrimaryRecordNameView->setText(record->name);
    v.taskPrimaryRecordLocationView->setText(record->location);
    // Matches the check in taskPrimaryRecordSelectedTapped: the arrow is shown only where a tap
    // may open something.
    v.taskPrimaryRecordDisclosure->setHidden(!record->isDetailAvailable);
    // A record object may exist with no record chosen. Its kind is then shown in the first row,
    // while the second row stays hidden.
    hide = !record->hasPrimary;
  } else {
    // Only the kind needs clearing: the name, location and avatar sit in the row hidden below.
    v.taskPrimaryRecordTypeView->setText("");
  }
  v.taskPrimaryRecordContainer->updateItem(v.taskPrimaryRecordSelectView, hide);
  // Linked records are offered only once there is a primary record.
  v.taskAssociatedRecordContainer->setHidden(hide);
}

void TaskEntryViewController::updateAssociatedRecordsSelected(
    const TaskEntryViewModel::Chips& chips, const std::shared_ptr<FormSection>& section) {
  section->setHidden(chips.empty());
  // The chips are rebuilt from scratch on each delivery. Going from three chips to two removes all
  // three and adds two new ones; without the removal the section would show five.
  section->removeViewSelectedItem();
  for (const auto& chip : chips) {
    auto view = makeRecordSelectedView(chip);
    // Makes this screen the chip's delegate, so that removing a chip arrives in didRemoveRecord.
    view->delegate = std::static_pointer_cast<RecordSelectedViewDelegate>(sharedSelf());
    section->addItem(view);
  }
}

void TaskEntryViewController::updateTaskDate(std::optional<Date> date, bool allDay) {
  const auto& v = views();
  if (!date) {
    v.taskDateView->setText("");
    // Without a day the flag that was passed in is ignored: the switch is set to off and the rows
    // that depend on a day are hidden.
    updateTaskDetails(false, false);
    return;
  }
  v.taskDateView->setText(Formatting::taskEntryDateFormatter()->string(*date));
  updateTaskDetails(true, allDay);
}

// Without a day, the all-day, start, end and reminder rows are all hidden. With a day they are all
// shown, unless all-day is on, in which case only the all-day row remains. The day and priority
// rows are not touched.
void TaskEntryViewController::updateTaskDetails(bool hasDay, bool allDay) {
  const auto& v = views();
  // Brings the switch in line with the model without animation. In UIKit, setting it from code
  // sends no action, so this does not call selectAllDay again.
  v.isAllDaySwitchView->setOn(allDay, false);
  const auto& section = v.taskDetailContainer;
  section->updateItem(v.isAllDayEntryView, !hasDay);
  section->updateItem(v.startTimeEntryView, !hasDay || allDay);
  section->updateItem(v.endTimeEntryView, !hasDay || allDay);
  section->updateItem(v.reminderEntryView, !hasDay || allDay);
}

// Shows the time alone, as the day has its own row. A missing start empties the field, which is
// how a reset of the times becomes visible; updateEnd does the same for the end.
void TaskEntryViewController::updateStart(std::optional<Date> date) {
  views().startTimeView->setText(date ? Formatting::shortDateTimeTimeOnlyFormatter()->string(*date)
                                      : std::string());
}

void TaskEntryViewController::updateEnd(std::optional<Date> date) {
  views().endTimeView->setText(date ? Formatting::shortDateTimeTimeOnlyFormatter()->string(*date)
                                    : std::string());
}

void TaskEntryViewController::updateReminder(TaskReminder reminder) {
  views().reminderView->setText(name(reminder));
}

void TaskEntryViewController::updatePriority(
    std::optional<VellomarAPI::UserTaskPriority> priority) {
  const auto& v = views();
  if (!priority) {
    // An empty text lets the field's placeholder show again.
    v.taskPriorityNameView->setText("");
    v.taskPriorityIconView->setImage(nullptr);
    // UIKit stack views give no room to hidden views, so the placeholder moves to the leading
    // edge.
    v.taskPriorityIconView->setHidden(true);
    return;
  }
  v.taskPriorityNameView->setText(shortName(*priority));
  auto image = UIImage::named(icon(*priority));
  // The original rendering keeps the icon's own colours instead of the view's tint. If no image
  // has that name, the view is emptied, so the previous priority's icon does not stay.
  v.taskPriorityIconView->setImage(
      image ? image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal) : nullptr);
  // Needed after a spell without a priority, which left the icon hidden.
  v.taskPriorityIconView->setHidden(false);
}

// MARK: Taps

void TaskEntryViewController::viewTapped(UIGestureRecognizer* recognizer) {
  // A tap in the text entry is the entry's own: it edits there.
  const auto& entry = views().taskEntry;
  // The location is asked for in the entry's own coordinates, the ones its bounds are given in.
  // For an entry 300 wide and 40 high, a tap at (20, 10) is inside and ignored, while one at (20,
  // 60) lies below it and ends the editing. Without a recognizer the editing ends as well.
  if (recognizer && entry->bounds().contains(recognizer->location(entry.get()))) return;
  viewModel->exitTextEntry();
}

// Starts or stops dictation. The outcome is seen through the model's isTranscribing, which bind
// follows, so nothing is switched here.
void TaskEntryViewController::taskSpeechToTextTapped() {
  viewModel->toggleSpeaking();
}

// This and the next four handlers only ask the view model for a choice; the result returns through
// the fields that bind follows.
void TaskEntryViewController::taskDateTapped() {
  viewModel->selectTaskDate();
}

void TaskEntryViewController::startTimeTapped() {
  viewModel->selectStartTime();
}

void TaskEntryViewController::endTimeTapped() {
  viewModel->selectEndTime();
}

void TaskEntryViewController::reminderTapped() {
  viewModel->selectReminder();
}

void TaskEntryViewController::priorityTapped() {
  viewModel->selectPriority();
}

// The pickers: bottom sheets over the form (they slide themselves in), each
// answering to this screen; none without a navigation controller.
template <class Sheet, class Model>
void TaskEntryViewController::presentPicker(std::shared_ptr<Model> model) {
  // A model that could not be created ends the call quietly, just as a missing navigation
  // controller does.
  auto* navigation = navigationController();
  if (!navigation || !model) return;
  auto sheet = makeViewController<Sheet>(std::move(model));
  // Keeps the form visible behind the sheet, which covers only part of it.
  sheet->setModalPresentationStyle(UIModalPresentationStyle::overCurrentContext);
  // One assignment serves all the sheets, so this class has to implement the delegate type of each
  // sheet it presents. It is set before presenting, so that the sheet has somewhere to send its
  // answer from the start.
  sheet->delegate = std::static_pointer_cast<TaskEntryViewController>(shared_from_this());
  navigation->present(sheet, false);
}

void TaskEntryViewController::taskAssigneesContainerTapped() {
  presentPicker<AddAssigneesViewController>(viewModel->createAddAssigneesViewModel());
}

// The first of two steps: the user picks a kind, and selectedRecordType then opens the records of
// that kind.
void TaskEntryViewController::taskPrimaryRecordEntryTapped() {
  openTaskRecordTypeSelector(SelectRecordType::primary);
}

void TaskEntryViewController::taskAssociatedRecordEntryTapped() {
  openTaskRecordTypeSelector(SelectRecordType::associated);
}

void TaskEntryViewController::taskPrimaryRecordSelectedTapped() {
  // The local copy keeps the record alive for the rest of the call, even if the model replaces it
  // meanwhile.
  const auto record = viewModel->taskPrimaryRecordViewModel.get();
  // Nothing opens without a known kind, as the selector needs one to list, nor for a record
  // without detail.
  if (!record || !record->type || !record->isDetailAvailable) return;
  openTaskRecordsSelector(SelectRecordType::primary, *record->type);
}

// The card already stands for one kind, so the choice of a kind is skipped and the records open
// directly. The other linked-record handlers work the same way.
void TaskEntryViewController::taskAssociatedRecordCandidateSelectedTapped() {
  openTaskRecordsSelector(SelectRecordType::associated, TaskRecordType::candidate);
}

void TaskEntryViewController::taskAssociatedRecordCompanySelectedTapped() {
  openTaskRecordsSelector(SelectRecordType::associated, TaskRecordType::company);
}

void TaskEntryViewController::taskAssociatedRecordContactSelectedTapped() {
  openTaskRecordsSelector(SelectRecordType::associated, TaskRecordType::contact);
}

void TaskEntryViewController::taskAssociatedRecordJobSelectedTapped() {
  openTaskRecordsSelector(SelectRecordType::associated, TaskRecordType::job);
}

// The role, primary or associated, goes into the selector's model and comes back with the chosen
// kind, so this screen does not have to remember which one was asked for.
void TaskEntryViewController::openTaskRecordTypeSelector(SelectRecordType type) {
  presentPicker<TaskRecordTypeSelectorViewController>(
      viewModel->createTaskRecordTypeSelectorViewModel(type));
}

void TaskEntryViewController::openTaskRecordsSelector(SelectRecordType type,
                                                      TaskRecordType taskRecordType) {
  presentPicker<TaskRecordsSelectorViewController>(
      viewModel->createTaskRecordsSelectorViewModel(type, taskRecordType));
}

void TaskEntryViewController::updateSelectedAssignees(const std::vector<TaskAssignee>& assignees) {
  viewModel->updateSelectedAssignees(assignees);
}

// The second step: the kind is known, so its records open at once, in the role the kind was picked
// for.
void TaskEntryViewController::selectedRecordType(SelectRecordType selectRecordType,
                                                 TaskRecordType taskRecordType) {
  openTaskRecordsSelector(selectRecordType, taskRecordType);
}

// A missing record is passed on as it is; what that means for the task is left to the view model.
void TaskEntryViewController::updateSelectedTaskPrimaryRecord(
    const std::optional<TaskPrimaryRecord>& record) {
  viewModel->updateSelectedTaskPrimaryRecord(record);
}

// The kind is passed beside the records because an empty list could not tell by itself which kind
// it belongs to.
void TaskEntryViewController::updateSelectedTaskRecordItems(
    const std::vector<AnyTaskRecord>& records, TaskRecordType type) {
  viewModel->updateSelectedTaskRecordItems(records, type);
}

// Called for a chip's removal. The view model changes the selection, and the chips are redrawn
// when its list is delivered, so no view is removed here.
void TaskEntryViewController::didRemoveRecord(std::int64_t recordId, TaskRecordType recordType) {
  viewModel->didRemoveRecord(recordId, recordType);
}

// Makes the screen without presenting it; that is left to the caller.
std::shared_ptr<UIViewController> ScreenOpener<TaskEntryViewController>::open(
    const std::shared_ptr<TaskEntryViewModel>& viewModel) {
  return makeViewController<TaskEntryViewController>(viewModel);
}
