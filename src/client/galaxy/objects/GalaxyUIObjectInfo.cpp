/*
 * Fills and scales the plate that stands over an object of the galaxy map: its name with a guild
 * flag, level, icon, type badge and battle info. SetUp comes first, since the other methods use
 * the nodes it finds. SetData binds one record, a player's base, a march or a map object, and
 * Refresh turns that record and the zoom level into visible parts. OnUpdate then scales the parts
 * whenever the map's pose changes and lets the plate sleep while nothing would move. OnRecovery
 * strips it before it serves another object.
 */
#include "client/galaxy/objects/GalaxyUIObjectInfo.h"

#include <algorithm>
#include <charconv>

#include "client/captains/HeroInfoMgr.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/plates/GalaxyUIColor.h"
#include "client/galaxy/plates/GalaxyUIObjectBattleInfo.h"
#include "client/galaxy/plates/GalaxyUITween.h"
#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"
#include "client/galaxy/territory/GalaxyGuildAreaLogicGridList.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/guild/GuildFlag.h"
#include "client/guild/GuildManager.h"
#include "client/guild/territory/GuildObjectIds.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/icons/UIIconMarchStatus.h"
#include "client/ui/widgets/layout/UI_3DAnchor.h"
#include "platform/scene/BranchChanges.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

using core_api::object_type::ObjectType;
constexpr int kGuildTerritoryTweenTimeId = 2452;
// These two are bits of a building's Flag and can be set together: 5 means both constructing and
// on fire.
constexpr uint32_t kBuildingConstructing = 1;
constexpr uint32_t kBuildingOnFire = 4;
// Transports and scouts are shown with these hero ids in place of the march's first captain.
constexpr int kTransportHeroId = 4001;
constexpr int kScoutHeroId = 4002;

// Reads the leading number and ignores what follows it: "12abc" gives 12. Empty text, text that
// does not start with a number, and a number too large for int give 0.
int ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} ? value : 0;
}

}  // namespace

// Finds the template's nodes, adds what the template does not bring (tweens, hero icon, status
// icon, territory parent) and hides the parts, so that the first Refresh decides what is seen.
void GalaxyUIObjectInfo::SetUp() {
    m_3DAnchor = GetComponent<UI_3DAnchor>();
    m_BigMapObjectAtlas = ResourcesLoader::Instance()->GetAssetObject<ui::Atlas>(ICON_ATLAS_PATH);

    m_InfoObj = Child<Node>("Info");
    m_InfoObj->SetLocalPosition({});
    m_NameObj = Child<Node>("Info/Name");
    m_NameLabel = Child<ui::Label>("Info/Name/Label");
    m_NameFlagParent = Child<Node>("Info/Name/NameFlag");
    m_LevelObj = Child<Node>("Info/Level");
    m_LevelLabel = Child<ui::Label>("Info/Level/Label");
    m_LevelSprite = Child<ui::Sprite>("Info/Level/Img");
    m_PlayerIconObj = Child<Node>("Info/PlayerIcon");
    m_IconObj = Child<Node>("Icon");
    m_IconSprite = Child<ui::Sprite>("Icon/Sprite");
    m_NameTween = AlphaOf(m_NameObj);
    m_LevelTween = AlphaOf(m_LevelObj);
    m_PlayerIconTween = AlphaOf(m_PlayerIconObj);
    m_IconTween = AlphaOf(m_IconObj);
    // The tweens are switched off along with their nodes, so nothing fades before SwitchElement
    // asks for it.
    for (const auto& [element, tween] :
         {std::pair{m_NameObj, m_NameTween}, std::pair{m_LevelObj, m_LevelTween},
          std::pair{m_PlayerIconObj, m_PlayerIconTween}, std::pair{m_IconObj, m_IconTween}}) {
        tween->SetEnabled(false);
        element->SetActive(false);
    }
    m_IconSprite->SetAtlas(m_BigMapObjectAtlas);

    m_TypeObj = Child<Node>("Type");
    m_TypeTween = AlphaOf(m_TypeObj);
    Child<ui::Sprite>("Type/Bg")->SetAtlas(m_BigMapObjectAtlas);
    m_TypeBgSprite = Child<ui::Sprite>("Type/Type");
    m_TypeIconSprite = Child<ui::Sprite>("Type/Icon");
    m_TypeBgSprite->SetAtlas(m_BigMapObjectAtlas);
    m_TypeIconSprite->SetAtlas(m_BigMapObjectAtlas);

    m_TypeHeroUnit = Child<Node>("Type/Hero");
    const Ref<Node> heroTemplate = ResourcesLoader::Instance()->GetAssetObject<Node>(ICON_HERO_PATH);
    // The hero template may be missing. m_TypeHeroIcon then stays empty and ShowHeroIcon returns
    // at once.
    if (heroTemplate) {
        const Ref<Node> hero = heroTemplate->Clone(m_TypeHeroUnit);
        hero->SetActive(true);
        m_TypeHeroIcon = hero->GetComponent<UITroopInfoIconHero>();
        m_TypeHeroIcon->SetUp();
    }
    m_TypeHeroUnit->SetActive(false);
    const Ref<Node> statusTemplate =
        ResourcesLoader::Instance()->GetAssetObject<Node>("UI/IconMarchStatus/UIIconMarchStatus");
    if (statusTemplate) {
        // The status icon hangs under the same node as the hero, so HideHeroIcon hides both
        // together.
        const Ref<Node> status = statusTemplate->Clone(m_TypeHeroUnit);
        status->SetLocalPosition({35, -35, 0});
        status->SetLocalScale(Vec3{1.5f, 1.5f, 1.5f});
        m_TypeMarchStatusIcon = status->GetComponent<UIIconMarchStatus>();
        m_TypeMarchStatusIcon->SetUp();
        m_TypeMarchStatusIcon->SetDepth(50);
    }

    m_BattleObj = Child<Node>("Info/Battle");
    m_BattleTween = AlphaOf(m_BattleObj);
    m_BattleInfo = m_BattleObj->GetComponent<GalaxyUIObjectBattleInfo>();
    m_BattleInfo->SetUp();
    // A first place only, 60 above the zeroed Info node. Refresh sets it again relative to the
    // name.
    m_BattleObj->SetLocalPosition(m_InfoObj->LocalPosition() + Vec3{0, 60, 0});
    m_BattleTween->SetEnabled(false);
    m_BattleObj->SetActive(false);
    m_TypeTween->SetEnabled(false);
    m_TypeObj->SetActive(false);

    m_OccupatBarObj = Child<Node>("OccupatBar");
    m_OccupatLabel = Child<ui::Label>("OccupatBar/LabelTime");
    m_OccupatProgressBar = m_OccupatBarObj->GetComponent<ui::ProgressBar>();
    m_OccupatSprite = Child<ui::Sprite>("OccupatBar/Bar");

    // This node is made in code and not found in the template, so it has to be given the plate's
    // layer by hand.
    m_GuildTerritoryParent = Node::Create("GuildTerritoryParnet", GetNode());
    m_GuildTerritoryParent->SetLayer(GetNode()->Layer());
    m_GuildTerritoryParent->SetLocalPosition({});
    m_GuildTerritoryParent->SetLocalScale(Vec3::One());

    // The value comes as text from the modulus table. Text that is not a number gives a time of 0.
    GUILD_TERRITORY_TWEEN_TIME =
        static_cast<float>(ParseInt(SysPluginData::GetModulusData(kGuildTerritoryTweenTimeId)));
}

