#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

// How the `vellomar` program was asked to run.
//
//   vellomar [--config FILE] [--api-host HOST] [--ca-file FILE]
//            [--web-application-url URL] [--monitoring-token TOKEN]
//            [--headless] [--scale 1|2] [--screenshot FILE] [--inspect DIR]
//            [--now SECONDS] [--clock-control FIFO]
//   vellomar-samples --sample NAME [the same options]
//
// A configuration file is a JSON object with any of the keys "apiHost",
// "caFile", "webApplicationURL" and "monitoringToken"; options on the
// command line take the place of the file's values. The app shows its window
// on the desktop when there is a display (DISPLAY or WAYLAND_DISPLAY), at
// the `--scale` asked for (else the one that suits the display); without a
// display, or with `--headless`, it runs until nothing is left to do.
// `--screenshot FILE` writes the window to a PNG once the app is first idle
// (headless, it then ends). `--sample NAME` shows one of the sample screens
// in place of the app; only the samples program (VellomarMobile/Samples)
// knows any. `--inspect DIR` has the window describe what it shows after
// every frame in DIR/screen.json (see ScreenInspector), for window tests.
// `--now SECONDS` (for tests too) starts the clock at that instant (seconds
// since 1970), which then runs on: a test can start a minute before midnight.
// `--clock-control FIFO` (for window tests) moves that clock ahead while the
// app runs, by the instants written to the named pipe (ClockControl).
struct AppOptions {
  std::optional<std::string> apiHost;
  std::optional<std::string> caFile;
  std::optional<std::string> webApplicationURL;
  std::optional<std::string> monitoringToken;
  bool headless = false;
  // 1 or 2 pixels per point; none: what suits the display.
  std::optional<int> scale;
  std::optional<std::string> screenshot;
  std::optional<std::string> sample;
  std::optional<std::string> inspect;
  // Seconds since 1970 the clock starts at; none: the system clock.
  std::optional<double> now;
  // The named pipe a window test moves the clock ahead through; none: the
  // clock moves only as time passes.
  std::optional<std::string> clockControl;
  bool help = false;

  // The options of the arguments (the program's name first), or the reason
  // they cannot be used. `--sample` takes one of `sampleNames`; with none it
  // is an unknown option.
  static std::variant<AppOptions, std::string> parse(
      const std::vector<std::string>& arguments, const std::vector<std::string>& sampleNames = {});

  // The seconds since 1970 a text gives (a finite number, nothing else).
  static std::optional<double> secondsSince1970(const std::string& text);

  // The usage of the program named; with samples, `samplesUsage` tells of
  // them after the options.
  static std::string usage(const std::string& program = "vellomar",
                           const std::string& samplesUsage = {});

  // Whether the app opens a desktop window: not headless, with a display.
  bool opensWindow(bool displayAvailable) const { return !headless && displayAvailable; }
  // Whether the environment names a display (DISPLAY or WAYLAND_DISPLAY).
  static bool displayAvailable();
};
