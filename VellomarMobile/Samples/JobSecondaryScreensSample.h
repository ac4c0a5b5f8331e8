#pragma once

#include <string>

// The secondary screens of a job, shown in place of the app over a sample
// job (`vellomar-samples --sample job-secondary-screens`): a stand-in job
// screen with one button per screen (candidate matches, compliance, other
// contacts); each screen's back button tells the stand-in, which pops it.
//
// The candidate matches come from a stand-in search of 120 candidates
// answered 50 at a time. What happens is told on standard output, one line
// each after "job-secondary-screens: ": "showing SCREEN" (the controller
// on top), "asked offset N" (a page of matches asked for) and "dismissed
// MODE" (a screen's report to the stand-in).
namespace JobSecondaryScreensSample {

std::string registerClasses();

}  // namespace JobSecondaryScreensSample
