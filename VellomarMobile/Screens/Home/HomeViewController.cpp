#include "VellomarMobile/Screens/Home/HomeViewController.h"

#include <utility>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"

HomeViewController::HomeViewController(std::shared_ptr<HomeViewModel> viewModel)
    : BindableViewController(std::move(viewModel)) {}

std::string HomeViewController::title() const {
  switch (viewModel->initialIndex()) {
    case 2:
      return Translatable::localized("homeview-searches");
    case 4:
      return Translatable::localized("homeview-jobs");
    case 5:
      return Translatable::localized("homeview-folders");
    default:
      return Translatable::localized("homeview-tasks");
  }
}

void HomeViewController::viewDidLoad() {
  BindableViewController::viewDidLoad();
  AnyView page = VStack({Text(title())
                             .font(DeclarativeFonts::dashboardToolbarTitle())
                             .foregroundColor(DeclarativeColors::textPrimary())
                             .padding(EdgeSet::top(), Sizes::spacingM),
                         Spacer()});
  auto hosted = embed(page, *this);
  constrainToEdges(hosted, *view(), ViewPinning::allSafe());
}
