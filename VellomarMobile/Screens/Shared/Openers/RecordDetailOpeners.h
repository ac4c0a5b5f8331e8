#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class CandidateDetailViewController;
class CandidateDetailViewModel;
class CompanyDetailViewController;
class CompanyDetailViewModel;
class ContactDetailViewController;
class ContactDetailViewModel;
class JobDetailViewController;
class JobDetailViewModel;

// Opens a record kind's screen (`Screen`) over its view model (see
// ScreenOpener.h); RecordDetailOpening.h defines `open`, and
// each kind's controller source makes it.
template <class Screen, class Model>
struct RecordDetailOpener {
  static std::shared_ptr<UIViewController> open(const std::shared_ptr<Model>& viewModel);
};

template <>
struct ScreenOpener<CandidateDetailViewController>
    : RecordDetailOpener<CandidateDetailViewController, CandidateDetailViewModel> {};
template <>
struct ScreenOpener<CompanyDetailViewController>
    : RecordDetailOpener<CompanyDetailViewController, CompanyDetailViewModel> {};
template <>
struct ScreenOpener<ContactDetailViewController>
    : RecordDetailOpener<ContactDetailViewController, ContactDetailViewModel> {};
template <>
struct ScreenOpener<JobDetailViewController>
    : RecordDetailOpener<JobDetailViewController, JobDetailViewModel> {};

// Made in each kind's controller source only, where its screen is complete.
extern template struct RecordDetailOpener<CandidateDetailViewController, CandidateDetailViewModel>;
extern template struct RecordDetailOpener<CompanyDetailViewController, CompanyDetailViewModel>;
extern template struct RecordDetailOpener<ContactDetailViewController, ContactDetailViewModel>;
extern template struct RecordDetailOpener<JobDetailViewController, JobDetailViewModel>;
