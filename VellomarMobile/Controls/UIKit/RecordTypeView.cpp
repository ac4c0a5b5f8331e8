/*
 * Builds one row for a record type, from leading to trailing edge: icon, name, a gap and the
 * disclosure image. Everything is set up in the constructor from the two strings.
 */
#include "VellomarMobile/Controls/UIKit/RecordTypeView.h"

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"

RecordTypeView::RecordTypeView(const std::string& name, const std::string& icon)
    : UIStackView(),
      iconView_(fluent(std::make_shared<UIImageView>())
                    .withContentMode(UIView::ContentMode::scaleAspectFit)
                    .withWidthConstraint(Sizes::iconL)),
      nameView_(fluent(std::make_shared<UILabel>())
                    .withTextColor(Colors::textPrimary())
                    .withFont(Fonts::cardTitle())) {
  setAxis(Axis::horizontal);
  setSpacing(Sizes::spacingS);
  // Without this flag the stack ignores the margins set on the next line.
  setLayoutMarginsRelativeArrangement(true);
  setDirectionalLayoutMargins({Sizes::spacingM, Sizes::spacingM, Sizes::spacingM, Sizes::spacingM});
  // An unknown icon name leaves the image empty, but the width constraint still holds its place,
  // so the name does not shift.
  auto image = UIImage::named(icon);
  iconView_->setImage(image ? image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal)
                            : nullptr);
  nameView_->setText(name);
  addArrangedSubview(iconView_);
  addArrangedSubview(nameView_);
  // The spacer takes up the spare width, keeping the name beside the icon and the disclosure image
  // at the far edge.
  addArrangedSubview(horizontalSpacer());
  addArrangedSubview(disclosureImageView());
}