// Adds the tween when the node has none, so the callers can use the result without a test.
Ref<ui::TweenAlpha> GalaxyUIObjectInfo::AlphaOf(const Ref<Node>& node) const {
    return node->GetOrAddComponent<ui::TweenAlpha>();
}

// Binding.

void GalaxyUIObjectInfo::Clear() {
    ForgetRecords();
    // SetData leaves the flag in place, so that Refresh can keep it when the next record has the
    // same icon. Clear is followed by no such comparison and gives the flag back now.
    RefreshNameFlag({});
}

// Empties the three records and what was derived from them. Each SetData calls it first, which
// keeps the rule that at most one record is bound; ObjectType, GetCell and the IsShow methods rely
// on it when they test the records in turn.
void GalaxyUIObjectInfo::ForgetRecords() {
    ++s_RecordsVersion;
    ScaleAgain();
    m_RefreshedWith.Reset();
    m_MapObjectData.Reset();
    m_MapPlayerData.Reset();
    m_MarchObjectData.Reset();
    m_CurrObjectData.Reset();
    m_StellarInfo.Reset();
    m_LastReadStellarInfo.Reset();
    // The anchor is empty until SetUp has run. The offsets go back to 0 so that those of the
    // former object do not move the next one.
    if (m_3DAnchor) {
        m_3DAnchor->SetOffsetX(0);
        m_3DAnchor->SetOffsetY(0);
    }
    // The layout weighs a plate by its record, which it keeps until something in the plate changes.
    if (const Ref<Node> node = GetNode()) engine::BranchChanges::Changed(*node);
}

// The table row is found by the object's id. `data` must not refer to the record this plate holds,
// because that one is reset before `data` is copied.
void GalaxyUIObjectInfo::SetData(const ::MapObjectData& data) {
    ForgetRecords();
    m_MapObjectData = data;
    m_CurrObjectData = SysPluginGalaxy::GetObjectData(static_cast<int>(data.id));
}

// A base has no row id of its own here; its row is picked by the level of the base.
void GalaxyUIObjectInfo::SetData(const MapPlayerData& data) {
    ForgetRecords();
    m_MapPlayerData = data;
    m_CurrObjectData = SysPluginGalaxy::GetObjectData(data.space_base_lv);
}

// The row is picked by owner_id. For a BARBARIAN march GetIconColor reads the same field as a row
// id, while for a TROOP it is compared with the player's id.
void GalaxyUIObjectInfo::SetData(const MarchObjectData& data) {
    ForgetRecords();
    m_MarchObjectData = data;
    m_CurrObjectData = SysPluginGalaxy::GetObjectData(static_cast<int>(data.owner_id));
}

// Without a map the cameras are passed as null, so the anchor gets its target but no camera.
void GalaxyUIObjectInfo::SetAnchor(Ref<Node> target) {
    m_3DAnchor->SetAutoOffset(true);
    m_3DAnchor->SetAutoOffsetMaxValue(0.05f, 0.05f, 0.15f, 0.15f);
    const Ref<GalaxyMain> main = GalaxyMain::instance;
    m_3DAnchor->SetAnchor(std::move(target), main ? main->GetGalaxyCamera() : nullptr,
                          main ? main->GetGalaxyUICamera() : nullptr);
}

void GalaxyUIObjectInfo::SetOffsetX(float offset) {
    m_3DAnchor->SetOffsetX(offset);
}

void GalaxyUIObjectInfo::SetOffsetY(float offset) {
    m_3DAnchor->SetOffsetY(offset);
}

// Level 1 is the nearest zoom and also the answer while there is no map.
int GalaxyUIObjectInfo::CurrZoomLevel() {
    return GalaxyMain::instance ? GalaxyMain::instance->GetCurrZoomLevel() : 1;
}

