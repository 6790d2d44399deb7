/*
 * Lays out one row of the guild territory window and carries out its clicks. Category picks the
 * galaxy object whose data names the row, and SetStatus clears the layout and shows the parts that
 * the status and category need. The setters for location, durability, progress and reserves then
 * write the texts. A build click asks for the guild's resources first, and placing starts only in
 * the callback of that query. The veil for this wait is one object shared by the rows.
 */
#include "client/guild/features/UI_Guild_TerritoryItem.h"

#include <algorithm>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/guild/features/GuildHint.h"
#include "client/guild/territory/GuildBuildingUIManager.h"
#include "client/guild/territory/GuildObjectIds.h"
#include "client/guild/territory/GuildTerritoryUIManager.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/base/Checked.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(UI_Guild_TerritoryItem);

namespace {

constexpr TextId kCantBuildPlanet{208040011}, kUnderConstruction{208040012}, kMining{208040013}, kReserves{208040014},
    kSatelliteLimit{208040018}, kNormal{202002001}, kOnFire{202002003}, kCutOff{202002004}, kDurability{101000027},
    kPercent{100002002}, kProgress{202003005}, kBuild{202001007};

// The order is that of EItemCategory, because GetObjID uses the category as the index: Satellite
// is 7 and picks the eighth entry. A new category needs its entry at the same position.
constexpr int kObjectIds[] = {
    guild_object::kMainBase,           guild_object::kSubBase1,           guild_object::kSubBase2,
    guild_object::kResourcePlanets[0], guild_object::kResourcePlanets[1], guild_object::kResourcePlanets[2],
    guild_object::kResourcePlanets[3], guild_object::kSatellite,          guild_object::kResourceStars[0],
    guild_object::kResourceStars[1],   guild_object::kResourceStars[2],   guild_object::kResourceStars[3]};

// What an object row's `m_Variable` asks of the guild before the slot can be built.
constexpr size_t kNeedMembers = 3, kNeedSatellites = 4, kNeedPower = 5, kLockText = 8;
// The veil while the guild's resources are asked for a Build, which their answer ends, and no other part's.
TimeoutManager::Waits g_ResourcesAsked;

// A node without a button gets one here, so plain nodes such as the location label can take clicks
// too.
void Bind(const Ref<Node>& node, Action<> action) {
    if (node) node->GetOrAddComponent<ui::Button>()->onClick.Set(std::move(action));
}

void Show(const Ref<ui::Label>& label, bool shown) {
    if (label) label->GetNode()->SetActive(shown);
}

// The default serves AnimatterStar. It would also take a category that is no star, so LayOut calls
// this only for stars.
int StarRate(const GuildTerritoryResourceStar& star, UI_Guild_TerritoryItem::EItemCategory category) {
    switch (category) {
        case UI_Guild_TerritoryItem::EneragyStar: return star.He3ChangeRate;
        case UI_Guild_TerritoryItem::MetalStar: return star.IronChangeRate;
        case UI_Guild_TerritoryItem::StardustStar: return star.GoldChangeRate;
        default: return star.DarkMatterChangeRate;
    }
}

}  // namespace

// Category must be set before this runs, since the name and the first status are both taken from
// it. Parts that the prefab lacks stay empty, and the later methods check for that.
void UI_Guild_TerritoryItem::SetUp() {
    m_LabelName = Find<ui::Label>("Label_Name");
    m_LableLocked = Find<ui::Label>("Label_Unlock");
    m_LabelOutput = Find<ui::Label>("Label_Output");
    m_LabelLocation = Find<ui::Label>("Label_Location");
    m_LabelState = Find<ui::Label>("Label_State");
    m_LabelDurability = Find<ui::Label>("Label_Durability");
    m_ObjResStar = Find("Obj_ResStar");
    m_ObjBase = Find("Obj_Base");
    m_BtnBuild = Find("Btn_Build");
    m_BtnPlus = Find("Btn_Plus");
    m_BtnInfo = Find("Btn_Info");
    m_IconBase = Find("Obj_Base/Icon_Base");
    m_iconPlus = Find("Obj_Base/Icon_Plus");
    SetLabelName();
    SetStatusByCategory();
    // The other three buttons are bound later: build and plus when LayOut shows them, location
    // when SetLocation has a place to show.
    Bind(m_BtnInfo, {this, &UI_Guild_TerritoryItem::OnClickInfo});
}

