#pragma once

#include <functional>
#include <memory>
#include <string>

class UIViewController;

// The sample screen `vellomar-samples --sample interviews` shows in place of the
// app: today's interview list of four sample interviews (one without a
// company, one held online) under two buttons that open the record picker
// for candidates and the assignee picker over sample people; a tapped
// interview opens its detail screen. It reaches no service.
//
// What happens is told through `report`, one line each: "showing TITLE" (a
// screen pushed or uncovered), "records IDS" and "assignees IDS" (what a
// picker reported, ids joined by ","), "opened URL" (a location handed
// over), and, once the window's content has come to rest after a change,
// "at X Y TEXT" for every visible text and "at X Y check" / "at X Y search"
// for the pickers' controls (window points), then "settled".
namespace InterviewsSample {

using Report = std::function<void(const std::string& line)>;

std::shared_ptr<UIViewController> makeRootViewController(Report report);

// Registers the sample's application and scene delegates and answers the
// application delegate's name.
std::string registerClasses();

}  // namespace InterviewsSample
