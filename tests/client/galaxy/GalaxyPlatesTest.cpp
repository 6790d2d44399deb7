/*
 * Checks the plates that label objects on the galaxy map: colours, names and fades, march rows,
 * occupation bars, guild flags, battle bars and floating numbers. Most tests take a plate from the
 * object pool, give it a record through SetData and call Refresh with a zoom level and whether to
 * fade, then look at the child nodes by path. Because plates are pooled, several tests also check
 * that nothing of an earlier object stays behind. The occupation and flag tests additionally need
 * state from the core, which they set up or request first.
 */
#include "client/content/pooling/ObjectPoolManager.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/galaxy/objects/GalaxyUIObjectInfo.h"
#include "client/galaxy/plates/GalaxyUIColor.h"
#include "client/galaxy/plates/GalaxyUITextInfo.h"
#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tweeners/Tweeners.h"
#include "support/OfflineCore.h"

namespace {

using core_api::object_type::ObjectType;

class GalaxyPlates : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Show("tests/client/galaxy/Plates.xml");
        holder = Node::FindInWorld("PlateGallery/Plates");
    }

    // The plate may be a used one coming back from the pool, so a test has to give it data before
    // relying on what it shows.
    Ref<GalaxyUIObjectInfo> TakePlate() {
        const Ref<Node> node =
            ObjectPoolManager::Instance()->GetSceneNodeFromPool(GalaxyUIObjectInfo::PREFAB_PATH, holder, true, true);
        return node->GetComponent<GalaxyUIObjectInfo>();
    }

    // Returns a copy of the user's own record, which must already be known to the core because the
    // lookup is dereferenced unchecked.
    static MapPlayerData OwnBase() { return *SysPluginGalaxy::GetMapPlayerDataByID(PlayerData::id()); }

    Ref<Node> holder;
};

// Rows between or just past the known fields take the fallback colour: 1150 lies between 1001 and
// 1300, and 20041 directly follows 20040, which still has a colour of its own. For pirates, 19100
// and 19111 on either side of 19105 keep the ordinary enemy colour, so the special colour is not
// simply one span of rows.
TEST(GalaxyPlateColours, FieldsAndPiratesAreColouredByTheirRow) {
    const std::pair<int, Color> resources[] = {
        {1001, GalaxyUIColor::COLOR_RESOURCE_01},  {1150, GalaxyUIColor::COLOR_ICON_OTHER},
        {1300, GalaxyUIColor::COLOR_RESOURCE_02},  {1600, GalaxyUIColor::COLOR_RESOURCE_05},
        {20040, GalaxyUIColor::COLOR_RESOURCE_04}, {20041, GalaxyUIColor::COLOR_ICON_OTHER},
    };
    for (const auto& [row, colour] : resources) EXPECT_EQ(GalaxyUIObjectInfo::GetMapResourceColor(row), colour) << row;
    const std::pair<int, Color> pirates[] = {
        {19105, GalaxyUIColor::COLOR_ICON_ACT_ENEMY},
        {19555, GalaxyUIColor::COLOR_ICON_ACT_ENEMY},
        {19111, GalaxyUIColor::COLOR_ICON_ENEMY},
        {19100, GalaxyUIColor::COLOR_ICON_ENEMY},
    };
    for (const auto& [row, colour] : pirates) EXPECT_EQ(GalaxyUIObjectInfo::GetMapEnemyColor(row), colour) << row;
}