// Without a map the near value is returned, in keeping with CurrZoomLevel answering 1.
float GalaxyUIObjectInfo::ZoomValue(float nearValue, float farValue, int minZoomLevel, int maxZoomLevel) {
    return GalaxyMain::instance
               ? GalaxyMain::instance->GetMapObjZoomValue(nearValue, farValue, minZoomLevel, maxZoomLevel)
               : nearValue;
}

// For a map object the type in its table row wins over the type in the record, which serves only
// when no row was found. NONE means that nothing is bound.
int GalaxyUIObjectInfo::ObjectType() const {
    if (m_MapPlayerData) return ObjectType::PLAYER_BASE;
    if (m_MarchObjectData) return m_MarchObjectData->obj_type;
    if (m_MapObjectData) return m_CurrObjectData ? m_CurrObjectData->m_Type : m_MapObjectData->type;
    return ObjectType::NONE;
}

// A march has no cell here: the result is false and x and y keep what the caller put in them.
bool GalaxyUIObjectInfo::GetCell(int& x, int& y) const {
    if (m_MapPlayerData) {
        x = m_MapPlayerData->map_x;
        y = m_MapPlayerData->map_y;
        return true;
    }
    if (m_MapObjectData) {
        x = m_MapObjectData->map_x;
        y = m_MapObjectData->map_y;
        return true;
    }
    return false;
}

// The key that the guild area and the map's cells are looked up by. Without a running map it is
// built from MapId and the cell.
int64_t GalaxyUIObjectInfo::CurrentCellKey(int x, int y) const {
    return GalaxyMain::instance ? GalaxyMain::instance->GetCurrentMapObjectKey(x, y)
                                : SysPluginGalaxy::MakeStaticMapObjId(MapId, x, y);
}

// Layout.

void GalaxyUIObjectInfo::SwitchElement(bool show, const Ref<Node>& element, const Ref<ui::TweenAlpha>& tween,
                                       bool isTween) {
    if (CheckShowSingleInfo(show, element, tween)) {
        GalaxyUITween::ShowSingleInfo(show, element, tween, isTween);
    }
}

bool GalaxyUIObjectInfo::CheckShowSingleInfo(bool active, const Ref<Node>& target, const Ref<ui::TweenAlpha>& tween) {
    return GalaxyUITween::CheckShowSingleInfo(active, target, tween);
}

// Recomputes the whole plate for one zoom level. Each part is first switched on or off and filled
// only when shown, so a hidden part may still hold old contents.
void GalaxyUIObjectInfo::Refresh(int zoomLevel, bool isTween) {
    ScaleAgain();
    // Has to come before the IsShow calls: IsShowIcon and IsShowLevel read m_TempPrefabInfo.
    m_TempPrefabInfo = GalaxyMain::GetPrefabInfo(m_CurrObjectData, zoomLevel);
    m_InfoObj->SetLocalPosition({0, m_TempPrefabInfo.m_UIHeight, 0});
    m_BattleObj->SetLocalPosition(m_NameObj->LocalPosition() + Vec3{0, 60, 0});

    const bool showName = IsShowName(zoomLevel);
    const bool showIcon = IsShowIcon(zoomLevel);
    const bool showLevel = IsShowLevel(zoomLevel);
    // A bookmark also brings up the badge, but only at the middle zoom levels, not at 1 or 4.
    const bool showType = IsShowType(zoomLevel) || (GetIndividualBookMarkInfo() && zoomLevel != 1 && zoomLevel != 4);

    SwitchElement(showName, m_NameObj, m_NameTween, isTween);
    // The name is written before the flag is placed, because RefreshNameFlag measures the label to
    // find the flag's position.
    if (showName) SetName(GetShowName(zoomLevel), GetNameColor());
    const Maybe<GuildInfo> guild = NameGuild(showName);
    // The span points into `guild`, which lives until Refresh returns. RefreshNameFlag keeps its
    // own copy of the icon for later comparison.
    RefreshNameFlag(guild ? Maybe<std::span<const uint16_t>>(std::span<const uint16_t>(guild->icon))
                          : Maybe<std::span<const uint16_t>>());

    SwitchElement(showIcon, m_IconObj, m_IconTween, isTween);
    if (showIcon) {
        SetIcon(m_TempPrefabInfo.m_PrefabName, m_TempPrefabInfo.m_ModelHeight, m_TempPrefabInfo.m_Scale,
                GetIconColor());
    }

    SwitchElement(showLevel, m_LevelObj, m_LevelTween, isTween);
    if (showLevel) {
        RefreshInfoPos(showName, false, true);
        // In the start tutorial a pirate march shows level 1 whatever its row says. Otherwise an
        // object without a row shows 0.
        const bool tutorialPirate = m_MarchObjectData && m_MarchObjectData->obj_type == ObjectType::BARBARIAN &&
                                    TutorialFlowMgr::Instance().IsInStartTutorial();
        SetLevel(tutorialPirate ? 1 : (m_CurrObjectData ? m_CurrObjectData->m_LV : 0));
    }

    // Written out instead of calling SwitchElement, because the bookmark has to be updated just
    // when the badge really switches.
    if (CheckShowSingleInfo(showType, m_TypeObj, m_TypeTween)) {
        GalaxyUITween::ShowSingleInfo(showType, m_TypeObj, m_TypeTween, isTween);
        ShowIndividualBookMarkInfo(zoomLevel);
    }
    if (showType) {
        // The hero goes first and SetType brings it back if it still applies. Without this a hero
        // from an earlier state would stay beside the new badge.
        HideHeroIcon();
        if (!IsShowIndividualBookMark(zoomLevel)) {
            // A bookmark mark hides the badge and its symbol; without one they come back.
            m_TypeBgSprite->SetActive(true);
            m_TypeIconSprite->SetActive(true);
            if (const Ref<Node> mark = m_TypeObj->Find<Node>("Mark")) mark->SetActive(false);
        }
        SetType(zoomLevel);
    }

    RefreshGuildTerritoryObj(m_MapObjectData, m_CurrObjectData, zoomLevel);
    ToggleOccupatBar(false);
    m_RefreshedWith.Reset();
    // The inputs are kept for bases and map objects. For a march the field stays empty.
    if (m_MapObjectData || m_MapPlayerData) m_RefreshedWith = ReadInputs(zoomLevel);
}

