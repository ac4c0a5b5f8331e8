#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Foundation/Data.h"
#include "Platform/Net/URLRequest.h"
#include "VellomarMobile/Networking/HttpVocabulary.h"

// Builders of URL requests. Each returns a changed copy of the request and
// leaves the one it was given untouched; an absent argument returns an
// unchanged copy. Headers are set, not appended: the last value wins.

URLRequest withMethod(const URLRequest& request, const HttpMethod& method);

// "Content-Type".
URLRequest withContentType(const URLRequest& request,
                           const std::optional<HttpContentType>& contentType);
URLRequest withContentType(const URLRequest& request,
                           const std::optional<std::string>& contentType);

// "Authorization": the token type's name, one blank and the bare token.
URLRequest withAuthorization(
    const URLRequest& request, std::string_view token,
    HttpAuthorizationTokenType tokenType = HttpAuthorizationTokenType::standard);

// Form fields as the body: each as its name, "=" and its percent-encoded
// value (String::percentEncoded: a blank is %20), joined by "&". An empty
// map gives an empty, present body.
URLRequest withBody(const URLRequest& request, const std::optional<HttpParameters>& formFields);
// The UTF-8 bytes of the text.
URLRequest withBody(const URLRequest& request, const std::optional<std::string>& text);
URLRequest withBody(const URLRequest& request, const std::optional<Data>& bytes);

// The query item added after the URL's existing ones, unless an item with
// exactly this name and value is there already. A request without a URL
// comes back unchanged.
URLRequest withQueryParameter(const URLRequest& request, std::string_view name,
                              std::string_view value);

// The form text of fields, as `withBody` writes it.
std::string formEncoded(const HttpParameters& formFields);
