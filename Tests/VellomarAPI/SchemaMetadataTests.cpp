#include <gtest/gtest.h>

#include "VellomarAPI/Sources/Schema/SchemaMetadata.h"

namespace {

using namespace VellomarAPI;

TEST(SchemaMetadataTests, TypenameLookupIsExact) {
  EXPECT_EQ(SchemaMetadata::objectType("Query"), &Objects::Query);
  EXPECT_TRUE(Objects::Query.implementedInterfaces.empty());
  EXPECT_EQ(SchemaMetadata::objectType("Mutation"), &Objects::Mutation);
  EXPECT_EQ(SchemaMetadata::objectType("UserTaskJob"), &Objects::UserTaskJob);
  EXPECT_EQ(SchemaMetadata::objectType("InterviewJob"), &Objects::InterviewJob);

  const GraphQLObjectType* address = SchemaMetadata::objectType("Address");
  ASSERT_EQ(address, &Objects::Address);
  ASSERT_EQ(address->implementedInterfaces.size(), 1u);
  EXPECT_EQ(address->implementedInterfaces[0], &Interfaces::IAddress);
  EXPECT_EQ(address->implementedInterfaces[0]->name, "IAddress");
  ASSERT_EQ(Objects::Social.implementedInterfaces.size(), 1u);
  EXPECT_TRUE(Objects::Social.implements(Interfaces::ISocial));
  EXPECT_FALSE(Objects::Social.implements(Interfaces::IAddress));

  for (const char* name :
       {"query", "QUERY", " Query", "Query ", "", "IAddress", "ISocial", "Placement"}) {
    EXPECT_EQ(SchemaMetadata::objectType(name), nullptr) << '"' << name << '"';
  }
}

TEST(SchemaMetadataTests, EveryObjectTypeFindsItself) {
  EXPECT_EQ(std::size(Objects::all), 103u);
  int withInterfaces = 0;
  for (const GraphQLObjectType* type : Objects::all) {
    EXPECT_EQ(SchemaMetadata::objectType(type->typename_), type) << type->typename_;
    withInterfaces += type->implementedInterfaces.empty() ? 0 : 1;
  }
  EXPECT_EQ(withInterfaces, 2);
}

TEST(SchemaMetadataTests, NoObjectHasACacheKey) {
  const DataDict candidate(nlohmann::json{{"__typename", "Candidate"}, {"id", 42}});
  EXPECT_EQ(SchemaConfiguration::cacheKeyInfo(Objects::Candidate, candidate), std::nullopt);
  for (const GraphQLObjectType* type : Objects::all) {
    EXPECT_EQ(SchemaMetadata::configuration::cacheKeyInfo(*type, candidate), std::nullopt);
  }
}

}  // namespace
