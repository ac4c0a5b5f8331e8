#pragma once

#include <source_location>

class NetworkError;
class PageViewModel;

// A failed sign-in or token refresh, told everywhere it belongs: the
// monitoring event for the error, an information line "Login failed: ..."
// naming the caller, and the network toast.
void reportFailedLogin(PageViewModel& viewModel, const NetworkError& error,
                       std::source_location location = std::source_location::current());