// Bases are named at zoom 1 and 2. Map objects are named there only if their type is shown
// globally, and a LEAGUE_BASE is also named from level 3 on. A march gets no name.
bool GalaxyUIObjectInfo::IsShowName(int zoomLevel) const {
    if (m_MapPlayerData) return zoomLevel <= 2;
    if (m_MapObjectData) {
        const int type = ObjectType();
        if (SysPluginGalaxy::IsGlobalShowObjectType(type) && zoomLevel <= 2) return true;
        return type == ObjectType::LEAGUE_BASE && zoomLevel >= 3;
    }
    return false;
}

// An icon needs a flat prefab with a name, since that name is also the sprite's name. At zoom 4
// and beyond a base keeps its icon only if it is the player's own or belongs to the guild, and a
// TROOP march has none at any zoom.
bool GalaxyUIObjectInfo::IsShowIcon(int zoomLevel) const {
    const bool flat = m_TempPrefabInfo.m_Is2D && !m_TempPrefabInfo.m_PrefabName.empty();
    if (m_MapPlayerData) {
        if (!flat) return false;
        if (zoomLevel < 4) return true;
        const Ref<GalaxyMain> main = GalaxyMain::instance;
        const int64_t owner = m_MapPlayerData->player_id;
        return owner == PlayerData::id() || (main && main->IsGuildPlayerMapObject(owner, ObjectType::PLAYER_BASE));
    }
    if (m_MarchObjectData) return flat && m_MarchObjectData->obj_type != ObjectType::TROOP;
    return m_MapObjectData && flat;
}

bool GalaxyUIObjectInfo::IsShowLevel(int zoomLevel) const {
    if (zoomLevel > 2 || m_TempPrefabInfo.m_PrefabName.empty()) return false;
    if (m_MapPlayerData) return true;
    const int type = ObjectType();
    if (m_MapObjectData) return type == ObjectType::RESOURCE_POINT || type == ObjectType::BARBARIAN_BASE;
    if (m_MarchObjectData) return type == ObjectType::BARBARIAN || type == ObjectType::USE_MONSTER;
    return false;
}

// Decides whether the badge has something to say. A base needs fire or smoke at zoom 2 or 3, a
// march has to be the player's own troop, a guild building needs work or fire, and a resource
// point needs someone gathering.
bool GalaxyUIObjectInfo::IsShowType(int zoomLevel, const Ref<GalaxyUnitBeh>& cellView) const {
    using namespace core_api::free_go_state;
    if (m_MapPlayerData) {
        const int64_t id = m_MapPlayerData->player_id;
        return zoomLevel >= 2 && zoomLevel <= 3 &&
               (SysPluginGalaxy::IsPlayer_Fire(id) || SysPluginGalaxy::IsPlayer_Smoke(id));
    }
    if (m_MarchObjectData) {
        const MarchObjectData& march = *m_MarchObjectData;
        const bool own = march.owner_id == PlayerData::id() && march.obj_type == ObjectType::TROOP;
        // A mining troop has no badge of its own; the gathering is shown on the plate of the
        // resource point.
        if (!own || zoomLevel < 2 || march.free_go_state == IN_MINING) return false;
        return !(zoomLevel == 4 && march.free_go_state == IN_SUPPORT &&
                 march.target_obj_type == ObjectType::LEAGUE_SATELLITE);
    }
    if (!m_MapObjectData) return false;
    const int type = ObjectType();
    int x = 0;
    int y = 0;
    GetCell(x, y);
    const int64_t key = CurrentCellKey(x, y);
    if (guild_object::IsBuildingType(type)) {
        // A satellite loses its badge one zoom level earlier than the other guild buildings.
        const int farthest = type == ObjectType::LEAGUE_SATELLITE ? 3 : 4;
        if (zoomLevel < 2 || zoomLevel > farthest) return false;
        const Maybe<GuildBuildingObjInfo> building = GalaxyGuildAreaManager::Instance().FindGuildBuildingObjInfo(key);
        // The test against 0 matters for a player without a guild: if that player's guild id is 0
        // as well, a building without an owner would otherwise count as their own.
        return building && building->GuildId != 0 && building->GuildId == GuildManager::GetSelfGuildID() &&
               (building->Flag & (kBuildingConstructing | kBuildingOnFire)) != 0;
    }
    if (type == ObjectType::RESOURCE_POINT) {
        const Ref<GalaxyUnitBeh> view = CellView(key, cellView);
        if (!view) return false;
        const int64_t gatherer = view->GetGatheringOwnerID();
        // Up to zoom 2 any gatherer is marked, beyond that only the player. At zoom 3 a point
        // worked by player 77 shows nothing to player 42.
        return gatherer > 0 && (zoomLevel <= 2 || gatherer == PlayerData::id());
    }
    return false;
}

