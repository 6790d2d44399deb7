#include "client/battle/regional/BattleReportBase.h"
#include "platform/base/NotBuilt.h"

bool BattleReportBase::IsNpcBattle() const {
    NotBuilt("BattleReportBase::IsNpcBattle");
    return false;
}

int64_t BattleReportBase::DefPlayerID() const {
    NotBuilt("BattleReportBase::DefPlayerID");
    return 0;
}

std::string BattleReportBase::GetListTitle() const {
    NotBuilt("BattleReportBase::GetListTitle");
    return {};
}

std::string BattleReportBase::GetListDescription() const {
    NotBuilt("BattleReportBase::GetListDescription");
    return {};
}

std::string BattleReportBase::GetDate() const {
    NotBuilt("BattleReportBase::GetDate");
    return {};
}

std::string BattleReportBase::GetDeadline() const {
    NotBuilt("BattleReportBase::GetDeadline");
    return {};
}

std::string BattleReportBase::GetPos() const {
    NotBuilt("BattleReportBase::GetPos");
    return {};
}
