// The pages of the guilds' bases, satellites, resource planets and resource stars.

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/galaxy/menu/MenuParts.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/guild/GuildManager.h"
#include "client/guild/territory/GuildBuildingUIManager.h"
#include "client/guild/territory/GuildTerritoryUIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/MapPositionText.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Arranger.h"

namespace {

constexpr TextId kNotReady = 199000099;
constexpr TextId kNoAuthority = 199000005;
constexpr TextId kGuildCannotPay = 102001001;
constexpr TextId kReinforce = 202001004;
constexpr TextId kPutOut = 202001006;
constexpr TextId kCooldown = 208040033;
constexpr TextId kMinutesSeconds = 100000024;
// This and the next constant are keys for GetModulusValue, not amounts. This one prices the button
// paid by the guild, the next one the button paid from the player's own CREDIT.
constexpr int LeagueExtinguish_CreditCost = 635;
constexpr int LeagueExtinguish_CrystalCost = 636;
constexpr int OUTFIRE = 12;
constexpr int kGuildCredits = 4;
/// The entry of a resource star's variables that names the buff its holders get.
constexpr std::size_t kStarBuffVariable = 5;
// Object IDs for which ShowGuildBuilding also draws the static guild area around the selected
// spot.
constexpr std::array<int, 4> kOutlinedKinds{20201, 20202, 20203, 20301};

// Null both for a missing holder and for a holder without a button, so callers need a single test.
Ref<UniversalButton> ButtonIn(const Ref<Node>& holder) {
    return holder ? holder->FindInChildren<UniversalButton>(true) : nullptr;
}

std::string CooldownText() {
    // The remaining time is in seconds and is split for display: 125 gives 125 / 60 = 2 minutes
    // and 125 % 60 = 5 seconds.
    const int left = GuildBuildingUIManager::Instance().GetExtinguishingCDTime();
    return Format::Text(kCooldown, Format::Text(kMinutesSeconds, "", left / 60, left % 60));
}

void ShowCooldown() {
    // The text is built at the press, so it shows the time left now and not the time left when the
    // button was set up.
    Msg::Show(CooldownText());
}

void ShowNotReady(Ref<Node> /*button*/) {
    Msg::Show(kNotReady);
}

void ShowBuildingGuild(Ref<Node> /*button*/) {
    GuildBuildingUIManager::Instance().ShowGuildInfoPopWindow(false);
}

void ShowStarGuild(Ref<Node> /*button*/) {
    GuildBuildingUIManager::Instance().ShowGuildInfoPopWindow(true);
}

void ShowNoAuthority() {
    Msg::Show(kNoAuthority);
}

bool OnMapInView() {
    // A missing map, view or home position counts as another map, so the caller then hides its
    // buttons instead of offering them.
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo();
    return galaxy && galaxy->currViewPos && home && galaxy->currViewPos->map_id == home->map_id;
}

}  // namespace

void GalaxyUISpacePopUp::FillGuildLines(const Ref<Node>& frame) {
    if (!frame) return;
    GuildBuildingUIManager& manager = GuildBuildingUIManager::Instance();
    std::array<std::string, 3> titles, values;
    // The manager holds the lines of the building last passed to its SetUp, so this is meant to
    // run once that data has arrived.
    manager.GetFirstLineString(titles.at(0), values.at(0));
    manager.GetSecondLineString(titles.at(1), values.at(1));
    manager.GetThirdLineString(titles.at(2), values.at(2));
    for (int i = 0; i < 3; ++i) {
        // Label names count from 1 while the arrays count from 0: entry 0 goes to Label_Subtitle01
        // and Label_Amount01. An empty title is written without the colon, so an unused line shows
        // no stray mark.
        SetTextIfPresent(FindLabel(frame, engine::Concat("Label_Subtitle0", i + 1)),
                         titles.at(i).empty() ? std::string() : titles.at(i) + ":");
        SetTextIfPresent(FindLabel(frame, engine::Concat("Label_Amount0", i + 1)), values.at(i));
    }
}