TEST_F(GalaxyPlates, ABaseIsNamedNearByAndItsNameFadesOnlyWhenItMustSwitch) {
    const Ref<GalaxyUIObjectInfo> plate = TakePlate();
    const MapPlayerData base = OwnBase();
    plate->SetData(base);
    // Without a fade the name is fully opaque at once, which gives the later steps a known start.
    plate->Refresh(1, false);
    const Ref<Node> name = plate->Child<Node>("Info/Name");
    const Ref<ui::TweenAlpha> fade = name->GetComponent<ui::TweenAlpha>();
    EXPECT_TRUE(name->IsActive());
    EXPECT_EQ(fade->Value(), 1);
    EXPECT_EQ(plate->Child<ui::Label>("Info/Name/Label")->Text(), base.player_name.str());
    EXPECT_EQ(plate->Child<ui::Label>("Info/Name/Label")->GetColor(), GalaxyUIColor::COLOR_LV_LABEL_PLAYER_SELF);

    plate->Refresh(3, true);
    EXPECT_TRUE(name->IsActive()) << "a fade out hides the name at its end";
    driver.Wait(1);
    EXPECT_FALSE(name->IsActive());

    // Brings the name back with a fade and looks at it after 0.1 s, while the fade is still under
    // way. If the second refresh restarted the fade, its factor would fall back and no longer
    // equal the stored one.
    plate->Refresh(2, true);
    driver.Wait(0.1);
    const float halfway = fade->Factor();
    plate->Refresh(2, true);
    EXPECT_EQ(fade->Factor(), halfway) << "a second refresh at the same level leaves the fade running";

    // A fade cut off at its start leaves the name shown but unseen; the next refresh fades it in again.
    fade->SetEnabled(false);
    fade->SetValue(0);
    // The node is active, so a check of its active state alone would find nothing to do. The true
    // result shows that the alpha counts as well, and the refresh without a fade then sets it
    // straight to 1.
    EXPECT_TRUE(GalaxyUIObjectInfo::CheckShowSingleInfo(true, name, fade));
    plate->Refresh(2, false);
    EXPECT_EQ(fade->Value(), 1);
    EXPECT_TRUE(name->IsActive());
}

// Walks one march through its states and asks at which zoom levels its row appears. On the way to
// a mine it shows from level 2 to 4 but not at 1, and while mining it is hidden at 2. Supporting a
// satellite shows it at 3 but no longer at 4. SetData is called after each change so that the
// plate works with the new record.
TEST_F(GalaxyPlates, MarchesHaveNoNameAndOwnMarchesShowTheirRowFromZoomTwo) {
    const Ref<GalaxyUIObjectInfo> plate = TakePlate();
    MarchObjectData march;
    march.ID = 77;
    march.owner_id = PlayerData::id();
    march.obj_type = ObjectType::TROOP;
    march.free_go_state = FreeGoState::GO_MINING;
    march.player_name = "Me";
    plate->SetData(march);
    EXPECT_FALSE(plate->IsShowName(1));
    EXPECT_FALSE(plate->IsShowType(1));
    EXPECT_TRUE(plate->IsShowType(2));
    EXPECT_TRUE(plate->IsShowType(4));
    march.free_go_state = FreeGoState::IN_MINING;
    plate->SetData(march);
    EXPECT_FALSE(plate->IsShowType(2));
    march.free_go_state = FreeGoState::IN_SUPPORT;
    march.target_obj_type = ObjectType::LEAGUE_SATELLITE;
    plate->SetData(march);
    EXPECT_TRUE(plate->IsShowType(3));
    EXPECT_FALSE(plate->IsShowType(4));
    // The state stays as in the case before, so the owner is the only thing that changed.
    march.owner_id = PlayerData::id() + 1;
    plate->SetData(march);
    EXPECT_FALSE(plate->IsShowType(2));
}

