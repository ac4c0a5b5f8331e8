#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/HomePage/CandidateDetailHomePageViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCareerUpdate/DetailCareerUpdateViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCustomFields/DetailCustomFieldsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailEmail/DetailEmailViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailFolder/DetailFolderViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSkills/DetailSkillsViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSuitability/DetailSuitabilityViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSummary/DetailSummaryViewController.h"

const std::shared_ptr<DetailPageTableView>& CandidateDetailHomePageViewController::pageTableView() {
  if (!pageTableView_) {
    pageTableView_ =
        fluent(std::make_shared<DetailPageTableView>(CGRect{}, UITableView::Style::insetGrouped))
            .withDirectionalLayoutMargins({0, Sizes::spacingXS, 0, Sizes::spacingXS})
            .withEstimatedRowHeight(56)
            .withDataSourcePrefetchingDelegate(dataSource());
  }
  return pageTableView_;
}

const std::shared_ptr<CandidateDetailHomePageDataSource>&
CandidateDetailHomePageViewController::dataSource() {
  if (!dataSource_) {
    dataSource_ = std::make_shared<CandidateDetailHomePageDataSource>(headerBuilder(), *viewModel);
  }
  return dataSource_;
}

CandidateDetailHomePageDataSource::SectionHeaderBuilder
CandidateDetailHomePageViewController::headerBuilder() {
  std::weak_ptr<CandidateDetailHomePageViewController> weak =
      std::static_pointer_cast<CandidateDetailHomePageViewController>(shared_from_this());
  return [weak](std::int64_t section) -> std::shared_ptr<UIView> {
    auto self = weak.lock();
    return self ? self->sectionTitleView(section) : nullptr;
  };
}

std::shared_ptr<DetailPageTitleView> CandidateDetailHomePageViewController::createTitleView(
    std::int64_t section) {
  return makeView<CandidateDetailHomePageTitleView>(viewModel, section, 0);
}

void CandidateDetailHomePageViewController::setScrollViewDelegate(
    std::weak_ptr<DetailPagesScrollViewDelegate> delegate) {
  dataSource()->scrollViewDelegate = std::move(delegate);
}

void CandidateDetailHomePageViewController::bind() {
  // The cards as the tab lays them out, from the state built before any
  // candidate data arrived (their placeholders) on.
  follow(
      viewModel->searchState.publisher().removeDuplicates(), *this,
      [](CandidateDetailHomePageViewController& self, const CandidateDetailHomeSearchState& state) {
        self.dataSource()->tableView(*self.pageTableView(), state);
      });
  // Navigation waits for the next turn: never in the middle of a delivery.
  follow(viewModel->displayState.publisher().dropFirst().removeDuplicates(), *this,
         &CandidateDetailHomePageViewController::updateDisplayState, AnyScheduler::main());
}

void CandidateDetailHomePageViewController::viewDidLoad() {
  DetailPageViewController::viewDidLoad();
  viewModel->search(false);
}

void CandidateDetailHomePageViewController::viewWillAppear(bool animated) {
  DetailPageViewController::viewWillAppear(animated);
  dataSource()->sectionHeaderBuilder = headerBuilder();
}

void CandidateDetailHomePageViewController::viewDidDisappear(bool animated) {
  DetailPageViewController::viewDidDisappear(animated);
  dataSource()->sectionHeaderBuilder = nullptr;
}

void CandidateDetailHomePageViewController::updateDisplayState(
    const std::optional<DisplayState>& state) {
  if (!state) {
    hideChildViewController();
    return;
  }
  auto* navigation = navigationController();
  if (!navigation) return;
  if (auto screen = childViewController(*state)) navigation->pushViewController(screen, true);
}

// The secondary screen of a tapped card; none for those not built yet
// (the emergency contact) or without data to show.
std::shared_ptr<UIViewController> CandidateDetailHomePageViewController::childViewController(
    DisplayState state) {
  switch (state) {
    case DisplayState::isShowingDetailSummary:
      return DetailSecondaryScreens::screenOver<DetailSummaryViewController>(
          viewModel->createDetailSummaryViewModel());
    case DisplayState::isShowingDetailEmail:
      return DetailSecondaryScreens::screenOver<DetailEmailViewController>(
          viewModel->createDetailEmailViewModel());
    case DisplayState::isShowingDetailOther:
      return DetailSecondaryScreens::screenOver<DetailCustomFieldsViewController>(
          viewModel->createDetailOtherViewModel());
    case DisplayState::isShowingDetailFolder:
      return DetailSecondaryScreens::screenOver<DetailFolderViewController>(
          viewModel->createDetailFolderViewModel());
    case DisplayState::isShowingDetailSkills:
      return DetailSecondaryScreens::screenOver<DetailSkillsViewController>(
          viewModel->createDetailSkillsViewModel());
    case DisplayState::isShowingDetailCareerUpdate:
      return DetailSecondaryScreens::screenOver<DetailCareerUpdateViewController>(
          viewModel->createDetailCareerUpdateViewModel());
    case DisplayState::isShowingDetailSuitability:
      return DetailSecondaryScreens::screenOver<DetailSuitabilityViewController>(
          viewModel->createDetailSuitabilityViewModel());
    default:
      return nullptr;
  }
}
