#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewController.h"

#include <utility>

#include "VellomarMobile/Application/ViewModelBuilder/ViewModelBuilder.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/DocumentsPage/CandidateDetailDocumentsPageViewController.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/HomePage/CandidateDetailHomePageViewController.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateTabs/NotesPage/CandidateDetailNotesPageViewController.h"
#include "VellomarMobile/Screens/Details/Documents/AddDocumentViewController.h"
#include "VellomarMobile/Screens/Home/TaskEntry/TaskEntryViewController.h"

CandidateDetailViewController::CandidateDetailViewController(
    std::shared_ptr<CandidateDetailViewModel> viewModel)
    : DetailPagesViewController(std::move(viewModel)) {}

UIColor CandidateDetailViewController::viewBackgroundColor() const {
  return Colors::backgroundLists();
}

std::vector<DetailCarouselBarViewCellConfiguration>
CandidateDetailViewController::carouselBarTitles() const {
  std::vector<DetailCarouselBarViewCellConfiguration> titles;
  for (const char* key : {"candidatedetailview-tab-details", "candidatedetailview-tab-notes",
                          "candidatedetailview-tab-documents", "candidatedetailview-tab-resume"}) {
    titles.push_back({DetailCarouselBarViewCellConfiguration::title{Translatable::localized(key)}});
  }
  return titles;
}

UIColor CandidateDetailViewController::carouselBarColor() const {
  return Colors::backgroundPrimary();
}

UIColor CandidateDetailViewController::carouselSelectedColor() const {
  return Colors::brandPrimary();
}

UIColor CandidateDetailViewController::carouselUnselectedColor() const {
  return Colors::textSecondary();
}

CandidateDetailViewController::Controllers CandidateDetailViewController::controllers() {
  return {homeController(), notesController(), documentsController(), applicationsController()};
}

// MARK: Parts

const std::shared_ptr<SearchRecordDetailTitleBarView>& CandidateDetailViewController::titleBar() {
  if (!titleBar_) {
    titleBar_ = makeView<SearchRecordDetailTitleBarView>(
        std::static_pointer_cast<DetailTitleBarViewModel>(viewModel));
  }
  return titleBar_;
}

const std::shared_ptr<SearchRecordDetailCommandBarView>&
CandidateDetailViewController::commandBar() {
  if (!commandBar_) {
    commandBar_ = makeView<SearchRecordDetailCommandBarView>(
        std::static_pointer_cast<DetailCommandBarViewModel>(viewModel));
  }
  return commandBar_;
}

const std::shared_ptr<MenuActionButton>& CandidateDetailViewController::menuButton() {
  if (!menuButton_) {
    menuButton_ =
        makeView<MenuActionButton>(std::static_pointer_cast<MenuActionButtonViewModel>(viewModel));
  }
  return menuButton_;
}

const std::shared_ptr<RecordDetailHeaderCardView>& CandidateDetailViewController::headerCardView() {
  if (!headerCardView_) {
    headerCardView_ = makeView<RecordDetailHeaderCardView>(viewModel->headerCardViewModel.get());
  }
  return headerCardView_;
}

const std::shared_ptr<CandidateDetailHomePageViewController>&
CandidateDetailViewController::homeController() {
  if (!homeController_) {
    homeController_ =
        makeViewController<CandidateDetailHomePageViewController>(viewModel->homeViewModel);
  }
  return homeController_;
}

const std::shared_ptr<CandidateDetailNotesPageViewController>&
CandidateDetailViewController::notesController() {
  if (!notesController_) {
    notesController_ =
        makeViewController<CandidateDetailNotesPageViewController>(viewModel->notesViewModel);
  }
  return notesController_;
}

const std::shared_ptr<CandidateDetailDocumentsPageViewController>&
CandidateDetailViewController::documentsController() {
  if (!documentsController_) {
    documentsController_ = makeViewController<CandidateDetailDocumentsPageViewController>(
        viewModel->documentsViewModel);
  }
  return documentsController_;
}

const std::shared_ptr<CandidateDetailResumePageViewController>&
CandidateDetailViewController::applicationsController() {
  if (!applicationsController_) {
    applicationsController_ = makeViewController<CandidateDetailResumePageViewController>(
        viewModel->applicationsViewModel);
  }
  return applicationsController_;
}

// MARK: Life cycle

void CandidateDetailViewController::bind() {
  DetailPagesViewController::bind();
  headerCardView()->setDelegate(
      std::static_pointer_cast<CandidateDetailViewController>(shared_from_this()));
  follow(viewModel->headerCardViewModel.publisher().dropFirst(), *this,
         &CandidateDetailViewController::updateHeaderCard, AnyScheduler::main());
  // Every request counts, a repeated one too: a cancelled file picker opens
  // again when asked again.
  follow(viewModel->displayState.publisher().dropFirst(), *this,
         &CandidateDetailViewController::updateDisplayState, AnyScheduler::main());
  follow(
      viewModel->contactNumber.publisher().dropFirst().removeDuplicates(), *this,
      [](CandidateDetailViewController& self, const std::string& number) {
        self.commandBar()->setHidden(number.empty());
      },
      AnyScheduler::main());
}

void CandidateDetailViewController::viewWillAppear(bool animated) {
  DetailPagesViewController::viewWillAppear(animated);
  if (auto* navigation = navigationController()) navigation->setNavigationBarHidden(false, false);
}

void CandidateDetailViewController::updateHeaderCard(
    const std::shared_ptr<RecordDetailHeaderCardViewModel>& card) {
  const auto& header = headerCardView();
  header->bind(card);
  viewModel->headerHeight = header->bounds().height();
}

void CandidateDetailViewController::updateDisplayState(
    const std::optional<CandidateDetailViewModel::DisplayState>& state) {
  if (!state) {
    hideChildViewController();
  } else if (*state == CandidateDetailViewModel::DisplayState::isShowingCreateTask) {
    showCreateTaskViewController();
  } else {
    showFilePicker();
  }
}

void CandidateDetailViewController::showCreateTaskViewController() {
  auto* navigation = navigationController();
  if (!navigation) return;
  navigation->pushViewController(
      makeViewController<TaskEntryViewController>(viewModel->createTaskEntryCreateViewModel()),
      true);
}

void CandidateDetailViewController::showAddDocumentViewController(const URL& fileURL) {
  auto* navigation = navigationController();
  if (!navigation) return;
  navigation->pushViewController(
      makeViewController<AddDocumentViewController>(viewModel->createAddDocumentViewModel(fileURL)),
      true);
}

// MARK: The photo

void CandidateDetailViewController::viewAvatarDetail(const std::string& title,
                                                     const std::shared_ptr<UIImage>& image,
                                                     UIView& inView) {
  auto* navigation = navigationController();
  if (!navigation) return;
  auto screen = photoViewController(viewModel->createPhotoDetailViewModel(title, image));
  if (!screen) return;
  auto avatar = std::static_pointer_cast<UIView>(inView.shared_from_this());
  setTransitionView(avatar);
  avatar->setAlpha(0);
  screen->setModalPresentationStyle(UIModalPresentationStyle::custom);
  screen->setTransitioningDelegate(std::static_pointer_cast<UIViewControllerTransitioningDelegate>(
      std::static_pointer_cast<CandidateDetailViewController>(shared_from_this())));
  navigation->present(screen, true);
}

std::shared_ptr<UIViewController> CandidateDetailViewController::photoViewController(
    const std::shared_ptr<DetailPhotoViewModel>&) {
  return nullptr;
}
