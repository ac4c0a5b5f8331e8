#pragma once

#include "VellomarMobile/Application/ViewModel/ViewModelColorType.h"

class DetailPageViewModel;
class DetailDocumentsPageViewModel;
template <class Base, ViewModelColorType Color>
class RecordTabViewModel;

// A record kind's Notes tab (the coming-soon page) and Documents tab (the
// record documents page), in the kind's colour. Each kind's builder
// protocol names its own (`JobDetailNotesPageViewModel` in
// JobDetailViewModelBuilder.h); its description
// (Screens/Details/<Kind>/<Kind>DetailKind.h) reaches the same types
// through RecordNotesTab and RecordDocumentsTab.
template <ViewModelColorType Color>
using RecordNotesPage = RecordTabViewModel<DetailPageViewModel, Color>;
template <ViewModelColorType Color>
using RecordDocumentsPage = RecordTabViewModel<DetailDocumentsPageViewModel, Color>;
