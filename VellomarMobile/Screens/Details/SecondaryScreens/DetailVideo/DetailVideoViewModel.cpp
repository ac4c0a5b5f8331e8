/*
 * Rewrites a stored video link into a player address at construction, and decides whether a given
 * address may go to the system browser. The two halves share the player host constants: the
 * rewriting produces those hosts and the check accepts no others within the video domains, so a
 * host changed in one place only would leave its videos refused.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailVideo/DetailVideoViewModel.h"

#include <utility>

#include "Platform/Foundation/String.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

constexpr std::string_view kVimeoDomain = "vimeo.com";
constexpr std::string_view kVimeoPlayerHost = "player.vimeo.com";
constexpr std::string_view kYouTubeHost = "www.youtube.com";
// In both "youtube.com" and "youtu.be".
constexpr std::string_view kYouTubeStem = "youtu";

bool endsWithDomain(const std::string& host, std::string_view domain) {
  // The size test comes first so that the index cannot wrap below zero. For "player.vimeo.com" and
  // "vimeo.com" the index is 16 - 9 - 1 = 6, the dot, so it matches; "notvimeo.com" has a "t"
  // there and does not.
  return host == domain || (host.size() > domain.size() && host.ends_with(domain) &&
                            host[host.size() - domain.size() - 1] == '.');
}

}  // namespace

DetailVideoViewModel::DetailVideoViewModel(
    PageDependencies dependencies, const std::optional<std::string>& title,
    std::string_view videoLink, const std::shared_ptr<PresentingViewModel>& presentingViewModel)
    : PageViewModel(std::move(dependencies), presentingViewModel),
      title(title.value_or(Translatable::localized("photodetailview-title"))),
      videoURL(convertVideoLinkToEmbedLink(videoLink)) {}

std::optional<URL> DetailVideoViewModel::convertVideoLinkToEmbedLink(std::string_view videoLink) {
  const auto link = String::link(videoLink);
  if (!link) return std::nullopt;
  const auto host = link->host();
  if (!host || host->empty()) return std::nullopt;
  std::string embed;
  if (host->find(kVimeoDomain) != std::string::npos) {
    embed = "https://" + std::string(kVimeoPlayerHost) + "/video/" + link->lastPathComponent();
  } else if (host->find(kYouTubeStem) != std::string::npos) {
    auto id = String::youtubeID(link->absoluteString());
    if (!id || id->empty()) id = link->lastPathComponent();
    embed = "https://" + std::string(kYouTubeHost) + "/embed/" + *id + "?rel=0";
  } else {
    embed = link->absoluteString();
  }
  return URL::fromString(embed);
}

bool DetailVideoViewModel::isOpenable(const URL& url) {
  // Schemes are case-insensitive: "HTTPS://..." is a web link too.
  const auto scheme = lowercased(url.scheme().value_or(""));
  const auto host = url.host().value_or("");
  if (endsWithDomain(host, kVimeoDomain) || endsWithDomain(host, "youtube.com") ||
      endsWithDomain(host, "youtu.be")) {
    return scheme == "https" && (host == kVimeoPlayerHost || host == kYouTubeHost);
  }
  // A missing scheme was read as empty and fails here, as does "tel" or "file".
  return scheme == "http" || scheme == "https";
}
