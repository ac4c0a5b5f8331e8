#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "VellomarMobile/Application/Shell/AnyStateController.h"

struct CurrentUser;
class DataAPI;

// Design-time composition roots for the sample screens and the tests, held
// as the protocols the root adopts (AnyStateController), not as the root.

using PreviewRoot = std::shared_ptr<AnyStateController>;

// A new design-time root: the production wiring over an in-memory keychain
// and settings store. It registers nothing.
PreviewRoot makePreviewRoot();
// A design-time root with a user and a session registered with its API
// controller: `user` is asked first (no user logs out), then
// `authorization` (no session exits), each once.
PreviewRoot makePreviewRoot(const std::function<std::optional<CurrentUser>()>& user,
                            const std::function<std::optional<DataAPI>()>& authorization);
// The same with the sample user and a new placeholder session.
PreviewRoot makeSignedInPreviewRoot();