// Common start of the pages for bases, satellites and resource planets. It replaces the whole
// selection, including the player data, so that later presses act on this building and not on the
// object shown before.
void GalaxyUISpacePopUp::BeginGuildPage(int mapID, const MapObjectData& data) {
    SelCoord = UserMapInfo(static_cast<int16_t>(mapID), data.map_x, data.map_y);
    SelObjMapData = data;
    SelObjTableData = SysPluginGalaxy::GetObjectData(static_cast<int>(data.id));
    SelPlayerMapData = {};
    // The monster's panels of the last page would bind the building's Attack to a hunt.
    for (const Ref<Node>& panel : listMonster) ShowIfPresent(panel, false);
    // Besides being the title, this name is what the share and bookmark buttons pass on, so it is
    // reset to empty when the object has no table row.
    currTargetName = SelObjTableData ? Format::Text(SelObjTableData->m_NameID, SelObjTableData->m_LV) : std::string();
    if (m_Type1ResSpriteObj && SelObjTableData)
        m_Type1ResSpriteObj->SetSprite(std::string(SelObjTableData->m_IconName));
    SetTextIfPresent(m_Type1TitleLabelObj, currTargetName);
    SetPositionLine();
}

// Puts the page into its waiting state: the lines are blanked so that the previous building's text
// does not show, and the detail button answers with a notice until OpenBuildingGuild binds the
// real action. Returns false if the frame is missing, and callers then stop before they request
// data.
bool GalaxyUISpacePopUp::ClearGuildLines() {
    if (!m_Type1Frame02Info04Obj) return false;
    for (int i = 1; i <= 3; ++i) {
        SetTextIfPresent(FindLabel(m_Type1Frame02Info04Obj, engine::Concat("Label_Subtitle0", i)), "");
        SetTextIfPresent(FindLabel(m_Type1Frame02Info04Obj, engine::Concat("Label_Amount0", i)), "");
    }
    if (const Ref<Node> detail = m_Type1Frame02Info04Obj->Find("Btn_Detail")) {
        ui::Listen(detail).click = &ShowNotReady;
    }
    SetType(Type1_9);
    ShowIfPresent(m_Type1BtnInfoObj, false);
    return true;
}

void GalaxyUISpacePopUp::OpenBuildingGuild() {
    if (!m_Type1Frame02Info04Obj) return;
    if (const Ref<Node> detail = m_Type1Frame02Info04Obj->Find("Btn_Detail")) {
        ui::Listen(detail).click = &ShowBuildingGuild;
    }
}

// Guild bases and satellites

void GalaxyUISpacePopUp::ShowGuildBuilding(int mapID, const MapObjectData& data) {
    GalaxyGuildAreaManager::Instance().BackupGuildID();
    BeginGuildPage(mapID, data);
    if (std::ranges::find(kOutlinedKinds, static_cast<int>(data.id)) != kOutlinedKinds.end()) {
        DragObjModeManager::Instance().CreateStaticGuildArea(static_cast<int>(data.id), SelCoord);
    }
    if (!ClearGuildLines()) return;
    // The rest of the page is filled when this request is answered: OnGuildBuildingData writes the
    // lines, chooses the buttons and starts the refresh that repeats every second.
    GuildBuildingUIManager::Instance().SetUp(SelCoord, static_cast<int64_t>(data.id),
                                             {this, &GalaxyUISpacePopUp::OnGuildBuildingData});
}

void GalaxyUISpacePopUp::OnGuildBuildingData() {
    // Called directly as well, so the lines appear at once instead of with the first repeat.
    ShowGuildBuilding_RepeatPerSec();
    ShowGuildBuilding_SetBtn(GuildBuildingUIManager::Instance().CheckIsGuildBuildingFired());
    CallRepeating(1, 1, &GalaxyUISpacePopUp::ShowGuildBuilding_RepeatPerSec);
}

void GalaxyUISpacePopUp::ShowGuildBuilding_RepeatPerSec() {
    FillGuildLines(m_Type1Frame02Info04Obj);
}

