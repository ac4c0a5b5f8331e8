#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryPage.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSuitability/DetailSuitabilityTitleBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSuitability/DetailSuitabilityViewModel.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailSuitabilityOpener.h"

// The candidate's suitability screen: the preferences, then the
// exclusions, each section only when it has entries; one card per entry
// with its company (a tap pushes the company's screen), who made it and
// when, and the comments. A company asked for again while its screen is
// the last request pushes nothing more.
//
// Made with makeViewController<DetailSuitabilityViewController>(viewModel)
// and pushed by the candidate's Details tab.
class DetailSuitabilityViewController
    : public DetailSecondaryViewController<DetailSuitabilityViewModel,
                                           DetailSuitabilityTitleBarView> {
  UI_TYPE_NAME(DetailSuitabilityViewController)

 public:
  using DetailSecondaryViewController::DetailSecondaryViewController;

  void viewDidLoad() override;
  void bind() override;
  // Pushes the company's screen; nothing for a company no entry names or
  // outside a navigation controller.
  void showDetailCompanyViewController(std::int64_t companyId);
};

// The page over the view model (kept as its state).
class DetailSuitabilityView : public DetailSecondaryPage<DetailSuitabilityViewModel> {
 public:
  using DetailSecondaryPage::DetailSecondaryPage;
  AnyView body() const override;

  struct Content : View {
    Content(std::vector<CandidatePreference> preferences,
            std::vector<CandidatePreference> exclusions,
            std::function<void(std::int64_t)> tapOpenCompanyDetail);
    AnyView body() const override;

    std::vector<CandidatePreference> preferences;
    std::vector<CandidatePreference> exclusions;
    std::function<void(std::int64_t)> tapOpenCompanyDetail;
  };
};

// The card of one entry: the company (when there is one), created, and
// the comments (or "No comments"), the last without a rule.
struct SectionSuitabilityContentView : View {
  SectionSuitabilityContentView(CandidatePreference preference,
                                std::function<void(std::int64_t)> tapOpenCompanyDetail)
      : preference(std::move(preference)), tapOpenCompanyDetail(std::move(tapOpenCompanyDetail)) {}
  AnyView body() const override;

  CandidatePreference preference;
  std::function<void(std::int64_t)> tapOpenCompanyDetail;
};
