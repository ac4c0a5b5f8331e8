#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/GraphQL/GraphQLExecutor.h"
#include "Platform/GraphQL/SelectionSet.h"

// Helpers of the operation tests.
namespace operationtests {

// This folder, found from the source file so that the tests run from anywhere.
// A compiler cache may name the file relative to the build folder
// ("../Tests/..."); from anywhere else (CTest runs the tests from the project
// root) the path is then taken from the project root.
inline std::filesystem::path testFolder() {
  const std::filesystem::path folder = std::filesystem::path(__FILE__).parent_path();
  if (folder.is_absolute() || std::filesystem::exists(folder)) return folder;
  std::filesystem::path fromRoot;
  bool leading = true;
  for (const std::filesystem::path& part : folder) {
    if (leading && part == "..") continue;
    leading = false;
    fromRoot /= part;
  }
  return fromRoot;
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
// then wrapped in the root selection set.
template <class Operation>
typename Operation::Data read(const nlohmann::json& data) {
  using Data = typename Operation::Data;
  return Data(DataDict(GraphQLExecutor::execute(selectionSetSchema<Data>(), data)));
}

}  // namespace operationtests
