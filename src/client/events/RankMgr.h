#pragma once

#include "platform/base/Delegate.h"

/// Fetches and caches the rankings.
class RankMgr {
public:
    static RankMgr& Instance();
    void CleanGuildCacheRankInfo();
};
