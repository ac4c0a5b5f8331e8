#pragma once

#include <memory>

#include "VellomarMobile/Application/ViewModelBuilder/DetailHeaderViewModelBuilder.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailScreenViewModel.h"
#include "VellomarMobile/Screens/Details/RecordDetailTabs.h"

class RecordDetailHeaderCardViewModel;

// A record kind (candidate, company, contact, job) is one description, a
// struct in the kind's own header (`JobDetailKind` in Job/JobDetailKind.h); the
// record screen's shared machinery reads everything it needs from it:
//
//   Record, Summary        the record and its search key (SearchJob)
//   Screen, Home           the screen's view model and its Details tab
//   HomeController         the Details tab's controller
//   DisplayState           the screens the Details tab opens
//   Configuration          the Details tab's cards, made empty by the builder
//   color                  the kind's colour key
//   titleKey, tabTitleKeys the screen's title and its tabs' titles
//   detailPublisher        the facade's call that loads the record
//   documentsPublisher     the facade's call that lists its documents
//   headerCard             the builder's call that makes its header card
//   summaryTitleKey        the summary screen's title; optionally
//                          emailSectionTitleKey (a kind with an e-mail
//                          card) and otherSectionTitleKey
//   sharesSummary          optional: the screen and its tabs share one
//                          summary until the Details tab loads
//
// From it come the Notes and Documents tabs (below), the screen's view
// model (RecordDetailKindViewModel), the Details tab's loading and shared
// cards (RecordDetailHome), the screen's controller
// (RecordDetailKindViewController), the builder's create... functions
// (Application/Shell/StateControllerRecordBuilders.h) and the openers
// (Screens/Shared/Openers/RecordDetailOpeners.h).

// The builder's call that makes the header card of a record's key.
template <class Summary>
using RecordHeaderCardCall = std::shared_ptr<RecordDetailHeaderCardViewModel> (
    DetailHeaderViewModelBuilder::*)(const Summary&);

// The kind's Notes tab: not available yet, it shows the coming-soon panel
// below the header card.
template <class Kind>
using RecordNotesTab = RecordTabViewModel<DetailPageViewModel, Kind::color>;

// The kind's Documents tab: the record documents page over the record's
// documents.
template <class Kind>
using RecordDocumentsTab = RecordTabViewModel<DetailDocumentsPageViewModel, Kind::color>;

// The screen of a kind (`Self`, see RecordDetailScreenViewModel): its
// Details, Notes and Documents tabs, its title, and a new header card and
// summary from the key of the record the Details tab has loaded.
template <class Self, class Kind>
class RecordDetailKindViewModel
    : public RecordDetailScreenViewModel<Self, typename Kind::Home, RecordNotesTab<Kind>,
                                         RecordDocumentsTab<Kind>> {
 public:
  using Screen = RecordDetailScreenViewModel<Self, typename Kind::Home, RecordNotesTab<Kind>,
                                             RecordDocumentsTab<Kind>>;
  static constexpr const char* titleKey = Kind::titleKey;

  using Screen::Screen;

  std::optional<ViewModelColorType> viewModelColorType() const override { return Kind::color; }

  // A new header card and summary for the loaded record.
  void updateHeaderCardView(const typename Kind::Summary& key) {
    const auto builder = this->viewModelBuilder();
    this->replaceHeader(((*builder).*Kind::headerCard)(key),
                        builder->createSearchesItemViewModel(key));
  }
};
