#pragma once

// The candidate screen's view model is declared with the candidate's description;
// this header stays for the screens that include it by its old name.
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailKind.h"
