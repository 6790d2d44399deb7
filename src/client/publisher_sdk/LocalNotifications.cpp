#include "client/publisher_sdk/LocalNotifications.h"

#include <vector>

#include "client/content/PlayerPrefsManager.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/SequenceType.h"
#include "platform/device/Reminders.h"

namespace {

/// A kind of reminder of the push settings and the queues whose end it tells.
struct Kind {
    uint32_t pushID;
    std::vector<int> queues;
};

const Kind kKinds[] = {
    {1001, {SequenceType::BUILD, SequenceType::BUILD2}},
    {1002, {SequenceType::TECH}},
    {1003,
     {SequenceType::SHIP_BODY_BUILD_FRIGATE, SequenceType::SHIP_BODY_BUILD_CRUISER,
      SequenceType::SHIP_BODY_BUILD_ANNIHILATOR, SequenceType::SHIP_BODY_BUILD_BATTLESHIP}},
    {1004, {SequenceType::SHIP_FIX}},
};

/// The player's switch; the table's first setting before the settings have been read.
bool IsOn(uint32_t pushID, const Designer_NotificationData& row) {
    const PlayerPrefsManager* prefs = LinkSystem::instance ? LinkSystem::instance->m_PlayerPrefsMgr.Get() : nullptr;
    return prefs ? prefs->GetPushList(pushID) : row.IniStatus == 1;
}

}  // namespace

void LocalNotifications::ScheduleLocalNotifications() {
    engine::Reminders::CancelAll();
    const int64_t now = SysPlugin::GetServerTime();
    for (const Kind& kind : kKinds) {
        const Designer_NotificationData& row = DataTableManager::GetNotificationData(kind.pushID);
        if (row.ID == 0 || !IsOn(kind.pushID, row)) continue;
        std::string text = Format::GetTextData(row.NameID);
        if (row.ContentID != 0) text += "\n" + Format::GetTextData(row.ContentID);
        for (const int queue : kind.queues) {
            const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(queue);
            if (!job) continue;
            // One reminder a queue, so that two builders finishing apart give two.
            engine::Reminders::Schedule({static_cast<int>(kind.pushID) * 100 + queue, job->time - now, text});
        }
    }
}

void LocalNotifications::CancelLocalNotifications() {
    engine::Reminders::CancelAll();
}
