#include "VellomarMobile/Application/Shell/StateControllerRecordBuilders.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Companies/Company.h"
#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Models/Jobs/Job.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailViewModel.h"

// The record screens and their tabs, each kind's through the templates
// over its description (StateControllerRecordBuilders.h). The candidate's
// screen, with its Resume tab, and its own cards are in
// CandidateDetailViewModelBuilder.cpp.

VELLOMAR_RECORD_KINDS(VELLOMAR_RECORD_TAB_BUILDERS)
VELLOMAR_RECORD_THREE_TAB_KINDS(VELLOMAR_RECORD_SCREEN_BUILDER)
