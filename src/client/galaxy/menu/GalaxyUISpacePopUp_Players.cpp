// The pages of player bases, placement, teleports and monsters, and the answers that they wait for.

#include "client/content/PlayerPrefsManager.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginTeleport.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/guild/GuildManager.h"
#include "client/guild/territory/GuildTerritoryUIManager.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/MapPositionText.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Table.h"

namespace {

constexpr TextId kScoutsRefused{955000050};

constexpr int kHomeBuilding = 101;
// Key of the table value that holds the needed home level, not the level itself.
constexpr int kWarFeverLevel = 108;
constexpr int kBuffNoFever = 408;
constexpr int kBuffFever = 409;
constexpr int kWarFeverDayFlag = 3;
constexpr int kResultTerritory = 1234;
constexpr int kTeleportStoreEntry = 1404;
constexpr int kCredit = 10;
constexpr int kHe3 = 1;
constexpr int kTeleportItemUpgrade = 17;

constexpr TextId kPower = 101000026;
constexpr TextId kKills = 100006005;
constexpr TextId kGuild = 200000002;
constexpr TextId kPlayerBase = 202001;
constexpr TextId kWarFeverTitle = 100005002;
constexpr TextId kWarFeverYes = 100004001;
constexpr TextId kFeverQuietLowLevel = 201000011;
constexpr TextId kFeverBuff = 201000010;
constexpr TextId kFeverNoBuff = 201000012;
constexpr TextId kTerritoryRefused = 202004002;
constexpr TextId kRequirements = 100006015;
constexpr TextId kGuildCannotPay = 102001001;
constexpr TextId kBuild = 202001007;
constexpr TextId kItemMissing = 199000017;
constexpr TextId kItemCount = 102000004;
constexpr TextId kBuyAndMove = 102002003;
constexpr TextId kNoTeleportItem = 199000004;
constexpr TextId kNoGuildBase = 199000003;
constexpr TextId kMonster = 503000005;
constexpr TextId kLevel = 782;
constexpr TextId kPercent = 100002002;
constexpr TextId kOfMax = 100002003;

// The index ties this list to the looks below and to the rows Base01 to Base03 of the territory
// page, so all three must keep the same order and length.
constexpr std::array<int, 3> kGuildBaseKinds{20201, 20202, 20203};
constexpr std::array<std::string_view, 3> kGuildBaseLooks{"btn_blue", "btn_green2", "btn_yellow2"};

/// The cell under a dragged object, on that map.
UserMapInfo CellUnder(const Ref<Node>& dragged, int mapID) {
    // Without a dragged object or a galaxy the answer is cell 0, 0 of the given map, so callers
    // get a valid value but not a real position.
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!dragged || !galaxy) return UserMapInfo(static_cast<int16_t>(mapID), 0, 0);
    const Vec3 at = dragged->Position();
    // The map lies in the world's x and z, so the height is left out. The casts below drop the
    // fraction: 12.9 becomes cell 12.
    const Vec2 cell = galaxy->PosToCoord(mapID, {at.x, at.z});
    return UserMapInfo(static_cast<int16_t>(mapID), static_cast<int16_t>(cell.x), static_cast<int16_t>(cell.y));
}

// Takes no arguments so that it can be handed to ConfirmWarFeverThen as the action to run.
void OpenAttackTroopPanel() {
    GalaxyUISpacePopUp::OpenTroopPanel(TroopInfoEnums::TroopListEvent::MARCH_LOAD);
}

void OpenRallyTroopPanel() {
    GalaxyUISpacePopUp::OpenTroopPanel(TroopInfoEnums::TroopListEvent::RALLY);
}

// Returns 0 when the hub or its resource part is absent, which callers treat as owning none.
int ResourceAmount(int id) {
    const Ref<SysPlugin> hub = SysPlugin::instance;
    return hub && hub->Resource ? hub->Resource->GetResourceValue(id) : 0;
}

}  // namespace

// The war-fever rule

