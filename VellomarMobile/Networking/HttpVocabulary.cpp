#include "VellomarMobile/Networking/HttpVocabulary.h"

const HttpMethod& HttpMethod::get() {
  static const HttpMethod value("GET");
  return value;
}
const HttpMethod& HttpMethod::put() {
  static const HttpMethod value("PUT");
  return value;
}
const HttpMethod& HttpMethod::post() {
  static const HttpMethod value("POST");
  return value;
}
const HttpMethod& HttpMethod::patch() {
  static const HttpMethod value("PATCH");
  return value;
}
const HttpMethod& HttpMethod::deleteMethod() {
  static const HttpMethod value("DELETE");
  return value;
}

const HttpContentType& HttpContentType::json() {
  static const HttpContentType value("application/json");
  return value;
}
const HttpContentType& HttpContentType::formEncoded() {
  static const HttpContentType value("application/x-www-form-urlencoded");
  return value;
}

const HttpHeaderName& HttpHeaderName::authorization() {
  static const HttpHeaderName value("Authorization");
  return value;
}
const HttpHeaderName& HttpHeaderName::contentType() {
  static const HttpHeaderName value("Content-Type");
  return value;
}

std::string name(HttpAuthorizationTokenType tokenType) {
  switch (tokenType) {
    case HttpAuthorizationTokenType::standard:
      return "Bearer";
    case HttpAuthorizationTokenType::apiV1:
      return "Bearer2";
  }
  return "Bearer";
}
