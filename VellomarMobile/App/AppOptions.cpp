#include "VellomarMobile/App/AppOptions.h"

#include <algorithm>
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

std::variant<AppOptions, std::string> AppOptions::parse(const std::vector<std::string>& arguments) {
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
    } else if (argument == "--sample") {
      const auto name = value();
      if (!name) return "--sample needs a name";
      const auto& names = sampleNames();
      if (std::find(names.begin(), names.end(), *name) == names.end()) {
        return "no sample named \"" + *name + "\"";
      }
      options.sample = *name;
    } else if (argument == "--screenshot" || argument == "--config") {
      auto path = value();
      if (!path || path->empty()) return argument + " needs a file";
      (argument == "--config" ? configuration : options.screenshot) = *path;
    } else if (argument == "--inspect") {
      auto path = value();
      if (!path || path->empty()) return "--inspect needs a folder";
      options.inspect = *path;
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

std::string AppOptions::usage() {
  return "usage: vellomar [--config FILE] [--api-host HOST] [--ca-file FILE]\n"
         "                [--web-application-url URL] [--monitoring-token TOKEN]\n"
         "                [--headless] [--scale 1|2] [--screenshot FILE] [--sample NAME]\n"
         "                [--inspect DIR]\n"
         "\n"
         "Runs the Vellomar recruiter's client. With a display (DISPLAY or\n"
         "WAYLAND_DISPLAY) it opens a window of the phone's screen, at --scale 1 or 2\n"
         "(else what suits the display); without one, or with --headless, it runs\n"
         "until it has nothing left to do. --screenshot FILE writes its window to a\n"
         "PNG file once it is first idle. --sample NAME shows a design-time sample\n"
         "screen in place of the app: window-test (the platform's screen for desktop\n"
         "input), selector (every kind of selector sheet), paged-screen (three sample\n"
         "lists), settings (a signed-in sample user's), interviews (a day of sample\n"
         "interviews and the task pickers), calendar (the calendar card and the date\n"
         "and time sheets) or task-entry (the task editor and the task detail on\n"
         "sample tasks).\n"
         "The home screen's menus that no screen shows have samples too: action-menu\n"
         "(the create-new action menu) and popup-menu (the popup menu over some content).\n"
         "--inspect DIR (for window tests) writes after every frame of the window a\n"
         "description of what it shows to DIR/screen.json (made when missing): each\n"
         "view on screen with its class, accessibility identifier and label, text,\n"
         "frame in window pixels and whether it is hidden, enabled, selected or\n"
         "focused, with the frame's number.\n"
         "A configuration file is a JSON object with any of \"apiHost\", \"caFile\",\n"
         "\"webApplicationURL\" and \"monitoringToken\"; options take the place of its values.\n";
}

const std::vector<std::string>& AppOptions::sampleNames() {
  static const std::vector<std::string> names{"window-test", "selector",    "paged-screen",
                                              "settings",    "interviews",  "calendar",
                                              "task-entry",  "action-menu", "popup-menu"};
  return names;
}

bool AppOptions::displayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}
