#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/galaxy/GalaxySceneFixture.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/objects/GalaxyUIObjectInfo.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/guild/GuildManager.h"
#include "platform/base/SameFields.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "support/OfflineCore.h"

namespace {

/// What a branch shows: each node's activity and place, and the texts, sprites and colours of its widgets.
void Describe(const Ref<Node>& node, std::string& out) {
    const Vec3 at = node->LocalPosition();
    out += fmt::format("{}{}({:.2f},{:.2f},{:.2f})", node->Name(), node->IsActive() ? "+" : "-", at.x, at.y, at.z);
    if (const Ref<ui::Label> label = node->GetComponent<ui::Label>())
        out += fmt::format("'{}'{:08x}", label->Text(), label->GetColor().ToRgba());
    if (const Ref<ui::Sprite> sprite = node->GetComponent<ui::Sprite>())
        out += fmt::format("<{}>{:08x}", sprite->SpriteName(), sprite->GetColor().ToRgba());
    out += '[';
    for (const Ref<Node>& child : node->Children()) Describe(child, out);
    out += ']';
}

/// The map's views and plates answered again with the records that the core holds now, as its answers to a query
/// bring them.
class QueryRefresh : public GalaxyScene {
protected:
    using Shown = std::map<int64_t, std::string>;

    Ref<GalaxyMapObjectCreater> Creator() const { return galaxy->GetMapObjCreater(); }

    Shown ShowAll() const {
        Shown shown;
        for (const auto& [key, view] : Creator()->GetMapObjectDict()) {
            if (!view) continue;
            std::string& out = shown[key];
            Describe(view->GetNode(), out);
            if (const Ref<GalaxyUIObjectInfo> plate = Creator()->GetMapUIObjectInfo(key))
                Describe(plate->GetNode(), out);
        }
        return shown;
    }

    /// Gives every view the core's record of its cell, through the answer's refresh and the checks of the plates that
    /// it queues, or through a whole one.
    void Answer(bool onlyWhatChanged) const {
        const int map = galaxy->currViewPos->map_id;
        if (onlyWhatChanged) Creator()->BeginAnswer();
        for (const int64_t key : Creator()->GetMapObjectDict().Keys()) {
            const Ref<GalaxyUnitBeh> view = Creator()->GetMapObject(key);
            if (!view) continue;
            Maybe<::MapObjectData> object;
            Maybe<MapPlayerData> base;
            if (view->PlayerData()) {
                base = SysPluginGalaxy::GetMapPlayerDataByID(view->PlayerData()->player_id);
            } else if (view->BuildingData()) {
                object = SysPluginGalaxy::GetMapObjectData(view->BuildingData()->map_x, view->BuildingData()->map_y);
            }
            if (!object && !base) continue;
            if (onlyWhatChanged) {
                Creator()->TakeAnswered(map, object, base);
            } else {
                Creator()->RefreshMapObject(map, object, base, false);
            }
        }
        if (onlyWhatChanged) Creator()->CheckAnsweredPlates(SIZE_MAX);
    }

