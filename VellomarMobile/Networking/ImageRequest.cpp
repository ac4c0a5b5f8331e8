#include "VellomarMobile/Networking/ImageRequest.h"

#include <utility>

#include "VellomarMobile/Networking/APISettings.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Networking/URLRequestBuilders.h"

ImageRequest::ImageRequest(URL url, DataAPI api) : url_(std::move(url)), api_(std::move(api)) {}

URLRequest ImageRequest::request() const {
  URLRequest request(url_);
  const std::optional<std::string>& accessToken = api_.accessToken();
  if (accessToken && APISettings::current().isAPIURL(url_) && hasPathComponent(url_, "v2")) {
    return withAuthorization(request, *accessToken, HttpAuthorizationTokenType::standard);
  }
  return request;
}

std::shared_ptr<UIImage> ImageRequest::decode(const DecodableData& data) const {
  return UIImage::fromData(data.data);
}

AnyPublisher<std::shared_ptr<UIImage>, NetworkError> ImageRequest::execute(
    std::shared_ptr<URLSession> session, AnyScheduler queue) const {
  return requestPublisher(request(), session, queue);
}

Task<std::shared_ptr<UIImage>> ImageRequest::executeAsync(
    std::shared_ptr<URLSession> session) const {
  return requestAsync(URLRequest(url_), std::move(session));
}
