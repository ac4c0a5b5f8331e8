#pragma once

#include <memory>

#include "Platform/Foundation/URL.h"
#include "Platform/UI/UIImage.h"
#include "VellomarMobile/Networking/DataAPI.h"
#include "VellomarMobile/Networking/NetworkRequest.h"

// Loads one image (an avatar) from a URL that a GraphQL result carries.
// Make it with std::make_shared. The result is the decoded image, or none
// when the bytes are no image.
//
// The publisher form sends the session's access token ("Bearer") only to
// the configured API host over HTTPS and only when a path component is
// "v2"; the awaitable form never sends it.
class ImageRequest final : public NetworkRequest<std::shared_ptr<UIImage>>,
                           public NetworkRequestAsync<std::shared_ptr<UIImage>> {
 public:
  ImageRequest(URL url, DataAPI api);

  const URL& url() const { return url_; }
  const DataAPI& api() const { return api_; }

  // The request of the publisher form.
  URLRequest request() const;

  std::shared_ptr<UIImage> decode(const DecodableData& data) const override;
  AnyPublisher<std::shared_ptr<UIImage>, NetworkError> execute(std::shared_ptr<URLSession> session,
                                                               AnyScheduler queue) const override;
  Task<std::shared_ptr<UIImage>> executeAsync(std::shared_ptr<URLSession> session) const override;

 private:
  URL url_;
  DataAPI api_;
};