TEST_F(GalaxyPlates, AStellarOccupationCountsDownAndARecycledPlateForgetsIt) {
    // The gate in the middle of the first map, being taken by a guild other than the player's.
    constexpr int kGateX = 6000;
    constexpr int kGateY = 4800;
    const Maybe<GuildInfo> own = SysPluginGuild::GetSelfGuildData();
    // Adding 7 to the user's guild id gives a different guild. Without a guild the sum starts from
    // 0 and still names one.
    Offline("OccupyStellar", kGateX, kGateY, (own ? own->guild_id : 0) + 7);
    const Maybe<StellarInfo> core =
        SysPluginGalaxy::GetStellarInfoByKey(SysPluginGalaxy::MakeStaticMapObjId(1, kGateX, kGateY));
    ASSERT_TRUE(core);
    // The plate is watched for 2.5 s below, so the occupation has to have more than that left or
    // it would end before the checks.
    ASSERT_GT(core->Occupy_time, 3u);

    // The results start at -1, so the zeros expected for the second value prove that all three
    // were written and not just left alone.
    int frequency = -1;
    int duration = -1;
    int occupy = -1;
    GalaxyUIObjectInfo::SetStellarModulusTime(10, frequency, duration, occupy);
    EXPECT_EQ(std::tuple(frequency, duration, occupy), std::tuple(28800, 21600, 300));
    GalaxyUIObjectInfo::SetStellarModulusTime(6, frequency, duration, occupy);
    EXPECT_EQ(std::tuple(frequency, duration, occupy), std::tuple(0, 0, 0));

    const Ref<GalaxyUIObjectInfo> plate = TakePlate();
    ::MapObjectData gate;
    gate.id = core->DataId;
    gate.type = ObjectType::LEAGUE_GATE;
    gate.map_x = kGateX;
    gate.map_y = kGateY;
    plate->MapId = 1;
    plate->SetData(gate);
    plate->Refresh(1, false);
    driver.Wait(2.5);
    const Ref<Node> bar = plate->Child<Node>("OccupatBar");
    EXPECT_TRUE(bar->IsActive());
    ASSERT_TRUE(plate->HeldStellarInfo());
    EXPECT_EQ(plate->HeldStellarInfo()->KeyID, core->KeyID);
    // The record fetched before the wait serves as the starting value. A lower time in the plate's
    // record shows that the plate counts down on its own.
    EXPECT_LT(plate->HeldStellarInfo()->Occupy_time, core->Occupy_time);
    EXPECT_EQ(plate->Child<ui::Sprite>("OccupatBar/Bar")->GetColor(), GalaxyUIObjectInfo::Color_Enemy_Occupy);

    // Recovery has to drop the held record and hide the bar, since the plate goes back to the pool
    // for any other object.
    plate->OnRecovery();
    EXPECT_FALSE(plate->HeldStellarInfo());
    EXPECT_FALSE(bar->IsActive());

    // The same plate on a plain field shows no occupation and holds nothing of the gate.
    const Ref<GalaxyUIObjectInfo> again = TakePlate();
    // The rest proves something only if the pool really hands out the plate that showed the gate.
    // A fresh one would pass without having forgotten anything.
    ASSERT_EQ(again, plate);
    ::MapObjectData field;
    field.id = 1201;
    field.type = ObjectType::RESOURCE_POINT;
    again->SetData(field);
    again->Refresh(1, false);
    // Gives a countdown left over from the gate time to tick and bring the bar back, which the
    // checks below would then catch.
    driver.Wait(1.5);
    EXPECT_FALSE(again->HeldStellarInfo());
    EXPECT_FALSE(bar->IsActive());
}

// The map refreshes every plate in range when a query is answered, mostly with the records it had; the guild flag
// then stays as it was shown, and goes when the object leaves the guild's territory or the plate serves a base.
TEST_F(GalaxyPlates, ARefreshWithTheSameRecordShowsTheSameGuildFlag) {
    GalaxyGuildAreaManager& area = GalaxyGuildAreaManager::Instance();
    // The territory manager is shared, so it is started here and released at the end of the test.
    area.SetUp();
    const UserMapInfo home = *SysPluginGalaxy::GetUserMapInfo();
    SysPluginGalaxy::ReqQueryObjInfo(home.map_id, home.map_x, home.map_y, 0);
    const uint32_t guild = SysPluginGuild::GetSelfGuildData()->guild_id;
    Maybe<GuildBuildingObjInfo> citadel;
    // Two answers are needed and may come in either order: the record of a building of the user's
    // guild, and the guild's own data. The wait ends when both are there, and the building found
    // is kept in citadel for the steps below.
    driver.WaitFor("the guild's citadel and the guild", [&] {
        for (const auto& [id, record] : area.KeptRecords()) {
            if (record && record->GuildId == guild) citadel = *record;
        }
        return citadel && GalaxyGuildAreaGridPlane::GetGuildInfo(guild);
    });
    const Ref<GalaxyUIObjectInfo> plate = TakePlate();
    plate->MapId = home.map_id;
    ::MapObjectData base;
    base.id = citadel->DataId;
    base.type = ObjectType::LEAGUE_BASE;
    base.map_x = citadel->MapX;
    base.map_y = citadel->MapY;
    const Ref<Node> flagPlace = plate->Child<Node>("Info/Name/NameFlag");
    // The flag's art as shown: each running sprite's name and colour.
    const auto flag = [&] {
        std::vector<std::pair<std::string, uint32_t>> shown;
        for (const Ref<ui::Sprite>& sprite : flagPlace->FindAllInChildren<ui::Sprite>()) {
            // Sprites that are not running are left out, so an empty list means that no flag is
            // visible even if its nodes still exist.
            if (sprite->IsRunning()) shown.emplace_back(sprite->SpriteName(), sprite->GetColor().ToRgba());
        }
        return shown;
    };
    constexpr int kFar = 3;
    plate->SetData(base);
    plate->Refresh(kFar, false);
    const auto first = flag();
    // An empty flag would equal another empty flag, so the comparisons below would pass without
    // showing anything.
    ASSERT_FALSE(first.empty());
    const Vec3 place = flagPlace->LocalPosition();
    // Gives the identical record twice more. Both the art and the position are compared, because a
    // flag placed relative to its last position would drift a little with each refresh.
    for (int again = 0; again < 2; ++again) {
        plate->SetData(base);
        plate->Refresh(kFar, false);
        EXPECT_EQ(flag(), first) << again;
        EXPECT_EQ(flagPlace->LocalPosition(), place) << again;
    }
    ::MapObjectData outside = base;
    // Only the x coordinate moves, to 200 below the territory's ScopeX, while id and type stay.
    // The flag must therefore depend on the position and not just on the kind of object, and it
    // returns in its first form when the old position does.
    outside.map_x = static_cast<int16_t>(citadel->ScopeX - 200);
    plate->SetData(outside);
    plate->Refresh(kFar, false);
    EXPECT_TRUE(flag().empty());
    plate->SetData(base);
    plate->Refresh(kFar, false);
    EXPECT_EQ(flag(), first);
    // The same plate given a player's base, whose name shows without a flag.
    plate->SetData(OwnBase());
    plate->Refresh(1, false);
    EXPECT_TRUE(plate->Child<Node>("Info/Name")->IsActive());
    EXPECT_TRUE(flag().empty());
    area.Release();
}

