/*
 * Builds the bar's three views from a description, each on first request and then kept. The base
 * class asks for them while it lays out the bar, and the setters go through the same accessors, so
 * either may come first and both reach the same object. Taps go to the view model's leading and
 * trailing handlers.
 */
#include "VellomarMobile/Controls/Detail/DetailTitleBar/DetailActionTitleBarView.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/SelectionButtons.h"

namespace {

// The back chevron as a template; the platform's chevron when the asset is
// missing.
std::shared_ptr<UIImage> actionTitleBarBackImage() {
  auto image = UIImage::named("icon_back_nav");
  if (!image) image = UIImage::systemNamed("chevron.backward");
  // Template rendering drops the image's own colours so that the button's tint colours it. The
  // result is null if neither image is found.
  return image ? image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate) : nullptr;
}

}  // namespace

// Creates no views yet: the button actions need weak_from_this(), which is still empty during
// construction.
DetailActionTitleBarView::DetailActionTitleBarView(
    std::shared_ptr<DetailTitleBarViewModel> viewModel, DetailActionTitleBar description)
    : DetailTitleBarView(std::move(viewModel)), description_(std::move(description)) {}

const std::shared_ptr<UIButton>& DetailActionTitleBarView::backButton() {
  if (!backButton_) {
    // The view owns the button and the button owns its action, so a strong capture would form a
    // cycle and keep the bar alive.
    auto weak = std::weak_ptr<NSObject>(weak_from_this());
    auto button = fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom));
    // Any text that is present replaces the chevron, even an empty one.
    if (description_.leadingTitle) {
      button.withTitle(*description_.leadingTitle, UIControl::State::normal())
          .withTitleColor(Colors::textInverse(), UIControl::State::normal())
          .withTitleFont(Fonts::titleBarButton());
    } else {
      button.withImage(actionTitleBarBackImage(), UIControl::State::normal())
          .withTintColor(Colors::textInverse());
    }
    backButton_ = button.withAction([weak](UIControl*) {
      auto self = std::static_pointer_cast<DetailActionTitleBarView>(weak.lock());
      // The view model is read at the moment of the tap, not when the button is made.
      if (self && self->viewModel) self->viewModel->titleBarLeadingButtonTapped();
    });
  }
  return backButton_;
}

const std::shared_ptr<UILabel>& DetailActionTitleBarView::titleLabel() {
  if (!titleLabel_) {
    titleLabel_ = fluent(std::make_shared<UILabel>())
                      .withText(description_.title)
                      .withTextColor(Colors::textInverse())
                      .withFont(Fonts::titleBarTitle());
  }
  return titleLabel_;
}

// Defined here because ActionLoadingButton is only forward-declared in the header, and converting
// its pointer to a UIView pointer needs the full type.
std::shared_ptr<UIView> DetailActionTitleBarView::trailingView() {
  return trailingButton();
}

const std::shared_ptr<ActionLoadingButton>& DetailActionTitleBarView::trailingButton() {
  if (!trailingButton_) {
    auto weak = std::weak_ptr<NSObject>(weak_from_this());
    trailingButton_ = std::make_shared<ActionLoadingButton>(
        description_.actionTitle, Colors::textInverse(), Colors::backgroundPrimary(),
        UIAction::make([weak](UIAction&) {
          auto self = std::static_pointer_cast<DetailActionTitleBarView>(weak.lock());
          if (self && self->viewModel) self->viewModel->titleBarTrailingButtonTapped();
        }));
  }
  return trailingButton_;
}

// Changes the label only; the description keeps the title it was made with.
void DetailActionTitleBarView::setTitle(const std::string& title) {
  titleLabel()->setText(title);
}

void DetailActionTitleBarView::enableAction(bool enabled) {
  trailingButton()->enableActionButton(enabled);
}

// A hidden button stays in the view tree with its constraints, so the title's room does not
// change.
void DetailActionTitleBarView::hideAction(bool hidden) {
  trailingButton()->setHidden(hidden);
}

void DetailActionTitleBarView::updateActionState(bool busy) {
  trailingButton()->updateActionButtonState(busy);
}