int UI_Guild_TerritoryItem::GetObjID() const {
    const int index = static_cast<int>(Category);
    return index >= 0 && index < static_cast<int>(std::size(kObjectIds)) ? kObjectIds[index] : 0;
}

Maybe<ObjectData> UI_Guild_TerritoryItem::GetObjData() const {
    return SysPluginGalaxy::GetObjectData(GetObjID());
}

// The number keeps the two sub-base rows apart even if their objects share a name: "Base" would
// become "Base 1" and "Base 2". Without a label or object data the text stays as it was.
void UI_Guild_TerritoryItem::SetLabelName() {
    const Maybe<ObjectData> data = GetObjData();
    if (!m_LabelName || !data) return;
    std::string name = Format::GetTextData(data->m_NameID);
    if (Category == SubBase_1) name += " 1";
    if (Category == SubBase_2) name += " 2";
    m_LabelName->SetText(name);
}

// Stars start as Normal because they are totals, and CanBuild shows nothing for them.
void UI_Guild_TerritoryItem::SetStatusByCategory() {
    SetStatus(CheckIsResourceStar() ? Normal : CanBuild);
}

// The other categories keep the sprite they have. The satellite's icon comes from the object that
// the galaxy area manager names, not from GetObjID.
void UI_Guild_TerritoryItem::SetIcon() {
    if (Category != Satellite || !m_IconBase) return;
    const Maybe<ObjectData> data = SysPluginGalaxy::GetObjectData(GalaxyGuildAreaManager::OBJID_GUILD_SATELLITE_ID);
    if (const Ref<ui::Sprite> icon = m_IconBase->GetComponent<ui::Sprite>(); icon && data) {
        icon->SetSprite(data->m_IconName.view());
    }
}

// Every layout starts from the same state, with the name and the info button on and the rest off.
// LayOut therefore only has to switch parts on, and nothing from an earlier status is left on a
// reused row.
void UI_Guild_TerritoryItem::ResetLayout() {
    ShowIfPresent(m_LabelName ? m_LabelName->GetNode() : Ref<Node>{}, true);
    ShowIfPresent(m_BtnInfo, true);
    for (const Ref<ui::Label>& label :
         {m_LableLocked, m_LabelOutput, m_LabelLocation, m_LabelState, m_LabelDurability}) {
        Show(label, false);
    }
    for (const Ref<Node>& node : {m_ObjResStar, m_ObjBase, m_BtnBuild, m_BtnPlus, m_IconBase, m_iconPlus}) {
        ShowIfPresent(node, false);
    }
}

// The status is stored even when the object data is missing; the row then shows just its name and
// info button.
void UI_Guild_TerritoryItem::SetStatus(EStatus status) {
    m_status = status;
    ResetLayout();
    if (const Maybe<ObjectData> data = GetObjData()) LayOut(*data);
}

