/*
 * Builds the views of a full-screen title bar and hands them back together, so that a caller can
 * place the row and still reach the button and label inside it. The parts are made from the inside
 * out: the icon, a stack that positions it, the button around that stack, the label, and last the
 * row that arranges them. Nothing is kept between calls, so a second call gives a new set of
 * views.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/FullScreenTitleRow.h"

#include <utility>
#include <vector>

#include "Platform/UI/UIImageView.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"

FullScreenTitleRow FullScreenTitleRow::make(const std::string& title, const std::string& identifier,
                                            std::function<void()> close) {
  FullScreenTitleRow parts;
  // Template rendering drops the symbol's own colours, so the tint set below decides how the cross
  // looks.
  auto icon = fluent(std::make_shared<UIImageView>(UIImage::systemNamed("xmark")->withRenderingMode(
                         UIImage::RenderingMode::alwaysTemplate)))
                  .withContentMode(UIView::ContentMode::scaleAspectFit)
                  .withTintColor(Colors::backgroundPrimary())
                  .withWidthConstraint(Sizes::closeButtonSize)
                  .withHeightConstraint(Sizes::closeButtonSize)
                  .get();
  // In a vertical stack the alignment works sideways: the icon keeps its own width at the leading
  // edge although the button around it is wider.
  std::shared_ptr<UIStackView> closeStack =
      fluent(std::make_shared<UIStackView>(std::vector<std::shared_ptr<UIView>>{icon}))
          .withAxis(NSLayoutConstraint::Axis::vertical)
          .withAlignment(UIStackView::Alignment::leading);
  // `close` must hold a callable. It is called unchecked on a tap, and an empty std::function
  // would throw.
  parts.closeButton =
      fluent(actionTapOnView(closeStack,
                             UIAction::make([close = std::move(close)](UIAction&) { close(); })))
          .withWidthConstraint(Sizes::titleBarButtonWidth);
  parts.closeButton->setAccessibilityIdentifier(identifier);
  parts.titleLabel = fluent(std::make_shared<UILabel>())
                         .withText(title)
                         .withTextColor(Colors::backgroundPrimary())
                         .withFont(Fonts::titleBarTitle())
                         .withTextAlignment(NSTextAlignment::center);
  std::shared_ptr<UIView> trailingView =
      fluent(std::make_shared<UIView>()).withWidthConstraint(Sizes::titleBarButtonWidth);
  // A new view for each call, since a view can have only one superview and the row needs a margin
  // at both ends.
  auto margin = [] {
    return fluent(std::make_shared<UIView>()).withWidthConstraint(Sizes::spacingXS).get();
  };
  parts.row = fluent(std::make_shared<UIStackView>(std::vector<std::shared_ptr<UIView>>{
                         margin(), parts.closeButton, parts.titleLabel, trailingView, margin()}))
                  .withAxis(NSLayoutConstraint::Axis::horizontal)
                  .withAlignment(UIStackView::Alignment::center)
                  .withSpacing(Sizes::spacingXXS)
                  .withHeightConstraint(Sizes::titleBarHeight);
  return parts;
}