// A globally shown object held by a guild gets the guild's short name: "[ABC]Gate" at zoom 1 and
// "[ABC]" farther out. Without a guild the plain name is returned, or empty text when there is no
// table row.
std::string GalaxyUIObjectInfo::GetShowName(int zoomLevel) const {
    if (m_MapPlayerData) return m_MapPlayerData->player_name.str();
    if (m_MarchObjectData) return m_MarchObjectData->player_name.str();
    if (!m_MapObjectData) return {};
    std::string name = m_CurrObjectData ? Format::GetTextData(m_CurrObjectData->m_NameID) : std::string();
    if (SysPluginGalaxy::IsGlobalShowObjectType(ObjectType())) {
        const Maybe<GuildInfo> guild = GalaxyGuildAreaGridPlane::GetGuildInfo(GetMapObjectGuildID(m_MapObjectData));
        if (guild) {
            return zoomLevel <= 1 ? Format::Fill("[{0}]{1}", guild->short_name.str(), name)
                                  : Format::Fill("[{0}]", guild->short_name.str());
        }
    }
    return name;
}

// Asks three sources in order and takes the first answer: the holder of the cell, the guild
// building there, then the building's own record. 0 means that no guild was found.
uint32_t GalaxyUIObjectInfo::GetMapObjectGuildID(const Maybe<::MapObjectData>& data) const {
    if (!data) return 0;
    const int64_t key = CurrentCellKey(data->map_x, data->map_y);
    GalaxyGuildAreaManager& area = GalaxyGuildAreaManager::Instance();
    if (const uint32_t holder = area.FindGridGuildID(key)) return holder;
    uint32_t builder = 0;
    if (area.CheckBuildingUnderConstruction(key, builder)) return builder;
    if (const Maybe<GuildBuildingObjInfo> building = area.FindGuildBuildingObjInfo(key)) return building->GuildId;
    return 0;
}

Color GalaxyUIObjectInfo::GetNameColor() const {
    if (!m_MapPlayerData) return GalaxyUIColor::COLOR_LV_LABEL_PLAYER_OTHER;
    if (m_MapPlayerData->player_id == PlayerData::id()) return GalaxyUIColor::COLOR_LV_LABEL_PLAYER_SELF;
    if (GuildManager::IsSameGuild(m_MapPlayerData->player_id)) return GalaxyUIColor::COLOR_LV_LABEL_PLAYER_ALLY;
    return GalaxyUIColor::COLOR_LV_LABEL_PLAYER_OTHER;
}

// Own base, guild leader, ally and others are tested in that order, so the leader's base does not
// end up in the plain ally colour.
Color GalaxyUIObjectInfo::GetIconColor() const {
    if (m_MapPlayerData) {
        const int64_t owner = m_MapPlayerData->player_id;
        if (owner == PlayerData::id()) return GalaxyUIColor::COLOR_ICON_SELF;
        if (GuildManager::IsSameGuild(owner)) {
            return owner == GuildManager::GetSelfGuildLeader() ? GalaxyUIColor::COLOR_ICON_GUILD_LEADER
                                                               : GalaxyUIColor::COLOR_ICON_ALLY;
        }
        return GalaxyUIColor::COLOR_ICON_OTHER;
    }
    if (m_MarchObjectData) {
        return m_MarchObjectData->obj_type == ObjectType::BARBARIAN
                   ? GetMapEnemyColor(static_cast<int>(m_MarchObjectData->owner_id))
                   : GalaxyUIColor::COLOR_ICON_OTHER;
    }
    if (!m_MapObjectData) return GalaxyUIColor::COLOR_ICON_OTHER;
    const int type = ObjectType();
    const int rowID = static_cast<int>(m_MapObjectData->id);
    // Satellites and pirate bases are settled before the global types. Moving them below that test
    // could give them the ally or enemy colour instead.
    if (type == ObjectType::LEAGUE_SATELLITE) {
        const int iconValue = GalaxyGuildAreaGridPlane::GetGuildIconValue(GetMapObjectGuildID(m_MapObjectData));
        // A negative icon value has no colour to derive, so the satellite is drawn white.
        return iconValue < 0 ? Color::White()
                             : GalaxyGuildAreaLogicGridList::GenterateColorByIconID(static_cast<uint32_t>(iconValue));
    }
    if (type == ObjectType::BARBARIAN_BASE) return GetMapEnemyColor(rowID);
    if (SysPluginGalaxy::IsGlobalShowObjectType(type)) {
        const Maybe<GuildInfo> self = GuildManager::GetSelfGuildInfo();
        // A player without a guild has neither allies nor enemies here, so these objects take the
        // neutral colour whoever holds them.
        if (!self || self->guild_id == 0) return GalaxyUIColor::COLOR_ICON_OTHER;
        const uint32_t cellGuild = GetMapObjectGuildID(m_MapObjectData);
        if (cellGuild == self->guild_id) return GalaxyUIColor::COLOR_ICON_ALLY;
        return cellGuild == 0 ? GalaxyUIColor::COLOR_ICON_OTHER : GalaxyUIColor::COLOR_ICON_ENEMY;
    }
    if (type == ObjectType::RESOURCE_POINT || type == ObjectType::LEAGUE_STAR) return GetMapResourceColor(rowID);
    return GalaxyUIColor::COLOR_ICON_OTHER;
}

// Both ends of the two ranges belong to them: row 19110 gets the event colour, row 19111 the
// ordinary enemy colour.
Color GalaxyUIObjectInfo::GetMapEnemyColor(int rowID) {
    const bool eventPirate = (rowID >= 19101 && rowID <= 19110) || (rowID >= 19551 && rowID <= 19560);
    return eventPirate ? GalaxyUIColor::COLOR_ICON_ACT_ENEMY : GalaxyUIColor::COLOR_ICON_ENEMY;
}

