#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Platform/UI/UIImage.h"
#include "VellomarMobile/Application/ViewModel/PageViewModel.h"

// The full-screen photo of a record: its title and the loaded image, both
// fixed. The screen closes itself (close button or a long drag).
class DetailPhotoViewModel : public PageViewModel {
 public:
  DetailPhotoViewModel(PageDependencies dependencies, std::optional<std::string> title,
                       std::shared_ptr<UIImage> image,
                       const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : PageViewModel(std::move(dependencies), presentingViewModel),
        title(std::move(title)),
        image(std::move(image)) {}

  const std::optional<std::string> title;
  const std::shared_ptr<UIImage> image;
};
