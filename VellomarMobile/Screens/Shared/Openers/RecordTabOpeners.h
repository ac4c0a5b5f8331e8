#pragma once

#include <memory>

#include "VellomarMobile/Application/ViewModel/ViewModelColorType.h"
#include "VellomarMobile/Application/ViewModelBuilder/RecordDetailNames.h"
#include "VellomarMobile/Screens/Details/RecordDetailTabs.h"

class UIViewController;
class CandidateDetailHomePageViewController;
class CandidateDetailHomePageViewModel;
class CandidateDetailResumePageViewModel;
class CompanyDetailHomePageViewController;
class CompanyDetailHomePageViewModel;
class ContactDetailHomePageViewController;
class ContactDetailHomePageViewModel;
class JobDetailHomePageViewController;
class JobDetailHomePageViewModel;

// A record screen's tab controller as made: as its own type, for the
// screen's accessors, and as the pager holds it.
template <class Tab>
struct OpenedTab {
  std::shared_ptr<Tab> tab;
  std::shared_ptr<UIViewController> controller;
};

// Makes a record screen's tab (`Tab`) over its view model, so that the
// screen's source reads neither the tab's controller nor its view model
// (see ScreenOpener.h for the secondary screens' openers).
// RecordDetailOpening.h defines `open`; the tab's own source makes it:
//
//   template struct RecordTabOpener<JobDetailHomePageViewController, JobDetailHomePageViewModel>;
//
// Every tab's is declared here, before any source makes it.
template <class Tab, class Model>
struct RecordTabOpener {
  static OpenedTab<Tab> open(const std::shared_ptr<Model>& viewModel);
};

// Made in each kind's Details tab source.
extern template struct RecordTabOpener<CandidateDetailHomePageViewController,
                                       CandidateDetailHomePageViewModel>;
extern template struct RecordTabOpener<CompanyDetailHomePageViewController,
                                       CompanyDetailHomePageViewModel>;
extern template struct RecordTabOpener<ContactDetailHomePageViewController,
                                       ContactDetailHomePageViewModel>;
extern template struct RecordTabOpener<JobDetailHomePageViewController, JobDetailHomePageViewModel>;

// Made in the Notes page's source (RecordDetailNotesPageViewController.cpp)
// and the Documents page's (DetailDocumentsPageViewController.cpp); each
// kind's tab controller named by its key name and colour, the very types
// of RecordNotesTabController<Kind> and RecordDocumentsTabController<Kind>.
extern template struct RecordTabOpener<
    RecordNotesTabControllerOf<"candidate", ViewModelColorType::candidate>,
    CandidateDetailNotesPageViewModel>;
extern template struct RecordTabOpener<
    RecordNotesTabControllerOf<"company", ViewModelColorType::company>,
    CompanyDetailNotesPageViewModel>;
extern template struct RecordTabOpener<
    RecordNotesTabControllerOf<"contact", ViewModelColorType::contact>,
    ContactDetailNotesPageViewModel>;
extern template struct RecordTabOpener<RecordNotesTabControllerOf<"job", ViewModelColorType::job>,
                                       JobDetailNotesPageViewModel>;
extern template struct RecordTabOpener<
    RecordTabViewController<RecordDetailNotesPageViewController, CandidateDetailResumePageViewModel,
                            "CandidateDetailResumePageViewController">,
    CandidateDetailResumePageViewModel>;
extern template struct RecordTabOpener<
    RecordDocumentsTabControllerOf<"candidate", ViewModelColorType::candidate>,
    CandidateDetailDocumentsPageViewModel>;
extern template struct RecordTabOpener<
    RecordDocumentsTabControllerOf<"company", ViewModelColorType::company>,
    CompanyDetailDocumentsPageViewModel>;
extern template struct RecordTabOpener<
    RecordDocumentsTabControllerOf<"contact", ViewModelColorType::contact>,
    ContactDetailDocumentsPageViewModel>;
extern template struct RecordTabOpener<
    RecordDocumentsTabControllerOf<"job", ViewModelColorType::job>,
    JobDetailDocumentsPageViewModel>;
