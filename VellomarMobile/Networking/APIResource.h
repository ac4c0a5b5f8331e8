#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// A JSON POST.
template <class Response>
class APIContentResource : public APIResource<Response> {
 public:
  HttpMethod method() const override { return HttpMethod::post(); }
  std::optional<HttpContentType> contentType() const override { return HttpContentType::json(); }
};

// The selection-set text of a GraphQL document, for resources that write
// their query by hand: the record's name, " {", one field name a line, "}".
// Keys are the names as the schema spells them.
struct GraphQLQueryFields {
  static std::string createQueryFields(std::string_view record,
                                       const std::vector<std::string_view>& fields);
  // The same, with the field named `subrecord` replaced by that subrecord's
  // own block of `subfields` (one level deep).
  static std::string createQueryFields(std::string_view record,
                                       const std::vector<std::string_view>& fields,
                                       std::string_view subrecord,
                                       const std::vector<std::string_view>& subfields);
};

// A GraphQL POST to "/graphql". The app's operations go through the GraphQL
// client instead; this stands ready for a hand-written one.
template <class Response>
class APIGraphQLResource : public APIResource<Response>, public GraphQLQueryFields {
 public:
  HttpMethod method() const override { return HttpMethod::post(); }
  std::string path() const override { return "/graphql"; }
  std::optional<HttpContentType> contentType() const override { return HttpContentType::json(); }
};
