/*
 * Makes the transparent bar look and, separately, puts a given look on a navigation controller's
 * bar.
 */
#include "VellomarMobile/Controls/UIKit/NavigationBarAppearance.h"

#include "Platform/UI/UINavigationBar.h"

std::shared_ptr<UINavigationBarAppearance> standardNavigationBarAppearance() {
  auto appearance = std::make_shared<UINavigationBarAppearance>();
  // This call resets background and shadow, so the settings that follow must stay after it.
  appearance->configureWithTransparentBackground();
  appearance->setBackgroundColor(UIColor::clear());
  appearance->setShadowColor(std::nullopt);
  appearance->setShadowImage(nullptr);
  appearance->setTitleTextAttributes(
      {{NSAttributedString::Key::foregroundColor, UIColor::white()}});
  return appearance;
}

void setBarAppearance(UINavigationController& navigation,
                      const std::shared_ptr<UINavigationBarAppearance>& appearance,
                      bool largeTitles) {
  auto& bar = *navigation.navigationBar();
  // All four slots share one object, so the bar looks the same at compact height and at the scroll
  // edge, and the previous appearance remains in none.
  bar.setStandardAppearance(appearance);
  bar.setCompactAppearance(appearance);
  bar.setScrollEdgeAppearance(appearance);
  bar.setCompactScrollEdgeAppearance(appearance);
  bar.setPrefersLargeTitles(largeTitles);
}
