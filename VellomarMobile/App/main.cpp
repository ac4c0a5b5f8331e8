// The `vellomar` program: reads its options, then runs the app on the
// platform's application loop with AppDelegate and SceneDelegate, in a
// desktop window when there is a display, else headless.

#include "VellomarMobile/App/AppMain.h"

int main(int argc, char** argv) {
  AppProgram program;
  program.name = "vellomar";
  return appMain(argc, argv, program);
}