TextId GalaxyUISpacePopUp::WarFeverQuestion() {
    // Returns the text to ask before an attack, or 0 when the attack may go ahead without a
    // question. Home level, the buffs kBuffFever and kBuffNoFever and the player's choice to hide
    // the question for today decide it.
    const int level = static_cast<uint8_t>(SysPluginHome::GetBuildingLV(kHomeBuilding));
    const int needed = engine::ToInt(SysPluginData::GetModulusValue(kWarFeverLevel));
    const bool fever = SysPluginBuff::HasBuffByBuffUG(kBuffFever);
    const Ref<LinkSystem> system = LinkSystem::instance;
    const bool dayFlag =
        system && system->m_PlayerPrefsMgr && system->m_PlayerPrefsMgr->IsTodayNoShow(kWarFeverDayFlag);
    const bool quiet = dayFlag || level < needed || SysPluginBuff::HasBuffByBuffUG(kBuffNoFever);
    // The choice for today does not silence a low-level player with the fever buff. With a needed
    // level of 10, level 8 with fever is asked kFeverQuietLowLevel and level 8 without it gets 0.
    // Level 12 gets 0 if the question is hidden today or kBuffNoFever is on, and otherwise
    // kFeverBuff or kFeverNoBuff.
    if (quiet) return level < needed && fever ? kFeverQuietLowLevel : 0;
    return fever ? kFeverBuff : kFeverNoBuff;
}

// The action may run before this returns, so callers must have finished their own state by then.
// Without a popup manager the question cannot be put, and the action runs as if there were none.
void GalaxyUISpacePopUp::ConfirmWarFeverThen(Action<> go) {
    const TextId question = WarFeverQuestion();
    const Ref<PopWindowManager> popups = PopWindowManager::instance;
    if (question == 0 || !popups) {
        go();
        return;
    }
    popups->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kWarFeverTitle),
                            {Format::GetTextData(question)}, go, nullptr, Format::GetTextData(kWarFeverYes));
}

// Works on the shared popup and panel instances rather than on a given object, so delayed answers
// can call it too. If either is gone, nothing opens.
void GalaxyUISpacePopUp::OpenTroopPanel(TroopInfoEnums::TroopListEvent listEvent) {
    const Ref<UITroopInfoMain> panel = UITroopInfoMain::instance;
    const Ref<GalaxyUISpacePopUp> menu = Instance();
    if (!panel || !menu) return;
    // The panel gets its own copy of the record, so a page opened later in the popup does not
    // change an order already being prepared.
    panel->SetFreeGoInfo(MakeShared<FreeGoInfo>(menu->m_SelectObjFreeGoInfo));
    panel->ShowTroopInfoMain(true);
    // The event is set before the list is filled, so that the list can be built for the right kind
    // of order.
    panel->SetTroopListEvent(listEvent);
    panel->ShowTroopInfoList(TroopInfoEnums::IconTroopType::TROOP);
}

// Player base

