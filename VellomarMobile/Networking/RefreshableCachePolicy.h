#pragma once

#include <variant>

enum class CachePolicy;

// The app's vocabulary for using the GraphQL client's store: a refresh
// always goes to the server.
struct RefreshableCachePolicy {
  // The stored result when the store holds it, else the server's.
  struct CacheDataElseFetch {
    bool isRefresh;
  };
  // The stored result when the store holds it (the server's answer then
  // only refreshes the store), else the server's.
  struct CacheDataAndFetch {
    bool isRefresh;
  };
  // Always the server's.
  struct IgnoreCache {};

  std::variant<CacheDataElseFetch, CacheDataAndFetch, IgnoreCache> value;

  static RefreshableCachePolicy cacheDataElseFetch(bool isRefresh) {
    return {CacheDataElseFetch{isRefresh}};
  }
  static RefreshableCachePolicy cacheDataAndFetch(bool isRefresh) {
    return {CacheDataAndFetch{isRefresh}};
  }
  static RefreshableCachePolicy ignoreCache() { return {IgnoreCache{}}; }

  // The client's policy: a refresh, or `ignoreCache`, fetches ignoring the
  // store (the result is still written to it).
  CachePolicy apolloPolicy() const;
};
