#pragma once

#include <memory>

#include "VellomarMobile/Controls/UIKit/ScreenOpener.h"

// Opens a record kind's screen (`Screen`) over its view model (see
// ScreenOpener.h); RecordDetailOpening.h defines `open`, and
// each kind's controller source makes it.
template <class Screen, class Model>
struct RecordDetailOpener {
  static std::shared_ptr<UIViewController> open(const std::shared_ptr<Model>& viewModel);
};

// The screen of a kind with the Details, Notes and Documents tabs alone
// (see RecordDetailScreenViewController.h), opened through the kind's
// opener.
template <class Model>
class RecordDetailKindScreen;
template <class Model>
struct ScreenOpener<RecordDetailKindScreen<Model>>
    : RecordDetailOpener<RecordDetailKindScreen<Model>, Model> {};

// The candidate's screen, with its Resume tab, is a class of its own; the
// other kinds' are that template over their view models.
class CandidateDetailViewController;
template <>
struct ScreenOpener<CandidateDetailViewController>
    : RecordDetailOpener<CandidateDetailViewController, class CandidateDetailViewModel> {};
// The screens of the company, the contact and the job.
using CompanyDetailViewController = RecordDetailKindScreen<class CompanyDetailViewModel>;
using ContactDetailViewController = RecordDetailKindScreen<class ContactDetailViewModel>;
using JobDetailViewController = RecordDetailKindScreen<class JobDetailViewModel>;

// Made in each kind's controller source only, where its screen is complete.
extern template struct RecordDetailOpener<CandidateDetailViewController, CandidateDetailViewModel>;
extern template struct RecordDetailOpener<CompanyDetailViewController, CompanyDetailViewModel>;
extern template struct RecordDetailOpener<ContactDetailViewController, ContactDetailViewModel>;
extern template struct RecordDetailOpener<JobDetailViewController, JobDetailViewModel>;
