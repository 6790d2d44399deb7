/*
 * Exports the red points to the client: counts per type, the points themselves, and the calls that
 * set or clear them. The counts and points come from RedPoints, and changes reach the client
 * through its changed notification. The last three functions keep no points but answer whether
 * some research could be started right now, asking Research, Blueprints, the queues and the wallet
 * each time.
 */
#include <vector>

#include "core_api/Callbacks.h"
#include "core_api/RedPoint.h"
#include "core_api/enums/DrawingType.h"
#include "core_api/enums/RedpointType.h"
#include "core_api/records/TechRecords.h"
#include "offline_core/Rows.h"
#include "offline_core/frame/Core.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/quests/RedPoints.h"
#include "offline_core/research/Blueprints.h"
#include "offline_core/research/Research.h"

using namespace offline;

namespace {

constexpr int kFirstGuildPage = 201;

int CountOfType(int type) {
    return Guard([=] { return static_cast<int>(The<RedPoints>().OfType(type).size()); });
}

bool CanResearch(int queue) {
    const Research& research = The<Research>();
    // An occupied queue rules out research whatever the player could afford. Otherwise one
    // technology below the guild pages is enough if its prerequisites are met and its quoted cost
    // can be paid.
    return !The<Queues>().First(queue) && techTable.FindIf([&](const TechData& row) {
        return row.m_Gather < kFirstGuildPage && research.CheckPrerequisites(row) == kSuccess &&
               The<Wallet>().CanPay(research.QuoteFor(row).cost);
    });
}

}  // namespace

void core_api::GamePlayer_SetRedpointByIndex(int type, int count) {
    Guard([=] { The<RedPoints>().SetCount(type, count); });
    Core::Instance().MarkChanged();
}

void core_api::GamePlayer_ClearRedpointByIndex(int type, int group, int id) {
    Guard([=] { The<RedPoints>().Clear(type, group, id); });
    Core::Instance().MarkChanged();
}

int core_api::GamePlayer_GetRedpointCount(int type) {
    return CountOfType(type);
}

int core_api::GamePlayer_GetRedpointByTypeCount(int type) {
    return CountOfType(type);
}

int core_api::GamePlayer_GetMailRedpointCount() {
    int count = 0;
    // Relies on the mail types lying next to each other in the enum; a type added between the two
    // bounds is counted too.
    for (int type = RedpointType::MAIL_PERSONAL; type <= RedpointType::MAIL_BACKSTAGE; ++type)
        count += CountOfType(type);
    return count;
}

void core_api::GamePlayer_RegistRedpointSyncNotify(OnRedpointSyncCallBack notify) {
    The<RedPoints>().changed.Register(notify);
}

// The arrays come without a capacity, so the caller must provide two keys and one type for each
// point. Three points write six keys and three types, and keyCount becomes 6.
void core_api::GamePlayer_GetRedpointByType(int type, int* keyCount, int* keys, int* types) {
    // Set first, so that a call without arrays still leaves a count of 0.
    Store(keyCount, 0);
    if (!keys || !types) return;
    Guard([&] {
        const std::vector<RedPoint> points = The<RedPoints>().OfType(type);
        for (const RedPoint& point : points) {
            *keys++ = point.group;
            *keys++ = point.id;
            *types++ = point.type;
        }
        Store(keyCount, 2 * points.size());
    });
}

core_api::Bool core_api::GamePlayer_GetResearchTechValid() {
    return Guard([] { return CanResearch(kResearchQueue); });
}

// The offline world has no technologies of the stations' own.
core_api::Bool core_api::GamePlayer_GetResearchStationTechValid() {
    return false;
}

core_api::Bool core_api::GamePlayer_GetResearchDrawingTechValid(int type) {
    return Guard([=] {
        const std::vector<int> pairs = The<Blueprints>().List(type);
        // The list holds pairs with the id first, hence the step of two. One blueprint that passes
        // the check settles the answer.
        for (std::size_t index = 0; index < pairs.size(); index += 2) {
            if (The<Blueprints>().CheckResearch(pairs[index], false) == kSuccess) return true;
        }
        return false;
    });
}
