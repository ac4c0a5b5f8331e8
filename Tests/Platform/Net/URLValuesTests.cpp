/*
 * Checks the value types for requests and responses without any network. Both look up header
 * fields regardless of case; the request tests cover setting, adding and removing fields, and the
 * response tests cover what is derived from the fields and what is reported when they are absent.
 */
#include <gtest/gtest.h>

#include "Platform/Net/URLRequest.h"
#include "Platform/Net/URLResponse.h"

namespace {

TEST(URLValuesTests, RequestHeaderFieldsAreSetNotAppended) {
  URLRequest request(*URL::fromString("https://example.com/a"));
  EXPECT_EQ(request.httpMethod, "GET");
  EXPECT_EQ(request.timeoutInterval, 60);
  request.setValue("Bearer a", "Authorization");
  // Replaces the value set above although the case differs, whereas addValue() joins its values
  // with a comma. Four calls thus leave two fields.
  request.setValue("Bearer b", "authorization");
  request.addValue("gzip", "Accept-Encoding");
  request.addValue("br", "ACCEPT-ENCODING");
  EXPECT_EQ(request.value("AUTHORIZATION"), "Bearer b");
  EXPECT_EQ(request.value("accept-encoding"), "gzip, br");
  ASSERT_EQ(request.allHTTPHeaderFields().size(), 2u);
  // The field keeps the spelling it was first given.
  EXPECT_EQ(request.allHTTPHeaderFields()[0].first, "Authorization");
  // Setting nullopt removes the field.
  request.setValue(std::nullopt, "authorization");
  EXPECT_EQ(request.value("Authorization"), std::nullopt);
  EXPECT_EQ(static_cast<unsigned>(URLRequest::CachePolicy::reloadIgnoringLocalAndRemoteCacheData),
            4u);
  EXPECT_EQ(static_cast<unsigned>(URLRequest::CachePolicy::returnCacheDataElseLoad), 2u);
}

TEST(URLValuesTests, HTTPResponseReadsItsFields) {
  HTTPURLResponse response(*URL::fromString("https://example.com/a"), 404,
                           {{"Content-Type", "Application/JSON; charset=\"UTF-8\""},
                            {"Content-Length", "12"},
                            {"Set-Cookie", "a=1"},
                            {"set-cookie", "b=2"}});
  EXPECT_EQ(response.statusCode(), 404);
  // The type comes without its parameters and in lower case, and the charset without its quotes.
  EXPECT_EQ(response.mimeType(), "application/json");
  EXPECT_EQ(response.textEncodingName(), "utf-8");
  EXPECT_EQ(response.expectedContentLength(), 12);
  EXPECT_EQ(response.value("SET-COOKIE"), "a=1, b=2");
  // Four fields went in; the two spellings of Set-Cookie became one.
  EXPECT_EQ(response.allHeaderFields().size(), 3u);
  EXPECT_EQ(response.value("Location"), std::nullopt);
  std::string description = response.debugDescription();
  EXPECT_NE(description.find("https://example.com/a"), std::string::npos);
  EXPECT_NE(description.find("404"), std::string::npos);
  EXPECT_NE(description.find("Content-Type"), std::string::npos);

  HTTPURLResponse bare(*URL::fromString("https://example.com/"), 204, {});
  EXPECT_EQ(bare.mimeType(), std::nullopt);
  // Without a Content-Length the length is unknown, reported as -1 and not as 0.
  EXPECT_EQ(bare.expectedContentLength(), -1);
}

}  // namespace
