#pragma once

#include <cstdint>
#include <memory>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/RecordDetailViewModelBuilder.h"

// The company screen: its view model with the header card and the three tabs
// (details, notes, documents: pages 1 to 3), and the cards of its Details
// tab.
class CompanyDetailViewModelBuilder {
 public:
  virtual ~CompanyDetailViewModelBuilder() = default;

  // createCompanyDetailViewModel and the company's tabs (see RecordDetailViewModelBuilder.h).
  VELLOMAR_RECORD_KIND_BUILDER(Company, company);
};