void GalaxyUISpacePopUp::ShowPlayer(int mapID, const MapPlayerData& playerData) {
    // Selects the player, fills the texts, works out how the player stands to the user, picks the
    // buttons from that and lastly prepares the order record. The selection comes first because
    // the requests sent on the way are matched against it when they are answered.
    PressDownObj = nullptr;
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(playerData.space_base_lv);
    SelCoord = UserMapInfo(static_cast<int16_t>(mapID), playerData.map_x, playerData.map_y);
    // A player and a map object are not selected together: the order handlers tell from the filled
    // one what kind of target they have.
    SelPlayerMapData = playerData;
    SelObjMapData = {};
    LordInfoNewMgr::PlayerID = playerData.player_id;

    const std::string name = playerData.player_name;
    currPlayer = PlayerSet(playerData.player_id, 0, name);
    currTargetName = name;
    SetTextIfPresent(m_Type1TitleLabelObj, name);

    SetTextIfPresent(m_Type1Frame2Info1SubLabel1, Format::GetTextData(kPower));
    SetTextIfPresent(m_Type1Frame2Info1SubLabel2, Format::GetTextData(kKills));
    SetTextIfPresent(m_Type1Frame2Info1SubLabel3, Format::GetTextData(kGuild));
    SetTextIfPresent(m_Type1Frame2Info1AmoLabel1,
                     Format::LongValueFormat(static_cast<int64_t>(playerData.combat_point)));
    SetTextIfPresent(m_Type1Frame2Info1AmoLabel2, Format::LongValueFormat(static_cast<int64_t>(playerData.kill_count)));
    if (playerData.guild_id != 0) {
        // A guild already known is shown at once. Otherwise it is asked for, and the label keeps
        // its old text until OnRecvQueryGuildInfo answers.
        if (const Maybe<::GuildInfo> guild =
                SysPluginGuild::GetSearchGuildData(static_cast<int>(playerData.guild_id))) {
            SetTextIfPresent(m_Type1Frame2Info1AmoLabel3, Format::GuildTaggedName(guild->short_name, guild->name));
        } else {
            SysPluginGuild::QueryGuildInfo(static_cast<int>(playerData.guild_id),
                                           CoreCallback<&GalaxyUISpacePopUp::OnRecvQueryGuildInfo>);
        }
    } else {
        SetTextIfPresent(m_Type1Frame2Info1AmoLabel3, "-");
    }

    const bool inBattle = SysPluginGalaxy::IsPlayer_Battle(playerData.home_flag);
    SetTextIfPresent(textType, Format::GetTextData(kPlayerBase));
    SetTextIfPresent(textPos, MapPositionText(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y));
    // The portrait comes with the answer. OnRespQueryLoadDetail compares it with SelPlayerMapData,
    // which is why that is set further up.
    Unawaited(
        SysPluginLord::QueryLordDetail(playerData.player_id, CoreCallback<&GalaxyUISpacePopUp::OnRespQueryLoadDetail>));

    isSelfPlayerID = playerData.player_id == SysPluginPlayer::GetUserID();
    isSelfGuildExist = GuildManager::IsSelfGuildInfoExist();
    // The user counts as being in the same guild as themselves, even without one, so the chain
    // below has to test isSelfPlayerID before isSameGuild.
    isSameGuild = isSelfPlayerID || (isSelfGuildExist && GuildManager::IsSameGuild(playerData.player_id));
    isSelfJob = isSelfGuildExist && GuildManager::IsJobMember(GuildManager::GetSelfJob());
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) galaxy->QueryUserDetail(playerData.player_id);
    isSameGalaxy = ComputeSameGalaxy();

    // The first matching relation wins: other galaxy, self, ally, member of another guild, no
    // guild. Each relation within the galaxy has a second button set for a base in battle, so an
    // ally under attack gets PopUpType_SameServer_AllyPlayerOnFire.
    if (!isSameGalaxy) {
        RefreshPopUp(AddShowBtn(nullptr));
    } else if (isSelfPlayerID) {
        SetType(Type1_4);
        RefreshPopUp(AddShowBtn(inBattle ? PopUpType_SameServer_MePlayerOnFire : PopUpType_SameServer_MePlayer));
    } else if (isSameGuild) {
        SetType(Type1_4);
        RefreshPopUp(AddShowBtn(inBattle ? PopUpType_SameServer_AllyPlayerOnFire : PopUpType_SameServer_AllyPlayer));
    } else if (playerData.guild_id != 0) {
        tempShowPopType =
            AddShowBtn(inBattle ? PopUpType_SameServer_EnemyPlayerOnFire : PopUpType_SameServer_EnemyPlayer);
        SetType(Type1_4);
        RefreshPopUp(tempShowPopType);
    } else {
        SetTextIfPresent(m_Type1Frame2Info1AmoLabel3, "-");
        BtnList& shown =
            AddShowBtn(inBattle ? PopUpType_SameServer_NoGuildPlayerOnFire : PopUpType_SameServer_NoGuildPlayer);
        // Invite is added when the user's guild exists and their job passes IsJobMember. An empty
        // button list stays empty. The list is held by reference because the refresh below works
        // on tempShowPopType, not on this variable.
        if (isSelfGuildExist && isSelfJob && !shown.empty()) shown.push_back(Invite);
        SetType(Type1_4);
        RefreshPopUp(tempShowPopType);
    }

    // Starts a clean record for the page. The state stays at its default here, because the attack
    // and rally handlers set it when they are tapped. Without a table row the target counts as
    // PLAYER_BASE.
    m_SelectObjFreeGoInfo = FreeGoInfo();
    m_SelectObjFreeGoInfo.m_TargetObjectType = row ? static_cast<ObjectType>(row->m_Type) : ObjectType::PLAYER_BASE;
    m_SelectObjFreeGoInfo.m_TargetMapInfo = SelCoord;
}

void GalaxyUISpacePopUp::SetHeadUserID(const QueryLordDetailInfo& info) {
    if (m_Type1PlayerPicObj) m_Type1PlayerPicObj->SetImgHead(info.UserId, info.LoadId, false);
}

// The callback carries no data, so the answer is fetched from SysPluginLord and the popup through
// Instance.
void GalaxyUISpacePopUp::OnRespQueryLoadDetail() {
    const Maybe<QueryLordDetailInfo> info = SysPluginLord::GetQueryLordDetailInfo();
    const Ref<GalaxyUISpacePopUp> menu = Instance();
    // An answer that comes after the player has closed the menu, or moved on to another page, is stale.
    if (!info || !menu || !menu->IsActiveInHierarchy()) return;
    // After a tap on player 5 and then on player 8, the answer for 5 ends here and does not put
    // the wrong head on the page.
    if (!menu->SelPlayerMapData || menu->SelPlayerMapData->player_id != info->UserId) return;
    menu->SetHeadUserID(*info);
}

