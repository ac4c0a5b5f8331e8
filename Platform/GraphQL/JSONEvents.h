#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/GraphQL/DataValue.h"

// Gives a JSON value to a handler of the JSON library's event interface
// (`nlohmann::json::sax_parse`) event by event, as parsing its text would:
// the readers of response text read a value made in code the same way. The
// handler takes keys and texts as `const std::string&`, here the value's
// own. False as soon as the handler gives up.
template <class Handler>
bool sendJSONEvents(const nlohmann::json& value, Handler& handler) {
  using Type = nlohmann::json::value_t;
  switch (value.type()) {
    case Type::object:
      if (!handler.start_object(value.size())) return false;
      for (const auto& [name, member] : value.items()) {
        if (!handler.key(name) || !sendJSONEvents(member, handler)) return false;
      }
      return handler.end_object();
    case Type::array:
      if (!handler.start_array(value.size())) return false;
      for (const auto& element : value) {
        if (!sendJSONEvents(element, handler)) return false;
      }
      return handler.end_array();
    case Type::string:
      return handler.string(value.get_ref<const std::string&>());
    case Type::boolean:
      return handler.boolean(value.get<bool>());
    case Type::number_integer:
      return handler.number_integer(value.get<nlohmann::json::number_integer_t>());
    case Type::number_unsigned:
      return handler.number_unsigned(value.get<nlohmann::json::number_unsigned_t>());
    case Type::number_float:
      return handler.number_float(value.get<double>(), std::string());
    case Type::null:
      return handler.null();
    default:
      return false;
  }
}

// The scalar events of that interface as values, given to Derived's
// `scalar(DataValue)`; binary values and parse errors end the reading.
template <class Derived>
class DataValueEvents {
 public:
  using json = nlohmann::json;

  bool null() { return self().scalar(DataValue()); }
  bool boolean(bool value) { return self().scalar(DataValue::boolean(value)); }
  bool number_integer(json::number_integer_t value) {
    return self().scalar(DataValue::integer(value));
  }
  bool number_unsigned(json::number_unsigned_t value) {
    return self().scalar(DataValue::unsignedInteger(value));
  }
  bool number_float(json::number_float_t value, const json::string_t&) {
    return self().scalar(DataValue::floating(value));
  }
  bool binary(json::binary_t&) { return false; }
  bool parse_error(std::size_t, const std::string&, const json::exception&) { return false; }

 private:
  Derived& self() { return static_cast<Derived&>(*this); }
};
