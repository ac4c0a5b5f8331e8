/*
 * Starts monitoring at launch and answers the application's questions about scenes, orientation
 * and continued activities. The bar styling goes through the app-wide appearance proxies, so one
 * static method serves both launch and each activation. The token stored at construction is the
 * only state, and launch reads it.
 */
#include "VellomarMobile/Application/Shell/AppDelegate.h"

#include <utility>

#include "Platform/Services/MonitoringAgent.h"
#include "Platform/UI/UIBarAppearance.h"
#include "Platform/UI/UINavigationBar.h"
#include "Platform/UI/UITabBar.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controllers/AppConfiguration.h"

AppDelegate::AppDelegate() : AppDelegate(AppConfiguration::newRelicToken()) {}

AppDelegate::AppDelegate(std::string monitoringToken)
    : monitoringToken_(std::move(monitoringToken)) {}

bool AppDelegate::didFinishLaunchingWithOptions(UIApplication&, const LaunchOptions&) {
  NewRelic::startWithApplicationToken(monitoringToken_);
  configureNavigationBars();
  return true;
}

UISceneConfiguration AppDelegate::configurationForConnecting(UIApplication&,
                                                             UISceneSession& connectingSceneSession,
                                                             const UISceneConnectionOptions&) {
  return UISceneConfiguration("Default Configuration", connectingSceneSession.role());
}

UIInterfaceOrientationMask AppDelegate::supportedInterfaceOrientationsFor(UIApplication&,
                                                                          UIWindow*) {
  return UIInterfaceOrientationMask::portrait;
}

void AppDelegate::applicationDidBecomeActive(UIApplication&) {
  // Repeating this is harmless: each call builds new appearance objects and replaces those set
  // before.
  configureNavigationBars();
}

bool AppDelegate::willContinueUserActivityWithType(UIApplication&, const std::string&) {
  return true;
}

void AppDelegate::configureNavigationBars() {
  auto navigationBar = std::make_shared<UINavigationBarAppearance>();
  // The configure call resets the background, so the colour has to be set after it.
  navigationBar->configureWithTransparentBackground();
  navigationBar->setBackgroundColor(UIColor::clear());
  auto& navigationProxy = UINavigationBar::appearance();
  navigationProxy.setStandardAppearance(navigationBar);
  navigationProxy.setCompactAppearance(navigationBar);
  navigationProxy.setScrollEdgeAppearance(navigationBar);

  auto tabBar = std::make_shared<UITabBarAppearance>();
  tabBar->configureWithOpaqueBackground();
  tabBar->setBackgroundColor(Colors::backgroundPrimary());
  auto& tabProxy = UITabBar::appearance();
  tabProxy.setStandardAppearance(tabBar);
  // Without a scroll-edge appearance of its own, a tab bar can turn transparent when content is
  // scrolled to its end; sharing the standard one keeps it opaque there.
  tabProxy.setScrollEdgeAppearance(tabBar);
}
