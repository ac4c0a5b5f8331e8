/*
 * Runs three picker sheets: one for the kind of record, one for the records themselves and one for
 * assignees. The view models own the rows and the choice, while the controllers mirror published
 * state into views and pass taps and text back. In the record and assignee sheets, bind() sets up
 * handlers that run on a later main-queue turn. The kind picker reports after its dismissal, the
 * other two from confirm(). Delegates are held weakly, and one that has gone is skipped.
 */
#include "VellomarMobile/Screens/Home/Pickers/TaskPickerViewControllers.h"

#include <utility>

#include "Platform/Foundation/String.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Foundation/Translatable.h"

// MARK: Record-type picker

const std::shared_ptr<UIButton>& TaskRecordTypeSelectorViewController::leadingButton() {
  // Built on first use and kept, so later calls return the same button. A shared_ptr must already
  // own the controller by then: called from a constructor, weak_from_this() would be empty and the
  // cancel tap would do nothing.
  if (!leadingButton_) {
    // A weak pointer avoids a cycle: the controller owns the button, the button owns its action,
    // and a strong capture would keep them all alive.
    std::weak_ptr<NSObject> weak = weak_from_this();
    leadingButton_ =
        fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
            .withWidthConstraint(Sizes::titleBarButtonWidth)
            .withTitle(Translatable::localized("general-cancel"), UIControl::State::normal())
            .withTitleColor(Colors::textActionPrimary(), UIControl::State::normal())
            .withTitleFont(Fonts::titleBarButton())
            .withContentHorizontalAlignment(UIControl::ContentHorizontalAlignment::leading)
            .withAction([weak](UIControl*) {
              auto self =
                  std::dynamic_pointer_cast<TaskRecordTypeSelectorViewController>(weak.lock());
              if (self) self->animateDismissView();
            });
  }
  return leadingButton_;
}

const std::shared_ptr<UILabel>& TaskRecordTypeSelectorViewController::mainTitleLabel() {
  if (!mainTitleLabel_) {
    mainTitleLabel_ = fluent(std::make_shared<UILabel>())
                          .withText(viewModel->mainTitle)
                          .withTextColor(Colors::textPrimary())
                          .withFont(Fonts::titleBarTitle())
                          .withTextAlignment(NSTextAlignment::center);
  }
  return mainTitleLabel_;
}

const std::shared_ptr<UIStackView>&
TaskRecordTypeSelectorViewController::primaryRecordTypeContainer() {
  if (!primaryRecordTypeContainer_) {
    primaryRecordTypeContainer_ =
        fluent(std::make_shared<UIStackView>()).withAxis(NSLayoutConstraint::Axis::vertical);
    std::weak_ptr<NSObject> weak = weak_from_this();
    for (TaskRecordType type : viewModel->taskRecordTypes) {
      primaryRecordTypeContainer_->addArrangedSubview(actionRecordTypeView(
          name(type), icon(type), UIAction::make([weak, type](UIAction&) {
            auto self =
                std::dynamic_pointer_cast<TaskRecordTypeSelectorViewController>(weak.lock());
            if (self) self->taskRecordTypeTapped(type);
          })));
    }
  }
  return primaryRecordTypeContainer_;
}

void TaskRecordTypeSelectorViewController::viewDidLoad() {
  DetailPageSelectorViewController::viewDidLoad();
  const auto edge = [] {
    return fluent(std::make_shared<UIView>()).withWidthConstraint(Sizes::spacingXS).get();
  };
  // As wide as the cancel button opposite, so the title keeps its place in the middle of the bar.
  auto trailing =
      fluent(std::make_shared<UIView>()).withWidthConstraint(Sizes::titleBarButtonWidth).get();
  for (const auto& view : std::vector<std::shared_ptr<UIView>>{
           edge(), leadingButton(), mainTitleLabel(), trailing, edge()}) {
    mainTitleBarView()->addArrangedSubview(view);
  }
  mainContentView()->addArrangedSubview(primaryRecordTypeContainer());
  mainContentView()->addArrangedSubview(verticalSpacer());
}

void TaskRecordTypeSelectorViewController::taskRecordTypeTapped(TaskRecordType type) {
  // The completion holds a strong pointer, so the view model and the delegate field can still be
  // read once the sheet has gone. The delegate is locked only then, so a receiver that died during
  // the animation is not called.
  auto self = std::static_pointer_cast<TaskRecordTypeSelectorViewController>(shared_from_this());
  animateDismissView([self, type] {
    if (auto receiver = self->delegate.lock()) {
      receiver->selectedRecordType(self->viewModel->selectRecordType, type);
    }
  });
}

// MARK: Record picker

