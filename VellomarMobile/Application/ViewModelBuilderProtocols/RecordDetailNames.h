#pragma once

#include "VellomarMobile/Application/ViewModel/ViewModelColorType.h"

class DetailPageViewModel;
class DetailDocumentsPageViewModel;
template <class Base, ViewModelColorType Color>
class RecordTabViewModel;

// A record kind's Notes tab (the coming-soon page) and Documents tab (the
// record documents page), in the kind's colour.
template <ViewModelColorType Color>
using RecordNotesPage = RecordTabViewModel<DetailPageViewModel, Color>;
template <ViewModelColorType Color>
using RecordDocumentsPage = RecordTabViewModel<DetailDocumentsPageViewModel, Color>;

// The record kinds, a row each: the kind's name as its types spell it
// (`Job`: JobDetailViewModel) and as its keys and colour spell it (`job`).
// `Row(Type, key)` is made for each kind, in this order.
#define VELLOMAR_RECORD_KINDS(Row) \
  Row(Candidate, candidate) Row(Company, company) Row(Contact, contact) Row(Job, job)
// The kinds whose screen has the Details, Notes and Documents tabs alone
// (the candidate's has its Resume tab besides), a row each as above.
#define VELLOMAR_RECORD_THREE_TAB_KINDS(Row) \
  Row(Company, company) Row(Contact, contact) Row(Job, job)

// The names of a record kind's Notes and Documents tabs
// (`JobDetailNotesPageViewModel`, `JobDetailDocumentsPageViewModel`), for
// the builder protocols and the headers that only name them; each kind's
// description (Screens/Details/<Kind>/<Kind>DetailKind.h) makes them
// through RecordNotesTab and RecordDocumentsTab, the same types.
#define VELLOMAR_RECORD_TAB_NAMES(Type, key)                                       \
  using Type##DetailNotesPageViewModel = RecordNotesPage<ViewModelColorType::key>; \
  using Type##DetailDocumentsPageViewModel = RecordDocumentsPage<ViewModelColorType::key>;
VELLOMAR_RECORD_KINDS(VELLOMAR_RECORD_TAB_NAMES)
