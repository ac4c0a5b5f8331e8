#pragma once

// The record screens' openers are declared together; this header stays for
// the screens that include it by the kind's name.
#include "VellomarMobile/Screens/Shared/Openers/RecordDetailOpeners.h"
