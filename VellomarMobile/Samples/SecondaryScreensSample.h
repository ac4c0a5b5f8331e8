#pragma once

#include <string>
#include <vector>

// The secondary screens of a record, shown in place of the app over a
// sample candidate and reaching no service:
//
// - `vellomar-samples --sample secondary-screens`: a record's stand-in
//   screen with one button per screen (summary, e-mail, custom fields,
//   folder, skills, career update, suitability) and the candidate's
//   avatar, which opens the photo with the zoom out of it; each screen's back button tells the
//   stand-in, which pops it.
// - `--sample detail-summary`, `detail-email`, `detail-custom-fields`,
//   `detail-folder`, `detail-photo`, `detail-skills`, `detail-career-update`
//   and `detail-suitability`: the same, the screen already open.
//
// The summary is HTML with a link and a script (which does nothing); the
// e-mail screen has a main and two other addresses, and the mail app is
// the Mail app, so a tapped address goes straight to it; the custom fields
// are three, the second a link; the skills are three groups in one
// category (one without skills) and a category without groups; the career
// update has a video (handed to the browser) and two courses; the
// suitability a preference and an exclusion.
//
// What happens is told on standard output, one line each after the
// sample's name and ": ": "showing SCREEN" (the controller on top),
// "dismissed MODE" (a screen's report to the stand-in: manual, swipedBack),
// "opened URL" (a link or an e-mail handed to its app), "photo shown" and
// "photo closed".
namespace SecondaryScreensSample {

// The names of the samples, the first the stand-in screen alone.
const std::vector<std::string>& names();
std::string registerClasses(const std::string& name);

}  // namespace SecondaryScreensSample