Color GalaxyUIObjectInfo::GetMapResourceColor(int rowID) {
    struct Band {
        int first, last;
        Color color;
    };
    // Both ends count. Row 1250 and row 20015 both give COLOR_RESOURCE_02, while row 1150 lies
    // between two bands and falls through to COLOR_ICON_OTHER.
    static constexpr Band kBands[] = {
        {1001, 1100, GalaxyUIColor::COLOR_RESOURCE_01}, {20001, 20010, GalaxyUIColor::COLOR_RESOURCE_01},
        {1201, 1300, GalaxyUIColor::COLOR_RESOURCE_02}, {20011, 20020, GalaxyUIColor::COLOR_RESOURCE_02},
        {1301, 1400, GalaxyUIColor::COLOR_RESOURCE_03}, {20021, 20030, GalaxyUIColor::COLOR_RESOURCE_03},
        {1401, 1500, GalaxyUIColor::COLOR_RESOURCE_04}, {20031, 20040, GalaxyUIColor::COLOR_RESOURCE_04},
        {1501, 1600, GalaxyUIColor::COLOR_RESOURCE_05},
    };
    for (const Band& band : kBands) {
        if (rowID >= band.first && rowID <= band.last) return band.color;
    }
    return GalaxyUIColor::COLOR_ICON_OTHER;
}

// Parts.

void GalaxyUIObjectInfo::SetName(const std::string& name, Color color) {
    m_NameLabel->SetText(name);
    m_NameLabel->SetColor(color);
}

void GalaxyUIObjectInfo::SetIcon(const std::string& prefabName, float height, Vec3 scale, Color color) {
    m_IconObj->SetLocalPosition({0, height, 0});
    // The scale is only stored here; ScaleByZoom multiplies it by the zoom and applies it to the
    // icon and to the type badge. ScaleAgain makes sure that this happens at the next update.
    m_CurrDataScale = scale;
    ScaleAgain();
    // The path alone is not enough as a test: it is stored before the load, so a sprite left
    // without an atlas by a failed load is tried again next time.
    if (!m_IconSprite->GetAtlas() || m_CurrIconAtlasPath != ICON_ATLAS_PATH) {
        m_CurrIconAtlasPath = ICON_ATLAS_PATH;
        const Ref<ui::Atlas> atlas = ResourcesLoader::Instance()->GetAssetObject<ui::Atlas>(ICON_ATLAS_PATH);
        if (atlas) m_IconSprite->SetAtlas(atlas);
    }
    m_IconSprite->SetSprite(prefabName);
    m_IconSprite->SetColor(color);
}

void GalaxyUIObjectInfo::SetLevel(int level) {
    m_LevelLabel->SetText(Format::Fill("[b]{0}[/b]", level));
}

void GalaxyUIObjectInfo::RefreshInfoPos(bool nameShown, bool /*iconShown*/, bool /*levelShown*/) {
    // The level moves 23 down to make room under a visible name and takes the middle when there is
    // none.
    m_LevelObj->SetLocalPosition({0, nameShown ? -23.f : 0.f, 0});
}

void GalaxyUIObjectInfo::RefreshNameFlag(Maybe<std::span<const uint16_t>> icon) {
    // An empty icon gives the flag back and forgets the stored icon, so the next flag is not
    // mistaken for one already drawn.
    if (!icon) {
        if (m_NameGuildFlag) GuildFlag::Clear(m_NameGuildFlag, false);
        m_NameGuildFlag = nullptr;
        m_NameFlagIcon.clear();
        return;
    }
    // The flag stands just before the name, so that the plate takes no more room than it shows.
    constexpr float kFlagGap = 16;
    const Vec3 place = m_NameFlagParent->LocalPosition();
    // The place follows the width of the name and is set even when the icon is unchanged. A name
    // 100 wide puts the flag at x = -(50 + 16) = -66.
    m_NameFlagParent->SetLocalPosition({-(m_NameLabel->TextRect().width / 2 + kFlagGap), place.y, place.z});
    // Given back and lent again, the same flag would make the plate be measured and surveyed afresh.
    if (m_NameGuildFlag && std::ranges::equal(*icon, m_NameFlagIcon)) return;
    if (!m_NameGuildFlag) m_NameGuildFlag = GuildFlag::Create(m_NameFlagParent);
    // Nothing is stored when no flag could be made, so the next call with an icon tries again.
    if (!m_NameGuildFlag) return;
    m_NameGuildFlag->SetGuildIconInfo(*icon);
    m_NameFlagIcon.assign(icon->begin(), icon->end());
}

