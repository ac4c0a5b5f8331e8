#pragma once

#include <cstdint>
#include <memory>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Application/ViewModelBuilderProtocols/RecordDetailViewModelBuilder.h"

// The job screen: its view model with the header card and the three tabs
// (details, notes, documents: pages 1 to 3), and the rows of its Details
// tab.
class JobDetailViewModelBuilder {
 public:
  virtual ~JobDetailViewModelBuilder() = default;

  // createJobDetailViewModel and the job's tabs (see RecordDetailViewModelBuilder.h).
  VELLOMAR_RECORD_KIND_BUILDER(Job, job);
};
