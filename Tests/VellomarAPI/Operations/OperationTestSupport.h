#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/GraphQL/GraphQLExecutor.h"
#include "Platform/GraphQL/SelectionSet.h"
#include "Tests/Support/SourceRoot.h"

// Helpers of the operation tests.
namespace operationtests {

// This folder, found from the source tree so that the tests run from anywhere.
inline std::filesystem::path testFolder() {
  return testsupport::sourceRoot() / "Tests/VellomarAPI/Operations";
}

// The "data" of the answer that the stand-in service (Tools/service) gave to
// the operation `operationName`, kept in Responses/<operationName>.json. The
// answers were taken from a stand-in started with `--today 2026-05-15` in UTC,
// signed in as its main sample user, its port written as 8443.
inline nlohmann::json standInData(const std::string& operationName) {
  auto file = testFolder() / "Responses" / (operationName + ".json");
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("no stand-in response " + file.string());
  return nlohmann::json::parse(stream).at("data");
}

// Reads `data` as the client does: checked against the selections first,
// then wrapped in the root selection set. Data read as its answer is parsed
// must come out the same as data read apart.
template <class Operation>
typename Operation::Data read(const nlohmann::json& data) {
  using Data = typename Operation::Data;
  DataDict checked = GraphQLExecutor::execute(selectionSetSchema<Data>(), data);
  const std::optional<DataDict> parsed = GraphQLExecutor::parseResponse(
      selectionSetSchema<Data>(), nlohmann::json{{"data", data}}.dump());
  const DataValue* parsedData = parsed ? parsed->value().find("data") : nullptr;
  if (!parsedData || *parsedData != checked.value()) {
    throw std::logic_error("the answer read as it was parsed differs from its data read apart");
  }
  return Data(std::move(checked));
}

// The keys of the JSON object written as `text`: which fields a record's
// coded form writes.
inline std::set<std::string> keysOf(const std::string& text) {
  const nlohmann::json object = nlohmann::json::parse(text);
  std::set<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.insert(key);
  return keys;
}

}  // namespace operationtests