// Makes the answered player the selection, with nothing but id and base level filled in, then
// starts the scouting. The other fields keep their defaults, so later code must not expect a cell
// or a guild in this selection.
void GalaxyUISpacePopUp::OnRespQueryScoutDetail() {
    const Maybe<QueryLordDetailInfo> info = SysPluginLord::GetQueryLordDetailInfo();
    const Ref<GalaxyUISpacePopUp> menu = Instance();
    if (!info || !menu) return;
    MapPlayerData target;
    target.player_id = info->UserId;
    target.space_base_lv = info->Lv;
    menu->SelPlayerMapData = target;
    menu->GO_ScoutOtherTroop();
}

// A success passes silently; other results are shown together with their code.
void GalaxyUISpacePopUp::MakeScoutTroopCallBack(int /*troopID*/, int result) {
    if (result != kResultSuccess) Msg::ShowRefusal(kScoutsRefused, result);
}

// Territory check before an attack or a rally

void GalaxyUISpacePopUp::OnOpenAttackTroopInfoSceneAfterCheckTerrory(int result) {
    // A territory refusal gets its own text, and the next line then stops the order, since the
    // code is not a success.
    if (result == kResultTerritory) Msg::Show(kTerritoryRefused);
    if (Msg::ShowIfLost(result) || result != kResultSuccess) return;
    // The war-fever question comes after the territory check, so a player is not asked about an
    // attack that would be refused anyway.
    ConfirmWarFeverThen(&OpenAttackTroopPanel);
}

// The counterpart of the attack answer; CheckTerritory chooses between the two through its rally
// argument.
void GalaxyUISpacePopUp::OnOpenRallyTroopInfoSceneAfterCheckTerrory(int result) {
    if (result == kResultTerritory) Msg::Show(kTerritoryRefused);
    if (Msg::ShowIfLost(result) || result != kResultSuccess) return;
    ConfirmWarFeverThen(&OpenRallyTroopPanel);
}

void GalaxyUISpacePopUp::OnStarObjectCheckTerrory(int result) {
    if (result == kResultTerritory) Msg::Show(kTerritoryRefused);
    const Ref<GalaxyUISpacePopUp> menu = Instance();
    if (result != kResultSuccess || !menu) return;
    int cost = 0;
    // The price depends on the target. A map object is priced by its type with a difference of 0,
    // a player by the home level minus the base level: home 12 against base 15 passes -3, against
    // base 9 it passes 3. With nothing selected the cost stays 0.
    if (menu->SelObjMapData) {
        cost = menu->CalCostValue(menu->SelObjMapData->type, 0);
    } else if (menu->SelPlayerMapData) {
        const int level = static_cast<uint8_t>(SysPluginHome::GetBuildingLV(kHomeBuilding));
        cost = menu->CalCostValue(static_cast<int>(ObjectType::PLAYER_BASE),
                                  level - menu->SelPlayerMapData->space_base_lv);
    }
    menu->CheckScoutNotAllowedBuff(kHe3, cost);
}

// Placing a guild building

