#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewDetailViewModel.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewItemContactViewModel.h"
#include "VellomarMobile/Screens/Home/Interviews/InterviewsListPageViewModel.h"

std::shared_ptr<InterviewsListPageViewModel> StateController::createInterviewsListPageViewModel(
    std::int64_t pageIndex, Date initialDate) {
  std::weak_ptr<StateController> weak = shared_from_this();
  // The facade the root holds when the page asks; a request without a root
  // or facade fails as a request without a session would.
  auto interviews = [weak](Date start, Date end, int offset,
                           int limit) -> AnyPublisher<InterviewsByDateRange, NetworkError> {
    auto self = weak.lock();
    auto api = self ? self->apiController() : nullptr;
    if (!api) {
      return Fail<InterviewsByDateRange, NetworkError>(
          NetworkError::other(std::make_exception_ptr(NoSessionError())));
    }
    return api->interviewsPublisher(start, end, offset, limit);
  };
  auto placeholders = [weak](std::int64_t id) -> std::shared_ptr<InterviewsItemViewModel> {
    auto self = weak.lock();
    return self ? self->createInterviewItemPlaceholder(id) : nullptr;
  };
  return makeViewModel<InterviewsListPageViewModel>(shared_from_this(), pageIndex, initialDate,
                                                    interviews, placeholders);
}

std::shared_ptr<InterviewsItemViewModel> StateController::createInterviewItemViewModel(
    const InterviewItem& item) {
  return interviewsItemViewModel(item, shared_from_this());
}

std::shared_ptr<InterviewsItemViewModel> StateController::createInterviewItemPlaceholder(
    std::int64_t id) {
  return createInterviewItemViewModel(InterviewItem::placeholder(id));
}

std::shared_ptr<InterviewDetailViewModel> StateController::createInterviewDetailViewModel(
    const std::shared_ptr<InterviewsItemViewModel>& item,
    const std::shared_ptr<PresentingViewModel>& presentingViewModel) {
  return makeViewModel<InterviewDetailViewModel>(shared_from_this(), item, presentingViewModel);
}

std::shared_ptr<InterviewItemContactViewModel> StateController::createInterviewItemContactViewModel(
    const InterviewContact& contact) {
  return interviewItemContactViewModel(contact, shared_from_this());
}
