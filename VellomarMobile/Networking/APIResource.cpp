#include "VellomarMobile/Networking/APIResource.h"

#include "VellomarMobile/Networking/APISettings.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Networking/URLRequestBuilders.h"

URLRequest AnyAPIResource::createRequest(const API& api) const {
  APISettings endpoint;
  endpoint.host = api.host();
  std::optional<URL> base = endpoint.baseURL();
  if (!base) throw APIConfigurationError(endpoint.host);
  std::optional<URL> url = URL::fromString(base->absoluteString() + path());
  if (!url) throw APIConfigurationError(endpoint.host + path());
  if (std::optional<HttpParameters> query = parameters()) url = appendingParameters(*url, query);

  URLRequest request(*url);
  request.setValue(api.authorizationHeader(), HttpHeaderName::authorization().rawValue);
  request = withMethod(request, method());
  request = withContentType(request, contentType());
  if (std::optional<HttpParameters> form = formData()) {
    request = withBody(request, form);
  } else if (std::optional<std::string> json = jsonData()) {
    request = withBody(request, json);
  } else {
    request = withBody(request, data());
  }
  return request;
}
