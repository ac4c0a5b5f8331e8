#pragma once

#include "VellomarMobile/Controllers/AnalyticsController.h"
#include "VellomarMobile/Networking/NetworkError.h"

// The analytics form of a failed sign-in or token refresh: the error's case,
// its status (or byte count) and its text (the redirect's target, the
// underlying error's description for `other`).
LoginFailure loginFailure(const NetworkError& error);
