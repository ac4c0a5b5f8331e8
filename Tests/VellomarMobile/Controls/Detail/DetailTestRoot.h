#pragma once

#include <memory>

#include "Platform/Dispatch/RunLoop.h"
#include "Tests/VellomarMobile/Controls/AvatarTestRoot.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"

// The root of one paged-screen test (the fake root with scripted images and
// itself as the avatar builder), torn down at its end with what the main
// queue still holds.
struct DetailTestFixture {
  std::shared_ptr<AvatarTestRoot> root = std::make_shared<AvatarTestRoot>(
      testing::UnitTest::GetInstance()->current_test_info()->name());
  ~DetailTestFixture() {
    root->tearDown();
    RunLoop::main().reset();
  }
};
