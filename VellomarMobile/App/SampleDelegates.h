#pragma once

#include <functional>
#include <memory>
#include <string>

class UIViewController;

// The application and scene delegates of a sample screen that `vellomar
// --sample NAME` shows in place of the app: the scene shows the sample's
// root controller in the key window, and the sample tells what happens on
// standard output, each line starting with "NAME: " (the scene's end as
// "closed", the application's as "terminating").
namespace SampleDelegates {

using Report = std::function<void(const std::string& line)>;
using MakeRoot = std::function<std::shared_ptr<UIViewController>(Report report)>;

// Registers the two delegates under names of the sample's own and answers
// the application delegate's name.
std::string registerSample(const std::string& name, MakeRoot makeRoot);

}  // namespace SampleDelegates