// Picks the button list from three facts: whose building it is, whether it is a satellite, and
// whether it is still under construction. A burning building of the player's own guild leaves this
// path and gets the fire buttons instead.
void GalaxyUISpacePopUp::ShowGuildBuilding_SetBtn(bool bOnFired) {
    OpenBuildingGuild();
    GuildBuildingUIManager& manager = GuildBuildingUIManager::Instance();
    isSelfGuildExist = GuildManager::IsSelfGuildInfoExist();
    const uint32_t guildID = manager.GetGuildID();
    const bool building = manager.CheckIsGuildBuildingUnderConstruct();
    const Maybe<::GuildInfo> mine = GuildManager::GetSelfGuildInfo();
    const bool satellite = SelObjMapData && SelObjMapData->type == static_cast<int>(ObjectType::LEAGUE_SATELLITE);
    tempShowPopType.clear();
    // In another galaxy no list is chosen and the buttons are not refreshed, but the detail button
    // has already been bound above.
    if (!manager.CheckIsSameGalaxy()) return;

    const BtnList* list = nullptr;
    // A guild ID of 0 is excluded first; otherwise a player without a guild would match a building
    // whose guild ID is also 0.
    if (mine && mine->guild_id != 0 && static_cast<uint32_t>(mine->guild_id) == guildID) {
        GalaxyGuildAreaManager::Instance().BackupGuildID();
        TextId refusal = 0;
        // Permission decides just about the remove button. The refusal text is not shown, since
        // nothing has been pressed yet. This comes before the fire check, so the button is also
        // offered while the building burns.
        if (GalaxyGuildAreaManager::Instance().CheckGuildPermission(refusal)) ShowIfPresent(m_Type1BtnRemoveObj, true);
        if (bOnFired) {
            ShowGuildBuilding_SetBtn_InFire();
            return;
        }
        if (satellite) {
            list = building ? &PopUpType_SameServer_AllyOwnSatellite_Create
                            : &PopUpType_SameServer_AllyOwnSatellite_Manage;
        } else {
            list = building ? &PopUpType_SameServer_AllyOwnBase_Create : &PopUpType_SameServer_AllyOwnBase_Manage;
        }
    } else if (isSelfGuildExist && !building) {
        // Another guild's building offers actions only if the player has a guild and the building
        // is finished; in the remaining cases list stays null.
        list = satellite ? &PopUpType_SameServer_EnemyOwnSatellite : &PopUpType_SameServer_EnemyOwnBase;
    }
    // list can be null here, so AddShowBtn must go on accepting that.
    tempShowPopType = AddShowBtn(list);
    RefreshPopUp(tempShowPopType);
}

void GalaxyUISpacePopUp::ShowGuildBuilding_SetBtn_InFire() {
    if (!m_Type1MutiLineBtn || !m_Type1MutiLineBtn2 || !m_Type1MutiLineBtn3) return;
    if (!OnMapInView()) {
        for (const Ref<Node>& button : {m_Type1MutiLineBtn, m_Type1MutiLineBtn2, m_Type1MutiLineBtn3}) {
            button->SetActive(false);
        }
        ShowDifferentMapMsg(true);
        return;
    }
    // The menu may last have shown an object of another map.
    ShowDifferentMapMsg(false);
    // Only the second and third buttons are switched on here. The first, paid by the guild,
    // depends on the guild's resources and is shown by RefreshGuildOutFire once they have arrived.
    m_Type1MutiLineBtn2->SetActive(true);
    m_Type1MutiLineBtn3->SetActive(true);
    if (const Ref<UniversalButton> reinforce = ButtonIn(m_Type1MutiLineBtn3)) {
        reinforce->SetUp(ButtonEnum::BLUE, {this, &GalaxyUISpacePopUp::OnClickReinforce});
        reinforce->ShowText(Format::GetTextData(kReinforce));
    }
    // 0 means that the coming answer is just for display; 1, set by OnClickGuildOutFire, means
    // that it should be followed by the payment.
    m_QsuaryResourceType = 0;
    QueryGuildResource();

    if (const Ref<UniversalButton> ownCurrency = ButtonIn(m_Type1MutiLineBtn2)) {
        const int cost = static_cast<int>(SysPluginData::GetModulusValue(LeagueExtinguish_CrystalCost));
        const Ref<SysPlugin> hub = SysPlugin::instance;
        // Without the core's resource data the player counts as holding 0.
        const int held = hub && hub->Resource ? hub->Resource->GetResourceValue(ResourceType::CREDIT) : 0;
        ownCurrency->SetUp();
        ownCurrency->ShowIconTextValue(ResourceType::CREDIT, Format::GetTextData(kPutOut),
                                       Format::LongValueFormat(static_cast<int64_t>(cost)));
        ownCurrency->IsValueEnough(held >= cost);
        // Only the cooldown decides which action is bound. A balance that is too small is passed
        // to IsValueEnough, but the press still reaches the extinguishing handler.
        if (GuildBuildingUIManager::Instance().CheckCanExtinguishing()) {
            ownCurrency->SetStatus(ButtonEnum::RED);
            // The lambda keeps its own reference to the node and so does not depend on the member
            // at the time of the press.
            const Ref<Node> clicked = m_Type1MutiLineBtn2;
            ownCurrency->OnClickBtn = {this,
                                       [clicked] { GuildBuildingUIManager::OnClickExtinguishingByCreditBtn(clicked); }};
        } else {
            ownCurrency->SetStatus(ButtonEnum::GRAY);
            ownCurrency->OnClickBtn = &ShowCooldown;
        }
    }
}

