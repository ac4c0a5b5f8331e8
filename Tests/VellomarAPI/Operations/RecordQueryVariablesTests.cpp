#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "VellomarAPI/Sources/Operations/Queries/CandidateDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CandidateDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CompanyDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/CompanyDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/ContactDocumentsQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobDetailQuery.graphql.h"
#include "VellomarAPI/Sources/Operations/Queries/JobDocumentsQuery.graphql.h"

namespace {

using namespace VellomarAPI;
using json = nlohmann::json;

constexpr Long largestId = std::numeric_limits<Long>::max();

template <class Query>
void expectRecordIdVariable() {
  Query query(42);
  EXPECT_EQ(query.variablesJSON(), json({{"id", 42}}));
  EXPECT_TRUE(query.variablesJSON()["id"].is_number_integer());

  query.id = 43;
  EXPECT_EQ(query.variablesJSON(), json({{"id", 43}}));
  for (Long id : {Long{0}, Long{-7}, largestId}) {
    SCOPED_TRACE(testing::Message() << "id " << id);
    query.id = id;
    EXPECT_EQ(query.variablesJSON()["id"].template get<Long>(), id);
  }

  EXPECT_EQ(Query(42), Query(42));
  EXPECT_EQ(std::hash<Query>()(Query(42)), std::hash<Query>()(Query(42)));
  EXPECT_FALSE(Query(42) == Query(43));
}

TEST(RecordQueryVariablesTests, DetailQueriesSendTheRecordIdAsANumber) {
  expectRecordIdVariable<CandidateDetailQuery>();
  expectRecordIdVariable<ContactDetailQuery>();
  expectRecordIdVariable<CompanyDetailQuery>();
  expectRecordIdVariable<JobDetailQuery>();

  // Queries of two classes are never equal, whatever their variables.
  EXPECT_FALSE(CandidateDetailQuery(42) == ContactDetailQuery(42));
}

template <class Query>
void expectPageVariables() {
  Query query(4711, 0, 100);
  EXPECT_EQ(query.variablesJSON(), json({{"id", 4711}, {"offset", 0}, {"limit", 100}}));

  query.limit = 50;
  query.id = largestId;
  EXPECT_EQ(query.variablesJSON(), json({{"id", largestId}, {"offset", 0}, {"limit", 50}}));

  Query first(4711, 0, 100);
  Query second(4711, 0, 100);
  EXPECT_EQ(first, second);
  EXPECT_EQ(std::hash<Query>()(first), std::hash<Query>()(second));
  second.offset = 100;
  EXPECT_FALSE(first == second);
}

TEST(RecordQueryVariablesTests, DocumentsQueriesSendIdOffsetAndLimit) {
  expectPageVariables<CandidateDocumentsQuery>();
  expectPageVariables<CompanyDocumentsQuery>();
  expectPageVariables<ContactDocumentsQuery>();
  expectPageVariables<JobDocumentsQuery>();
}

TEST(RecordQueryVariablesTests, TheClientSendsNameDocumentAndVariables) {
  AnyGraphQLOperation detail(std::make_shared<JobDetailQuery>(5001));
  EXPECT_EQ(detail.operationName(), "JobDetail");
  EXPECT_EQ(detail.operationType(), GraphQLOperationType::query);
  EXPECT_EQ(&detail.document(), &JobDetailQuery::operationDocument());
  EXPECT_EQ(detail.variables(), json({{"id", 5001}}));

  AnyGraphQLOperation documents(std::make_shared<ContactDocumentsQuery>(3001, 0, 100));
  EXPECT_EQ(documents.operationName(), "ContactDocuments");
  EXPECT_EQ(&documents.document(), &ContactDocumentsQuery::operationDocument());
  EXPECT_EQ(documents.variables(), json({{"id", 3001}, {"offset", 0}, {"limit", 100}}));
}

}  // namespace
