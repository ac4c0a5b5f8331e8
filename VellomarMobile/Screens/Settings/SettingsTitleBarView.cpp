/*
 * Makes the back button and the title on first request and returns the same objects from then on,
 * so asking for the bar's views repeatedly never duplicates them.
 */
#include "VellomarMobile/Screens/Settings/SettingsTitleBarView.h"

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Foundation/Translatable.h"

const std::shared_ptr<UIButton>& SettingsTitleBarView::backButton() {
  if (!backButton_) {
    // The bar owns the button and the button its action, so a strong capture would keep both
    // alive. `shared_from_this` needs a bar already owned by a `shared_ptr`, so this must not be
    // called from a constructor.
    std::weak_ptr<SettingsTitleBarView> weak =
        std::static_pointer_cast<SettingsTitleBarView>(shared_from_this());
    backButton_ = fluent(std::make_shared<UIButton>())
                      .withImageNamed("icon_back_nav", UIControl::State::normal(),
                                      UIImage::RenderingMode::alwaysTemplate)
                      .withImageTintColor(Colors::textInverse())
                      .withAction([weak](UIControl*) {
                        auto self = weak.lock();
                        if (self && self->viewModel) self->viewModel->titleBarLeadingButtonTapped();
                      })
                      .get();
    backButton_->setAccessibilityIdentifier("settings-back");
  }
  return backButton_;
}

const std::shared_ptr<UILabel>& SettingsTitleBarView::titleLabel() {
  if (!titleLabel_) {
    // The key is read and localised once; changing `titleKey_` after this would not alter the
    // label.
    titleLabel_ = fluent(std::make_shared<UILabel>())
                      .withText(Translatable::localized(titleKey_))
                      .withTextColor(Colors::textInverse())
                      .withFont(Fonts::titleBarTitle())
                      .get();
  }
  return titleLabel_;
}
