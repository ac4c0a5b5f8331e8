#include "VellomarMobile/App/SampleDelegates.h"

#include <iostream>
#include <utility>

#include "Platform/UI/UIApplicationMain.h"
#include "Platform/UI/UIWindow.h"

namespace {

class SampleSceneDelegate : public UIResponder, public UIWindowSceneDelegate {
  UI_TYPE_NAME(SampleSceneDelegate)

 public:
  SampleSceneDelegate(SampleDelegates::Report report, SampleDelegates::MakeRoot makeRoot)
      : report_(std::move(report)), makeRoot_(std::move(makeRoot)) {}

  void willConnectTo(UIScene& scene, UISceneSession&, const UISceneConnectionOptions&) override {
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
    configuration.delegateClassName = sceneDelegateName_;
    return configuration;
  }
  void applicationWillTerminate(UIApplication&) override { report_("terminating"); }

 private:
  std::string sceneDelegateName_;
  SampleDelegates::Report report_;
};

}  // namespace

namespace SampleDelegates {

std::string registerSample(const std::string& name, MakeRoot makeRoot) {
  Report report = [prefix = name + ": "](const std::string& line) {
    std::cout << prefix << line << std::endl;
  };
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

}  // namespace SampleDelegates