// Picks the symbol and the background of the badge. Bases are settled at once; for the others the
// code looks for a gatherer, whose relation to the player chooses the background.
void GalaxyUIObjectInfo::SetType(int zoomLevel) {
    int64_t gatherer = -1;
    Maybe<MarchObjectData> march;
    if (m_MapPlayerData) {
        if (SysPluginGalaxy::IsPlayer_Fire(m_MapPlayerData->player_id)) {
            m_TypeIconSprite->SetSprite("map_icon_fire");
            m_TypeBgSprite->SetSprite("map_icon_gather_03");
        }
        return;
    }
    if (m_MarchObjectData) {
        if (m_MarchObjectData->obj_type != ObjectType::TROOP) return;
        gatherer = m_MarchObjectData->owner_id;
        march = m_MarchObjectData;
    } else if (m_MapObjectData) {
        const int type = ObjectType();
        gatherer = SysPluginGalaxy::GetMarchDataOwnerID(m_MapObjectData->occupant_id);
        march = SysPluginGalaxy::GetMarchObjectData(m_MapObjectData->occupant_id);
        const int64_t key = CurrentCellKey(m_MapObjectData->map_x, m_MapObjectData->map_y);
        if (guild_object::IsBuildingType(type)) {
            if (const Maybe<GuildBuildingObjInfo> building =
                    GalaxyGuildAreaManager::Instance().FindGuildBuildingObjInfo(key)) {
                // Construction is tested first, so a building with both bits set shows the
                // building symbol and not the fire.
                if (building->Flag & kBuildingConstructing) {
                    m_TypeIconSprite->SetSprite("map_icon_build");
                    m_TypeBgSprite->SetSprite("map_icon_gather_02");
                } else if (building->Flag & kBuildingOnFire) {
                    m_TypeIconSprite->SetSprite("map_icon_fire");
                    m_TypeBgSprite->SetSprite("map_icon_gather_03");
                }
            }
        } else if (type == ObjectType::RESOURCE_POINT) {
            const Ref<GalaxyUnitBeh> view = GalaxyMain::instance ? GalaxyMain::instance->GetMapObject(key) : nullptr;
            if (!view) return;
            // The view's gatherer replaces the owner of the occupying march found above; `march`
            // itself is kept for the hero icon.
            gatherer = view->GetGatheringOwnerID();
        }
    } else {
        return;
    }
    // No gatherer was found, so the sprites chosen for a building stay. With one, the lines below
    // write over the same two sprites.
    if (gatherer < 1) return;
    m_TypeIconSprite->SetSprite("map_icon_gather");
    if (gatherer == PlayerData::id()) {
        m_TypeBgSprite->SetSprite("map_icon_gather_01");
        // The hero is shown only for the player's own march and not at the nearest zoom. It also
        // needs the march record, which may be missing even when the gatherer is known.
        if (zoomLevel > 1 && march) ShowHeroIcon(*march);
    } else if (GuildManager::IsSameGuild(gatherer)) {
        m_TypeBgSprite->SetSprite("map_icon_gather_02");
    } else {
        m_TypeBgSprite->SetSprite("map_icon_gather_03");
    }
}

// Shows who leads the march and what it is doing. The badge itself has to be active already, since
// the hero is one of its children.
void GalaxyUIObjectInfo::ShowHeroIcon(const MarchObjectData& march) {
    if (!m_TypeHeroIcon) return;
    int heroID = march.captain_data_id_array[0];
    const bool own = march.owner_id == PlayerData::id();
    // Own troops and those of others are looked up through different calls, so the owner has to be
    // settled first.
    const int troopType =
        own ? SysPluginShip::GetTroopTypeByTroopID(march.troop_id) : SysPluginShip::GetTroopType(march.troop_id);
    bool dead = false;
    if (troopType == TroopType::TRANSPORT) {
        heroID = kTransportHeroId;
    } else if (troopType == TroopType::SCOUT) {
        heroID = kScoutHeroId;
    } else {
        // Only marches other than transports and scouts can be marked as dead; for those two the
        // flag stays false.
        dead = Format_Manager::CheckMarchDead(march);
    }
    const FormatInfoHeroItemInfo hero = HeroInfoMgr::Instance().GetNormalHeroFormatInfoHeroItemInfo(heroID);
    m_TypeHeroIcon->SetDepth(20);
    m_TypeHeroIcon->SetBgSpirte(static_cast<int>(UITroopInfoIconHero::BgType::GRAY));
    m_TypeHeroIcon->SetFrameSprite(static_cast<int>(UITroopInfoIconHero::FrameType::WHITE));
    m_TypeHeroIcon->SetIcon(hero.m_IconName);
    m_TypeHeroUnit->SetActive(true);

    FreeGoState state = static_cast<FreeGoState>(march.free_go_state);
    // A march in a rally shows the state of the rally's creator. If that march cannot be found,
    // its own state is used.
    if (march.rally_id > 0) {
        if (const Maybe<MarchObjectData> creator = RallyInfoMgr::GetRallyCreatorMarchObjectData(march)) {
            state = static_cast<FreeGoState>(creator->free_go_state);
        }
    }
    if (m_TypeMarchStatusIcon) m_TypeMarchStatusIcon->Show(state, dead);
}

void GalaxyUIObjectInfo::HideHeroIcon() {
    if (m_TypeHeroUnit->IsActive()) m_TypeHeroUnit->SetActive(false);
}

// Frames.

GalaxyUIObjectInfo::MapPose GalaxyUIObjectInfo::CurrentMapPose() {
    // Gathers what the scaling depends on outside the plate: whether there is a map, its zoom
    // level and camera distance, and the tutorial step that hides the info.
    const Ref<GalaxyMain> main = GalaxyMain::instance;
    return {.hasMap = main != nullptr,
            .zoom = main ? main->MapObjZoomStamp() : std::pair<int, int>{},
            .tutorial = TutorialFlowMgr::Instance().IsNoneBattleTutorInStep1()};
}

// Packs the pose into one number so that a sleeping plate can be checked without keeping the pose
// itself.
uint64_t GalaxyUIObjectInfo::MapPose::Token() const {
    // The camera's distance is a whole number of units, well within 30 bits either way.
    const auto distance = static_cast<uint64_t>(static_cast<uint32_t>(zoom.second) & 0x3fffffffu);
    // Bit 0 is the tutorial, bit 1 the map, bits 2 to 31 the distance, and the level starts at bit
    // 32. Level 2 and distance 100 with a map and no tutorial give (2 << 32) + 400 + 2 =
    // 8589934994. The mask keeps a negative distance out of the level's bits.
    return (static_cast<uint64_t>(static_cast<uint8_t>(zoom.first)) << 32) | (distance << 2) |
           (static_cast<uint64_t>(hasMap) << 1) | static_cast<uint64_t>(tutorial);
}

// The condition handed to SleepUpdate: the pose is read afresh and compared with the token taken
// when the plate went to sleep.
bool GalaxyUIObjectInfo::MapPoseStill(uint64_t token) {
    return CurrentMapPose().Token() == token;
}

