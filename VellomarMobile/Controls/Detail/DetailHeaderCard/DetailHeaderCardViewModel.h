#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VellomarMobile/Application/ViewModel/PageViewModel.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Models/Shared/AvatarStyle.h"

// What the header card at the top of a record screen shows: an avatar with
// initials, a title, a subtitle, a detail line and a status with its
// active flag. The content is set when the view model is made; later
// changes are plain writes to its properties, each published at once (an
// equal value too). It loads nothing: a card view that binds it starts the
// avatar's download.
class DetailHeaderCardViewModel : public PageViewModel {
 public:
  template <class Root>
  DetailHeaderCardViewModel(const std::shared_ptr<Root>& dependencies,
                            const std::optional<std::string>& avatarUrl, AvatarStyle avatarStyle,
                            const std::string& initials, const std::string& title,
                            const std::string& subtitle, const std::string& detail,
                            bool isStatusActive, const std::string& status)
      : DetailHeaderCardViewModel(
            PageDependencies(dependencies), AvatarViewModel::AvatarDependencies(dependencies),
            avatarUrl, avatarStyle, initials, title, subtitle, detail, isStatusActive, status) {}
  DetailHeaderCardViewModel(PageDependencies pageDependencies,
                            AvatarViewModel::AvatarDependencies avatarDependencies,
                            const std::optional<std::string>& avatarUrl, AvatarStyle avatarStyle,
                            const std::string& initials, const std::string& title,
                            const std::string& subtitle, const std::string& detail,
                            bool isStatusActive, const std::string& status);

  Published<std::shared_ptr<AvatarViewModel>> avatarViewModel{this, nullptr};
  Published<std::string> cardInitials{this, ""};
  Published<std::string> cardTitle{this, ""};
  Published<std::string> cardSubtitle{this, ""};
  Published<std::string> cardDetail{this, ""};
  Published<bool> cardActive{this, false};
  Published<std::string> cardStatus{this, ""};
};
