#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the `vellomar` program and the `vellomar-samples` program share: the
// options read, the app's delegates registered, and the application loop run
// in a desktop window when there is a display, else headless.
struct AppProgram {
  // The program's name, as its messages start ("vellomar").
  std::string name;
  // The sample screens `--sample NAME` may show; none: the option is unknown.
  std::vector<std::string> sampleNames;
  // What the usage says of them.
  std::string samplesUsage;
  // Registers the delegates of the sample named and answers the name of its
  // application delegate; called only with one of `sampleNames`.
  std::function<std::string(const std::string& sample)> registerSample;
  // Whether the program shows nothing but a sample (`--sample` required).
  bool samplesOnly = false;
};

// Runs the program with the command line given; answers its exit code.
int appMain(int argc, char** argv, const AppProgram& program);
