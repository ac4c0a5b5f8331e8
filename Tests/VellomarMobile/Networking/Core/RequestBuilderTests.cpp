/*
 * Derives one request from another through free functions and checks each result: every builder
 * here takes a URLRequest and returns a changed copy, so calls can be nested and the input used
 * again. The tests start from a plain GET, pass it through one or two builders, then read back a
 * header, the body, the method or the URL. Much of what they hold is the difference between an
 * absent optional and a present but empty value. The last test pins the literal texts that go out
 * as methods, content types and header names.
 */
#include "VellomarMobile/Networking/URLRequestBuilders.h"

#include <gtest/gtest.h>

namespace {

// The parsed URL is dereferenced without a check, so pass only text that parses as a URL.
URLRequest requestFor(const char* text) {
  return URLRequest(*URL::fromString(text));
}

TEST(RequestBuilders, AuthorizationWritesTheSchemeOneBlankAndTheBareToken) {
  URLRequest base = requestFor("https://h/a");
  EXPECT_EQ(withAuthorization(base, "tok").value("Authorization"), "Bearer tok");
  // The token type changes the scheme word alone; the blank and the token after it stay the same.
  EXPECT_EQ(
      withAuthorization(base, "tok", HttpAuthorizationTokenType::apiV1).value("Authorization"),
      "Bearer2 tok");
  EXPECT_EQ(withAuthorization(base, "").value("Authorization"), "Bearer ");
  // Setting twice keeps only the last value.
  EXPECT_EQ(withAuthorization(withAuthorization(base, "a"), "b").value("Authorization"),
            "Bearer b");
}

TEST(RequestBuilders, FormBodyEscapesValuesAndKeepsAnEmptyFormPresent) {
  URLRequest base = requestFor("https://h/a");
  // The value "a b&c" holds both a blank and an ampersand. Left unescaped, the ampersand would end
  // the field and start a second one named "c".
  URLRequest form = withBody(base, std::optional(HttpParameters{{"note", "a b&c"}}));
  EXPECT_EQ(form.httpBody->stringValue(), "note=a%20b%26c");

  // A form without fields still sets a body of zero bytes; the same goes for the empty string
  // below. Only an optional without a value leaves httpBody unset.
  URLRequest empty = withBody(base, std::optional<HttpParameters>(HttpParameters{}));
  ASSERT_TRUE(empty.httpBody.has_value());
  EXPECT_TRUE(empty.httpBody->isEmpty());

  URLRequest text = withBody(base, std::optional<std::string>(""));
  ASSERT_TRUE(text.httpBody.has_value());
  EXPECT_TRUE(text.httpBody->isEmpty());

  EXPECT_FALSE(withBody(base, std::optional<Data>()).httpBody.has_value());
}

TEST(RequestBuilders, AbsentContentTypeLeavesTheHeaderInPlace) {
  URLRequest json = withContentType(requestFor("https://h/a"), HttpContentType::json());
  EXPECT_EQ(json.value("Content-Type"), "application/json");
  // No content type means "leave the header as it is", not "remove it".
  URLRequest kept = withContentType(json, std::optional<HttpContentType>());
  EXPECT_EQ(kept.value("Content-Type"), "application/json");
  EXPECT_EQ(withContentType(json, std::optional<std::string>("text/plain")).value("Content-Type"),
            "text/plain");
}

TEST(RequestBuilders, QueryParameterIsAddedOnceAndNeverReplacesAnotherValue) {
  struct Row {
    const char* url;
    const char* expected;
  };
  // Name and value are compared together: accept=pdf is not added twice, while accept=docx stays
  // and gets accept=pdf behind it.
  const Row rows[] = {
      {"https://h/doc", "https://h/doc?accept=pdf"},
      {"https://h/doc?accept=pdf", "https://h/doc?accept=pdf"},
      {"https://h/doc?accept=docx", "https://h/doc?accept=docx&accept=pdf"},
      {"https://h/doc?x=1", "https://h/doc?x=1&accept=pdf"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.url);
    EXPECT_EQ(withQueryParameter(requestFor(row.url), "accept", "pdf").url->absoluteString(),
              row.expected);
  }
  // A request without a URL comes back still without one.
  EXPECT_FALSE(withQueryParameter(URLRequest(), "accept", "pdf").url.has_value());
}

TEST(RequestBuilders, NeverChangeTheRequestTheyAreCalledOn) {
  // Both chains start from this one object, so a builder that wrote to its argument would show up
  // in base or in the other chain's result.
  const URLRequest base = requestFor("https://h/a");
  URLRequest post = withMethod(base, HttpMethod::post());
  URLRequest put = withAuthorization(withMethod(base, HttpMethod::put()), "t");
  EXPECT_EQ(base.httpMethod, "GET");
  EXPECT_FALSE(base.value("Authorization").has_value());
  EXPECT_EQ(post.httpMethod, "POST");
  EXPECT_FALSE(post.value("Authorization").has_value());
  EXPECT_EQ(put.httpMethod, "PUT");
}

TEST(HttpVocabulary, KeepsTheWireTexts) {
  EXPECT_EQ(HttpMethod::deleteMethod().rawValue, "DELETE");
  EXPECT_EQ(HttpMethod::patch().rawValue, "PATCH");
  EXPECT_EQ(HttpContentType::formEncoded().rawValue, "application/x-www-form-urlencoded");
  EXPECT_EQ(HttpHeaderName::contentType().rawValue, "Content-Type");
  EXPECT_EQ(HttpMethod("GET"), HttpMethod::get());
  // Equal values must hash alike, or a method built from text would miss the named one in an
  // unordered container.
  EXPECT_EQ(std::hash<HttpMethod>()(HttpMethod("GET")), std::hash<HttpMethod>()(HttpMethod::get()));
}

}  // namespace
