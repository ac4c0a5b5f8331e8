#pragma once

#include "VellomarMobile/Application/ViewModelBuilderProtocols/RecordDetailNames.h"
#include "VellomarMobile/Models/Search/SearchRecordKeyNames.h"

class PresentingViewModel;
class SearchesItemViewModel;

// The builder's functions every record kind has, the same for each kind
// but for its name, each declared by the kind's protocol
// (JobDetailViewModelBuilder.h); for the job:
//
//   createJobDetailViewModel(searchJob, presentingViewModel)
//                          the screen with its header card and its tabs
//                          (details, notes, documents: pages 1 to 3, then
//                          the kind's further tabs); without a presenting
//                          view model in its shorter form
//   createJobDetailHomePageViewModel(searchItem, pageIndex)
//                          the Details tab
//   createJobDetailNotesPageViewModel(pageIndex)
//   createJobDetailDocumentsPageViewModel(searchItem, pageIndex)
//                          the Notes and Documents tabs
//   createJobDetailHomeConfiguration()
//                          the Details tab's cards with their titles and
//                          placeholders, no values
//
// The root declares them all (StateController.h) and makes them through
// the templates over the kind's description
// (Application/Shell/StateControllerRecordBuilders.h).
