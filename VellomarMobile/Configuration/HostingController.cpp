/*
 * Gives one constant status bar style, whatever content is hosted.
 */
#include "VellomarMobile/Configuration/HostingController.h"

UIStatusBarStyle HostingController::preferredStatusBarStyle() const {
  return UIStatusBarStyle::lightContent;
}