void GalaxyUISpacePopUp::QueryGuildResource() {
    GuildTerritoryUIManager& territory = GuildTerritoryUIManager::Instance();
    // Removing before adding keeps a single subscription even if an earlier query is still
    // unanswered; otherwise one answer would run the callback twice. The subscription is made
    // before the query so that an immediate answer is not missed.
    territory.QueryGuildResCompleteEvent -= {this, &GalaxyUISpacePopUp::GuildResCompleteEvent_Callback};
    territory.QueryGuildResCompleteEvent += {this, &GalaxyUISpacePopUp::GuildResCompleteEvent_Callback};
    GuildTerritoryUIManager::QueryGuildResource();
}

// Sets up the button paid by the guild and returns whether the guild could pay right now. True
// requires the level flag, the button, the job authority, no cooldown and enough credits; holding
// exactly the cost is enough.
bool GalaxyUISpacePopUp::RefreshGuildOutFire() {
    const Ref<UniversalButton> button = ButtonIn(m_Type1MutiLineBtn);
    const bool open = DataTableManager::GetLevelFlagData(LevelFlagENUM::USEGUildMember_OutFire);
    ShowIfPresent(m_Type1MutiLineBtn, open);
    if (!open || !button) return false;
    const bool authority = GuildManager::CheckJobAuthority(OUTFIRE, GuildManager::GetSelfJob());
    const int cost = static_cast<int>(SysPluginData::GetModulusValue(LeagueExtinguish_CreditCost));
    const bool enough = GuildManager::GetResourceValue(kGuildCredits) >= cost;
    button->SetUp();
    button->ShowIconTextValue(ResourceType::GUILD_CREDITS_PUBLIC, Format::GetTextData(kPutOut),
                              Format::LongValueFormat(static_cast<int64_t>(cost)));
    button->IsValueEnough(enough);
    // Tested before the cooldown, so a member without the authority is told about that and not
    // about a waiting time that would not help them.
    if (!authority) {
        button->SetStatus(ButtonEnum::GRAY);
        button->OnClickBtn = &ShowNoAuthority;
        return false;
    }
    if (!GuildBuildingUIManager::Instance().CheckCanExtinguishing()) {
        button->SetStatus(ButtonEnum::GRAY);
        button->OnClickBtn = &ShowCooldown;
        return false;
    }
    // The button stays pressable in red when the credits fall short, because the press queries the
    // amounts again and they may have grown since.
    button->SetStatus(enough ? ButtonEnum::BLUE : ButtonEnum::RED);
    button->OnClickBtn = {this, &GalaxyUISpacePopUp::OnClickGuildOutFire};
    return enough;
}

void GalaxyUISpacePopUp::OnClickGuildOutFire() {
    // The press does not pay by itself. It marks the next answer as the one to pay on and asks for
    // fresh amounts; GuildResCompleteEvent_Callback then decides.
    m_QsuaryResourceType = 1;
    QueryGuildResource();
}

void GalaxyUISpacePopUp::GuildResCompleteEvent_Callback() {
    // Each answer ends the subscription, so resource queries made elsewhere do not reach this menu
    // until QueryGuildResource subscribes again.
    GuildTerritoryUIManager::Instance().QueryGuildResCompleteEvent -=
        {this, &GalaxyUISpacePopUp::GuildResCompleteEvent_Callback};
    if (m_QsuaryResourceType != 1) {
        RefreshGuildOutFire();
        return;
    }
    // Cleared before the payment, so that a later answer refreshes the button and does not pay a
    // second time.
    m_QsuaryResourceType = 0;
    // Decided on the amounts that have just arrived, not on those shown before the press.
    if (RefreshGuildOutFire()) {
        GuildBuildingUIManager::OnClickExtinguishingByGuildCreditBtn(m_Type1MutiLineBtn);
    } else {
        Msg::Show(kGuildCannotPay);
    }
}

// Guild resource planets

