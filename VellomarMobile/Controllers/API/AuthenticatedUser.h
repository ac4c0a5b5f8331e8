#pragma once

#include "VellomarMobile/Models/User/CurrentUser.h"
#include "VellomarMobile/Networking/DataAPI.h"

// What a sign-in, a token refresh or a session bootstrap ends in: the
// registered session and the user it belongs to.
struct AuthenticatedUser {
  DataAPI dataAPI;
  CurrentUser currentUser;
};