    /// After the change, the answer's refresh shows what a whole refresh of every view shows, and the change shows.
    void ExpectAnswerShowsChange(const std::string& change, const Shown& before) {
        Answer(true);
        const Shown answered = ShowAll();
        Answer(false);
        const Shown whole = ShowAll();
        EXPECT_NE(whole, before) << change << " does not show";
        for (const auto& [key, shown] : whole) {
            EXPECT_EQ(answered.contains(key) ? answered.at(key) : "", shown) << change << ", view " << key;
        }
    }
};

TEST_F(QueryRefresh, AnAnswerShowsEveryChangeOfTheCoreThatAWholeRefreshWould) {
    driver.Play("core NeighbourLife 0");
    ZoomTo(2);
    driver.Wait(1);
    const UserMapInfo home = *SysPluginGalaxy::GetUserMapInfo();
    const Maybe<::MapObjectData> field = [&]() -> Maybe<::MapObjectData> {
        for (const auto& [key, view] : Creator()->GetMapObjectDict())
            if (view && view->BuildingData() && view->BuildingData()->type == ObjectType::RESOURCE_POINT)
                return view->BuildingData();
        return {};
    }();
    ASSERT_TRUE(field);

    // Nothing changed: nothing is laid out again, and the answer leaves every view as it was.
    const Shown settled = ShowAll();
    Answer(true);
    EXPECT_EQ(ShowAll(), settled);

    // A neighbour in the player's guild, whose base is shown.
    const bool fellowShown = std::ranges::any_of(Creator()->GetMapObjectDict(), [](const auto& entry) {
        const Ref<GalaxyUnitBeh>& view = entry.second;
        return view && view->PlayerData() && view->PlayerData()->player_id != PlayerData::id() &&
               GuildManager::IsSameGuild(view->PlayerData()->player_id);
    });
    ASSERT_TRUE(fellowShown);
    const int scale = SysPluginMap::GetMapScaleX();
    const int fieldDx = (field->map_x - home.map_x) / scale;
    const int fieldDy = (field->map_y - home.map_y) / scale;

    const struct {
        std::string change;
        std::function<void()> make;
        int zoom;
    } kChanges[] = {
        {"the base burns (fire)", [] { Offline("BurnBase"); }, 2},
        {"a bookmark on a field",
         [&] {
             EXPECT_TRUE(SysPluginGalaxy::AddBookMark(0, home.map_id, field->map_x, field->map_y, "Field",
                                                      CoreCallback<&SysPluginGalaxy::OnRespAddBookMark>));
             driver.Wait(0.5);
         },
         2},
        {"the player leaves the guild (tags, colours)", [] { Offline("Guildless"); }, 1},
        {"a neighbour's level", [] { Offline("NeighbourLevel", 0, 9); }, 1},
        {"the player's fleet gathers at the field (gatherer, owner, march state)",
         [&] {
             Offline("March", static_cast<int>(FreeGoState::GO_MINING), fieldDx, fieldDy);
             for (int i = 0; i < 60 && !SysPluginGalaxy::GetMapObjectData(field->map_x, field->map_y)->occupant_id; ++i)
                 driver.Wait(1);
             ASSERT_NE(SysPluginGalaxy::GetMapObjectData(field->map_x, field->map_y)->occupant_id, 0);
         },
         2},
        {"the fleet goes home (march state)", [] { Offline("RecallMarches"); }, 2},
    };
    for (const auto& [change, make, zoom] : kChanges) {
        if (galaxy->GetCurrZoomLevel() != zoom) {
            ZoomTo(zoom);
            driver.Wait(1);
        }
        const Shown before = ShowAll();
        make();
        ExpectAnswerShowsChange(change, before);
        driver.Wait(1);
    }
}

TEST_F(QueryRefresh, AnAnswerRefreshesAViewWhoseRecordWasSetElsewhereAndLeavesTheOthers) {
    driver.Play("core NeighbourLife 0");
    ZoomTo(2);
    driver.Wait(1);
    // The answers first find every record unchanged, as this creator gave it.
    Answer(true);
    const Shown settled = ShowAll();
    const Ref<GalaxyUnitBeh> field = [&]() -> Ref<GalaxyUnitBeh> {
        for (const auto& [key, view] : Creator()->GetMapObjectDict())
            if (view && view->BuildingData() && view->BuildingData()->type == ObjectType::RESOURCE_POINT) return view;
        return nullptr;
    }();
    ASSERT_TRUE(field);
    const ::MapObjectData core = *field->BuildingData();

    // A record set on the view by other code, as the placement mode does with a view of its own.
    ::MapObjectData other = core;
    other.value = core.value + 1000;
    field->SetBuildingData(other);
    Answer(true);
    ASSERT_TRUE(field->BuildingData());
    EXPECT_TRUE(engine::SameFields<core_api::MapObjectData>(*field->BuildingData(), core))
        << "the answer put the core's record back";
    EXPECT_EQ(ShowAll(), settled);
}

// An answer shows a changed record at once, and checks the plates of the views whose records it finds unchanged in the
// frames after it, a few at a time, nearest first; a view given a newer record meanwhile keeps it.
TEST(QueryRefreshSpread, AnAnswersPlateChecksSpreadOverTheNextFramesAndANewerRecordStays) {
    Driver driver;
    const Ref<GalaxyMain> galaxy = ShowCrowdedMap(driver, 1136, 640, 2);
    const Ref<GalaxyMapObjectCreater> creator = galaxy->GetMapObjCreater();
    const int map = galaxy->currViewPos->map_id;
    std::vector<::MapObjectData> records;
    for (const auto& [key, view] : creator->GetMapObjectDict()) {
        if (!view || !view->BuildingData()) continue;
        const ::MapObjectData& shown = *view->BuildingData();
        if (const Maybe<::MapObjectData> core = SysPluginGalaxy::GetMapObjectData(shown.map_x, shown.map_y))
            records.push_back(*core);
    }
    ASSERT_GT(records.size(), GalaxyMapObjectCreater::kPlateChecksAFrame) << "more fields than a frame checks";

    // One field's record changes in the core, and the answer brings it with the rest.
    ::MapObjectData& changed = records.front();
    changed.value += 1000;
    creator->BeginAnswer();
    for (const ::MapObjectData& record : records) ASSERT_TRUE(creator->TakeAnswered(map, record, std::nullopt));
    const Ref<GalaxyUnitBeh> first =
        galaxy->GetMapObject(GalaxyMain::GetMapObjectKey(map, changed.map_x, changed.map_y));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->BuildingData()->value, changed.value) << "a changed record shows at once";
    const size_t left = creator->AnsweredPlatesLeft();
    EXPECT_EQ(left, records.size() - 1) << "the others wait for the check of their plates";

    // Meanwhile the last field is given a newer record, as a notice of the core would give it.
    ::MapObjectData newer = records.back();
    newer.value += 2000;
    creator->RefreshMapObject(map, newer, std::nullopt, false);
    driver.Frames(1);
    EXPECT_EQ(creator->AnsweredPlatesLeft(), left - GalaxyMapObjectCreater::kPlateChecksAFrame);
    for (int frame = 0; frame < 8 && creator->AnsweredPlatesLeft() > 0; ++frame) driver.Frames(1);
    EXPECT_EQ(creator->AnsweredPlatesLeft(), 0u);
    const Ref<GalaxyUnitBeh> last = galaxy->GetMapObject(GalaxyMain::GetMapObjectKey(map, newer.map_x, newer.map_y));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->BuildingData()->value, newer.value) << "the check kept the newer record";
}

}  // namespace
