#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class NavigationController;
class Timer;
class UIView;
class UIViewController;
class UIWindow;

// The application and scene delegates of a sample screen that
// `vellomar-samples --sample NAME` shows in place of the app: the scene
// shows the sample's root controller in the key window, and the sample tells what happens on
// standard output, each line starting with "NAME: " (the scene's end as
// "closed", the application's as "terminating").
namespace SampleDelegates {

using Report = std::function<void(const std::string& line)>;
using MakeRoot = std::function<std::shared_ptr<UIViewController>(Report report)>;

// Registers the two delegates under names of the sample's own and answers
// the application delegate's name.
std::string registerSample(const std::string& name, MakeRoot makeRoot);

// A navigation controller over `root` that tells "showing SCREEN" (the
// controller's type name) each time a screen has come on top.
std::shared_ptr<NavigationController> reportingNavigation(std::shared_ptr<UIViewController> root,
                                                          Report report);

// Every visible text under `view` as the samples tell it: "X Y TEXT" with
// its middle in window points, in the order of the view tree.
std::vector<std::string> visibleTexts(UIView& view, UIWindow& window);

// Polls the visible texts of the view `view` answers (none: nothing to
// tell) a tenth of a second apart and tells them, "at X Y TEXT" each and
// then "settled", once three polls in a row found the same texts and they
// differ from those told last (a slide's frame and a poll may fall in one
// turn). Stops polling when destroyed.
class SettledTextsReporter {
 public:
  SettledTextsReporter(std::function<UIView*()> view, Report report);
  ~SettledTextsReporter();
  SettledTextsReporter(const SettledTextsReporter&) = delete;
  SettledTextsReporter& operator=(const SettledTextsReporter&) = delete;

 private:
  void poll();

  std::function<UIView*()> view_;
  Report report_;
  std::shared_ptr<Timer> timer_;
  std::vector<std::string> previous_;
  std::vector<std::string> told_;
  int stablePolls_ = 0;
};

}  // namespace SampleDelegates
