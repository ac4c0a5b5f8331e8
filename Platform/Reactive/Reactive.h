#pragma once

// Everything of the publisher framework in one include.
#include "Platform/Reactive/Cancellable.h"
#include "Platform/Reactive/Published.h"
#include "Platform/Reactive/Publisher.h"
#include "Platform/Reactive/PublisherCombining.h"
#include "Platform/Reactive/PublisherErrors.h"
#include "Platform/Reactive/PublisherTiming.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/Reactive/Result.h"
#include "Platform/Reactive/Scheduler.h"
#include "Platform/Reactive/Sources.h"
#include "Platform/Reactive/Subjects.h"