void TaskRecordsSelectorViewController::bind() {
  TaskPickerSheetViewController::bind();
  follow(
      viewModel->isBusy, *this,
      [](TaskRecordsSelectorViewController& self, bool busy) {
        if (self.viewModel->isRefreshing.get()) return;
        self.showBusy(busy);
        // Both views stay hidden while busy. Once idle, 0 rows show the empty state and hide the
        // label; 3 rows do the reverse.
        const bool none = self.viewModel->selectableItems.get().empty();
        self.emptySearchView()->setHidden(!none || busy);
        self.sectionLabel()->setHidden(none || busy);
      },
      nextTurn());
  bindChips(viewModel->listAvatarSelectedViewModel, false);
  // The table reads the rows back from the view model, which stores a new
  // list only after announcing it: the sheet follows its view model on the
  // main queue, its busy state, rows and search text in the order published.
  follow(
      viewModel->selectableItems.publisher().removeDuplicates(), *this,
      [](TaskRecordsSelectorViewController& self, const std::vector<SelectableItem>& rows) {
        // Rows may arrive before the busy flag falls; the empty state then waits for the isBusy
        // handler above, which tests the same two conditions.
        self.emptySearchView()->setHidden(!rows.empty() || self.viewModel->isBusy.get());
        self.showRows({self.selectedRow_});
      },
      nextTurn());
  // The first value is the empty string the view model starts with. Delivered a turn later, it
  // would wipe the recent-records title set below.
  follow(
      viewModel->recordsSearchText.publisher().dropFirst(), *this,
      [](TaskRecordsSelectorViewController& self, const std::string&) { self.showSectionLabel(); },
      nextTurn());
  // recordsSearchText is filled once a lookup has answered, so the title for the starting rows is
  // set here; the isBusy handler decides whether it shows.
  sectionLabel()->setText(
      uppercased(Translatable::localized("taskattached-record-recent-records")));
}

void TaskRecordsSelectorViewController::showSectionLabel() {
  const auto text = viewModel->recordsSearchText.get();
  sectionLabel()->setText(uppercased(text));
  // While busy the new text is set but stays hidden; the isBusy handler reveals the label at the
  // end of the load if there are rows.
  sectionLabel()->setHidden(text.empty() || viewModel->isBusy.get());
}

void TaskRecordsSelectorViewController::confirm() {
  auto receiver = delegate.lock();
  if (!receiver) return;
  // The primary record may be of another kind than the sheet lists: opened for candidates on a
  // task whose primary record is a company, an untouched sheet hands that company back.
  if (viewModel->selectRecordType == SelectRecordType::primary) {
    receiver->updateSelectedTaskPrimaryRecord(viewModel->primaryRecord.get());
  } else {
    receiver->updateSelectedTaskRecordItems(viewModel->taskRecordItems.get(),
                                            viewModel->taskRecordType);
  }
}

// MARK: Assignee picker

std::string AddAssigneesViewController::mainTitle() const {
  return Translatable::localized("addassignees-main-title");
}

std::string AddAssigneesViewController::subtitle() const {
  return Translatable::localized("addassignees-sub-title");
}

std::string AddAssigneesViewController::placeholderSearchText() const {
  return Translatable::localized("addassignees-placeholder-search-users");
}

void AddAssigneesViewController::bind() {
  TaskPickerSheetViewController::bind();
  follow(
      viewModel->isBusy, *this,
      [](AddAssigneesViewController& self, bool busy) {
        // The label's visibility is left to the count-text handler below, not tied to this flag as
        // in the record picker.
        if (!self.viewModel->isRefreshing.get()) self.showBusy(busy);
      },
      nextTurn());
  bindChips(viewModel->listAvatarSelectedViewModel, true);
  // As in the record picker, the sheet follows on the main queue.
  follow(
      viewModel->searchSelectableItems.publisher().dropFirst().removeDuplicates(), *this,
      [](AddAssigneesViewController& self, const std::vector<SelectableItem>& rows) {
        self.emptySearchView()->setHidden(!rows.empty() || self.viewModel->isBusy.get());
        self.showRows({});
      },
      nextTurn());
  follow(
      viewModel->assigneesCountText.publisher().dropFirst(), *this,
      [](AddAssigneesViewController& self, const std::string& text) {
        self.sectionLabel()->setText(uppercased(text));
        self.sectionLabel()->setHidden(text.empty());
      },
      nextTurn());
}

void AddAssigneesViewController::viewDidLoad() {
  TaskPickerSheetViewController::viewDidLoad();
  // Runs after the base set-up, whose views the handlers from bind() write to.
  viewModel->getAssigneeUsers(false);
}

void AddAssigneesViewController::confirm() {
  if (auto receiver = delegate.lock())
    receiver->updateSelectedAssignees(viewModel->currentAssignees.get());
}
