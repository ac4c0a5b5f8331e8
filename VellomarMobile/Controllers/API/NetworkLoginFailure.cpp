/*
 * Flattens a network error into the kind, code and text that analytics reports, with 0 or empty
 * text for missing values.
 */
#include "VellomarMobile/Controllers/API/NetworkLoginFailure.h"

LoginFailure loginFailure(const NetworkError& error) {
  LoginFailure failure;
  failure.kind = error.kind();
  failure.code = error.code().value_or(0);
  if (const auto* other = error.as<NetworkError::Other>()) {
    failure.text = localizedDescription(other->error);
  } else {
    failure.text = error.text().value_or("");
  }
  return failure;
}
