#pragma once

#include "VellomarMobile/Foundation/SourceLocation.h"

class NetworkError;
class PageViewModel;

// A failed sign-in or token refresh, told everywhere it belongs: the
// monitoring event for the error, an information line "Login failed: ..."
// naming the caller, and the network toast.
void reportFailedLogin(PageViewModel& viewModel, const NetworkError& error,
                       SourceLocation location = SourceLocation::current());