void UI_Guild_TerritoryItem::LayOut(const ObjectData& data) {
    const bool planet = CheckIsResourcePlanet();
    const bool star = CheckIsResourceStar();
    const bool base = Category >= MainBase && Category <= SubBase_2;
    // Shared by the statuses of a slot that has something on it. Only the state text is written
    // here; the location and durability labels are switched on and get their words from
    // SetLocation and from SetDurability, SetProgress or SetRemainderAmount.
    const auto state = [this](TextId text) {
        Show(m_LabelLocation, true);
        Show(m_LabelState, true);
        Show(m_LabelDurability, true);
        SetTextIfPresent(m_LabelState, Format::GetTextData(text));
    };
    switch (m_status) {
        case Locked:
            Show(m_LableLocked, true);
            // Index 8 is the highest of the four read below, so this one check covers them all.
            if (m_LableLocked && data.m_Variable.size() > kLockText) {
                std::string text = Format::GetTextData(data.m_Variable.at(kLockText));
                // The pattern's numbers start at 1: a need of 20 members and 2 satellites puts
                // "20" at {1} and "2" at {2}, and the power goes to {3}.
                text = engine::Replace(text, "{1}", std::to_string(data.m_Variable.at(kNeedMembers)));
                text = engine::Replace(text, "{2}", std::to_string(data.m_Variable.at(kNeedSatellites)));
                text = engine::Replace(text, "{3}", Format::ValueFormat(data.m_Variable.at(kNeedPower)));
                m_LableLocked->SetText(text);
            }
            break;
        case UnlockedCantBuild:
            // A status that does not apply to the category leaves the row as ResetLayout made it.
            if (!planet) break;
            Show(m_LabelOutput, true);
            SetTextIfPresent(m_LabelOutput, Format::GetTextData(kCantBuildPlanet));
            ShowIfPresent(m_ObjResStar, true);
            break;
        case CanBuild:
            if (star) break;
            ShowIfPresent(m_BtnBuild, true);
            // The button prefab is added the first time the row can be built on and then kept.
            // Without this check each return to CanBuild would add another button.
            if (!m_BtnBuildButton && m_BtnBuild) {
                m_BtnBuildButton = AddPart(m_BtnBuild, kBuildButtonPath)->Child<UniversalButton>("UniversalButton");
                m_BtnBuildButton->SetUp(ButtonEnum::GREEN, {this, &UI_Guild_TerritoryItem::OnBuildButtonClick});
                m_BtnBuildButton->ShowText(Format::GetTextData(kBuild));
            }
            ShowIfPresent(planet ? m_ObjResStar : m_ObjBase, true);
            // A satellite slot shows the plus icon here; once building starts it shows the base
            // icon like the others.
            ShowIfPresent(Category == Satellite ? m_iconPlus : m_IconBase, true);
            break;
        case OnBuildingNotJoin:
        case OnBuildingJoin:
            ShowIfPresent(base || Category == Satellite ? m_ObjBase : m_ObjResStar, true);
            ShowIfPresent(m_IconBase, true);
            state(kUnderConstruction);
            // The plus button asks the player to reinforce, so it goes away once they have joined.
            // The click belongs to the child BtnPlus, not to the holder that is shown and hidden.
            ShowIfPresent(m_BtnPlus, m_status == OnBuildingNotJoin);
            if (m_BtnPlus && m_status == OnBuildingNotJoin) {
                Bind(m_BtnPlus->Find("BtnPlus"), {this, &UI_Guild_TerritoryItem::OnClickPlus});
            }
            break;
        case Normal:
            if (planet || base) {
                state(planet ? kMining : kNormal);
                ShowIfPresent(planet ? m_ObjResStar : m_ObjBase, true);
                ShowIfPresent(m_IconBase, true);
            } else if (star) {
                Show(m_LabelOutput, true);
                // This text stays when the star data has not arrived. With a record, SetStarOutput
                // overwrites it with the rate for this row's kind.
                SetTextIfPresent(m_LabelOutput, "+0/h");
                if (const Maybe<GuildTerritoryResourceStar>& stars =
                        GuildTerritoryUIManager::Instance().GetResourceStarData()) {
                    SetStarOutput(StarRate(*stars, Category));
                }
                ShowIfPresent(m_ObjResStar, true);
                // Stars are the one case that takes back the info button ResetLayout switched on.
                ShowIfPresent(m_BtnInfo, false);
            }
            break;
        case Fired:
            // Only bases and satellites can be shown on fire, and only satellites as cut off in
            // the next case.
            if (!base && Category != Satellite) break;
            state(kOnFire);
            ShowIfPresent(m_ObjBase, true);
            ShowIfPresent(m_IconBase, true);
            break;
        case InValid:
            if (Category != Satellite) break;
            state(kCutOff);
            ShowIfPresent(m_ObjBase, true);
            ShowIfPresent(m_IconBase, true);
            break;
    }
}