void GalaxyUISpacePopUp::ShowGuildResourcePlanet(int mapID, const MapObjectData& data) {
    GalaxyGuildAreaManager::Instance().BackupGuildID();
    BeginGuildPage(mapID, data);
    // Restarts the alternation in ShowGuildResourcePlanet_RepeatPerSec, so a newly opened page
    // begins with the amount.
    m_barTimer = 0;
    if (!ClearGuildLines()) return;
    ShowIfPresent(m_Type1Frame02ObjState, true);
    for (const Ref<Node>& icon : m_Type1Frame02StatusAry) ShowIfPresent(icon, true);
    // Hidden until the data tells whether the planet is finished; OnGuildPlanetData then shows or
    // hides it.
    if (m_Type1Frame02StatusLabelObj) m_Type1Frame02StatusLabelObj->GetNode()->SetActive(false);
    GuildBuildingUIManager::Instance().SetUp(SelCoord, static_cast<int64_t>(data.id),
                                             {this, &GalaxyUISpacePopUp::OnGuildPlanetData});
}

void GalaxyUISpacePopUp::OnGuildPlanetData() {
    ShowGuildResourcePlanet_RepeatPerSec();
    CallRepeating(1, 1, &GalaxyUISpacePopUp::ShowGuildResourcePlanet_RepeatPerSec);
    ShowGuildResourcePlanet_SetBtn();
    const bool finished = !GuildBuildingUIManager::Instance().CheckIsGuildBuildingUnderConstruct();
    if (m_Type1Frame02StatusLabelObj) m_Type1Frame02StatusLabelObj->GetNode()->SetActive(finished);
    // The third icon belongs with the status label and follows the same condition. The size test
    // protects at(2) on a layout with a different number of icons.
    if (m_Type1Frame02StatusAry.size() == 3) ShowIfPresent(m_Type1Frame02StatusAry.at(2), finished);
}

void GalaxyUISpacePopUp::ShowGuildResourcePlanet_SetBtn() {
    OpenBuildingGuild();
    GuildBuildingUIManager& manager = GuildBuildingUIManager::Instance();
    isSelfGuildExist = GuildManager::IsSelfGuildInfoExist();
    const uint32_t guildID = manager.GetGuildID();
    const bool building = manager.CheckIsGuildBuildingUnderConstruct();
    const Maybe<::GuildInfo> mine = GuildManager::GetSelfGuildInfo();
    tempShowPopType.clear();
    const BtnList* list = nullptr;
    // Unlike on the page of bases and satellites, another galaxy does not end the method early:
    // list stays null and the buttons are still refreshed. A planet under construction shares the
    // satellite's construction list.
    if (manager.CheckIsSameGalaxy() && mine && mine->guild_id != 0 &&
        static_cast<uint32_t>(mine->guild_id) == guildID) {
        GalaxyGuildAreaManager::Instance().BackupGuildID();
        TextId refusal = 0;
        if (GalaxyGuildAreaManager::Instance().CheckGuildPermission(refusal)) ShowIfPresent(m_Type1BtnRemoveObj, true);
        list = building ? &PopUpType_SameServer_AllyOwnSatellite_Create : &PopUpType_SameServer_CanCollectGuildRss;
    }
    tempShowPopType = AddShowBtn(list);
    RefreshPopUp(tempShowPopType);
}

void GalaxyUISpacePopUp::ShowGuildResourcePlanet_RepeatPerSec() {
    // The counter runs from 0 to 5 and starts over, one step per call: at 0, 1 and 2 the progress
    // label shows the amount, at 3, 4 and 5 the time. With one call per second each text stays for
    // about three seconds.
    if (m_barTimer > 5) m_barTimer = 0;
    FillGuildLines(m_Type1Frame02Info04Obj);
    GuildBuildingUIManager& manager = GuildBuildingUIManager::Instance();
    SetTextIfPresent(m_Type1Frame02StatusLabelObj, manager.GetRemainderTime());
    std::string amount, time;
    float ratio = 0;
    // Fills all three variables by reference; they are used only when it reports that mining is
    // going on, and the progress bar is hidden otherwise.
    const bool mining = manager.CheckIfInGuildResMining(amount, time, ratio);
    ShowIfPresent(m_Type1Frame02ObjProgress, mining);
    if (mining && m_Type1Frame02ObjProgress) {
        if (const auto bar = m_Type1Frame02ObjProgress->GetComponent<ui::ProgressBar>()) bar->SetValue(ratio);
        SetTextIfPresent(FindLabel(m_Type1Frame02ObjProgress, "Label_Progress"), m_barTimer < 3 ? amount : time);
    }
    ++m_barTimer;
}

