#include "VellomarMobile/App/AppOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Platform/Foundation/JSONCoding.h"

namespace {

using Field = std::optional<std::string> AppOptions::*;

// The settings a file or an option may give, by their names in each.
struct Setting {
  const char* option;
  const char* key;
  Field field;
};

constexpr Setting settings[] = {
    {"--api-host", "apiHost", &AppOptions::apiHost},
    {"--ca-file", "caFile", &AppOptions::caFile},
    {"--web-application-url", "webApplicationURL", &AppOptions::webApplicationURL},
    {"--monitoring-token", "monitoringToken", &AppOptions::monitoringToken},
};

// Reads the file's settings into `options`; the reason on failure.
std::optional<std::string> readConfiguration(const std::string& path, AppOptions& options) {
  std::ifstream file(path);
  if (!file) return "cannot read the configuration file " + path;
  std::stringstream text;
  text << file.rdbuf();
  nlohmann::json json;
  try {
    json = JSONDecoder::parseUnordered(text.str());
  } catch (const DecodingError& refused) {
    return "the configuration file " + path +
           " cannot be read as JSON: " + refused.debugDescription();
  }
  if (!json.is_object()) return "the configuration file " + path + " is not a JSON object";
  for (const auto& [key, value] : json.items()) {
    const Setting* setting = nullptr;
    for (const auto& candidate : settings) {
      if (key == candidate.key) setting = &candidate;
    }
    if (!setting) return "the configuration file " + path + " has an unknown key \"" + key + "\"";
    if (!value.is_string()) {
      return "\"" + key + "\" in the configuration file " + path + " is not a text";
    }
    options.*(setting->field) = value.get<std::string>();
  }
  return std::nullopt;
}

}  // namespace

std::variant<AppOptions, std::string> AppOptions::parse(
    const std::vector<std::string>& arguments, const std::vector<std::string>& sampleNames) {
  AppOptions options;
  AppOptions fromCommandLine;
  std::optional<std::string> configuration;
  for (std::size_t index = 1; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    auto value = [&]() -> std::optional<std::string> {
      if (index + 1 >= arguments.size()) return std::nullopt;
      return arguments[++index];
    };
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--scale") {
      const auto scale = value();
      if (scale != "1" && scale != "2") return "--scale needs 1 or 2";
      options.scale = *scale == "2" ? 2 : 1;
    } else if (argument == "--sample" && !sampleNames.empty()) {
      const auto name = value();
      if (!name) return "--sample needs a name";
      if (std::find(sampleNames.begin(), sampleNames.end(), *name) == sampleNames.end()) {
        return "no sample named \"" + *name + "\"";
      }
      options.sample = *name;
    } else if (argument == "--screenshot" || argument == "--config") {
      auto path = value();
      if (!path || path->empty()) return argument + " needs a file";
      (argument == "--config" ? configuration : options.screenshot) = *path;
    } else if (argument == "--now") {
      const auto text = value();
      const auto seconds = text ? secondsSince1970(*text) : std::nullopt;
      if (!seconds) return "--now needs seconds since 1970";
      options.now = *seconds;
    } else if (argument == "--inspect" || argument == "--clock-control") {
      auto path = value();
      const bool folder = argument == "--inspect";
      if (!path || path->empty()) return argument + (folder ? " needs a folder" : " needs a file");
      (folder ? options.inspect : options.clockControl) = *path;
    } else {
      const Setting* setting = nullptr;
      for (const auto& candidate : settings) {
        if (argument == candidate.option) setting = &candidate;
      }
      if (!setting) return "unknown option " + argument;
      auto text = value();
      if (!text) return argument + " needs a value";
      fromCommandLine.*(setting->field) = *text;
    }
  }
  if (configuration) {
    if (auto failure = readConfiguration(*configuration, options)) return *failure;
  }
  for (const auto& setting : settings) {
    if (fromCommandLine.*(setting.field))
      options.*(setting.field) = fromCommandLine.*(setting.field);
  }
  return options;
}

std::optional<double> AppOptions::secondsSince1970(const std::string& text) {
  char* end = nullptr;
  const double seconds = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(seconds)) return std::nullopt;
  return seconds;
}

std::string AppOptions::usage(const std::string& program, const std::string& samplesUsage) {
  const std::string indent(program.size() + 8, ' ');
  const bool samples = !samplesUsage.empty();
  std::string text = "usage: " + program + (samples ? " --sample NAME" : "") +
                     " [--config FILE] [--api-host HOST]\n" + indent +
                     "[--ca-file FILE] [--web-application-url URL]\n" + indent +
                     "[--monitoring-token TOKEN] [--headless] [--scale 1|2]\n" + indent +
                     "[--screenshot FILE] [--inspect DIR] [--now SECONDS]\n" + indent +
                     "[--clock-control FIFO]\n"
                     "\n";
  text += samples ? "Shows a design-time sample screen of the Vellomar recruiter's client in\n"
                    "place of the app."
                  : "Runs the Vellomar recruiter's client.";
  text +=
      " With a display (DISPLAY or WAYLAND_DISPLAY) it opens a window\n"
      "of the phone's screen, at --scale 1 or 2 (else what suits the display);\n"
      "without one, or with --headless, it runs until it has nothing left to do.\n"
      "--screenshot FILE writes its window to a PNG file once it is first idle.\n"
      "--inspect DIR (for window tests) writes after every frame of the window a\n"
      "description of what it shows to DIR/screen.json (made when missing): each\n"
      "view on screen with its class, accessibility identifier and label, text,\n"
      "frame in window pixels and whether it is hidden, enabled, selected or\n"
      "focused, with the frame's number.\n"
      "--now SECONDS (for tests) starts the app's clock at that many seconds since\n"
      "1970 (UTC), from where it runs on as time passes.\n"
      "--clock-control FIFO (for window tests) reads lines of seconds since 1970\n"
      "from the named pipe (made when missing), each moving the app's clock ahead\n"
      "to that instant as if the time between had passed at once: the timers due\n"
      "by then fire. Each move is told on standard output. The pipe must be the\n"
      "user's own and writable by no one else, as the one made (mode 0600).\n";
  if (samples) text += samplesUsage;
  text +=
      "A configuration file is a JSON object with any of \"apiHost\", \"caFile\",\n"
      "\"webApplicationURL\" and \"monitoringToken\"; options take the place of its values.\n";
  if (!samples) text += "The sample screens are a program of their own, vellomar-samples.\n";
  return text;
}

bool AppOptions::displayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}
