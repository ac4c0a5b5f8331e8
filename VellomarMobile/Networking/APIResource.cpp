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

std::string GraphQLQueryFields::createQueryFields(std::string_view record,
                                                  const std::vector<std::string_view>& fields) {
  std::string text(record);
  text += " {\n";
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += '\n';
    text += fields[i];
  }
  text += "\n}";
  return text;
}

std::string GraphQLQueryFields::createQueryFields(std::string_view record,
                                                  const std::vector<std::string_view>& fields,
                                                  std::string_view subrecord,
                                                  const std::vector<std::string_view>& subfields) {
  const std::string block = createQueryFields(subrecord, subfields);
  std::vector<std::string_view> nested;
  nested.reserve(fields.size());
  for (std::string_view field : fields) nested.push_back(field == subrecord ? block : field);
  return createQueryFields(record, nested);
}
