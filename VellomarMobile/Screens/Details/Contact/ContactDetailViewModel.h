#pragma once

// The contact screen's view model is declared with the contact's description;
// this header stays for the screens that include it by its old name.
#include "VellomarMobile/Screens/Details/Contact/ContactDetailKind.h"
