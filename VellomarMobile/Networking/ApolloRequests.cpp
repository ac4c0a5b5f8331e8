#include "VellomarMobile/Networking/ApolloRequests.h"

CachePolicy RefreshableCachePolicy::apolloPolicy() const {
  if (const auto* policy = std::get_if<CacheDataElseFetch>(&value)) {
    return policy->isRefresh ? CachePolicy::fetchIgnoringCacheData
                             : CachePolicy::returnCacheDataElseFetch;
  }
  if (const auto* policy = std::get_if<CacheDataAndFetch>(&value)) {
    return policy->isRefresh ? CachePolicy::fetchIgnoringCacheData
                             : CachePolicy::returnCacheDataAndFetch;
  }
  return CachePolicy::fetchIgnoringCacheData;
}
