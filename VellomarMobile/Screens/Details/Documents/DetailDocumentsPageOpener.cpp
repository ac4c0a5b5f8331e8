/*
 * Emits the members of the record tab opener for the candidate, company, contact and job Documents
 * tabs in this one translation unit, where the kinds' headers and the page's full types are
 * included.
 */
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailKind.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailKind.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailKind.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailOpening.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailTabs.h"

// Every kind's Documents tab is this page, made over the kind's whole view
// model, which the page's own source does not read.
template struct RecordTabOpener<CandidateDetailDocumentsPageViewController,
                                CandidateDetailDocumentsPageViewModel>;
// An explicit instantiation definition may appear once in a program for the same arguments, so
// each controller and view model pair stands here a single time.
template struct RecordTabOpener<CompanyDetailDocumentsPageViewController,
                                CompanyDetailDocumentsPageViewModel>;
template struct RecordTabOpener<ContactDetailDocumentsPageViewController,
                                ContactDetailDocumentsPageViewModel>;
template struct RecordTabOpener<JobDetailDocumentsPageViewController,
                                JobDetailDocumentsPageViewModel>;