void GalaxyUISpacePopUp::ShowCreateGuildBuilding(int objectType, Ref<Node> editModeBuilding) {
    // Cleared first and set again once the button is found. If the page returns early,
    // OnClickCreateGuildBuilding finds no object and creates nothing.
    m_DragableObj = nullptr;
    m_DragableObjID = 0;
    SetType(Type4);
    const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo();
    // The building is placed on the user's home map, whatever map is in view; an unknown home
    // falls back to map 0.
    SelCoord = CellUnder(editModeBuilding, home ? home->map_id : 0);
    if (!m_Type4BtnObj) return;
    const Ref<Node> buttonObj = m_Type4BtnObj->Find("UniversalButton");
    if (!buttonObj) return;

    // Gives the first verdict and its reason. The checks that follow can turn the button off but
    // do not turn it on again.
    m_BtnEnable = DragObjModeManager::Instance().CheckCanClickBtn(m_ErrorCode);
    // The tap checks the reach again and shows its reason.
    TextId unreachable = 0;
    if (!GalaxyGuildAreaManager::Instance().CheckPathFindingFromHome(unreachable, SelCoord)) m_BtnEnable = false;

    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(objectType);
    // The size test keeps the index 7 below within range.
    if (m_Type4Label && row && row->m_Variable.size() >= 9) {
        m_Type4Label->SetText(Format::GetTextData(row->m_Variable.at(7)));
    }
    // The order matters: cost 0 goes to m_Type4Res5Label, cost 1 to m_Type4Res1Label, and so on up
    // to cost 4 in m_Type4Res4Label. Texts and flags from GetGuildBuildingCost are matched by the
    // same index.
    const std::array<Ref<ui::Label>, 5> costs{m_Type4Res5Label, m_Type4Res1Label, m_Type4Res2Label, m_Type4Res3Label,
                                              m_Type4Res4Label};
    if (m_Type4RequireLabel && std::ranges::all_of(costs, [](const auto& label) { return bool(label); })) {
        m_Type4RequireLabel->SetText(Format::GetTextData(kRequirements));
        std::vector<std::string> texts;
        std::vector<bool> enough;
        if (!GuildTerritoryUIManager::Instance().GetGuildBuildingCost(objectType, texts, enough)) {
            m_BtnEnable = false;
            // Replaces a reason set earlier, so a tap that gets as far as the button test reports
            // the missing payment.
            m_ErrorCode = kGuildCannotPay;
        }
        for (size_t i = 0; i < costs.size(); ++i) {
            // With fewer than five texts every label shows 0, so a partial list is not shown
            // against the wrong resources.
            if (texts.size() < costs.size()) {
                costs.at(i)->SetText("0");
                continue;
            }
            costs.at(i)->SetText(texts.at(i));
            // A cost without a matching flag counts as not affordable and turns red.
            costs.at(i)->SetColor(i < enough.size() && enough.at(i) ? Color::White() : Color::Red());
        }
    }

    buttonObj->SetActive(true);
    if (const auto button = buttonObj->GetComponent<UniversalButton>()) {
        m_DragableObj = editModeBuilding;
        m_DragableObjID = objectType;
        button->SetUp();
        button->ShowText(Format::GetTextData(kBuild));
        // The handler is set for a gray button as well; it tests m_BtnEnable itself and shows the
        // stored reason.
        button->OnClickBtn = {this, &GalaxyUISpacePopUp::OnClickCreateGuildBuilding};
        button->SetStatus(m_BtnEnable ? ButtonEnum::GREEN : ButtonEnum::GRAY);
    }
    ShowIfPresent(m_BGImgObj, false);
}

// Teleports

void GalaxyUISpacePopUp::SetTeleportVariable(Ref<Node> editModeBuilding, ActionRef conditionAction,
                                             Action<> clickAction) {
    // Resets the state that both teleport pages share, and must run before SetTeleportButton,
    // which asks the condition stored here. The button starts disabled. Money counts as enough
    // until a price is compared, because pages without a purchase do not set it.
    m_BtnClickAction = std::move(clickAction);
    m_DragableObj = nullptr;
    m_DragableObjID = 0;
    m_BtnEnable = false;
    m_CheckConditionAction = std::move(conditionAction);
    m_bIsMoneyEnough = true;
    if (editModeBuilding) m_DragableObj = editModeBuilding;
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    // Teleports aim at the map in view, unlike guild buildings, which use the home map.
    const int viewMap = galaxy && galaxy->currViewPos ? galaxy->currViewPos->map_id : 0;
    SelCoord = CellUnder(m_DragableObj, viewMap);
}

// Fills the item part of a teleport page and returns how many the player owns, which
// SetTeleportButton needs. Labels and icon may be null. An unknown item gets an empty name but is
// still counted.
int GalaxyUISpacePopUp::SetTeleportItemInfo(int teleItemID, const Ref<Node>& iconObj, const Ref<ui::Label>& titleObj,
                                            const Ref<ui::Label>& labelDesciption, const Ref<ui::Label>& labelCount) {
    const Maybe<ItemData> item = SysPluginData::GetItemData(teleItemID);
    currTargetName = item ? Format::GetTextData(item->m_NameID) : std::string();
    if (iconObj) {
        if (const auto icon = iconObj->FindInChildren<UIItemIcon>(true)) {
            icon->SetUp();
            icon->SetItemData(item);
        }
    }
    SetTextIfPresent(titleObj, currTargetName);
    if (labelDesciption && item) labelDesciption->SetText(Format::GetTextData(item->m_DescriptionID));
    const int count = ResourceAmount(teleItemID);
    if (labelCount) {
        // With a count of 0 the label says that the named item is missing; with 3 it shows the
        // count caption and 3.
        labelCount->SetText(count < 1 ? Format::Text(kItemMissing, currTargetName)
                                      : Format::Captioned(Format::GetTextData(kItemCount), engine::ToText(count)));
    }
    return count;
}

