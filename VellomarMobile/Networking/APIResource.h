#pragma once

#include <optional>
#include <string>

#include "Platform/Foundation/Data.h"
#include "Platform/Net/URLRequest.h"
#include "VellomarMobile/Networking/API.h"
#include "VellomarMobile/Networking/HttpVocabulary.h"

// One REST endpoint of the service as plain data: method, path, query
// parameters, content type and a body of one of three kinds (what every
// APIResource has, whatever the type of its answer). Resources are immutable
// values built for one call each.
class AnyAPIResource {
 public:
  virtual ~AnyAPIResource() = default;

  virtual HttpMethod method() const { return HttpMethod::get(); }
  // Begins with "/".
  virtual std::string path() const = 0;
  virtual std::optional<HttpParameters> parameters() const { return std::nullopt; }
  virtual std::optional<HttpContentType> contentType() const { return std::nullopt; }
  // The body: form fields win over a JSON text, which wins over raw bytes.
  virtual std::optional<HttpParameters> formData() const { return std::nullopt; }
  virtual std::optional<std::string> jsonData() const { return std::nullopt; }
  virtual std::optional<Data> data() const { return std::nullopt; }

  // The request for the endpoint on the API's host: "https://", the host and
  // the path, the parameters as query (appendingParameters), the header
  // "Authorization" set to the API's `authorizationHeader()` as it stands,
  // the method, "Content-Type" when the resource names one, and the body.
  // Cache policy and time-outs are the session's. Throws
  // APIConfigurationError when the host is not a bare host name.
  URLRequest createRequest(const API& api) const;
};

// A resource whose 2xx answer decodes, as JSON, into `Response`.
template <class Response>
class APIResource : public AnyAPIResource {
 public:
  using ResponseType = Response;
};

// A form-encoded POST.
template <class Response>
class APIFormEncodedResource : public APIResource<Response> {
 public:
  HttpMethod method() const override { return HttpMethod::post(); }
  std::optional<HttpContentType> contentType() const override {
    return HttpContentType::formEncoded();
  }
};
