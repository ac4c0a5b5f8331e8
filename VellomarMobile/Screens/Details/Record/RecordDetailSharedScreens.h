#pragma once

#include <utility>

#include "VellomarMobile/Screens/Details/Record/ChildScreens.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailCustomFieldsOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailEmailOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailFolderOpener.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailSummaryOpener.h"

// The screens of a Details tab (`Screens`, see RecordDetailHomePageViewController):
// its own, then those every tab opens from the cards they share, for the
// states the tab has: the summary, the e-mail list, the other details and
// a folder.
template <class Screens, class State>
Screens recordDetailScreens(Screens own) {
  using Tab = RecordDetailHomePageViewModel;
  Screens screens(std::move(own));
  screens.add(State::isShowingDetailSummary, Screens::template over<DetailSummaryViewController>(
                                                 &Tab::createDetailSummaryViewModel));
  if constexpr (requires { State::isShowingDetailEmail; }) {
    screens.add(State::isShowingDetailEmail, Screens::template over<DetailEmailViewController>(
                                                 &Tab::createDetailEmailViewModel));
  }
  screens.add(State::isShowingDetailOther, Screens::template over<DetailCustomFieldsViewController>(
                                               &Tab::createDetailOtherViewModel));
  screens.add(State::isShowingDetailFolder, Screens::template over<DetailFolderViewController>(
                                                &Tab::createDetailFolderViewModel));
  return screens;
}
