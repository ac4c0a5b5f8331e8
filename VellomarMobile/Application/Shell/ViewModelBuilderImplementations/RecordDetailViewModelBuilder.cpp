#include "VellomarMobile/Application/Shell/StateControllerRecordBuilders.h"
#include "VellomarMobile/Controllers/RecentRecordsController.h"
#include "VellomarMobile/Models/Candidates/Candidate.h"
#include "VellomarMobile/Models/Companies/Company.h"
#include "VellomarMobile/Models/Contacts/Contact.h"
#include "VellomarMobile/Models/Jobs/Job.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Candidate/CandidateDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Contact/ContactDetailViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailHomePageViewModel.h"
#include "VellomarMobile/Screens/Details/Job/JobDetailViewModel.h"

// The record screens and their tabs, each kind's through the templates
// over its description (StateControllerRecordBuilders.h). The candidate's
// screen, with its Resume tab, and its own cards are in
// CandidateDetailViewModelBuilder.cpp.

std::shared_ptr<CandidateDetailHomePageViewModel>
StateController::createCandidateDetailHomePageViewModel(const SearchItem& searchItem,
                                                        std::int64_t pageIndex) {
  return makeRecordHomePage<CandidateDetailKind>(*this, searchItem, pageIndex);
}

std::shared_ptr<CandidateDetailNotesPageViewModel>
StateController::createCandidateDetailNotesPageViewModel(std::int64_t pageIndex) {
  return makeRecordPage<CandidateDetailNotesPageViewModel>(*this, pageIndex);
}

std::shared_ptr<CandidateDetailDocumentsPageViewModel>
StateController::createCandidateDetailDocumentsPageViewModel(const SearchItem& searchItem,
                                                             std::int64_t pageIndex) {
  return makeRecordDocumentsPage<CandidateDetailKind>(*this, searchItem, pageIndex);
}

CandidateDetailHomeConfiguration StateController::createCandidateDetailHomeConfiguration() {
  return CandidateDetailHomePageViewModel::emptyCards(*this);
}

std::shared_ptr<CompanyDetailHomePageViewModel>
StateController::createCompanyDetailHomePageViewModel(const SearchItem& searchItem,
                                                      std::int64_t pageIndex) {
  return makeRecordHomePage<CompanyDetailKind>(*this, searchItem, pageIndex);
}

std::shared_ptr<CompanyDetailNotesPageViewModel>
StateController::createCompanyDetailNotesPageViewModel(std::int64_t pageIndex) {
  return makeRecordPage<CompanyDetailNotesPageViewModel>(*this, pageIndex);
}

std::shared_ptr<CompanyDetailDocumentsPageViewModel>
StateController::createCompanyDetailDocumentsPageViewModel(const SearchItem& searchItem,
                                                           std::int64_t pageIndex) {
  return makeRecordDocumentsPage<CompanyDetailKind>(*this, searchItem, pageIndex);
}

CompanyDetailHomeConfiguration StateController::createCompanyDetailHomeConfiguration() {
  return CompanyDetailHomePageViewModel::emptyCards(*this);
}

std::shared_ptr<CompanyDetailViewModel> StateController::createCompanyDetailViewModel(
    const SearchCompany& searchCompany, const Presenting& presentingViewModel) {
  return makeRecordScreen<CompanyDetailKind>(*this, searchCompany, presentingViewModel);
}

std::shared_ptr<ContactDetailHomePageViewModel>
StateController::createContactDetailHomePageViewModel(const SearchItem& searchItem,
                                                      std::int64_t pageIndex) {
  return makeRecordHomePage<ContactDetailKind>(*this, searchItem, pageIndex);
}

std::shared_ptr<ContactDetailNotesPageViewModel>
StateController::createContactDetailNotesPageViewModel(std::int64_t pageIndex) {
  return makeRecordPage<ContactDetailNotesPageViewModel>(*this, pageIndex);
}

std::shared_ptr<ContactDetailDocumentsPageViewModel>
StateController::createContactDetailDocumentsPageViewModel(const SearchItem& searchItem,
                                                           std::int64_t pageIndex) {
  return makeRecordDocumentsPage<ContactDetailKind>(*this, searchItem, pageIndex);
}

ContactDetailHomeConfiguration StateController::createContactDetailHomeConfiguration() {
  return ContactDetailHomePageViewModel::emptyCards(*this);
}

std::shared_ptr<ContactDetailViewModel> StateController::createContactDetailViewModel(
    const SearchContact& searchContact, const Presenting& presentingViewModel) {
  return makeRecordScreen<ContactDetailKind>(*this, searchContact, presentingViewModel);
}

std::shared_ptr<JobDetailHomePageViewModel> StateController::createJobDetailHomePageViewModel(
    const SearchItem& searchItem, std::int64_t pageIndex) {
  return makeRecordHomePage<JobDetailKind>(*this, searchItem, pageIndex);
}

std::shared_ptr<JobDetailNotesPageViewModel> StateController::createJobDetailNotesPageViewModel(
    std::int64_t pageIndex) {
  return makeRecordPage<JobDetailNotesPageViewModel>(*this, pageIndex);
}

std::shared_ptr<JobDetailDocumentsPageViewModel>
StateController::createJobDetailDocumentsPageViewModel(const SearchItem& searchItem,
                                                       std::int64_t pageIndex) {
  return makeRecordDocumentsPage<JobDetailKind>(*this, searchItem, pageIndex);
}

JobDetailHomeConfiguration StateController::createJobDetailHomeConfiguration() {
  return JobDetailHomePageViewModel::emptyCards(*this);
}

std::shared_ptr<JobDetailViewModel> StateController::createJobDetailViewModel(
    const SearchJob& searchJob, const Presenting& presentingViewModel) {
  return makeRecordScreen<JobDetailKind>(*this, searchJob, presentingViewModel);
}
