#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Services/MonitoringAgent.h"
#include "Platform/UI/UIApplication.h"
#include "Platform/UI/UIBarAppearance.h"
#include "Platform/UI/UINavigationBar.h"
#include "Platform/UI/UITabBar.h"
#include "Platform/UI/UIWindow.h"
#include "VellomarMobile/Application/Shell/AppDelegate.h"
#include "VellomarMobile/Application/Shell/RootViewController.h"
#include "VellomarMobile/Application/Shell/RootViewModel.h"
#include "VellomarMobile/Application/Shell/SceneDelegate.h"
#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controllers/LoggingController.h"

namespace {

std::shared_ptr<UISceneSession> windowSession() {
  return std::make_shared<UISceneSession>(
      UISceneSessionRole::windowApplication,
      UISceneConfiguration("Default Configuration", UISceneSessionRole::windowApplication));
}

}  // namespace

TEST(AppDelegate, LaunchStartsTheAgentWithItsTokenAndSetsTheBars) {
  auto agent = std::make_shared<InMemoryMonitoringAgent>();
  auto previousAgent = NewRelic::agent();
  NewRelic::setAgent(agent);
  AppDelegate delegate("launch-token");
  auto& application = *UIApplication::shared();
  EXPECT_TRUE(delegate.didFinishLaunchingWithOptions(application, {}));
  EXPECT_EQ(agent->applicationToken(), "launch-token");
  NewRelic::setAgent(previousAgent);

  const auto& navigation = UINavigationBar::appearance();
  ASSERT_NE(navigation.standardAppearance, nullptr);
  EXPECT_EQ(navigation.compactAppearance, navigation.standardAppearance);
  EXPECT_EQ(navigation.scrollEdgeAppearance, navigation.standardAppearance);
  EXPECT_EQ(navigation.standardAppearance->backgroundColor(), UIColor::clear());
  EXPECT_FALSE(navigation.standardAppearance->shadowColor().has_value());

  const auto& tabs = UITabBar::appearance();
  ASSERT_NE(tabs.standardAppearance, nullptr);
  EXPECT_EQ(tabs.scrollEdgeAppearance, tabs.standardAppearance);
  EXPECT_EQ(tabs.standardAppearance->backgroundColor(), Colors::backgroundPrimary());

  // Becoming active sets the same look again, with new appearance objects.
  auto previous = navigation.standardAppearance;
  delegate.applicationDidBecomeActive(application);
  EXPECT_NE(UINavigationBar::appearance().standardAppearance, previous);
  EXPECT_EQ(UINavigationBar::appearance().standardAppearance->backgroundColor(), UIColor::clear());
}

TEST(AppDelegate, ScenesConnectWithTheDefaultConfigurationAndWindowsStayUpright) {
  AppDelegate delegate("token");
  auto& application = *UIApplication::shared();
  auto session = windowSession();
  auto configuration = delegate.configurationForConnecting(application, *session, {});
  EXPECT_EQ(configuration.name(), "Default Configuration");
  EXPECT_EQ(configuration.role(), session->role());
  EXPECT_EQ(delegate.supportedInterfaceOrientationsFor(application, nullptr),
            UIInterfaceOrientationMask::portrait);
  EXPECT_TRUE(delegate.willContinueUserActivityWithType(application, "com.example.browse"));
}

TEST(SceneDelegate, ConnectingShowsTheRootControllerInAKeyWindowWithTwoLogWriters) {
  auto root = StateController::preview();
  SceneDelegate delegate(root);
  EXPECT_EQ(delegate.stateController(), root);
  auto scene = std::make_shared<UIWindowScene>(windowSession(), UISceneConnectionOptions{});
  delegate.willConnectTo(*scene, *scene->session(), {});

  auto window = delegate.window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isKeyWindow());
  auto rootViewController =
      std::dynamic_pointer_cast<RootViewController>(window->rootViewController());
  ASSERT_NE(rootViewController, nullptr);
  // The window came on screen, so the flow started: nothing is stored, so
  // the sign-in screen follows.
  EXPECT_TRUE(std::holds_alternative<RootState::AuthenticatingUser>(
      rootViewController->viewModel()->rootState.get().value));

  auto writers = root->loggingController()->loggers();
  ASSERT_EQ(writers.size(), 2u);
  EXPECT_NE(std::dynamic_pointer_cast<NSLogger>(writers[0]), nullptr);
  EXPECT_EQ(writers[0]->level(), LogLevel::fail);
  EXPECT_NE(std::dynamic_pointer_cast<ConsoleLogger>(writers[1]), nullptr);
  EXPECT_EQ(writers[1]->level(), LogLevel::debug);
  RunLoop::main().reset();
}

TEST(SceneDelegate, UserActivitiesOnlyPrintTheirLine) {
  auto root = StateController::preview();
  SceneDelegate delegate(root);
  auto scene = std::make_shared<UIWindowScene>(windowSession(), UISceneConnectionOptions{});
  ::testing::internal::CaptureStdout();
  delegate.willContinueUserActivityWithType(*scene, "com.example.browse");
  EXPECT_EQ(
      ::testing::internal::GetCapturedStdout(),
      "scene " + scene->description() + " willContinueUserActivityWithType com.example.browse\n");
  EXPECT_EQ(delegate.window(), nullptr);
}
