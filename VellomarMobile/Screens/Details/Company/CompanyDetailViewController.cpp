/*
 * Generates the company screen's opener by explicitly instantiating RecordDetailOpener for it.
 */
#include "VellomarMobile/Screens/Details/Company/CompanyDetailViewController.h"

#include "VellomarMobile/Screens/Details/RecordDetailOpening.h"

template struct RecordDetailOpener<CompanyDetailViewController, CompanyDetailViewModel>;
