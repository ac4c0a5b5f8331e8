/*
 * Ties a sample's name to a pair of delegates and gives its screens ways to tell what they show.
 * registerSample registers a factory for each delegate; the application delegate names the scene
 * delegate in its configuration, and the scene delegate calls the sample's root factory and puts
 * the result in a window. The same report function, which adds the sample's prefix, passes through
 * all of them. SettledTextsReporter works apart from that: on a timer it walks a view tree and
 * compares each snapshot with the one before.
 */
#include "VellomarMobile/Samples/SampleDelegates.h"

#include <cmath>
#include <iostream>
#include <utility>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/UIApplicationMain.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Controls/UIKit/ViewController.h"

namespace SampleDelegates {
namespace {

class SampleSceneDelegate : public UIResponder, public UIWindowSceneDelegate {
  UI_TYPE_NAME(SampleSceneDelegate)

 public:
  SampleSceneDelegate(SampleDelegates::Report report, SampleDelegates::MakeRoot makeRoot)
      : report_(std::move(report)), makeRoot_(std::move(makeRoot)) {}

  void willConnectTo(UIScene& scene, UISceneSession&, const UISceneConnectionOptions&) override {
    // A scene that is no window scene is left without a window, and the root factory is not run
    // for it.
    auto* windowScene = dynamic_cast<UIWindowScene*>(&scene);
    if (!windowScene) return;
    auto window = std::make_shared<UIWindow>(*windowScene);
    window->setRootViewController(makeRoot_(report_));
    setWindow(window);
    window->makeKeyAndVisible();
  }

  void sceneDidDisconnect(UIScene&) override { report_("closed"); }

 private:
  SampleDelegates::Report report_;
  SampleDelegates::MakeRoot makeRoot_;
};

class SampleAppDelegate : public UIResponder, public UIApplicationDelegate {
  UI_TYPE_NAME(SampleAppDelegate)

 public:
  SampleAppDelegate(std::string sceneDelegateName, SampleDelegates::Report report)
      : sceneDelegateName_(std::move(sceneDelegateName)), report_(std::move(report)) {}

  UISceneConfiguration configurationForConnecting(UIApplication&, UISceneSession& session,
                                                  const UISceneConnectionOptions&) override {
    UISceneConfiguration configuration("Sample", session.role());
    // Must equal the name under which registerSample registered the scene delegate's factory, as
    // that string is the link between the two delegates.
    configuration.delegateClassName = sceneDelegateName_;
    return configuration;
  }
  void applicationWillTerminate(UIApplication&) override { report_("terminating"); }

 private:
  std::string sceneDelegateName_;
  SampleDelegates::Report report_;
};

void sampleVisibleTexts(UIView& view, UIWindow& window, std::vector<std::string>& lines) {
  // A hidden or nearly transparent view cuts off its whole subtree. Alphas are not multiplied down
  // the tree: a label at 0.05 inside a view at 0.05 still counts.
  if (view.isHidden() || view.alpha() < 0.01) return;
  if (const auto* label = dynamic_cast<const UILabel*>(&view)) {
    const std::string text = label->text().value_or("");
    const CGRect bounds = label->bounds();
    // The label's middle decides: one half scrolled out of the window is told as long as its
    // centre lies inside.
    const CGPoint centre = label->convertTo(CGPoint{bounds.midX(), bounds.midY()}, &window);
    if (!text.empty() && window.bounds().contains(centre)) {
      lines.push_back(std::to_string(std::lround(centre.x)) + " " +
                      std::to_string(std::lround(centre.y)) + " " + text);
    }
  }
  for (const auto& subview : view.subviews()) sampleVisibleTexts(*subview, window, lines);
}

}  // namespace

std::vector<std::string> visibleTexts(UIView& view, UIWindow& window) {
  std::vector<std::string> lines;
  sampleVisibleTexts(view, window, lines);
  return lines;
}

SettledTextsReporter::SettledTextsReporter(std::function<UIView*()> view, Report report)
    : view_(std::move(view)), report_(std::move(report)) {
  // The callback holds a bare this, so the timer must not outlive the object; the destructor
  // invalidates it for that reason.
  timer_ = Timer::scheduledTimer(0.1, true, [this](Timer&) { poll(); });
}

SettledTextsReporter::~SettledTextsReporter() {
  timer_->invalidate();
}

void SettledTextsReporter::poll() {
  UIView* view = view_ ? view_() : nullptr;
  UIWindow* window = view ? view->window() : nullptr;
  if (!window) return;
  std::vector<std::string> lines = visibleTexts(*view, *window);
  // An empty snapshot restarts the count even if the previous one was empty too, so a blank window
  // never settles.
  if (lines.empty() || lines != previous_) {
    previous_ = std::move(lines);
    stablePolls_ = 0;
    return;
  }
  // The count goes up before the comparison. With the same texts in polls 1, 2 and 3 it reads 0,
  // 1, 2 and the third poll tells them; the fourth makes it 3 and stays silent. Texts that change
  // and come back to those last told are not told again.
  if (++stablePolls_ != 2 || lines == told_) return;
  for (const auto& line : lines) report_("at " + line);
  report_("settled");
  told_ = lines;
}

std::string registerSample(const std::string& name, MakeRoot makeRoot) {
  Report report = [prefix = name + ": "](const std::string& line) {
    std::cout << prefix << line << std::endl;
  };
  // The samples share these two C++ classes, so the sample's name in front keeps their
  // registrations apart.
  const std::string sceneName = name + "-" + NSStringFromClass<SampleSceneDelegate>();
  const std::string appName = name + "-" + NSStringFromClass<SampleAppDelegate>();
  UISceneDelegateClasses::registerClass(sceneName, [report, makeRoot = std::move(makeRoot)] {
    return std::make_shared<SampleSceneDelegate>(report, makeRoot);
  });
  UIApplicationDelegateClasses::registerClass(appName, [sceneName, report] {
    return std::make_shared<SampleAppDelegate>(sceneName, report);
  });
  return appName;
}

namespace {

class ReportingNavigationDelegate : public UINavigationControllerDelegate {
 public:
  explicit ReportingNavigationDelegate(SampleDelegates::Report report)
      : report_(std::move(report)) {}
  void didShow(UINavigationController&, UIViewController& controller, bool) override {
    report_("showing " + std::string(controller.typeName()));
  }

 private:
  SampleDelegates::Report report_;
};

class ReportingNavigation : public NavigationController {
  UI_TYPE_NAME(ReportingNavigation)

 public:
  using NavigationController::NavigationController;
  // Held here so that the delegate lives as long as the navigation controller that reports to it.
  std::shared_ptr<ReportingNavigationDelegate> navigationDelegate;
};

}  // namespace

std::shared_ptr<NavigationController> reportingNavigation(std::shared_ptr<UIViewController> root,
                                                          Report report) {
  auto navigation = std::make_shared<ReportingNavigation>(std::move(root));
  navigation->navigationDelegate = std::make_shared<ReportingNavigationDelegate>(std::move(report));
  navigation->setDelegate(navigation->navigationDelegate);
  return navigation;
}

}  // namespace SampleDelegates