// Guild resource stars

void GalaxyUISpacePopUp::ShowGuildResourceStar(int mapID, const MapObjectData& data) {
    GalaxyGuildAreaManager::Instance().BackupGuildID();
    // Sets the same selection fields as BeginGuildPage, but this page has its own title, sprite
    // and location label, so the shared start is not used.
    SelCoord = UserMapInfo(static_cast<int16_t>(mapID), data.map_x, data.map_y);
    SelObjMapData = data;
    SelObjTableData = SysPluginGalaxy::GetObjectData(static_cast<int>(data.id));
    SelPlayerMapData = {};
    currTargetName = SelObjTableData ? Format::Text(SelObjTableData->m_NameID, SelObjTableData->m_LV) : std::string();
    SetTextIfPresent(m_Type5TitleLabelObj, currTargetName);
    if (m_Type5ResSpriteObj && SelObjTableData)
        m_Type5ResSpriteObj->SetSprite(std::string(SelObjTableData->m_IconName));
    if (m_Type5LocationLabelObj) {
        m_Type5LocationLabelObj->SetText(MapPositionText(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y));
    }
    SetType(Type5);
    GuildBuildingUIManager::Instance().SetUp(SelCoord, static_cast<int64_t>(data.id),
                                             {this, &GalaxyUISpacePopUp::OnGuildStarData});
}

void GalaxyUISpacePopUp::OnGuildStarData() {
    const Ref<Node> frame = m_Type5Info01Obj;
    if (!frame) return;
    GuildBuildingUIManager& manager = GuildBuildingUIManager::Instance();
    const Ref<ui::Arranger> grid = frame->Find<ui::Arranger>("Panel_Res/Grid");
    const Ref<Node> row = frame->Find("Panel_Res/Res01");
    if (!grid || !row) return;
    // Rows are cloned from the template just once. The first opening creates children 0 and 1;
    // later openings find them in the grid and only rewrite their contents.
    if (grid->GetNode()->ChildCount() == 0) {
        for (int i = 0; i < 2; ++i) row->Clone(grid->GetNode())->SetActive(true);
        grid->Reposition();
    }
    // The template itself is not a row of the page, so it is hidden after its active copies exist.
    row->SetActive(false);

    std::string firstTitle, firstValue, secondTitle, secondValue;
    manager.GetFirstLineString(firstTitle, firstValue);
    manager.GetSecondLineString(secondTitle, secondValue);
    SetTextIfPresent(FindLabel(frame, "Label_Subtitle01"), firstTitle + ":");
    SetTextIfPresent(FindLabel(frame, "Label_Amount01"), firstValue);
    SetTextIfPresent(FindLabel(frame, "Label_Subtitle02"), secondTitle + ":");
    if (const Ref<Node> detail = frame->Find("Btn_Detail")) ui::Listen(detail).click = &ShowStarGuild;

    // Child 0 carries the star's benefit and child 1 its buff; both indexes rely on the two clones
    // made above.
    const Ref<Node> benefit = grid->GetNode()->ChildAt(0);
    SetTextIfPresent(FindLabel(benefit, "Label_Amount"), manager.GetStarBenefit());
    if (const Ref<ui::Sprite> icon = benefit->Find<ui::Sprite>("Icon_Res")) icon->SetSprite(manager.GetResIconName());

    const Ref<Node> buff = grid->GetNode()->ChildAt(1);
    // Both rows come from one template, so the buff row swaps the amount and icon for the buff
    // label.
    ShowIfPresent(buff->Find("Label_Amount"), false);
    ShowIfPresent(buff->Find("Icon_Res"), false);
    ShowIfPresent(buff->Find("Label_Buff"), true);
    const int buffID = SelObjTableData ? SelObjTableData->m_Variable.at(kStarBuffVariable) : 0;
    const Designer_BuffData& row5 = DataTableManager::GetBuffData(static_cast<uint32_t>(buffID));
    // GetBuffData returns a reference and cannot report a missing row as null, so the row is
    // accepted only if its ID is the one asked for. A buff ID of 0, also used without table data,
    // means no buff.
    if (buffID != 0 && row5.ID == buffID) {
        SetTextIfPresent(FindLabel(buff, "Label_Buff"),
                         Format::Text(TextId{row5.DescriptionID}, "", Format::ValueFormat(row5.ResultTypeValue1, 0)));
    }
}
