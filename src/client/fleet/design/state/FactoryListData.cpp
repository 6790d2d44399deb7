/*
 * Holds two lists of ship instances in one object, created by the first Instance call and
 * destroyed by Terminate, after which earlier references are invalid.
 */
#include "client/fleet/design/state/FactoryListData.h"

namespace {

std::unique_ptr<FactoryListData>& Held() {
    static std::unique_ptr<FactoryListData> held;
    return held;
}

}  // namespace

FactoryListData& FactoryListData::Instance() {
    if (!Held()) Held() = std::make_unique<FactoryListData>();
    return *Held();
}

void FactoryListData::Terminate() {
    Held().reset();
}

void FactoryListData::AddUnit(int type, ListData data) {
    if (type == 1) m_MakingList.push_back(data);
    if (type == 2) m_FixingList.push_back(data);
}
