#include "VellomarMobile/Controls/UIKit/FloatingActionsView.h"

#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UITapGestureRecognizer.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"

FloatingActionsView::FloatingActionsView(std::shared_ptr<FloatingActionsViewModel> viewModel)
    : BindableView(std::move(viewModel)),
      bgFloatingView_(fluent(std::make_shared<UIView>())
                          .withBackgroundColor(UIColor::black())
                          .withAlpha(Sizes::menuDimmedAlpha)) {
  setBackgroundColor(UIColor::clear());
  setAlpha(0);
  addConstrainedSubviews(*this, {bgFloatingView_});
  NSLayoutConstraint::activate(fill(*bgFloatingView_, *this, ViewPinning::allEdges()));
  auto tap = std::make_shared<UITapGestureRecognizer>();
  tap->setCancelsTouchesInView(false);
  // The recogniser belongs to this view, so it never outlives it.
  tap->addAction([this](UIGestureRecognizer&) { bgFloatingViewTapped(); });
  addGestureRecognizer(tap);
}

CGSize FloatingActionsView::intrinsicContentSize() const {
  return UIScreen::main().bounds().size;
}

void FloatingActionsView::bgFloatingViewTapped() {
  if (viewModel) viewModel->hideFloatingActionView();
}

MenuActionButton::MenuActionButton(std::shared_ptr<MenuActionButtonViewModel> viewModel)
    : BindableView(std::move(viewModel)),
      button_(fluent(std::make_shared<UIButton>())
                  .withSystemImage("plus", UIControl::State::normal(),
                                   UIImage::RenderingMode::alwaysTemplate)
                  .withBackgroundColor(Colors::brandPrimary())
                  .withCornerRadius(Sizes::fabHeight / 2)
                  .withTintColor(UIColor::white())) {
  addConstrainedSubviews(*this, {button_});
  NSLayoutConstraint::activate(fill(*button_, *this, ViewPinning::allEdges()));
  // The button belongs to this view, so it never outlives it.
  button_->addAction(UIAction::make([this](UIAction&) {
                       if (this->viewModel) this->viewModel->menuActionButtonTapped();
                     }),
                     UIControl::Event::touchUpInside());
}

CGSize MenuActionButton::intrinsicContentSize() const {
  return {Sizes::fabWidth, Sizes::fabHeight};
}

std::shared_ptr<UIStackView> floatingActionView(const std::string& text, const std::string& icon,
                                                bool isEnabled,
                                                const std::shared_ptr<UIAction>& onTapped) {
  std::shared_ptr<UILabel> label =
      fluent(std::make_shared<UILabel>())
          .withText(text)
          .withTextColor(isEnabled ? UIColor::white() : Colors::textDisabled())
          .withTextAlignment(NSTextAlignment::right);
  std::shared_ptr<UIButton> button =
      fluent(std::make_shared<UIButton>())
          .withSystemImage(icon, UIControl::State::normal(), UIImage::RenderingMode::alwaysTemplate)
          .withBackgroundColor(Colors::backgroundPrimary())
          .withCornerRadius(Sizes::floatingActionButtonSize / 2)
          .withTintColor(isEnabled ? Colors::brandPrimary() : Colors::textDisabled())
          .withWidthConstraint(Sizes::floatingActionButtonSize)
          .withHeightConstraint(Sizes::floatingActionButtonSize)
          .withAction(onTapped);
  return fluent(std::make_shared<UIStackView>())
      .withAxis(UIStackView::Axis::horizontal)
      .withAlignment(UIStackView::Alignment::center)
      .withSpacing(Sizes::spacingM)
      .withArrangedSubviews({label, button})
      .withHeightConstraint(Sizes::floatingActionButtonSize);
}
