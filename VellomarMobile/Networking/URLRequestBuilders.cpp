/*
 * Copies the request, changes one part of the copy and returns it, so calls can be chained. The
 * overloads lead into one another: form fields become text, text becomes bytes, and the overload
 * for bytes is the one that writes httpBody. The query builder works through URLComponents and
 * hands back the request it was given when there is nothing to add or no URL can be built.
 */
#include "VellomarMobile/Networking/URLRequestBuilders.h"

#include <vector>

#include "Platform/Foundation/URLComponents.h"
#include "VellomarMobile/Foundation/StringHelpers.h"

URLRequest withMethod(const URLRequest& request, const HttpMethod& method) {
  URLRequest copy = request;
  copy.httpMethod = method.rawValue;
  return copy;
}

URLRequest withContentType(const URLRequest& request,
                           const std::optional<HttpContentType>& contentType) {
  if (!contentType) return request;
  // The spelled-out optional type selects the text overload below, which does the header write.
  return withContentType(request, std::optional<std::string>(contentType->rawValue));
}

URLRequest withContentType(const URLRequest& request,
                           const std::optional<std::string>& contentType) {
  URLRequest copy = request;
  if (contentType) copy.setValue(*contentType, HttpHeaderName::contentType().rawValue);
  return copy;
}

URLRequest withAuthorization(const URLRequest& request, std::string_view token,
                             HttpAuthorizationTokenType tokenType) {
  URLRequest copy = request;
  copy.setValue(name(tokenType) + " " + std::string(token),
                HttpHeaderName::authorization().rawValue);
  return copy;
}

std::string formEncoded(const HttpParameters& formFields) {
  std::string text;
  for (const auto& [key, value] : formFields) {
    // Each field adds at least "=", so the text is empty only before the first one. Fields a = "1
    // 2" and b = "x", met in that order, give "a=1%202&b=x".
    if (!text.empty()) text += "&";
    text += key + "=" + String::percentEncoded(value);
  }
  return text;
}

URLRequest withBody(const URLRequest& request, const std::optional<HttpParameters>& formFields) {
  if (!formFields) return request;
  return withBody(request, std::optional<std::string>(formEncoded(*formFields)));
}

URLRequest withBody(const URLRequest& request, const std::optional<std::string>& text) {
  if (!text) return request;
  return withBody(request, std::optional<Data>(Data::fromString(*text)));
}

URLRequest withBody(const URLRequest& request, const std::optional<Data>& bytes) {
  URLRequest copy = request;
  if (bytes) copy.httpBody = *bytes;
  return copy;
}

URLRequest withQueryParameter(const URLRequest& request, std::string_view name,
                              std::string_view value) {
  if (!request.url) return request;
  URLComponents components = URLComponents::fromURL(*request.url);
  std::vector<URLQueryItem> items = components.queryItems().value_or(std::vector<URLQueryItem>{});
  URLQueryItem item{std::string(name), std::string(value)};
  for (const URLQueryItem& existing : items) {
    // Name and value must both match: with page=1 in the URL, adding page=1 changes nothing, while
    // page=2 is appended beside it.
    if (existing == item) return request;
  }
  items.push_back(std::move(item));
  components.setQueryItems(items);
  std::optional<URL> url = components.url();
  if (!url) return request;
  URLRequest copy = request;
  copy.url = std::move(*url);
  return copy;
}