// Map positions are shown in tenths with the remainder dropped, so 1234 reads as 123. The click
// does not use these numbers: it goes to the place from SetBuildingInfo, which has to be set as
// well.
void UI_Guild_TerritoryItem::SetLocation(int posX, int posY) {
    if (!m_LabelLocation) return;
    m_LabelLocation->SetText("[u]X:" + std::to_string(posX / 10) + " Y:" + std::to_string(posY / 10) + "[/u]");
    Bind(m_LabelLocation->GetNode(), {this, &UI_Guild_TerritoryItem::OnClickLocation});
}

void UI_Guild_TerritoryItem::SetDurability(int currHP, int maxHP) {
    // The product is taken in 64 bits because hit points times 100 can pass the int range:
    // 30,000,000 would already give 3,000,000,000. With 50 of 200 points it is 5000 / 200 = 25.
    const int64_t percent = maxHP == 0 ? 0 : engine::Divide(int64_t{currHP} * 100, int64_t{maxHP});
    const std::string pattern = Format::GetTextData(kDurability) + " " + Format::GetTextData(kPercent);
    SetTextIfPresent(m_LabelDurability, engine::Replace(pattern, "{0}", std::to_string(percent)));
}

// Writes to the durability label, as SetDurability and SetRemainderAmount do, so the last of the
// three to be called is what the row shows.
void UI_Guild_TerritoryItem::SetProgress(uint32_t startTime, uint32_t reduceTime) {
    std::string progress, time;
    GuildBuildingUIManager::CaculateProgress(progress, time, GetObjID(), static_cast<int>(startTime),
                                             static_cast<int>(reduceTime));
    // The percent sign comes from the text pattern, so one already in the progress is removed:
    // "45%" goes in as "45".
    std::erase(progress, '%');
    const std::string pattern = Format::GetTextData(kProgress) + " " + Format::GetTextData(kPercent);
    SetTextIfPresent(m_LabelDurability, engine::Replace(pattern, "{0}", progress));
}

void UI_Guild_TerritoryItem::SetRemainderAmount(int64_t amount) {
    SetTextIfPresent(m_LabelDurability, Format::GetTextData(kReserves) + " " + Format::LongValueFormat(amount));
}

void UI_Guild_TerritoryItem::SetStarOutput(int amount) {
    SetTextIfPresent(m_LabelOutput, "+" + Format::ValueFormat(amount) + "/h");
}

// All three needs must be met, and a missing object or guild record counts as not met. With needs
// of 20 members and 2 satellites, a guild of 25 members and 1 satellite fails.
bool UI_Guild_TerritoryItem::CheckIfCanBuild() const {
    const Maybe<ObjectData> data = GetObjData();
    const Maybe<GuildInfo> guild = SysPluginGuild::GetSelfGuildData();
    if (!data || !guild) return false;
    const auto& need = data->m_Variable;
    const auto satellites = static_cast<uint32_t>(GuildTerritoryUIManager::Instance().GetOwnedSatelliteCount());
    return guild->memebers >= need.at(kNeedMembers) && satellites >= static_cast<uint32_t>(need.at(kNeedSatellites)) &&
           guild->combat_point >= static_cast<uint32_t>(need.at(kNeedPower));
}

// The four buttons

void UI_Guild_TerritoryItem::OnClickInfo() {
    if (const Maybe<ObjectData> data = GetObjData()) {
        GuildHint::Show(m_BtnInfo, {SysPlugin::Sys_GetTextData(data->m_DescriptionID)});
    }
}

void UI_Guild_TerritoryItem::OnClickLocation() {
    if (!m_buildingInfo) return;
    // The place is copied before the windows close, because closing them may take this row and its
    // m_buildingInfo away.
    const UserMapInfo at = *m_buildingInfo;
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
    // From home the galaxy has to be entered at the place; when the galaxy is already open, the
    // camera only zooms and moves there.
    if (MyHome::instance) {
        if (MainUIMgr::instance) MainUIMgr::instance->EnterGalaxy(at.map_id, at.map_x, at.map_y, true);
    } else if (GalaxyMain::instance) {
        GalaxyMain::instance->SetCamToZoomLevel(1);
        GalaxyMain::instance->ChangeView(at, true);
    }
}

