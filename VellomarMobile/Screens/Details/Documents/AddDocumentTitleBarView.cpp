/*
 * Builds the bar's three parts on first request and hands them to the base class through the
 * leading, title and trailing overrides. An accessor makes its view, keeps it in a field and
 * returns that same view from then on, so a caller can change a button already in the bar. Taps
 * travel through a weak reference to this view and from there to viewModel, which decides what
 * they do. The button accessors use shared_from_this, so a shared_ptr must already own the bar
 * when they first run.
 */
#include "VellomarMobile/Screens/Details/Documents/AddDocumentTitleBarView.h"

#include <utility>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/SelectionButtons.h"
#include "VellomarMobile/Foundation/Translatable.h"

std::shared_ptr<UIView> AddDocumentTitleBarView::leadingView() {
  return backButton();
}
std::shared_ptr<UIView> AddDocumentTitleBarView::titleView() {
  return titleStackView();
}
std::shared_ptr<UIView> AddDocumentTitleBarView::trailingView() {
  return trailingButton();
}

const std::shared_ptr<UIButton>& AddDocumentTitleBarView::backButton() {
  if (!backButton_) {
    // This view holds the button and the button holds its action, so a strong capture would form a
    // cycle that keeps both alive.
    std::weak_ptr<AddDocumentTitleBarView> weak =
        std::static_pointer_cast<AddDocumentTitleBarView>(shared_from_this());
    backButton_ =
        fluent(std::make_shared<UIButton>())
            .withTitle(Translatable::localized("general-cancel"), UIControl::State::normal())
            .withTitleColor(Colors::textInverse(), UIControl::State::normal())
            .withTitleFont(Fonts::titleBarButton())
            .withAction([weak](UIControl*) {
              auto self = weak.lock();
              if (self && self->viewModel) self->viewModel->titleBarLeadingButtonTapped();
            })
            .get();
    // Required resistance lets a long title of lower priority give way before the Cancel text is
    // squeezed.
    backButton_->setContentCompressionResistancePriority(UILayoutPriority::required(),
                                                         NSLayoutConstraint::Axis::horizontal);
    backButton_->setAccessibilityIdentifier("add-document-cancel");
  }
  return backButton_;
}

// The subtitle is read once, when the label is made; a missing model or a subtitle of nullopt
// gives an empty text.
const std::shared_ptr<UILabel>& AddDocumentTitleBarView::subtitleLabel() {
  if (!subtitleLabel_) {
    subtitleLabel_ = fluent(std::make_shared<UILabel>())
                         .withText(viewModel ? viewModel->subtitleBar().value_or("") : "")
                         .withTextColor(Colors::textRecords())
                         .withFont(Fonts::titleBarSubTitle())
                         .get();
  }
  return subtitleLabel_;
}

const std::shared_ptr<UIStackView>& AddDocumentTitleBarView::titleStackView() {
  if (!titleStackView_) {
    auto title = fluent(std::make_shared<UILabel>())
                     .withText(Translatable::localized("add-document-title"))
                     .withTextColor(Colors::textInverse())
                     .withFont(Fonts::titleBarTitle())
                     .get();
    titleStackView_ = fluent(std::make_shared<UIStackView>())
                          .withAxis(NSLayoutConstraint::Axis::vertical)
                          .withAlignment(UIStackView::Alignment::center)
                          .withArrangedSubviews({title, subtitleLabel()})
                          .get();
  }
  return titleStackView_;
}

const std::shared_ptr<ActionLoadingButton>& AddDocumentTitleBarView::trailingButton() {
  if (!trailingButton_) {
    std::weak_ptr<AddDocumentTitleBarView> weak =
        std::static_pointer_cast<AddDocumentTitleBarView>(shared_from_this());
    trailingButton_ = std::make_shared<ActionLoadingButton>(
        Translatable::localized("general-upload"), Colors::textInverse(),
        Colors::backgroundPrimary(), UIAction::make([weak](UIAction&) {
          auto self = weak.lock();
          if (self && self->viewModel) self->viewModel->titleBarTrailingButtonTapped();
        }));
    trailingButton_->setAccessibilityIdentifier("add-document-upload");
    // Set inside the creation branch, so a later call of the accessor does not undo what
    // enableUpload has set.
    trailingButton_->enableActionButton(false);
  }
  return trailingButton_;
}

// Goes through the accessor, so it also works before the bar has asked for its trailing view: the
// button is then made first, disabled, and given the new state after.
void AddDocumentTitleBarView::enableUpload(bool enabled) {
  trailingButton()->enableActionButton(enabled);
}
