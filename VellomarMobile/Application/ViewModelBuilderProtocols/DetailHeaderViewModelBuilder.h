#pragma once

#include <memory>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"

class RecordDetailHeaderCardViewModel;
template <VellomarAPI::SearchRecordType Kind>
struct SearchRecordKey;

// The header cards of the record screens, from the records' keys.
// Candidates and contacts show their key's card as it is; companies and
// jobs show no detail line, and an agency's job card names the company
// and its place in its subtitle.
class DetailHeaderViewModelBuilder {
 public:
  virtual ~DetailHeaderViewModelBuilder() = default;
  virtual std::shared_ptr<RecordDetailHeaderCardViewModel> createRecordDetailHeaderCardViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::candidate>& searchRecord) = 0;
  virtual std::shared_ptr<RecordDetailHeaderCardViewModel> createRecordDetailHeaderCardViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::contact>& searchRecord) = 0;
  virtual std::shared_ptr<RecordDetailHeaderCardViewModel> createCompanyDetailHeaderCardViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::company>& searchRecord) = 0;
  virtual std::shared_ptr<RecordDetailHeaderCardViewModel> createJobDetailHeaderCardViewModel(
      const SearchRecordKey<VellomarAPI::SearchRecordType::job>& searchRecord) = 0;
};
