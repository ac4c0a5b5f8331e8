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
#include "Platform/UI/UIGraphicsImageRenderer.h"
#include "Tests/Support/FakeRoot.h"
#include "VellomarMobile/Controllers/API/ImageController.h"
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
      if (cachesAnswers) cache[url.absoluteString()] = *image;
      return Just(*image).setFailureType<NetworkError>().receive(DispatchQueue::main());
    }
    return Fail<std::shared_ptr<UIImage>, NetworkError>(std::get<NetworkError>(answer))
        .receive(DispatchQueue::main());
  }

  std::deque<Answer> answers;
  // Pictures answered are put in `cache`, as the image controller does.
  bool cachesAnswers = false;
  std::vector<std::string> requested;
  std::map<std::string, std::shared_ptr<UIImage>> cache;

 private:
  PassthroughSubject<std::shared_ptr<UIImage>, NetworkError> subject_;
};

// The fake root with the scripted image controller, and itself as the
// avatar builder.
class AvatarTestRoot : public FakeRoot, public AvatarViewModelBuilder {
 public:
  using FakeRoot::FakeRoot;

  std::shared_ptr<AvatarTestRoot> shared() {
    return std::static_pointer_cast<AvatarTestRoot>(shared_from_this());
  }

  std::shared_ptr<ImageController> imageController() override { return images(); }
  std::shared_ptr<ScriptedImageController> images() {
    if (!scripted_)
      FakeRoot::images = scripted_ = std::make_shared<ScriptedImageController>(shared());
    return scripted_;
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

  // Drops the controllers that hold the root.
  void tearDown() {
    FakeRoot::tearDown();
    scripted_.reset();
  }

 private:
  std::shared_ptr<ScriptedImageController> scripted_;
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