// Chooses between buying and using. No item with credit allowed gives the purchase button; no item
// without credit gives the normal page with the action disabled; one item or more gives the normal
// page even when credit is allowed.
void GalaxyUISpacePopUp::SetTeleportButton(int resultCode, bool bUseCredit, int itemCnt) {
    m_ErrorCode = resultCode;
    // The condition is asked just when the caller brought no error, so an earlier reason is not
    // overwritten. It writes its own reason into m_ErrorCode, and 0 there enables the button.
    if (resultCode == 0 && m_CheckConditionAction) m_CheckConditionAction(m_ErrorCode);
    m_BtnEnable = m_ErrorCode == 0;

    if (bUseCredit && itemCnt < 1) {
        if (!m_Type1MutiLineBtn) return;
        m_Type1MutiLineBtn->SetActive(true);
        const auto button = m_Type1MutiLineBtn->FindInChildren<UniversalButton>(true);
        if (!button) return;
        const Maybe<TableStoreData> entry = SysPluginShop::GetStoreData(kTeleportStoreEntry);
        const int price = entry ? entry->m_TradeItemValue : 0;
        button->SetUp();
        button->ShowIconTextValue(kCredit, Format::GetTextData(kBuyAndMove),
                                  Format::LongValueFormat(static_cast<int64_t>(price)));
        // Credit equal to the price is enough. OnClickBuyItemAndTeleport reads this flag later to
        // decide whether the dragged model stays.
        m_bIsMoneyEnough = ResourceAmount(kCredit) >= price;
        button->IsValueEnough(m_bIsMoneyEnough);
        // The color follows the place check, not the credit: a player who is short of credit still
        // gets a green button, with the shortage marked on the price.
        button->SetStatus(m_BtnEnable ? ButtonEnum::GREEN : ButtonEnum::GRAY);
        button->OnClickBtn = {this, &GalaxyUISpacePopUp::OnClickBuyItemAndTeleport};
        return;
    }
    if (itemCnt < 1) {
        // The missing item takes precedence over any reason found above, so it is what m_ErrorCode
        // reports.
        m_BtnEnable = false;
        m_ErrorCode = kNoTeleportItem;
    }
    tempShowPopType = AddShowBtn(PopUpType_SameServer_FixedPointTeleport);
    RefreshPopUp(tempShowPopType);
}

void GalaxyUISpacePopUp::ShowFixedPointTeleport(Ref<Node> editModeBuilding, int resultCode, ActionRef conditionAction,
                                                Action<> clickAction, int teleItemID, bool bUseCredit) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy || !galaxy->currViewPos) return;
    // Comes before the button is set up, because it stores the condition and the cell under the
    // dragged object that the later steps use.
    SetTeleportVariable(std::move(editModeBuilding), std::move(conditionAction), std::move(clickAction));
    SetType(Type1_12);
    const auto description =
        m_Type1Frame02Info05Obj ? m_Type1Frame02Info05Obj->Find<ui::Label>("Label_BuffDetail") : nullptr;
    const auto count = m_Type1Frame02ObjItem ? m_Type1Frame02ObjItem->Find<ui::Label>("LabelNum") : nullptr;
    ShowIfPresent(m_BGImgObj, false);
    ShowIfPresent(m_Type1Frame02ObjObj, false);
    ShowIfPresent(m_Type1Frame02ObjItem, true);
    // The inner call runs first, as an argument: it fills the item texts, and the count it returns
    // decides the button.
    SetTeleportButton(resultCode, bUseCredit,
                      SetTeleportItemInfo(teleItemID, m_Type1Frame02ObjItem, m_Type1TitleLabelObj, description, count));
}

