/*
 * Runs the same checks for a filled, a null and an empty attachment list on the four documents
 * queries, whose answers all become DocumentsData. Each table entry has a lambda that fixes the
 * query type, root key and root accessor for documentsPage, and the single test calls it once per
 * kind of list. Another query needs only another entry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Tests/VellomarAPI/Operations/OperationTestSupport.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidateDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CompanyDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobDocumentsQuery.graphql.h"
#include "VellomarMobile/Models/Candidates/DocumentsData.h"

namespace {

using Json = nlohmann::json;

// The page of one documents query built from the stand-in's answer, whose
// attachment list is first replaced by `attachments` unless that is absent.
template <class Query, class RootField>
DocumentsData documentsPage(const std::string& operation, const std::string& root,
                            RootField rootField, const std::optional<Json>& attachments) {
  Json data = operationtests::standInData(operation);
  if (attachments) data[root]["projectedAttachments"] = *attachments;
  // The answer read here is a temporary that lasts until the end of this statement, so rootField's
  // result is consumed before it goes.
  return DocumentsData::from(rootField(operationtests::read<Query>(data)));
}

// std::function hides the query type, which lets lambdas for different queries share one array.
struct DocumentsCase {
  const char* operation;
  std::function<DocumentsData(const std::optional<Json>&)> page;
};

const DocumentsCase documentsCases[] = {
    {"CandidateDocuments",
     [](const std::optional<Json>& list) {
       using Query = VellomarAPI::CandidateDocumentsQuery;
       // The root key and the accessor must name the same object: the key is where the list is
       // replaced, the accessor is where it is read.
       return documentsPage<Query>(
           "CandidateDocuments", "candidateDetail",
           [](const Query::Data& d) { return d.candidateDetail(); }, list);
     }},
    {"ContactDocuments",
     [](const std::optional<Json>& list) {
       using Query = VellomarAPI::ContactDocumentsQuery;
       return documentsPage<Query>(
           "ContactDocuments", "contactDetail",
           [](const Query::Data& d) { return d.contactDetail(); }, list);
     }},
    {"CompanyDocuments",
     [](const std::optional<Json>& list) {
       using Query = VellomarAPI::CompanyDocumentsQuery;
       return documentsPage<Query>(
           "CompanyDocuments", "companyDetail",
           [](const Query::Data& d) { return d.companyDetail(); }, list);
     }},
    {"JobDocuments",
     [](const std::optional<Json>& list) {
       using Query = VellomarAPI::JobDocumentsQuery;
       return documentsPage<Query>(
           "JobDocuments", "jobDetail", [](const Query::Data& d) { return d.jobDetail(); }, list);
     }},
};

TEST(DocumentsDataTest, ANullListIsAbsentAndAnEmptyOneEmptyForEveryRecordKind) {
  for (const DocumentsCase& c : documentsCases) {
    const DocumentsData page = c.page(std::nullopt);
    // A failed ASSERT ends the whole test, so later record kinds go unchecked; the operation name
    // tells which one stopped it.
    ASSERT_TRUE(page.attachments) << c.operation;
    EXPECT_FALSE(page.attachments->empty()) << c.operation;
    EXPECT_FALSE(page.attachments->front().fileUrl.empty()) << c.operation;

    // The explicit Json(nullptr) makes an engaged optional holding null, unlike the std::nullopt
    // above.
    EXPECT_FALSE(c.page(Json(nullptr)).attachments) << c.operation;
    const DocumentsData empty = c.page(Json::array());
    ASSERT_TRUE(empty.attachments) << c.operation;
    EXPECT_TRUE(empty.attachments->empty()) << c.operation;
  }
}

}  // namespace