// From home the order and its target are put together here and handed to the reinforce window. In
// the galaxy the view moves first, and reinforcing waits for the map data of the object at that
// place. A row without building info does nothing.
void UI_Guild_TerritoryItem::OnClickPlus() {
    if (!m_buildingInfo) return;
    // Copied before CloseAllUI for the same reason as in OnClickLocation.
    const UserMapInfo at = *m_buildingInfo;
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
    if (MyHome::instance) {
        const bool base = Category >= MainBase && Category <= SubBase_2;
        const ObjectType type = base ? ObjectType::LEAGUE_BASE : ObjectType::LEAGUE_SATELLITE;
        Shared<FreeGoInfo> order = MakeShared<FreeGoInfo>();
        order->m_TargetObjectType = type;
        order->m_TargetMapInfo = at;
        order->m_FreeGoState = FreeGoState::GO_SUPPORT;
        MapObjectData target;
        target.type = static_cast<uint8_t>(type);
        target.id = GetObjID();
        target.map_x = at.map_x;
        target.map_y = at.map_y;
        if (MainUIMgr::instance) MainUIMgr::instance->ShowReinforceInfo(order, target);
    } else if (GalaxyMain::instance) {
        GalaxyMain::instance->ChangeView(at, true);
        GalaxyMain::instance->WaitMapDataToReinforce(
            SysPluginGalaxy::MakeStaticMapObjId(at.map_id, at.map_x, at.map_y));
    }
}

void UI_Guild_TerritoryItem::OnBuildButtonClick() {
    TextId refusal{0};
    // The check fills in the text that explains the refusal, so it is only shown when permission
    // is denied.
    if (!GalaxyGuildAreaManager::Instance().CheckGuildPermission(refusal)) return Msg::Show(refusal);
    GuildTerritoryUIManager& territory = GuildTerritoryUIManager::Instance();
    // Owning as many as the maximum already refuses: 3 of 3 stops here, 2 of 3 goes on.
    if (Category == Satellite && territory.GetOwnedSatelliteCount() >= territory.GetOwnedSatelliteMaxCount()) {
        return Msg::Show(kSatelliteLimit);
    }
    // The wait and the subscription are both in place before the query goes out, so even an answer
    // that comes at once finds them. Removing the callback before adding it keeps it subscribed
    // once however often the button is clicked.
    g_ResourcesAsked.Start(true);
    territory.QueryGuildResCompleteEvent -= {this, &UI_Guild_TerritoryItem::GuildResCompleteEvent_Callback};
    territory.QueryGuildResCompleteEvent += {this, &UI_Guild_TerritoryItem::GuildResCompleteEvent_Callback};
    // When the query reports failure both steps are undone; otherwise the veil would wait for an
    // answer and a later one would start placing.
    if (!GuildTerritoryUIManager::QueryGuildResource()) {
        territory.QueryGuildResCompleteEvent -= {this, &UI_Guild_TerritoryItem::GuildResCompleteEvent_Callback};
        g_ResourcesAsked.End();
    }
}

void UI_Guild_TerritoryItem::GuildResCompleteEvent_Callback() {
    // The callback serves one click. If it stayed subscribed, a resource answer asked for
    // elsewhere would put the player into placing mode.
    GuildTerritoryUIManager::Instance().QueryGuildResCompleteEvent -=
        {this, &UI_Guild_TerritoryItem::GuildResCompleteEvent_Callback};
    g_ResourcesAsked.End();
    if (CheckIsResourceStar()) return;
    // Planets have a placing mode of their own; bases and satellites share the other. The object
    // id tells the mode what is being placed.
    const auto mode = CheckIsResourcePlanet() ? DragObjModeManager::ResourcePlanet : DragObjModeManager::GuildBuilding;
    DragObjModeManager::Instance().EnterDragObjMode(mode, static_cast<uint16_t>(GetObjID()));
}

void UI_Guild_TerritoryItem::OnDestroyMe() {
    // A row that goes away in the middle of a query must not be called back by its answer.
    GuildTerritoryUIManager::Instance().QueryGuildResCompleteEvent -=
        {this, &UI_Guild_TerritoryItem::GuildResCompleteEvent_Callback};
    // Its answer would find no item to end the wait for.
    g_ResourcesAsked.End();
}