void GalaxyUISpacePopUp::ShowTerritoryTeleport(Ref<Node> editModeBuilding, int resultCode, ActionRef conditionAction,
                                               Action<> clickAction, int teleItemID, bool bUseCredit) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy || !galaxy->currViewPos) return;
    SetTeleportVariable(std::move(editModeBuilding), std::move(conditionAction), std::move(clickAction));
    SetType(Type2_5);
    // Without the info panel the page stops here, and the button stays disabled as
    // SetTeleportVariable left it.
    const Ref<Node>& info = m_Type2Frame02Info03Obj;
    if (!info) return;
    const auto description = info->Find<ui::Label>("Panel_Info/Label_BuffDetail");
    const auto count = info->Find<ui::Label>("Item/LabelNum");

    std::map<int, GuildTerritoryBase> owned;
    for (const GuildTerritoryBase& base : GuildTerritoryUIManager::Instance().GetOwnedBaseData()) {
        // Keeps the first base of each kind; a second entry with the same ObjDataId is ignored,
        // since a kind has a single row.
        owned.try_emplace(base.ObjDataId, base);
    }
    std::array<Ref<Node>, 3> rows;
    for (int i = 0; i < 3; ++i) rows.at(i) = info->Find(engine::Compose("Location/Base0{0}", i + 1));
    // Marks one row and clears the other two. The lambda holds its own copy of the row nodes
    // because the click handlers run long after this call has ended. m_SelectedIndex is shared by
    // the class, so the choice is still marked when the page is opened again.
    const auto select = [rows](int index) {
        m_SelectedIndex = index;
        for (int i = 0; i < 3; ++i) {
            if (rows.at(i)) ShowIfPresent(rows.at(i)->Find("Btn/Select"), i == index);
        }
    };
    for (int i = 0; i < 3; ++i) {
        const Ref<Node>& row = rows.at(i);
        if (!row) continue;
        const int kind = kGuildBaseKinds.at(i);
        const Maybe<ObjectData> kindRow = SysPluginGalaxy::GetObjectData(kind);
        SetTextIfPresent(row->Find<ui::Label>("Label_Name"),
                         kindRow ? Format::GetTextData(kindRow->m_NameID) : std::string());
        ShowIfPresent(row->Find("Btn/Select"), i == m_SelectedIndex);
        const auto look = row->Find<ui::Sprite>("Btn/Bg");
        const Ref<Node> button = row->Find("Btn");
        const auto base = owned.find(kind);
        if (base != owned.end()) {
            // The label shows a tenth of the stored coordinates: a base at 1230, 450 reads X:123
            // Y:45. The jump below uses the full values.
            SetTextIfPresent(row->Find<ui::Label>("Label_Location"),
                             engine::Compose("X:{0} Y:{1}", base->second.X / 10, base->second.Y / 10));
            if (look) look->SetSprite(kGuildBaseLooks.at(i));
            // Copied for the click handler, because the map of owned bases is gone when this call
            // ends.
            const GuildTerritoryBase at = base->second;
            if (button) {
                ui::Listen(button).click = {this, [select, i, at] {
                                                select(i);
                                                // The jump needs the home map, since the base record
                                                // supplies X and Y here. Without a home the view
                                                // stays where it is, but the teleport popup is still
                                                // requested.
                                                const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo();
                                                if (const Ref<GalaxyMain> map = GalaxyMain::instance; map && home) {
                                                    map->ChangeView(UserMapInfo(home->map_id, at.X, at.Y), true);
                                                }
                                                if (const Ref<SysPlugin> hub = SysPlugin::instance;
                                                    hub && hub->Teleport) {
                                                    hub->Teleport->DelayOpenTeleportPopupUI();
                                                }
                                            }};
            }
        } else {
            SetTextIfPresent(row->Find<ui::Label>("Label_Location"), engine::Compose("X:{0} Y:{1}", "-", "-"));
            if (look) look->SetSprite("btn_gray");
            if (button) {
                // A row without a base can still be selected; the tap then explains why there is
                // nowhere to go.
                ui::Listen(button).click = {this, [select, i] {
                                                select(i);
                                                Msg::Show(kNoGuildBase);
                                            }};
            }
        }
    }
    ShowIfPresent(m_BGImgObj, false);
    SetTeleportButton(resultCode, bUseCredit,
                      SetTeleportItemInfo(teleItemID, info, m_Type2TitleLabelObj, description, count));
}

// Continues the purchase begun in OnClickBuyItemAndTeleport: with the item bought, the base moves
// to the cell under the dragged model.
void GalaxyUISpacePopUp::BuyMoveItemCallback(int result, int /*itemID*/, int /*amount*/) {
    // Released before the result is looked at, so that a refused purchase does not leave the page
    // held.
    DragObjModeManager::Instance().HoldPageForAnswer(false);
    if (result != kResultSuccess) return SysPlugin::ShowResultCode(result);
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (galaxy) galaxy->ShowPopUpTool(false);
    const Ref<GalaxyUISpacePopUp> menu = Instance();
    // Without the dragged model there is no target cell, so no move is requested although the
    // purchase succeeded.
    if (!menu || !menu->m_DragableObj || !galaxy || !galaxy->currViewPos) return;
    // The position has to be read before the model is destroyed just below.
    const Vec3 at = menu->m_DragableObj->Position();
    const Vec2 cell = galaxy->PosToCoord(galaxy->currViewPos->map_id, {at.x, at.z});
    if (GalaxyTouch::instance) GalaxyTouch::instance->DestroyDragableObj();
    const int mapID = galaxy->currViewPos->map_id;
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    // The level flag chooses which call makes the move; both get the same map and cell.
    if (DataTableManager::GetLevelFlagData(kTeleportItemUpgrade)) {
        if (const Ref<SysPlugin> hub = SysPlugin::instance; hub && hub->Teleport) {
            hub->Teleport->MovePlayer(mapID, x, y, SysPluginTeleport::TeleportType::FixedPoint);
        }
    } else {
        SentOrTold(SysPluginTeleport::ReqMoveMapPlayer(mapID, x, y, 0));
    }
    // The model is destroyed by now, so the popup must not keep its node for a later placement.
    menu->m_DragableObj = nullptr;
    menu->m_DragableObjID = 0;
}

