#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <utility>

#include "Platform/Foundation/JSONCoding.h"
#include "Platform/Reactive/Sources.h"
#include "VellomarMobile/Networking/API.h"
#include "VellomarMobile/Networking/APIResource.h"
#include "VellomarMobile/Networking/APISettings.h"
#include "VellomarMobile/Networking/NetworkRequest.h"

// One REST call: a resource and the endpoint description it is sent for.
// Make it with std::make_shared for one call:
//
//   auto request = std::make_shared<APIRequest<PasswordSigninResource>>(
//       AuthenticationAPI(), PasswordSigninResource(userId, password));
//   request->execute(NamedSessions::apiSession(), NamedQueues::apiQueue())
//
// The URL request is built from the resource each time `execute` or
// `executeAsync` is called. A 2xx body is decoded as JSON into the
// resource's response type (dates as ISO-8601 date-times with or without
// fractional seconds).
template <std::derived_from<AnyAPIResource> Resource>
class APIRequest final : public NetworkRequest<typename Resource::ResponseType>,
                         public NetworkRequestAsync<typename Resource::ResponseType> {
 public:
  using Model = typename Resource::ResponseType;

  template <std::derived_from<API> Description>
  APIRequest(Description api, Resource resource)
      : api_(std::make_shared<const Description>(std::move(api))), resource_(std::move(resource)) {}

  const API& api() const { return *api_; }
  const Resource& resource() const { return resource_; }

  Model decode(const DecodableData& data) const override {
    JSONDecoder decoder;
    decoder.dateDecodingStrategy = DateDecodingStrategy::iso8601OptionalMilliseconds();
    return decoder.decode<Model>(data.data);
  }

  // A configured host that is no host name fails as `other` carrying the
  // APIConfigurationError.
  AnyPublisher<Model, NetworkError> execute(std::shared_ptr<URLSession> session,
                                            AnyScheduler queue) const override {
    try {
      return this->requestPublisher(resource_.createRequest(*api_), session, queue);
    } catch (const APIConfigurationError&) {
      return Fail<Model, NetworkError>(networkError(std::current_exception()));
    }
  }

  Task<Model> executeAsync(std::shared_ptr<URLSession> session) const override {
    return run(std::dynamic_pointer_cast<const APIRequest>(this->shared_from_this()),
               std::move(session));
  }

 private:
  static Task<Model> run(std::shared_ptr<const APIRequest> self,
                         std::shared_ptr<URLSession> session) {
    URLRequest request;
    try {
      request = self->resource_.createRequest(*self->api_);
    } catch (const APIConfigurationError&) {
      throw networkError(std::current_exception());
    }
    co_return co_await self->requestAsync(std::move(request), std::move(session));
  }

  std::shared_ptr<const API> api_;
  Resource resource_;
};
