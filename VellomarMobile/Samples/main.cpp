// The `vellomar-samples` program: shows one of the app's design-time sample
// screens (`--sample NAME`) in place of the app, with the app's options, in a
// desktop window when there is a display, else headless.

#include <cstdio>
#include <cstdlib>

#include "Platform/Foundation/DateClock.h"
#include "VellomarMobile/App/AppMain.h"
#include "VellomarMobile/Samples/Samples.h"

int main(int argc, char** argv) {
  // VELLOMAR_SAMPLES_NOW (seconds since 1970): the samples' clock stands at
  // that instant, so that a picture of a screen that shows today's date is
  // the same on any day (the screenshot tests' references).
  if (const char* now = std::getenv("VELLOMAR_SAMPLES_NOW"); now != nullptr && *now != '\0') {
    char* end = nullptr;
    double seconds = std::strtod(now, &end);
    if (*end != '\0') {
      std::fprintf(stderr, "vellomar-samples: VELLOMAR_SAMPLES_NOW is not seconds since 1970: %s\n",
                   now);
      return 2;
    }
    DateClock::setFixedNow(Date::fromTimeIntervalSince1970(seconds));
  }
  return appMain(argc, argv,
                 AppProgram{.name = "vellomar-samples",
                            .sampleNames = Samples::names(),
                            .samplesUsage = Samples::usage(),
                            .registerSample = Samples::registerClasses,
                            .samplesOnly = true});
}