// Monster

void GalaxyUISpacePopUp::ShowMonster(int mapID, const MapObjectData& monsterData, const std::string& resName,
                                     const PlayerSet& player) {
    // True when the given player is the user; this decides further down how the relation flags are
    // set.
    const bool own = GalaxyMain::instance && SysPluginPlayer::GetUserID() == player.playerID;
    PressDownObj = nullptr;
    for (const Ref<Node>& panel : listMonster) ShowIfPresent(panel, true);
    // Hiding comes after showing, so a panel that is in the monster list and in one of these ends
    // up hidden.
    for (const auto* list : {&listPlayerRes, &listStellar, &listPVE}) {
        for (const Ref<Node>& panel : *list) ShowIfPresent(panel, false);
    }
    SelCoord = UserMapInfo(static_cast<int16_t>(mapID), monsterData.map_x, monsterData.map_y);
    // The reverse of ShowPlayer: the player is cleared and the object set, so that the order
    // handlers treat the target as a map object.
    SelPlayerMapData = {};
    SelObjMapData = monsterData;
    // Kept on the popup because OnClickHunt and OnClickAttackPirate read the row when they are
    // tapped.
    SelObjTableData = SysPluginGalaxy::GetObjectData(static_cast<int>(monsterData.id));
    SetIllustration(SelObjTableData);
    Show();
    currPlayer = player;
    currTargetName = resName;

    SetTextIfPresent(textType, Format::GetTextData(kMonster));
    if (spriteType) {
        spriteType->SetSprite("icon_enemy");
        spriteType->SetColor(Color::Bytes(161, 180, 182, 255));
        spriteType->GetNode()->SetActive(false);
    }
    ShowIfPresent(spriteEnemy ? spriteEnemy->GetNode() : nullptr, true);
    SetTextIfPresent(textName, resName);
    SetTextIfPresent(textPos, MapPositionText(SelCoord.map_id, SelCoord.map_x, SelCoord.map_y));
    if (textLV) {
        textLV->GetNode()->SetActive(true);
        textLV->SetText(Format::Text(kLevel, SelObjTableData ? SelObjTableData->m_LV : 0));
    }
    if (VipSprite) VipSprite->GetNode()->SetActive(false);
    if (infoTable) infoTable->Reposition();

    int time = 0;
    int health = 0;
    // Fills both values through its arguments; the time is not used on this page.
    monsterData.GetMonsterValue(time, health);
    // Health is counted in hundredths of a percent, with 10000 as full: 7550 gives the text 75.50
    // and a bar value of 0.755.
    SetTextIfPresent(Monster_textValue, Format::Text(kPercent, engine::Compose("{0:F2}", health / 100.0f)));
    if (Monster_objProgress) Monster_objProgress->SetValue(health / 10000.0f);
    SetTextIfPresent(Monster_textActivePowerValue, Format::ValueFormat(SysPluginPlayer::GetActionPoint()));
    SetTextIfPresent(Monster_textActivePowerMaxValue,
                     Format::Text(kOfMax, "", Format::ValueFormat(SysPluginPlayer::GetMaxActionPoint())));
    if (Monster_objActivePower) {
        if (const auto numbers = Monster_objActivePower->Find<ui::Table>("Number")) numbers->Reposition();
    }

    if (own) {
        isSelfGuildExist = GuildManager::IsSelfGuildInfoExist();
        isSelfPlayerID = true;
        // The user's own galaxy is taken as given here, so ComputeSameGalaxy is not asked.
        isSameGalaxy = true;
    } else {
        isSelfPlayerID = false;
        isSameGalaxy = ComputeSameGalaxy();
    }
    if (isSameGalaxy) {
        BtnList& shown = AddShowBtn(PopUpType_SameServer_Monster);
        // The low 32 bits of occupant_id are read as state flags and the upper half is dropped:
        // 0x100000001 is tested as 1. A monster in battle gets the extra button for watching,
        // unless the list is empty.
        if (SysPluginGalaxy::IsPlayer_Battle(static_cast<int>(static_cast<uint32_t>(monsterData.occupant_id))) &&
            !shown.empty()) {
            shown.push_back(WatchMonsterWar);
        }
        SetType(Type2_1);
    } else {
        SetType(Type2_1);
        AddShowBtn(PopUpType_DiffServer_Monster);
    }
    // Comes last, because it needs both the page type and the button list that the branches above
    // have set.
    RefreshPopUp(tempShowPopType);
}
