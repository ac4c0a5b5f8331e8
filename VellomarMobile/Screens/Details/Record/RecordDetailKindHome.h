#pragma once

#include <string_view>

#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePage.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailKind.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailSharedScreens.h"
#include "VellomarMobile/Screens/Shared/Openers/RecordDetailOpeners.h"

class DetailPageTitleView;

// The class of a kind's Details tab's section titles: the kind's own
// (`HomeTitleView` in its description) or the shared one.
template <class Kind>
struct RecordHomeTitleViewOf {
  using Type = DetailPageTitleView;
};
template <class Kind>
requires requires {
  typename Kind::HomeTitleView;
}
struct RecordHomeTitleViewOf<Kind> {
  using Type = typename Kind::HomeTitleView;
};

// The Details tab's controller of a kind (`Kind`, see RecordDetailKind.h)
// over the kind's tab as its page (`Kind::HomePage`), known by the kind's
// name ("JobDetailHomePageViewController"; RecordTabOpeners.h names it for
// each kind). It reads nothing of the kind's tab but its display states:
// the screens the tab opens are the kind's own (its description's
// `homeScreens`, made in the kind's `...DetailHomeScreens.cpp` over the
// kind's tab), then those every tab opens (recordDetailScreens). Each
// kind's controller is made in RecordKindHomeControllers.cpp
// (`Kind::openHome`).
template <class Kind>
class RecordDetailKindHome
    : public RecordDetailHomePageViewController<typename Kind::HomePage,
                                                typename RecordHomeTitleViewOf<Kind>::Type> {
 public:
  using Base = RecordDetailHomePageViewController<typename Kind::HomePage,
                                                  typename RecordHomeTitleViewOf<Kind>::Type>;
  using Screens = typename Base::Screens;
  static constexpr std::string_view kTypeName =
      recordTypeName<Kind::keyName, "DetailHomePageViewController">.view();

  using Base::Base;

  std::string_view typeName() const override { return kTypeName; }
  Screens childScreens() const override {
    return recordDetailScreens<Screens, typename Base::State>(Kind::homeScreens);
  }
};
