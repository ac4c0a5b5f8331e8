#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Application/ViewModelBuilder/AvatarViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/CandidateDetailViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/CompanyDetailViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/ContactDetailViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/DetailCellViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/DetailHeaderViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/DetailSecondaryViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/DocumentViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/InterviewsViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/JobDetailViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/RootViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/SearchesViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/SettingsViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/TaskPickersViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/TasksViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilder/UserLoginViewModelBuilder.h"
#include "VellomarMobile/Controllers/Overlays/CalendarViewModelBuilder.h"

// Screens never make the view models of the screens, pages, cards and rows
// they open: they ask the builder, which the composition root implements.
// Every call makes new objects and keeps nothing; every view model made
// receives the composition root as its dependencies.

// All the feature builders together. The builders of the record screens
// join as those screens are built.
class ViewModelBuilder : public RootViewModelBuilder,
                         public SplashViewModelBuilder,
                         public UserLoginViewModelBuilder,
                         public DashboardViewModelBuilder,
                         public HomeViewModelBuilder,
                         public TasksViewModelBuilder,
                         public JobsViewModelBuilder,
                         public FoldersViewModelBuilder,
                         public CalendarViewModelBuilder,
                         public AvatarViewModelBuilder,
                         public DetailHeaderViewModelBuilder,
                         public DetailCellViewModelBuilder,
                         public SettingsViewModelBuilder,
                         public InterviewsViewModelBuilder,
                         public TaskPickersViewModelBuilder,
                         public SearchesViewModelBuilder,
                         public SelectorItemViewModelBuilder,
                         public DocumentViewModelBuilder,
                         public DetailSecondaryViewModelBuilder,
                         public CandidateDetailViewModelBuilder,
                         public ContactDetailViewModelBuilder,
                         public CompanyDetailViewModelBuilder,
                         public JobDetailViewModelBuilder {
 public:
  using CandidateDetailViewModelBuilder::createCandidateDetailViewModel;
  using CompanyDetailViewModelBuilder::createCompanyDetailViewModel;
  using ContactDetailViewModelBuilder::createContactDetailViewModel;
  using DetailCellViewModelBuilder::createDetailCustomFieldsViewModel;
  using DetailSecondaryViewModelBuilder::createDetailCustomFieldsViewModel;
  using JobDetailViewModelBuilder::createJobDetailViewModel;

  // True while a current user is loaded whose organisation is an agency;
  // false before the user is known and for a corporate user. Read anew on
  // every call.
  virtual bool isAgency() = 0;
};
