/*
 * Lays out a record chip as a horizontal stack and passes taps on its remove button to the
 * delegate. The constructor builds the subviews; didInit then connects the name and the button,
 * which needs a chip already owned by a shared_ptr.
 */
#include "VellomarMobile/Screens/Home/TaskEntry/RecordSelectedView.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"

RecordSelectedView::RecordSelectedView(std::shared_ptr<RecordSelectedViewModel> viewModel)
    : viewModel_(std::move(viewModel)) {
  // The avatar's style and view model are read once here, so they must be set before the chip is
  // made. Only the name is followed afterwards.
  avatarView_ = makeView<AvatarView>(nullptr, viewModel_->avatarStyle.get(), Sizes::avatarS, false);
  avatarView_->bind(viewModel_->avatarViewModel.get());
  entityNameView_ = fluent(std::make_shared<UILabel>())
                        .withFont(Fonts::textTitle())
                        .withTextColor(Colors::textPrimary())
                        .withMaxLines(1);
  // Falls back to the system symbol when the named image is not found. Template rendering below
  // lets the tint color apply to either one.
  auto image = UIImage::named("icon_dismiss");
  if (!image) image = UIImage::systemNamed("xmark");
  removeButton_ =
      fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
          .withImage(
              image ? image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate) : nullptr,
              UIControl::State::normal())
          .withTintColor(Colors::disclosureIcon())
          .withWidthConstraint(Sizes::iconL);
  setAxis(UIStackView::Axis::horizontal);
  setAlignment(UIStackView::Alignment::fill);
  setSpacing(Sizes::spacingXS);
  for (const auto& view : {std::static_pointer_cast<UIView>(avatarView_),
                           std::static_pointer_cast<UIView>(entityNameView_), horizontalSpacer(),
                           std::static_pointer_cast<UIView>(removeButton_)}) {
    addArrangedSubview(view);
  }
}

void RecordSelectedView::didInit() {
  // The button belongs to the chip and holds this action, so a strong pointer would form a cycle
  // that keeps both alive. With no delegate left, a tap does nothing.
  std::weak_ptr<RecordSelectedView> weak =
      std::static_pointer_cast<RecordSelectedView>(shared_from_this());
  follow(viewModel_->name, *this, entityNameView_);
  removeButton_->addAction(UIAction::make([weak](UIAction&) {
                             auto self = weak.lock();
                             if (!self) return;
                             auto target = self->delegate.lock();
                             if (!target) return;
                             target->didRemoveRecord(self->viewModel_->recordId,
                                                     self->viewModel_->recordType);
                           }),
                           UIControl::Event::touchUpInside());
}

// Use this rather than make_shared alone, which would leave the name unfollowed and the remove
// button without an action.
std::shared_ptr<RecordSelectedView> makeRecordSelectedView(
    std::shared_ptr<RecordSelectedViewModel> viewModel) {
  auto view = std::make_shared<RecordSelectedView>(std::move(viewModel));
  view->didInit();
  return view;
}
