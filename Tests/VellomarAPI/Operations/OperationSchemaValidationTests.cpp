/*
 * Writes the documents from allOperations to a temporary JSON file and has the Node script
 * validate.js check them. The test passes when the script exits with 0 and reports the full count
 * as valid. Where Node.js or the graphql package is not installed, it is skipped rather than
 * failed.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Tests/VellomarAPI/Operations/OperationTestSupport.h"
#include "VellomarAPI/Sources/Operations/AllOperations.h"

namespace {

namespace fs = std::filesystem;

struct CommandResult {
  int exitStatus;
  std::string output;
};

// Captures stderr along with stdout, so the script's errors appear in the failure message. An exit
// status of -1 means that the pipe could not be opened or the command did not exit normally.
CommandResult run(const std::string& command) {
  CommandResult result{-1, {}};
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
    result.output += buffer.data();
  int status = pclose(pipe);
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Keeps a path with spaces in it a single shell argument.
std::string quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

// Every document of the module, checked by graphql-js against the schema of
// the stand-in service: fields, arguments, variable types and nesting.
TEST(OperationSchemaValidationTests, EveryDocumentIsValidAgainstTheServiceSchema) {
  const fs::path service = operationtests::testFolder() / "../../../Tools/service";
  if (run("node --version").exitStatus != 0) GTEST_SKIP() << "Node.js is not installed";
  if (!fs::exists(service / "node_modules/graphql")) {
    GTEST_SKIP() << "graphql-js is not installed: run npm ci in Tools/service";
  }

  nlohmann::json documents = nlohmann::json::array();
  for (const auto& operation : VellomarAPI::allOperations()) {
    documents.push_back(
        {{"operationName", operation.operationName}, {"query", operation.document}});
  }
  // The process id keeps test processes running side by side from overwriting each other's file.
  const fs::path file =
      fs::temp_directory_path() / ("vellomar-operations-" + std::to_string(::getpid()) + ".json");
  // The unnamed stream is closed at the end of this statement, so the file is complete before Node
  // reads it.
  std::ofstream(file) << documents.dump(2);

  CommandResult result = run("node " + quoted(service / "validate.js") + " " + quoted(file));
  fs::remove(file);
  EXPECT_EQ(result.exitStatus, 0) << result.output;
  // Exit status 0 alone would not show that the script saw every document.
  const std::string count = std::to_string(documents.size());
  EXPECT_NE(result.output.find(count + " of " + count + " documents valid"), std::string::npos)
      << result.output;
}

}  // namespace