void GalaxyUIObjectInfo::OnUpdate() {
    const MapPose map = CurrentMapPose();
    // Whether icon and badge are active belongs to the pose because ScaleByZoom skips hidden
    // parts. One that is shown later would otherwise keep an old scale.
    const ZoomPose pose{.map = map, .icon = m_IconObj->IsActive(), .type = m_TypeObj->IsActive()};
    if (m_ScaledFor != pose) {
        ScaleByZoom();
        m_ScaledFor = pose;
    }
    OccupatProgressUpdate();
    OccupatProgressUpdate_MarchObjectData();
    GuildTerritoryUpdate();
    // Comes last, after the scaling, and uses the same `map` as above, so the token stands for the
    // pose the parts were really scaled for.
    if (CanSleep(map)) SleepUpdate(&MapPoseStill, map.Token());
}

bool GalaxyUIObjectInfo::CanSleep(const MapPose& map) const {
    // Only while each frame would change nothing: its parts are scaled for this pose, its bar is hidden, and nothing
    // of it counts down, which beyond the nearest zoom holds whether it is seen or not; at the nearest, only while no
    // one sees it. A part shown again outside Refresh wakes it (ShowIndividualBookMarkInfo).
    if (m_OccupatBarObj->IsActive() || m_GuildTerritoryInfo) return false;
    // With a map at zoom 3 the plate may sleep even while it is on screen. At zoom 1, or without a
    // map, it has to pass the tests below as well.
    if (map.zoom.first >= 2 && map.hasMap) return true;
    if (!m_3DAnchor || !m_3DAnchor->IsHeld()) return false;
    // At the nearest zoom these states and types keep their updates running even while the anchor
    // is held.
    if (m_MarchObjectData && m_MarchObjectData->free_go_state == FreeGoState::IN_CORE) return false;
    const int type = m_MapObjectData && m_CurrObjectData ? m_CurrObjectData->m_Type : ObjectType::NONE;
    return type != ObjectType::STAR_CICLE && type != ObjectType::LEAGUE_GATE;
}

// Both steps are needed: without the reset OnUpdate would find the pose unchanged and skip the
// scaling, and without the wake a sleeping plate would not get to OnUpdate.
void GalaxyUIObjectInfo::ScaleAgain() {
    m_ScaledFor.Reset();
    WakeUpdate();
}

// Unlike ScaleAgain this keeps the stored pose, so the parts are scaled again only if the pose has
// changed.
void GalaxyUIObjectInfo::Wake() {
    WakeUpdate();
}

void GalaxyUIObjectInfo::ScaleByZoom() {
    const int zoomLevel = CurrZoomLevel();
    if (m_IconObj->IsActive()) {
        // Combines the object's own scale with a zoom factor between 1 near and 0.7 far, so
        // objects of different size keep their proportions.
        m_IconSprite->GetNode()->SetLocalScale(m_CurrDataScale * ZoomValue(1, 0.7f, 1, 4));
    }
    if (m_TypeObj->IsActive()) {
        m_TypeObj->SetLocalScale(m_CurrDataScale * ZoomValue(1, 0.7f, 1, 4));
        // The badge's height runs from 150 towards 50 at the nearest level and from 50 towards 20
        // beyond it.
        const float y = zoomLevel == 1 ? ZoomValue(150, 50, 0, 2) : ZoomValue(50, 20, 1, 4);
        m_TypeObj->SetLocalPosition({0, y, 0});
    }
    // At the nearest zoom the info of a pirate march follows the camera. This replaces the fixed
    // height that Refresh gave it.
    if (m_MarchObjectData && m_MarchObjectData->obj_type == ObjectType::BARBARIAN && zoomLevel == 1) {
        m_InfoObj->SetLocalPosition({0, ZoomValue(m_TempPrefabInfo.m_UIHeight, 0, 0, 2), 0});
    }
    if (TutorialFlowMgr::Instance().IsNoneBattleTutorInStep1()) {
        // The info is hidden by a zero scale and not switched off, so its parts keep the active
        // state that Refresh chose.
        m_InfoObj->SetLocalScale(Vec3{});
    } else {
        const float scale = ZoomValue(1, 0.6f, 0, 3);
        m_InfoObj->SetLocalScale(Vec3{scale, scale, scale});
    }
}

// Readies the plate for its next object: visible parts are switched off without a fade, the
// bookmark's hint is destroyed, and hero, bar and flag are put away.
void GalaxyUIObjectInfo::OnRecovery() {
    ScaleAgain();
    // Forgets the inputs of the last Refresh, since the parts they describe are switched off
    // below.
    m_RefreshedWith.Reset();
    for (const auto& [element, tween] : {std::pair{m_NameObj, m_NameTween}, std::pair{m_LevelObj, m_LevelTween},
                                         std::pair{m_IconObj, m_IconTween}, std::pair{m_TypeObj, m_TypeTween}}) {
        if (element->IsActive()) GalaxyUITween::ShowSingleInfo(false, element, tween, false);
    }
    if (m_MarkHint) {
        m_MarkHint->Destroy();
        m_MarkHint = nullptr;
    }
    m_GuildBookMarkBindTarget = nullptr;
    HideHeroIcon();
    ToggleOccupatBar(false);
    // A plate serves another object next, which must not inherit this one's guild or stellar state.
    RefreshNameFlag({});
    m_StellarInfo.Reset();
    m_LastReadStellarInfo.Reset();
    // Runs last, when the shared parts have already been put back.
    OnRecoveryObject();
}

REGISTER_COMPONENT(GalaxyUIObjectInfo);
