#pragma once

// The company screen's view model is declared with the company's description;
// this header stays for the screens that include it by its old name.
#include "VellomarMobile/Screens/Details/Company/CompanyDetailKind.h"
