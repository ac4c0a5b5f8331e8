#pragma once

#include "VellomarMobile/Application/ViewModel/ViewModelColorType.h"

class DetailPageViewModel;
class DetailDocumentsPageViewModel;
template <class Base, ViewModelColorType Color>
class RecordTabViewModel;

// The names of the record kinds' Notes and Documents tabs, for the headers
// that only name them; each kind's description
// (Screens/Details/<Kind>/<Kind>DetailKind.h) declares them as well.
using CandidateDetailNotesPageViewModel =
    RecordTabViewModel<DetailPageViewModel, ViewModelColorType::candidate>;
using CandidateDetailDocumentsPageViewModel =
    RecordTabViewModel<DetailDocumentsPageViewModel, ViewModelColorType::candidate>;
using CompanyDetailNotesPageViewModel =
    RecordTabViewModel<DetailPageViewModel, ViewModelColorType::company>;
using CompanyDetailDocumentsPageViewModel =
    RecordTabViewModel<DetailDocumentsPageViewModel, ViewModelColorType::company>;
using ContactDetailNotesPageViewModel =
    RecordTabViewModel<DetailPageViewModel, ViewModelColorType::contact>;
using ContactDetailDocumentsPageViewModel =
    RecordTabViewModel<DetailDocumentsPageViewModel, ViewModelColorType::contact>;
using JobDetailNotesPageViewModel =
    RecordTabViewModel<DetailPageViewModel, ViewModelColorType::job>;
using JobDetailDocumentsPageViewModel =
    RecordTabViewModel<DetailDocumentsPageViewModel, ViewModelColorType::job>;
