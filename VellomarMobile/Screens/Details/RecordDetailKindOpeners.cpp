// The openers of each kind's screen and Details tab (RecordDetailOpeners.h,
// RecordTabOpeners.h), made here, where the kinds' controllers are complete.

#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewController.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewController.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailViewController.h"
#include "VellomarMobile/Screens/Details/RecordDetailOpening.h"

// For Type = Job this instantiates RecordDetailOpener for JobDetailViewController and
// RecordTabOpener for JobDetailHomePageViewController. The key parameter is there to fit the
// list's two arguments and is not used in the expansion.
#define VELLOMAR_RECORD_KIND_OPENERS(Type, key)                                          \
  template struct RecordDetailOpener<Type##DetailViewController, Type##DetailViewModel>; \
  template struct RecordTabOpener<Type##DetailHomePageViewController,                    \
                                  Type##DetailHomePageViewModel>;
// Needs no semicolon, since each expansion ends with its own. A kind added to the list also needs
// its two controller headers included above, because the instantiated openers construct those
// controllers.
VELLOMAR_RECORD_KINDS(VELLOMAR_RECORD_KIND_OPENERS)
#undef VELLOMAR_RECORD_KIND_OPENERS
