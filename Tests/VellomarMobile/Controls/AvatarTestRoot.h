#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "Platform/Reactive/Reactive.h"
#include "Platform/Services/Keychain.h"
#include "Platform/UI/UIGraphicsImageRenderer.h"
#include "VellomarMobile/Controllers/API/ImageController.h"
#include "VellomarMobile/Controllers/KeyChainController.h"
#include "VellomarMobile/Controllers/LoggingController.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"

// An image controller that answers each load with the next scripted
// answer (an image, or a failure), on the main queue, and records the URLs
// it was asked for. A load with no answer left never finishes.
class ScriptedImageController : public ImageController {
 public:
  using Answer = std::variant<std::shared_ptr<UIImage>, NetworkError>;
  using ImageController::ImageController;

  std::shared_ptr<UIImage> getImageFromCache(const URL& url) const override {
    auto found = cache.find(url.absoluteString());
    return found == cache.end() ? nullptr : found->second;
  }
  AnyPublisher<std::shared_ptr<UIImage>, NetworkError> loadImagePublisher(const URL& url) override {
    requested.push_back(url.absoluteString());
    if (answers.empty()) return subject_;
    Answer answer = answers.front();
    answers.pop_front();
    if (auto* image = std::get_if<std::shared_ptr<UIImage>>(&answer)) {
      return Just(*image).setFailureType<NetworkError>().receive(DispatchQueue::main());
    }
    return Fail<std::shared_ptr<UIImage>, NetworkError>(std::get<NetworkError>(answer))
        .receive(DispatchQueue::main());
  }

  std::deque<Answer> answers;
  std::vector<std::string> requested;
  std::map<std::string, std::shared_ptr<UIImage>> cache;

 private:
  PassthroughSubject<std::shared_ptr<UIImage>, NetworkError> subject_;
};

// What the avatars are made with: the scripted image controller, the main
// queue, and itself as the avatar builder.
class AvatarTestRoot : public HasImageController,
                       public HasViewModelQueue,
                       public HasKeyChainController,
                       public HasLoggingController,
                       public AvatarViewModelBuilder,
                       public std::enable_shared_from_this<AvatarTestRoot> {
 public:
  std::shared_ptr<ImageController> imageController() override { return images(); }
  std::shared_ptr<ScriptedImageController> images() {
    if (!images_) images_ = std::make_shared<ScriptedImageController>(shared_from_this());
    return images_;
  }
  AnySchedulerOf<DispatchQueue> viewModelQueue() override { return AnyScheduler::main(); }
  std::shared_ptr<KeyChainController> keyChainController() override {
    if (!keyChain_) {
      keyChain_ = std::make_shared<KeyChainController>("avatar.tests",
                                                       std::make_shared<InMemoryKeychain>());
    }
    return keyChain_;
  }
  std::shared_ptr<LoggingController> loggingController() override {
    if (!logging_) logging_ = std::make_shared<LoggingController>();
    return logging_;
  }
  std::shared_ptr<AvatarViewModel> createAvatarViewModel(
      const AvatarConfiguration& configuration) override {
    return std::make_shared<AvatarViewModel>(shared_from_this(), configuration);
  }
  std::shared_ptr<AvatarViewModel> createAvatarViewModel(
      const std::optional<std::string>& url) override {
    return std::make_shared<AvatarViewModel>(shared_from_this(), url);
  }
  std::shared_ptr<MultiAvatarViewModel> createMultiAvatarViewModel(
      const std::vector<AvatarConfiguration>& configurations) override {
    return std::make_shared<MultiAvatarViewModel>(shared_from_this(), configurations);
  }
  using AvatarViewModelBuilder::createAvatarViewModel;

  // Drops the image controller, which holds the root.
  void tearDown() { images_.reset(); }

 private:
  std::shared_ptr<ScriptedImageController> images_;
  std::shared_ptr<KeyChainController> keyChain_;
  std::shared_ptr<LoggingController> logging_;
};

// How gtest prints a state: its case and picture.
inline void PrintTo(const AvatarState& state, std::ostream* out) {
  static const char* const names[] = {"loaded", "none", "loading", "error"};
  *out << names[static_cast<int>(state.kind())];
  if (state.kind() == AvatarState::Case::loaded) *out << "(" << state.loadedImage().get() << ")";
}

// A one-colour picture.
inline std::shared_ptr<UIImage> avatarTestImage(const UIColor& color, CGSize size = {8, 8}) {
  return UIGraphicsImageRenderer(size).image([&](UIGraphicsImageRendererContext& context) {
    context.cgContext().setFillColor(color);
    context.fill(context.bounds());
  });
}
