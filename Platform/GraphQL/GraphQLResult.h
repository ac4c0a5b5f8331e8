#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One entry of a response's "errors" list. It is an error type of its own:
// the asynchronous client calls throw the first one of a response without
// data.
class GraphQLError : public std::runtime_error {
 public:
  explicit GraphQLError(nlohmann::json object);

  // The entry's "message", when it has one.
  std::optional<std::string> message() const;
  // "path", "locations" and "extensions" as received (null when missing).
  const nlohmann::json& path() const { return member("path"); }
  const nlohmann::json& locations() const { return member("locations"); }
  const nlohmann::json& extensions() const { return member("extensions"); }
  // The whole entry.
  const nlohmann::json& object() const { return object_; }

  bool operator==(const GraphQLError& other) const { return object_ == other.object_; }

 private:
  const nlohmann::json& member(const char* key) const;
  nlohmann::json object_;
};

// Where a result came from.
enum class GraphQLResultSource { cache, server };

// What one run of an operation gives: its data and/or its GraphQL errors.
// Data that comes with errors is still data; whether that counts as success
// is the caller's decision.
template <class Data>
struct GraphQLResult {
  std::optional<Data> data;
  std::optional<std::vector<GraphQLError>> errors;
  std::optional<nlohmann::json> extensions;
  GraphQLResultSource source = GraphQLResultSource::server;
};
