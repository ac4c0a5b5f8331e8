/*
 * Builds the editor's title bar piece by piece: each accessor makes its view on the first call,
 * with its text read from the view model at that moment, and returns the same view afterwards.
 * Taps travel back to the view model, while enableSave and updateActionState change the trailing
 * button.
 */
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryTitleBarView.h"

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Foundation/Translatable.h"

const std::shared_ptr<UIButton>& TaskEntryTitleBarView::backButton() {
  if (!backButton_) {
    // The button is owned by this view and keeps the action, so a strong capture would form a
    // cycle and neither would be freed.
    auto weak = std::weak_ptr<NSObject>(weak_from_this());
    backButton_ =
        fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
            .withTitle(Translatable::localized("general-cancel"), UIControl::State::normal())
            .withTitleColor(Colors::textInverse(), UIControl::State::normal())
            .withTitleFont(Fonts::titleBarButton())
            .withAction([weak](UIControl*) {
              auto self = std::static_pointer_cast<TaskEntryTitleBarView>(weak.lock());
              if (self && self->viewModel) self->viewModel->titleBarLeadingButtonTapped();
            });
  }
  return backButton_;
}

const std::shared_ptr<UILabel>& TaskEntryTitleBarView::titleLabel() {
  if (!titleLabel_) {
    // Without a view model the label is made with no text, and being cached it is not filled in
    // later.
    titleLabel_ = fluent(std::make_shared<UILabel>())
                      .withTextColor(Colors::textInverse())
                      .withFont(Fonts::titleBarTitle())
                      .withText(viewModel ? viewModel->titleBar() : std::nullopt);
  }
  return titleLabel_;
}

const std::shared_ptr<ActionLoadingButton>& TaskEntryTitleBarView::trailingButton() {
  if (!trailingButton_) {
    auto weak = std::weak_ptr<NSObject>(weak_from_this());
    trailingButton_ = std::make_shared<ActionLoadingButton>(
        viewModel ? viewModel->trailingTitleBar() : std::string(), Colors::textInverse(),
        Colors::backgroundPrimary(), UIAction::make([weak](UIAction&) {
          auto self = std::static_pointer_cast<TaskEntryTitleBarView>(weak.lock());
          if (self && self->viewModel) self->viewModel->titleBarTrailingButtonTapped();
        }));
  }
  return trailingButton_;
}

void TaskEntryTitleBarView::enableSave(bool enabled) {
  // Goes through the accessor, not the field, so it also works before the button was first asked
  // for.
  trailingButton()->enableActionButton(enabled);
}

void TaskEntryTitleBarView::updateActionState(bool busy) {
  trailingButton()->updateActionButtonState(busy);
}
