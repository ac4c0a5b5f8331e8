#pragma once

#include <memory>

#include "VellomarMobile/Application/ViewModelBuilder/AvatarViewModelBuilder.h"
#include "VellomarMobile/Controllers/Overlays/CalendarViewModelBuilder.h"

class RootViewModel;

// Screens never make the view models of the screens, pages, cards and rows
// they open: they ask the builder, which the composition root implements.
// Every call makes new objects and keeps nothing; every view model made
// receives the composition root as its dependencies.

// The root state machine, made once by the scene at start-up.
class RootViewModelBuilder {
 public:
  virtual ~RootViewModelBuilder() = default;
  virtual std::shared_ptr<RootViewModel> createRootViewModel() = 0;
};

// All the feature builders together. The builders of the sign-in, home,
// record, settings and dashboard screens join as those screens are built.
class ViewModelBuilder : public RootViewModelBuilder,
                         public CalendarViewModelBuilder,
                         public AvatarViewModelBuilder {
 public:
  // True while a current user is loaded whose organisation is an agency;
  // false before the user is known and for a corporate user. Read anew on
  // every call.
  virtual bool isAgency() = 0;
};
