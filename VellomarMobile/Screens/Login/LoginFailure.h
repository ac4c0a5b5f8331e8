#pragma once

#include "VellomarMobile/Foundation/SourceLocation.h"

class NetworkError;
class PageViewModel;

// A failed sign-in or token refresh, told everywhere it belongs: the
// monitoring event for the error, an information line "Login failed: ..."
// naming the caller, and the network toast; or, when the keychain did not
// keep the new session, a toast that says so (the prompt dismissed, the
// keyring locked, or no keyring).
void reportFailedLogin(PageViewModel& viewModel, const NetworkError& error,
                       SourceLocation location = SourceLocation::current());
// The same without the toast, for a caller that tells the user itself.
void recordFailedLogin(PageViewModel& viewModel, const NetworkError& error,
                       SourceLocation location = SourceLocation::current());

// Whether a failed token refresh means that the session is over: the
// service refused the session (an unauthorised answer, or a refresh token it
// no longer knows), or no session is stored at all. Retrying cannot help;
// only a new sign-in can.
bool endsSession(const NetworkError& error);
