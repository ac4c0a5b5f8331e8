#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Services/Keychain.h"
#include "Tests/VellomarMobile/Controllers/ViewModelTestRoot.h"
#include "Tests/VellomarMobile/Controls/AvatarTestRoot.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"

// The composition root of the paged-screen tests: the view-model test root
// (real controllers, the main queue, no other view models) with the
// scripted image controller, a keychain in memory and itself as the avatar
// builder.
class DetailTestRoot : public TestRoot,
                       public HasImageController,
                       public HasKeyChainController,
                       public AvatarViewModelBuilder {
 public:
  using TestRoot::TestRoot;

  std::shared_ptr<DetailTestRoot> shared() {
    return std::static_pointer_cast<DetailTestRoot>(shared_from_this());
  }

  std::shared_ptr<ImageController> imageController() override { return images(); }
  std::shared_ptr<ScriptedImageController> images() {
    if (!images_) images_ = std::make_shared<ScriptedImageController>(shared());
    return images_;
  }
  std::shared_ptr<KeyChainController> keyChainController() override {
    if (!keyChain_) {
      keyChain_ = std::make_shared<KeyChainController>("detail.tests",
                                                       std::make_shared<InMemoryKeychain>());
    }
    return keyChain_;
  }
  std::shared_ptr<AvatarViewModel> createAvatarViewModel(
      const AvatarConfiguration& configuration) override {
    return std::make_shared<AvatarViewModel>(shared(), configuration);
  }
  std::shared_ptr<AvatarViewModel> createAvatarViewModel(
      const std::optional<std::string>& url) override {
    return std::make_shared<AvatarViewModel>(shared(), url);
  }
  std::shared_ptr<MultiAvatarViewModel> createMultiAvatarViewModel(
      const std::vector<AvatarConfiguration>& configurations) override {
    return std::make_shared<MultiAvatarViewModel>(shared(), configurations);
  }
  using AvatarViewModelBuilder::createAvatarViewModel;

  // Drops what holds the root, and what the main queue still holds.
  void tearDown() {
    images_.reset();
    RunLoop::main().reset();
  }

 private:
  std::shared_ptr<ScriptedImageController> images_;
  std::shared_ptr<KeyChainController> keyChain_;
};

// The root of one test, torn down at its end.
struct DetailTestFixture {
  std::shared_ptr<DetailTestRoot> root = std::make_shared<DetailTestRoot>(
      testing::UnitTest::GetInstance()->current_test_info()->name());
  ~DetailTestFixture() { root->tearDown(); }
};
