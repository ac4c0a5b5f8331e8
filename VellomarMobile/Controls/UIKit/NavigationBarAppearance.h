#pragma once

#include <memory>

#include "Platform/UI/UIBarAppearance.h"
#include "Platform/UI/UINavigationController.h"

// The app's navigation-bar look: a transparent bar without shadow and with
// a white title, so that the band behind it colours it. Each call makes a
// new appearance.
std::shared_ptr<UINavigationBarAppearance> standardNavigationBarAppearance();

// Gives the bar the appearance in every state and the large-title choice.
void setBarAppearance(UINavigationController& navigation,
                      const std::shared_ptr<UINavigationBarAppearance>& appearance,
                      bool largeTitles = false);
