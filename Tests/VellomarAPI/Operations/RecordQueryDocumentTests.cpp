/*
 * Checks the query text of eight record operations without reading a response. A shared table
 * gives the expected size, opening lines and variables of each document, and two tests walk it:
 * one checks the layout, the other compares the text with a .graphql file of the same name. The
 * remaining tests look at parts of documents by exact lines, cutting out blocks by indentation or
 * counting runs of lines with the indentation removed. Sizes and positions are exact, so adding,
 * removing or reordering a selected field means updating the numbers here along with the text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "Tests/VellomarAPI/Operations/OperationTestSupport.h"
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

// Splits at line feeds and drops them. A line feed at the very end adds no extra empty line, so
// "a\nb" and "a\nb\n" both give two lines, and empty text gives none.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Puts line feeds between lines and none after the last. Text from linesOf comes back the same
// when it neither starts nor ends with a line feed.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// The lines from `fieldLine` to the brace that closes it.
std::vector<std::string> blockOf(const std::string& document, const std::string& fieldLine) {
  // Matches the whole line, indentation included, and takes the first one found. The same field
  // name at another depth is therefore passed over.
  auto lines = linesOf(document);
  auto start = std::find(lines.begin(), lines.end(), fieldLine);
  if (start == lines.end()) return {};
  // The closing brace stands at the indentation of the field, so "    salary {" is closed by the
  // first following line that is exactly "    }". Braces of nested selections are indented further
  // and do not match.
  const std::string closing = fieldLine.substr(0, fieldLine.find_first_not_of(' ')) + "}";
  auto end = std::find(start, lines.end(), closing);
  // The closing line belongs to the block, hence the step past it. With no such line the block
  // runs to the end of the document, and the step is left out because it would go beyond the end.
  return {start, end == lines.end() ? end : std::next(end)};
}

// How often `sequence` stands in the document, indentation left aside.
int occurrences(const std::string& document, const std::vector<std::string>& sequence) {
  std::vector<std::string> lines;
  for (const auto& line : linesOf(document)) {
    auto text = line.find_first_not_of(' ');
    // A blank line has no first non-space character, and substr would throw for npos, so it is
    // stored as an empty string.
    lines.push_back(text == std::string::npos ? std::string() : line.substr(text));
  }
  int count = 0;
  // Moves on by one line after a match, not by the length of the sequence, so overlapping runs
  // count separately: {"a", "a"} is found twice in a, a, a. The increment is reached only after a
  // match, when the position is not yet the end.
  for (auto at = lines.begin();
       (at = std::search(at, lines.end(), sequence.begin(), sequence.end())) != lines.end(); ++at) {
    ++count;
  }
  return count;
}

// What one document has to look like. The name serves three uses: the operation name in the first
// line, the file name of the copy and the trace text.
struct DocumentCase {
  std::string name;
  // A plain function pointer is enough, because operationDocument is static and needs no query
  // object.
  const std::string& (*document)();
  std::size_t bytes;
  std::size_t lines;
  std::string secondLine;
  // The text between the parentheses of the first line, without the parentheses.
  std::string variables;
  // Half the number of lines that read `lines`: with 4 for CompanyDetail the layout test expects
  // 8.
  int addressSelections;
};

// Built on the first call and then shared by the tests that walk the table. The sizes of the four
// short documents can be checked against each other: CompanyDocuments has two letters fewer than
// CandidateDocuments in the operation name and two fewer in the root field, so 397 becomes 393.
const std::vector<DocumentCase>& documentCases() {
  static const std::vector<DocumentCase> cases = {
      {"CandidateDetail", &CandidateDetailQuery::operationDocument, 3728, 238,
       "  candidateDetail(id: $id) {", "$id: Long!", 2},
      {"ContactDetail", &ContactDetailQuery::operationDocument, 1869, 135,
       "  contactDetail(id: $id) {", "$id: Long!", 2},
      {"CompanyDetail", &CompanyDetailQuery::operationDocument, 2578, 186,
       "  companyDetail(id: $id) {", "$id: Long!", 4},
      {"JobDetail", &JobDetailQuery::operationDocument, 3587, 249, "  jobDetail(id: $id) {",
       "$id: Long!", 2},
      {"CandidateDocuments", &CandidateDocumentsQuery::operationDocument, 397, 21,
       "  candidateDetail(id: $id) {", "$id: Long!, $offset: Int!, $limit: Int!", 0},
      {"CompanyDocuments", &CompanyDocumentsQuery::operationDocument, 393, 21,
       "  companyDetail(id: $id) {", "$id: Long!, $offset: Int!, $limit: Int!", 0},
      {"ContactDocuments", &ContactDocumentsQuery::operationDocument, 393, 21,
       "  contactDetail(id: $id) {", "$id: Long!, $offset: Int!, $limit: Int!", 0},
      {"JobDocuments", &JobDocumentsQuery::operationDocument, 385, 21, "  jobDetail(id: $id) {",
       "$id: Long!, $offset: Int!, $limit: Int!", 0},
  };
  return cases;
}

TEST(RecordQueryDocumentTests, EveryDocumentHasItsSizeAndLayout) {
  for (const auto& c : documentCases()) {
    SCOPED_TRACE(c.name);
    const std::string& document = c.document();
    auto lines = linesOf(document);
    EXPECT_EQ(document.size(), c.bytes);
    EXPECT_EQ(lines.size(), c.lines);
    // at() throws on a document that is too short, which fails the test instead of reading past
    // the end.
    EXPECT_EQ(lines.at(0), "query " + c.name + "(" + c.variables + ") {");
    EXPECT_EQ(lines.at(1), c.secondLine);
    // With the brace as last character there is no closing line feed, and the byte count does not
    // include one.
    EXPECT_EQ(document.back(), '}');
    EXPECT_EQ(document.find('\t'), std::string::npos);
    EXPECT_EQ(document.find(" \n"), std::string::npos);
    // Every address selection names `lines` twice.
    EXPECT_EQ(occurrences(document, {"lines"}), 2 * c.addressSelections);
    // Built once and shared.
    EXPECT_EQ(&c.document(), &document);
  }
}

TEST(RecordQueryDocumentTests, EveryDocumentEqualsTheStandInServiceCopy) {
  // Relative to the folder of the tests, so the result does not depend on the directory the tests
  // are started from.
  const auto folder = operationtests::testFolder() / "../../Tools/service/operations";
  for (const auto& c : documentCases()) {
    SCOPED_TRACE(c.name);
    // Binary mode keeps line endings as they are on disk. The comparison is byte for byte, so a
    // file with a line feed at its end would differ from the document.
    std::ifstream file(folder / (c.name + ".graphql"), std::ios::binary);
    // A file that cannot be opened ends the whole test, and the documents after it in the table
    // are not compared.
    ASSERT_TRUE(file);
    // The extra parentheses around the first argument keep this from being parsed as the
    // declaration of a function.
    std::string copy((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(c.document(), copy);
  }
}

// Pins one of the four documents completely, then compares the others with it from the third line
// on. Their first two lines are covered by the table above.
TEST(RecordQueryDocumentTests, DocumentsQueriesDifferOnlyInTheirFirstTwoLines) {
  const std::vector<std::string> expected = {
      "query CandidateDocuments($id: Long!, $offset: Int!, $limit: Int!) {",
      "  candidateDetail(id: $id) {",
      "    __typename",
      "    projectedAttachments(offset: $offset, limit: $limit) {",
      "      __typename",
      "      id",
      "      category",
      "      fileName",
      "      fileType",
      "      fileUrl",
      "      expiresAt",
      "      createdAt",
      "      createdBy {",
      "        __typename",
      "        lastName",
      "        firstName",
      "        avatarUrl",
      "      }",
      "    }",
      "  }",
      "}"};
  EXPECT_EQ(CandidateDocumentsQuery::operationDocument(), joined(expected));

  // Needs a document of at least two lines; the ones used here have 21.
  auto rest = [](const std::string& document) {
    auto lines = linesOf(document);
    return std::vector<std::string>(lines.begin() + 2, lines.end());
  };
  auto candidate = rest(CandidateDocumentsQuery::operationDocument());
  EXPECT_EQ(rest(CompanyDocumentsQuery::operationDocument()), candidate);
  EXPECT_EQ(rest(ContactDocumentsQuery::operationDocument()), candidate);
  EXPECT_EQ(rest(JobDocumentsQuery::operationDocument()), candidate);
}

TEST(RecordQueryDocumentTests, LinkedRecordBlocksHaveTheirSizes) {
  struct Block {
    const std::string& (*document)();
    std::string fieldLine;
    std::size_t lines;
    std::size_t bytes;  // without the last line's line feed
  };
  // Rows with equal line counts differ in bytes just by the length of the field name.
  // projectedCompany has 16 letters and 456 bytes, projectedSubsidiaryCompanies has 28 letters and
  // 468.
  const std::vector<Block> blocks = {
      {&ContactDetailQuery::operationDocument, "    projectedCompany {", 32, 456},
      {&JobDetailQuery::operationDocument, "    projectedCompany {", 32, 456},
      {&CompanyDetailQuery::operationDocument, "    projectedSubsidiaryCompanies {", 32, 468},
      {&CompanyDetailQuery::operationDocument, "    projectedParentCompany {", 32, 462},
      {&CompanyDetailQuery::operationDocument, "    projectedPrimaryContact {", 23, 337},
      {&JobDetailQuery::operationDocument, "    projectedContact {", 23, 330},
      {&JobDetailQuery::operationDocument, "    projectedOtherContacts {", 23, 336},
      {&ContactDetailQuery::operationDocument, "    projectedCandidate {", 20, 297},
  };
  for (const auto& block : blocks) {
    SCOPED_TRACE(block.fieldLine);
    // A field line that is not found gives an empty block, which shows up as 0 lines against the
    // expected count.
    auto lines = blockOf(block.document(), block.fieldLine);
    EXPECT_EQ(lines.size(), block.lines);
    EXPECT_EQ(joined(lines).size(), block.bytes);
  }

  // The linked candidate names its salutation after the last name.
  auto candidate = blockOf(ContactDetailQuery::operationDocument(), "    projectedCandidate {");
  // Guards the unchecked indexing below, which reaches index 5.
  ASSERT_GE(candidate.size(), 6u);
  EXPECT_EQ(candidate[4], "      lastName");
  EXPECT_EQ(candidate[5], "      salutation");
}

// The same five fields are selected in two orders, depending on where the status stands. Both
// orders are counted in each document, so switching one selection to the other order changes two
// counts. CompanyDetail has three such selections, 2 with the name last and 1 with the name
// second.
TEST(RecordQueryDocumentTests, StatusSelectionsKeepTheFieldOrderOfTheirPlace) {
  // Written without indentation, because occurrences() strips it, and with the closing brace, so a
  // selection with an additional field at its end does not match.
  const std::vector<std::string> nameLast = {"companyStatus {", "__typename", "id", "isActive",
                                             "isDefault",       "name",       "}"};
  const std::vector<std::string> nameSecond = {"companyStatus {", "__typename", "id", "name",
                                               "isActive",        "isDefault",  "}"};
  struct Case {
    std::string name;
    const std::string& (*document)();
    int nameLastCount;
    int nameSecondCount;
  };
  const std::vector<Case> cases = {
      {"CandidateDetail", &CandidateDetailQuery::operationDocument, 1, 0},
      {"ContactDetail", &ContactDetailQuery::operationDocument, 1, 0},
      {"CompanyDetail", &CompanyDetailQuery::operationDocument, 2, 1},
      {"JobDetail", &JobDetailQuery::operationDocument, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(occurrences(c.document(), nameLast), c.nameLastCount);
    EXPECT_EQ(occurrences(c.document(), nameSecond), c.nameSecondCount);
  }
}

TEST(RecordQueryDocumentTests, JobPayAndTimingBlocksStandBetweenCompanyAndCompliance) {
  auto lines = linesOf(JobDetailQuery::operationDocument());
  // The highest index used below is 181, which takes 182 lines.
  ASSERT_GE(lines.size(), 182u);
  // Half-open and counted from zero: indexes 121 to 180, which is 60 lines. The checks on 120 and
  // 181 fix the neighbours on both sides.
  std::vector<std::string> piece(lines.begin() + 121, lines.begin() + 181);
  EXPECT_EQ(piece.front(), "    salary {");
  EXPECT_EQ(lines[120], "    }");  // closes projectedCompany
  EXPECT_EQ(lines[181], "    compliance {");
  // joined() leaves out the last line feed, and the 1 adds it back: 859 bytes plus 1.
  EXPECT_EQ(joined(piece).size() + 1, 860u);
  // The four spaces matter, as they make this the endDate directly under jobDetail and not one
  // inside a nested block.
  EXPECT_NE(std::find(piece.begin(), piece.end(), "    endDate"), piece.end());
}

}  // namespace
