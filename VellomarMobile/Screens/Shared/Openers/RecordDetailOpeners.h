#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

class CandidateDetailViewController;
class CandidateDetailViewModel;
template <class Model>
class RecordDetailKindScreen;

// The screens of the kinds with the Details, Notes and Documents tabs
// alone (see RecordDetailScreenViewController.h); the candidate's, with its
// Resume tab, is a class of its own.
using CompanyDetailViewController = RecordDetailKindScreen<class CompanyDetailViewModel>;
using ContactDetailViewController = RecordDetailKindScreen<class ContactDetailViewModel>;
using JobDetailViewController = RecordDetailKindScreen<class JobDetailViewModel>;

// Opens a record kind's screen (`Screen`) over its view model (see
// ScreenOpener.h); RecordDetailOpening.h defines `open`, and
// each kind's controller source makes it.
template <class Screen, class Model>
struct RecordDetailOpener {
  static std::shared_ptr<UIViewController> open(const std::shared_ptr<Model>& viewModel);
};

template <class Model>
struct ScreenOpener<RecordDetailKindScreen<Model>>
    : RecordDetailOpener<RecordDetailKindScreen<Model>, Model> {};
template <>
struct ScreenOpener<CandidateDetailViewController>
    : RecordDetailOpener<CandidateDetailViewController, CandidateDetailViewModel> {};

// Made in each kind's controller source only, where its screen is complete.
extern template struct RecordDetailOpener<CandidateDetailViewController, CandidateDetailViewModel>;
extern template struct RecordDetailOpener<CompanyDetailViewController, CompanyDetailViewModel>;
extern template struct RecordDetailOpener<ContactDetailViewController, ContactDetailViewModel>;
extern template struct RecordDetailOpener<JobDetailViewController, JobDetailViewModel>;
