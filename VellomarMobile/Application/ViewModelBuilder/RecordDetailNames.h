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

// The names of the record kinds' Notes and Documents tabs, for the builder
// protocols and the headers that only name them; each kind's description
// (Screens/Details/<Kind>/<Kind>DetailKind.h) makes them through
// RecordNotesTab and RecordDocumentsTab, the same types.
using CandidateDetailNotesPageViewModel = RecordNotesPage<ViewModelColorType::candidate>;
using CandidateDetailDocumentsPageViewModel = RecordDocumentsPage<ViewModelColorType::candidate>;
using CompanyDetailNotesPageViewModel = RecordNotesPage<ViewModelColorType::company>;
using CompanyDetailDocumentsPageViewModel = RecordDocumentsPage<ViewModelColorType::company>;
using ContactDetailNotesPageViewModel = RecordNotesPage<ViewModelColorType::contact>;
using ContactDetailDocumentsPageViewModel = RecordDocumentsPage<ViewModelColorType::contact>;
using JobDetailNotesPageViewModel = RecordNotesPage<ViewModelColorType::job>;
using JobDetailDocumentsPageViewModel = RecordDocumentsPage<ViewModelColorType::job>;
