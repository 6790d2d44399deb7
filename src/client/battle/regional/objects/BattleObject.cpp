/*
 * Keeps the hull and shield of a battle unit and reports their changes. An update that brings a
 * new value is logged if the log is on, then stored, and then MainBattle refreshes the power
 * figures; an unchanged value stops at the first test.
 */
#include "client/battle/regional/objects/BattleObject.h"

#include "client/battle/regional/BattleLog.h"
#include "client/battle/regional/MainBattle.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

void BattleObject::Init() {
    BehaviorObject::Init();
    bDead = bMove = false;
    Id = FleetId = TableId = -1;
    Speed = 500;
    eCampType = CampType::Attack;
    eFrinedType = FriendType::Enemy;
}

Ref<Node> BattleObject::GetModelTransform(bool) {
    return GoModel;
}

std::string BattleObject::LogSide() const {
    if (!MainBattle::instance) return "";
    return eCampType == CampType::Attack ? "攻擊方" : "防守方";
}

// The id stands in when there is no battle, no ship row or an empty name text.
std::string BattleObject::LogName() const {
    if (MainBattle::instance) {
        if (const auto row = SysPluginData::GetNewShipData(TableId)) {
            const std::string& name = SysPlugin::Sys_GetTextData(TextId{row->m_NameID});
            if (!name.empty()) return name;
        }
    }
    return std::to_string(Id);
}

void BattleObject::UpdateHp(int hp) {
    if (hp == Hp) return;
    // The log line is built before Hp is overwritten because it needs the old value: 500 falling
    // to 420 is logged as 420(-80).
    if (BattleLog::SAVELOG)
        BattleLog::Save(engine::Concat("[血量]", LogSide(), "艦隊編號[", FleetId, "]船艦[", LogName(), "]刷新血量:", hp,
                                       "(-", Hp - hp, ")"));
    Hp = hp;
    if (MainBattle::instance) MainBattle::instance->UpdateCurrentPower();
}

bool BattleObject::UpdateShield(int shield) {
    if (shield == Shield) return false;
    if (BattleLog::SAVELOG)
        BattleLog::Save(engine::Concat("[護盾]", LogSide(), "艦隊編號[", FleetId, "]船艦[", LogName(),
                                       "]刷新護盾:", shield, "(-", Shield - shield, ")"));
    Shield = shield;
    if (MainBattle::instance) MainBattle::instance->UpdateCurrentPower();
    // True tells the caller that the shield really changed.
    return true;
}
