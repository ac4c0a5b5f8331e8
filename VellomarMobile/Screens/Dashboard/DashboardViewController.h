#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Models/Shared/AlertMessage.h"
#include "VellomarMobile/Screens/Dashboard/DashboardViewModel.h"

// The daily dashboard, shown after the PIN step unless the user hid it:
// a greeting, today's date, the number panels, a switch that hides the
// dashboard from now on and a button on to the home screen. The content
// fills the screen on the brand colour.
class DashboardViewController : public BindableViewController<DashboardViewModel> {
  UI_TYPE_NAME(DashboardViewController)

 public:
  explicit DashboardViewController(std::shared_ptr<DashboardViewModel> viewModel);

  // Light text on the brand colour.
  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }
  void viewDidLoad() override;
};

class DashboardView : public View {
 public:
  explicit DashboardView(std::shared_ptr<DashboardViewModel> viewModel);
  AnyView body() const override;

  // The drawn dashboard, from values, one binding and two actions.
  class Content : public View {
   public:
    Content(std::string userName, std::string currentDate, Binding<bool> hideDashboard,
            std::vector<std::shared_ptr<DashboardItemViewModel>> items,
            std::function<void(const AlertMessage&)> confirmHideDashboard,
            std::function<void()> saveOptions);
    AnyView body() const override;

    // One number panel: the figure in a fixed column, then its caption.
    struct DashboardNumberPanel : View {
      DashboardNumberPanel(std::string title, std::string formattedQuantity,
                           bool isPlaceholder = false)
          : title(std::move(title)),
            formattedQuantity(std::move(formattedQuantity)),
            isPlaceholder(isPlaceholder) {}
      AnyView body() const override;

      std::string title;
      std::string formattedQuantity;
      bool isPlaceholder;
    };

    // The switch as a check box; only the check mark takes taps.
    class DashboardToggleStyle : public ToggleStyle {
     public:
      AnyView makeBody(const Configuration& configuration) const override;
    };

    std::string userName;
    std::string currentDate;
    Binding<bool> hideDashboard;
    std::vector<std::shared_ptr<DashboardItemViewModel>> items;
    std::function<void(const AlertMessage&)> confirmHideDashboard;
    std::function<void()> saveOptions;

   private:
    // Asks to confirm hiding when the switch was turned on.
    void hideDashboardChanged(bool hide) const;
  };

 private:
  ObservedObject<DashboardViewModel> viewModel_;
};

// Design-time sample: the content with a long name, a fixed date, the
// switch off and sample panels.
struct DashboardViewController_Previews {
  static AnyView previews();
};
