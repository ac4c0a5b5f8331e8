#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Foundation/Date.h"

class InterviewsListPageViewModel;
class InterviewsItemViewModel;
class InterviewDetailViewModel;
class InterviewItemContactViewModel;
class PresentingViewModel;
struct InterviewItem;
struct InterviewContact;

// The part of the view-model builder that makes the interviews page of the
// Tasks tab, its rows and loading rows, the interview detail screen and the
// avatar of an interview contact. Every call makes new objects.
class InterviewsViewModelBuilder {
 public:
  virtual ~InterviewsViewModelBuilder() = default;

  // One day's interview page, asking the API facade for its pages.
  virtual std::shared_ptr<InterviewsListPageViewModel> createInterviewsListPageViewModel(
      std::int64_t pageIndex, Date initialDate) = 0;
  // The row of an interview.
  virtual std::shared_ptr<InterviewsItemViewModel> createInterviewItemViewModel(
      const InterviewItem& item) = 0;
  // The row of the sample interview a loading row shows, for the id.
  virtual std::shared_ptr<InterviewsItemViewModel> createInterviewItemPlaceholder(
      std::int64_t id) = 0;
  // The detail screen of an interview row.
  virtual std::shared_ptr<InterviewDetailViewModel> createInterviewDetailViewModel(
      const std::shared_ptr<InterviewsItemViewModel>& item,
      const std::shared_ptr<PresentingViewModel>& presentingViewModel) = 0;
  std::shared_ptr<InterviewDetailViewModel> createInterviewDetailViewModel(
      const std::shared_ptr<InterviewsItemViewModel>& item) {
    return createInterviewDetailViewModel(item, nullptr);
  }
  // The avatar of an interviewer's contact record, with its id and names.
  virtual std::shared_ptr<InterviewItemContactViewModel> createInterviewItemContactViewModel(
      const InterviewContact& contact) = 0;
};
