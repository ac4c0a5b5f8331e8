#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/AvatarViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/CandidateDetailViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/CompanyDetailViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/ContactDetailViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/DetailCellViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/DetailHeaderViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/DetailSecondaryViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/DocumentViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/InterviewsViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/JobDetailViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/RootViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/SearchesViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/SettingsViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/TaskPickersViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/TasksViewModelBuilder.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/UserLoginViewModelBuilder.h"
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
