// The `vellomar-samples` program: shows one of the app's design-time sample
// screens (`--sample NAME`) in place of the app, with the app's options, in a
// desktop window when there is a display, else headless.

#include "VellomarMobile/App/AppMain.h"
#include "VellomarMobile/Samples/Samples.h"

int main(int argc, char** argv) {
  return appMain(argc, argv,
                 AppProgram{.name = "vellomar-samples",
                            .sampleNames = Samples::names(),
                            .samplesUsage = Samples::usage(),
                            .registerSample = Samples::registerClasses,
                            .samplesOnly = true});
}
