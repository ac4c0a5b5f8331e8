#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Platform/UI/UIImage.h"
#include "VellomarMobile/Application/ViewModel/PageViewModel.h"
#include "VellomarMobile/Foundation/Translatable.h"

// The full-screen photo of a record: its title ("Photo" when none is
// given) and the loaded image, both fixed. The screen closes itself (close
// button or a long drag) and reports to nobody.
class DetailPhotoViewModel : public PageViewModel {
 public:
  DetailPhotoViewModel(PageDependencies dependencies, const std::optional<std::string>& title,
                       std::shared_ptr<UIImage> image,
                       const std::shared_ptr<PresentingViewModel>& presentingViewModel)
      : PageViewModel(std::move(dependencies), presentingViewModel),
        title(title.value_or(Translatable::localized("photodetailview-title"))),
        image(std::move(image)) {}

  const std::string title;
  const std::shared_ptr<UIImage> image;
};
