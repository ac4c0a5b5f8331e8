/*
 * Builds the column shown in a list's footer and fastens it there. The views are made first, then
 * stacked, then added to the footer, and only then constrained against it. The parts are handed
 * back so that the caller can change their contents and add the constraints left to it.
 */
#include "VellomarMobile/Controls/UIKit/ListFooterParts.h"

#include <utility>

#include "Platform/UI/NSLayoutConstraint.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/EmptyViews.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/StringHelpers.h"

namespace {

// Title and subtitle both come from here and differ only in text and font. Their height comes from
// a constant, not from the text, so replacing a text later does not move the views below it.
std::shared_ptr<UILabel> footerLabel(const std::string& text, const UIFont& font) {
  return fluent(std::make_shared<UILabel>())
      .withText(text)
      .withFont(font)
      .withTextColor(Colors::textSecondary())
      .withTextAlignment(NSTextAlignment::center)
      .withHeightConstraint(Sizes::emptyViewTextLineHeight);
}

}  // namespace

ListFooterParts makeListFooterParts(UIView& footer, const std::string& imageName,
                                    const std::string& subtitle, const std::string& actionTitle,
                                    std::function<void()> actionTapped,
                                    const std::string& identifierPrefix) {
  ListFooterParts parts;
  // Required resistance on both axes keeps the image from being squeezed below its natural size.
  // The width constraint further down has to give way to this, which is why its priority is lower.
  parts.imageView = fluent(std::make_shared<UIImageView>())
                        .withImageNamed(imageName, UIImage::RenderingMode::alwaysOriginal)
                        .withCompressionResistance(UILayoutPriority::required(),
                                                   {NSLayoutConstraint::Axis::horizontal,
                                                    NSLayoutConstraint::Axis::vertical})
                        .withContentMode(UIView::ContentMode::scaleAspectFit);
  // The title is no parameter: it starts with the preLayout text, and a caller sets another
  // through the returned titleView.
  parts.titleView = footerLabel(std::string(String::preLayout), Fonts::textTitle());
  parts.subtitleView = footerLabel(subtitle, Fonts::textSubtitle());
  parts.actionButton = outlinedActionButton(actionTitle, {4, 16, 4, 16}, std::move(actionTapped));
  // The order of the arranged subviews is the order from top to bottom. Centre alignment leaves
  // each view its own width instead of stretching it, so the image needs the separate width
  // constraint below to span the footer.
  parts.stackView = fluent(std::make_shared<UIStackView>())
                        .withAxis(NSLayoutConstraint::Axis::vertical)
                        .withDistribution(UIStackView::Distribution::fill)
                        .withSpacing(Sizes::spacingS)
                        .withAlignment(UIStackView::Alignment::center)
                        .withArrangedSubviews({parts.imageView, parts.titleView, parts.subtitleView,
                                               parts.actionButton});
  // Has to come before the activation: a constraint between two views needs a common ancestor, and
  // the stack, with the image and button inside it, shares one with the footer only from here on.
  addConstrainedSubviews(footer, {parts.stackView});
  NSLayoutConstraint::activate({
      fluent(parts.stackView->centerXAnchor().constraintEqualTo(footer.centerXAnchor()))
          .withIdentifier(identifierPrefix + "-StackView-CenterX")
          .get(),
      fluent(parts.stackView->topAnchor().constraintEqualTo(footer.topAnchor(),
                                                            Sizes::emptyListsViewPaddingTop))
          .withIdentifier(identifierPrefix + "-StackView-Top")
          .get(),
      // Just below required: until the table gives the footer its width
      // (it starts with none), the illustration keeps the width it cannot
      // be squeezed below instead of contradicting it.
      fluent(parts.imageView->widthAnchor().constraintEqualTo(footer.widthAnchor()))
          .withPriority(UILayoutPriority::required(), -1)
          .get(),
      fluent(parts.actionButton->heightAnchor().constraintEqualToConstant(
                 Sizes::emptyViewActionButtonHeight))
          .withIdentifier(identifierPrefix + "-ActionButton-Height")
          .get(),
  });
  return parts;
}
