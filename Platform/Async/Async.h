#pragma once

// Everything of the async tasks in one include.
#include "Platform/Async/Actor.h"
#include "Platform/Async/Continuation.h"
#include "Platform/Async/PublisherAwait.h"
#include "Platform/Async/Task.h"
