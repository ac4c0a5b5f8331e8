/*
 * Wraps one entry of a response's error list as an exception. The what() text is fixed at
 * construction, while the members are looked up in the kept JSON at each call.
 */
#include "Platform/GraphQL/GraphQLResult.h"

namespace {

std::string describe(const nlohmann::json& object) {
  if (object.is_object()) {
    auto message = object.find("message");
    if (message != object.end() && message->is_string()) return message->get<std::string>();
  }
  // The entry itself is not quoted: it may hold the values that were refused.
  return "GraphQL error without a message";
}

}  // namespace

// The base class is initialised before object_, so describe reads the entry before it is moved
// from.
GraphQLError::GraphQLError(nlohmann::json object)
    : std::runtime_error(describe(object)), object_(std::move(object)) {}

std::optional<std::string> GraphQLError::message() const {
  const auto& value = member("message");
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

const nlohmann::json& GraphQLError::member(const char* key) const {
  // One shared null with static lifetime, so a reference can be returned for a missing member or
  // an entry that is no object.
  static const nlohmann::json missing;
  if (!object_.is_object()) return missing;
  auto found = object_.find(key);
  return found == object_.end() ? missing : *found;
}