TEST_F(GalaxyPlates, TheBattleBlockTintsTheHullAndShowsAShieldOnlyWhileThereIsOne) {
    const Ref<GalaxyUIObjectInfo> plate = TakePlate();
    plate->SetData(OwnBase());
    plate->Refresh(1, false);
    const Ref<ui::Sprite> hull = plate->Child<ui::Sprite>("Info/Battle/HPInfo/Bar");
    // The values probe the edges of the colour bands: 51 is still the light colour, 50 already
    // yellow, 30 still yellow and 20 red.
    const std::pair<uint32_t, Color> cases[] = {
        {51, Color::Bytes(225, 252, 255, 255)},
        {50, Color::Bytes(235, 194, 0, 255)},
        {30, Color::Bytes(235, 194, 0, 255)},
        {20, Color::Bytes(169, 16, 16, 255)},
    };
    for (const auto& [armour, colour] : cases) {
        plate->RefreshBattle(500, 0, armour, 100, {});
        EXPECT_EQ(hull->GetColor(), colour) << armour;
    }
    EXPECT_TRUE(plate->Child<Node>("Info/Battle")->IsActive());
    EXPECT_FALSE(plate->Child<Node>("Info/Battle/ShieldInfo")->IsActive());
    // A shield of 40 against the 100 passed as the fourth argument fills the bar to 0.4. The
    // rounds before passed a shield of 0, for which the whole shield block stayed hidden.
    plate->RefreshBattle(500, 40, 80, 100, {});
    EXPECT_TRUE(plate->Child<Node>("Info/Battle/ShieldInfo")->IsActive());
    EXPECT_FLOAT_EQ(plate->Child<ui::Sprite>("Info/Battle/ShieldInfo/Bar")->FillAmount(), 0.4f);

    // The block is looked at only a second later, which leaves room for it to disappear gradually.
    plate->StopBattle();
    driver.Wait(1);
    EXPECT_FALSE(plate->Child<Node>("Info/Battle")->IsActive());
}

// Looks shortly before and shortly after the end of the text's time: 0.2 s early it is still
// active, and 0.3 s late it is not. The reference can still be asked afterwards because the pool
// switches the node off and does not destroy it.
TEST_F(GalaxyPlates, AFloatingNumberGoesBackToItsPoolAfterItsTime) {
    const Ref<GalaxyUITextInfo> text =
        ObjectPoolManager::Instance()
            ->GetSceneNodeFromPool(GalaxyUITextInfo::NORMAL_DAMAGE_INFO_PATH, holder, true, true)
            ->GetComponent<GalaxyUITextInfo>();
    text->SetText("-120");
    text->Show(false);
    driver.Wait(text->m_Duration - 0.2);
    EXPECT_TRUE(text->IsActive());
    driver.Wait(0.5);
    EXPECT_FALSE(text->IsActive());
}

}  // namespace
