#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

// How the `vellomar` program was asked to run.
//
//   vellomar [--config FILE] [--api-host HOST] [--ca-file FILE]
//            [--web-application-url URL] [--monitoring-token TOKEN]
//            [--headless] [--screenshot FILE]
//
// A configuration file is a JSON object with any of the keys "apiHost",
// "caFile", "webApplicationURL" and "monitoringToken"; options on the
// command line take the place of the file's values. Without a window on
// this platform the app runs headless: `--headless` runs it until nothing
// is left to do, and `--screenshot FILE` then writes the window to a PNG.
struct AppOptions {
  std::optional<std::string> apiHost;
  std::optional<std::string> caFile;
  std::optional<std::string> webApplicationURL;
  std::optional<std::string> monitoringToken;
  bool headless = false;
  std::optional<std::string> screenshot;
  bool help = false;

  // The options of the arguments (the program's name first), or the reason
  // they cannot be used.
  static std::variant<AppOptions, std::string> parse(const std::vector<std::string>& arguments);

  static std::string usage();
};
