#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "VellomarMobile/App/AppOptions.h"

namespace {

// The samples program's samples, for the cases of `--sample`.
const std::vector<std::string> samples{"window-test", "selector"};

std::variant<AppOptions, std::string> parse(std::vector<std::string> arguments,
                                            const std::vector<std::string>& sampleNames = {}) {
  arguments.insert(arguments.begin(), "vellomar");
  return AppOptions::parse(arguments, sampleNames);
}

std::string writeConfiguration(const std::string& name, const std::string& text) {
  auto path = std::filesystem::path(::testing::TempDir()) / name;
  std::ofstream(path) << text;
  return path.string();
}

}  // namespace

TEST(AppOptions, CommandLineOptionsTakeThePlaceOfTheConfigurationFile) {
  auto file =
      writeConfiguration("vellomar-config.json",
                         R"({"apiHost": "api.vellomar.example", "caFile": "/etc/vellomar/ca.pem",
          "monitoringToken": "file-token"})");
  auto parsed = parse(
      {"--config", file, "--api-host", "127.0.0.1:8443", "--headless", "--screenshot", "out.png"});
  ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed)) << std::get<std::string>(parsed);
  const auto& options = std::get<AppOptions>(parsed);
  EXPECT_EQ(options.apiHost, "127.0.0.1:8443");
  EXPECT_EQ(options.caFile, "/etc/vellomar/ca.pem");
  EXPECT_EQ(options.monitoringToken, "file-token");
  EXPECT_FALSE(options.webApplicationURL.has_value());
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.screenshot, "out.png");
}

TEST(AppOptions, UnusableArgumentsAndFilesAreRefusedWithTheReason) {
  auto notAnObject = writeConfiguration("vellomar-list.json", "[1, 2]");
  auto unknownKey = writeConfiguration("vellomar-unknown.json", R"({"apiHots": "x"})");
  auto notText = writeConfiguration("vellomar-number.json", R"({"apiHost": 8443})");
  auto tooDeep =
      writeConfiguration("vellomar-deep.json", std::string(100000, '[') + std::string(100000, ']'));
  auto outOfRange = writeConfiguration("vellomar-range.json", R"({"apiHost": 1e400})");
  struct Case {
    std::vector<std::string> arguments;
    std::string reason;
    std::vector<std::string> sampleNames = {};
  };
  const std::vector<Case> cases = {
      {{"--colour"}, "unknown option --colour"},
      {{"--api-host"}, "--api-host needs a value"},
      {{"--screenshot"}, "--screenshot needs a file"},
      {{"--inspect"}, "--inspect needs a folder"},
      {{"--inspect", ""}, "--inspect needs a folder"},
      {{"--clock-control"}, "--clock-control needs a file"},
      {{"--now"}, "--now needs seconds since 1970"},
      {{"--now", "2026-12-31T23:59:00Z"}, "--now needs seconds since 1970"},
      {{"--now", "inf"}, "--now needs seconds since 1970"},
      {{"--scale", "3"}, "--scale needs 1 or 2"},
      {{"--scale"}, "--scale needs 1 or 2"},
      {{"--sample", "window-test"}, "unknown option --sample"},
      {{"--sample", "sign-in"}, "no sample named \"sign-in\"", samples},
      {{"--sample"}, "--sample needs a name", samples},
      {{"--config", "/nonexistent/vellomar.json"}, "cannot read the configuration file"},
      {{"--config", notAnObject}, "is not a JSON object"},
      {{"--config", unknownKey}, "unknown key \"apiHots\""},
      {{"--config", notText}, "is not a text"},
      {{"--config", tooDeep}, "cannot be read as JSON: The given data was not valid JSON."},
      {{"--config", outOfRange}, "cannot be read as JSON: The given data was not valid JSON."},
  };
  for (const auto& [arguments, reason, sampleNames] : cases) {
    auto parsed = parse(arguments, sampleNames);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << arguments.front();
    EXPECT_NE(std::get<std::string>(parsed).find(reason), std::string::npos)
        << std::get<std::string>(parsed);
  }
}

TEST(AppOptions, TheWindowOpensWithADisplayUnlessHeadlessIsAsked) {
  auto parsed = parse({"--scale", "2", "--sample", "window-test", "--screenshot", "shot.png",
                       "--inspect", "screen", "--now", "1798761540.5", "--clock-control", "clock"},
                      samples);
  ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed)) << std::get<std::string>(parsed);
  const auto& options = std::get<AppOptions>(parsed);
  EXPECT_EQ(options.scale, 2);
  EXPECT_EQ(options.sample, "window-test");
  EXPECT_EQ(options.screenshot, "shot.png");
  EXPECT_EQ(options.inspect, "screen");
  EXPECT_EQ(options.now, 1798761540.5);
  EXPECT_EQ(options.clockControl, "clock");
  EXPECT_TRUE(options.opensWindow(true));
  EXPECT_FALSE(options.opensWindow(false));
  auto headless = std::get<AppOptions>(parse({"--headless"}));
  EXPECT_FALSE(headless.opensWindow(true));
}
