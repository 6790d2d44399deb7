/*
 * Gives out one shared RankMgr, whose guild cache cleanup only calls NotBuilt.
 */
#include "client/events/RankMgr.h"
#include "platform/base/NotBuilt.h"

RankMgr& RankMgr::Instance() {
    static RankMgr inert;
    return inert;
}

void RankMgr::CleanGuildCacheRankInfo() {
    NotBuilt("RankMgr::CleanGuildCacheRankInfo");
}
