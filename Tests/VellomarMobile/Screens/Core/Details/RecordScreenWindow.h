#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/PictureForAPerson.h"
#include "Tests/Support/TestSupport.h"
#include "VellomarMobile/Controls/Detail/DetailCarouselBarView.h"
#include "VellomarMobile/Controls/UIKit/ViewController.h"

// A phone-sized key window (390 by 844 points with the notch's and the home
// indicator's insets) over a navigation controller, for the record screens'
// tests: the constraints the layout had to break are kept in `broken`,
// `settle()` drains the main loop and lays the window out, and
// `writePictureForAPerson` keeps a picture of the window for a person.
class RecordScreenWindow {
 public:
  RecordScreenWindow() {
    window->setSafeAreaInsets({47, 0, 34, 0});
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    NSLayoutConstraint::setDiagnosticsHandler(
        [this](const std::string& m) { broken.push_back(m); });
  }
  ~RecordScreenWindow() { NSLayoutConstraint::setDiagnosticsHandler(nullptr); }
  RecordScreenWindow(const RecordScreenWindow&) = delete;
  RecordScreenWindow& operator=(const RecordScreenWindow&) = delete;

  void settle() {
    for (int i = 0; i < 3; ++i) {
      testsupport::drainMainLoop();
      window->layoutIfNeeded();
    }
  }
  std::size_t depth() const { return navigation->viewControllers().size(); }
  void writePictureForAPerson(const std::string& name) {
    testsupport::writePictureForAPerson(*window, name + ".png");
  }
  // The texts of a record screen's tabs.
  template <class Screen>
  static std::vector<std::string> tabs(const Screen& screen) {
    std::vector<std::string> titles;
    for (const auto& cell : screen.carouselBarTitles()) {
      titles.push_back(std::get<DetailCarouselBarViewCellConfiguration::title>(cell.value).text);
    }
    return titles;
  }

  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<NavigationController> navigation =
      std::make_shared<NavigationController>(std::make_shared<UIViewController>());
  std::vector<std::string> broken;
};
