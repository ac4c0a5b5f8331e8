#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/URL.h"
#include "VellomarMobile/Application/ViewModel/PageViewModel.h"

// The candidate's profile video: the screen's title ("Photo" when none is
// given) and the address of the video service's embedded player made from
// the stored link, both fixed when made. The screen closes itself and
// reports to nobody.
class DetailVideoViewModel : public PageViewModel {
 public:
  DetailVideoViewModel(PageDependencies dependencies, const std::optional<std::string>& title,
                       std::string_view videoLink,
                       const std::shared_ptr<PresentingViewModel>& presentingViewModel);

  const std::string title;
  // None when the link holds no web address with a host.
  const std::optional<URL> videoURL;

  // The last web address in the link, as the player's address: on the
  // Vimeo host "https://player.vimeo.com/video/" and the address's last
  // path component; on a YouTube host "https://www.youtube.com/embed/",
  // the video id (or, without one, the last path component) and "?rel=0";
  // any other address unchanged.
  static std::optional<URL> convertVideoLinkToEmbedLink(std::string_view videoLink);
  // Whether the address is one the screen hands to the system browser: an
  // https address of either player host, or any other web address of the
  // record's as long as it is http or https.
  static bool isOpenable(const URL& url);
};
