#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"

#include "Platform/Foundation/String.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"

std::shared_ptr<UILabel> sectionTitle(const std::string& text) {
  return fluent(std::make_shared<UILabel>())
      .withText(uppercased(text))
      .withFont(Fonts::listSectionHeader())
      .withTextColor(Colors::textSecondary())
      .withMaxLines(1);
}

std::shared_ptr<UIStackView> sectionContainer() {
  auto container = fluent(std::make_shared<UIStackView>())
                       .withAxis(UIStackView::Axis::vertical)
                       .withSpacing(0)
                       .withCornerRadius(Sizes::radiusM)
                       .withShadow(0, 2, 4, Colors::shadow(), 0.1f)
                       .get();
  container->setBackgroundColor(Colors::backgroundPrimary());
  return container;
}

std::shared_ptr<UIView> horizontalDivider(CGFloat height) {
  auto divider = std::make_shared<UIView>();
  divider->setBackgroundColor(Colors::backgroundSecondary());
  return fluent(divider).withHeightConstraint(height);
}
