/*
 * Checks that a HostingController asks for light status bar content and holds the root view it was
 * given, compared through its description.
 */
#include "VellomarMobile/Configuration/HostingController.h"

#include <gtest/gtest.h>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

TEST(HostingControllerTests, AsksForALightStatusBarAndShowsItsRootView) {
  const AnyView root = Text("title");
  auto controller = std::make_shared<HostingController>(root);
  EXPECT_EQ(controller->preferredStatusBarStyle(), UIStatusBarStyle::lightContent);
  EXPECT_EQ(controller->hostingView()->rootView().description(), root.description());
}
