/*
 * Turns a press of the bag's Use button into the action of the item's type: a use that is sent, a
 * teleport, another window, or a message that says why not. Item and amount are copied into a
 * UsePress at the press, so a confirmation answered later still uses what was chosen then. Uses
 * sent through SendUse and the gift boxes share m_UseHeldUntil, which TakeUse sets and the answers
 * release. The answer callbacks are static and look the store up again, because it may have
 * closed; they refresh the item cache, then the list, then the details. A timer in the fixed step
 * runs the summon item's cool-down on the same button.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginTeleport.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/territory/DragObjModeManager.h"
#include "client/guild/GuildManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/UI_LordInfo_SettingNameWindow.h"
#include "client/shop/ChoiceCrates.h"
#include "client/shop/StoreAndInventory.h"
#include "client/shop/stores/SV_Crest_Store.h"
#include "client/shop/stores/SV_Crest_Store_ItemList.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/Time.h"

namespace {

constexpr TextId kNoneHeld{210000007}, kOtherMap{202010020}, kCannotMove{210000002};
constexpr TextId kNoGuild{199000022}, kBaseTooHigh{199000004}, kItemUsed{199000018}, kUse{102002001};
constexpr TextId kConfirmTitle{100005002}, kReplaceBuff{200040012}, kTimeLeft{100000014};
constexpr TextId kQueueTitle{102002005}, kQueueRunning{200071007}, kCoolingDown{199000032}, kReady{201020004};
constexpr int kMoveAllowed = 54;
constexpr int kCommandCentre = 101;
constexpr int kNewbieMoveLevel = 2622;
// Seconds between two updates of the cool-down shown on the button.
constexpr float kCoolDownTick = 0.5f;
constexpr TextId kSpeedUpsOnJobs{210001003};
/// The star map moves the base to another galaxy with the item, where the bag cannot choose the galaxy.
constexpr TextId kCrossMapOnStarMap{210001005};
/// A use whose answer never comes frees the button after this long.
constexpr double kLongestUseWait = 10;
/// How long a press waits after the used item left the selection.
constexpr double kFreshSelectionRest = 0.6;

bool IsSpeedUp(int type) {
    using enum ResourceType::ResType;
    static constexpr std::array kSpeedUps = {WAITING_TIME_DEDUCTION_SHIP_TECH,  WAITING_TIME_DEDUCTION_COMMON,
                                             WAITING_TIME_DEDUCTION_BUILD,      WAITING_TIME_DEDUCTION_TECH,
                                             WAITING_TIME_DEDUCTION_BUILD_SHIP, WAITING_TIME_DEDUCTION_FIX_SHIP};
    return std::ranges::find(kSpeedUps, type) != kSpeedUps.end();
}

/// The reward window stands over the store's page.
void ShowRewards(const std::vector<int>& items, const std::vector<int>& counts) {
    // Without the reward window nothing is shown; what was gained does not depend on it.
    if (!PopWindowManager::instance || !PopWindowManager::instance->ui_GetReward) return;
    const Ref<UI_GetReward> rewards = PopWindowManager::instance->ui_GetReward;
    if (FlowMgr::instance) FlowMgr::RefreshDepth(rewards->GetNode());
    rewards->GetReWard(items, counts);
}

}  // namespace

// Also takes back what SetItemCoolDown did to the button: the grey look and the click that only
// shows a message.
void SV_Crest_Store::SetupDefaultItemClickEvent() {
    UniversalButton_UseItem->OnClickBtn = {this, &SV_Crest_Store::OnClickUseItem};
    UniversalButton_UseItem->SetStatus(ButtonEnum::GREEN);
    UniversalButton_UseItem->ShowText(Format::GetTextData(kUse));
}

// Compares the map in view with the map of the player's base: base on 3 and view on 5 gives true.
// When either is unknown the answer is false, so the callers go on as if the maps were the same.
bool SV_Crest_Store::CheckInDiffMap() {
    const Ref<GalaxyMain> galaxy = GalaxyMain::Instance();
    if (!galaxy || !galaxy->currViewPos) return false;
    const Maybe<UserMapInfo> base = SysPluginGalaxy::GetUserMapInfo();
    return base && galaxy->currViewPos->map_id != base->map_id;
}

// Makes the same comparison as TakeUse but holds nothing, so it can be asked freely.
bool SV_Crest_Store::RestsUse() const {
    return Time::UnscaledNow() < m_UseHeldUntil;
}

bool SV_Crest_Store::TakeUse() {
    const double now = Time::UnscaledNow();
    if (now < m_UseHeldUntil) return false;
    // A use taken at 100 seconds turns presses away until 110, unless its answer changes the time
    // earlier.
    m_UseHeldUntil = now + kLongestUseWait;
    return true;
}

// Has to run after the held count has changed, since that count decides the rest. If the last one
// was used at 112.0, presses wait until 112.6; if some are left, the 0 lets the next press through
// at once.
void SV_Crest_Store::UseAnswered(int itemID) {
    // The list moves the selection off an item that is used up as it rebuilds.
    const bool usedUp = SysPluginResource::Instance()->GetResourceValue(itemID) < 1;
    m_UseHeldUntil = usedUp ? Time::UnscaledNow() + kFreshSelectionRest : 0;
}

// The hold is taken before the call goes out, so a release by the answer comes after it and is not
// overwritten. While another use is held this returns without a message, also when it comes from a
// confirmation window.
void SV_Crest_Store::SendUse(std::shared_ptr<UsePress> press, int param) {
    if (!TakeUse()) return;
    // Unsent, the use is not held: the same may be tried again at once.
    if (!SentOrTold(SysPluginResource::Instance()->UseItem(press->itemID, press->useAmount,
                                                           CoreCallback<&SV_Crest_Store::UseItemCallback>, param)))
        m_UseHeldUntil = 0;
}

// The checks run from the general to the particular: something held, a valid item, then the item's
// type. Types with a way of their own return from the switch; the rest go on to speed-ups, choice
// crates and boosts, and what remains is sent as a plain use.
void SV_Crest_Store::OnClickUseItem() {
    if (CurSelectItemTotalNums() < 1) return Msg::Show(kNoneHeld);
    const ItemData item = GetItemData();
    if (!SysPlugin::instance || item.m_ID < 1) return;
    // Shared, because the confirmation and choice windows keep it in their actions after this
    // method has returned.
    const auto press = std::make_shared<UsePress>(UsePress{item.m_ID, SelectedCount});
    // Tells the player and returns true when the map in view is not the base's, so a teleport case
    // can simply stop.
    const auto elsewhere = [] {
        if (!CheckInDiffMap()) return false;
        Msg::Show(kOtherMap);
        return true;
    };
    const int commandCentre = SysPluginHome::GetBuildingLV(kCommandCentre);
    switch (item.m_ResourceType) {
        case ResourceType::SPECIAL_PLAYER_RENAME: return OpenRename(LordInfoChangeItem::NAME);
        // The nickname card is bought for the same rename, so it opens the nickname's window as the name card does.
        case ResourceType::SPECIAL_NICKNAME_RENAME: return OpenRename(LordInfoChangeItem::NICKNAME);
        case ResourceType::SPECIAL_MOVE_PLAYER_RANDOM: {
            if (elsewhere()) return;
            const int allowed = SysPluginGalaxy::IsChangeMapInfo();
            // Both kMoveAllowed and 0 let the move go on; other values end with the message.
            if (allowed != kMoveAllowed && allowed != 0) return Msg::Show(kCannotMove);
            SysPluginResource::Instance()->ClearUseItemCallback();
            // Noted, and the listener set, before the teleport is sent, so that RandomMoveAnswered
            // is registered and knows the item when the answer comes.
            m_MovingItem = press->itemID;
            ListenForRandomMove(true);
            SysPlugin::instance->Teleport->TeleportRandom();
            return;
        }
        case ResourceType::GIFT_BOX:
        case ResourceType::EFFECT_ITEM:
            // Boxes have a send call and an answer of their own, but take the same hold as
            // SendUse, and a send that fails gives it back.
            if (!TakeUse()) return;
            if (!SentOrTold(SysPluginResource::UseGiftBox(press->itemID, press->useAmount,
                                                          CoreCallback<&SV_Crest_Store::UseGiftBoxCallback>)))
                m_UseHeldUntil = 0;
            return;
        case ResourceType::SPECIAL_MOVE_PLAYER_SPECIFY:
            if (elsewhere()) return;
            DragObjModeManager::Instance().EnterDragObjMode(DragObjModeManager::Teleport, SysPluginPlayer::GetLv());
            return;
        case ResourceType::MOVEPLAYER_CROSSMAP:
        case ResourceType::MOVEPLAYER_CROSSMAP_NEWB:
            if (elsewhere()) return;
            return Msg::Show(kCrossMapOnStarMap);
        case ResourceType::MOVEPLAYER_TERRITORY:
            if (elsewhere()) return;
            if (!GuildManager::IsSelfGuildInfoExist()) return Msg::Show(kNoGuild);
            DragObjModeManager::Instance().EnterDragObjMode(DragObjModeManager::TeleportTerritory, commandCentre);
            return;
        case ResourceType::ADD_BUILD_QUEUE: return UseExtraBuildQueue(press);
        case ResourceType::MOVEPLAYER_NEWB:
            if (elsewhere()) return;
            // The limit itself is still allowed: with a limit of 6, a command centre of level 6
            // may move and one of level 7 is refused.
            if (commandCentre > static_cast<int>(SysPluginData::GetModulusValue(kNewbieMoveLevel))) {
                return Msg::Show(kBaseTooHigh);
            }
            DragObjModeManager::Instance().EnterDragObjMode(DragObjModeManager::TeleportNewB, commandCentre);
            return;
        default: break;
    }
    // A speed-up shortens a job that runs, so it is spent from that job's timer.
    if (IsSpeedUp(item.m_ResourceType)) return Msg::Show(kSpeedUpsOnJobs);
    if (IsChoiceCrate(item.m_ResourceType)) {
        // Nothing is sent yet, so no hold is taken: SendUse runs when the choice is confirmed,
        // with the picks as its parameter and the amount of this press.
        ItemOptional->GetNode()->SetActive(true);
        ItemOptional->SetUp(press->itemID, press->useAmount,
                            {this, [this, press](int param) { SendUse(press, param); }});
        return;
    }
    if (ResourceType::IsResCanGetBuff(item.m_ResourceType)) return UseBuffItem(item, press);
    SendUse(press);
}

// The refresh is registered before the window opens, under the name or the nickname to match, so
// the item's details are shown again after the rename. Without the window nothing happens.
void SV_Crest_Store::OpenRename(LordInfoChangeItem which) {
    if (!PopWindowManager::instance || !PopWindowManager::instance->settingNameWindow) return;
    const Action<> refresh{this, [this] { RefreshItemInfo(true); }};
    if (which == LordInfoChangeItem::NAME) {
        UI_LordInfo_SettingNameWindow::RegisterOnRefreshName(refresh);
    } else {
        UI_LordInfo_SettingNameWindow::RegisterOnRefreshNickName(refresh);
    }
    PopWindowManager::instance->SetSettingNameWindow(which);
}

// A boost that would replace one of its group that still runs asks first, and counts the rest of that one down.
void SV_Crest_Store::UseBuffItem(const ItemData& item, std::shared_ptr<UsePress> press) {
    // Goes from the item to its boost, to the running boost of the same group, to that one's row.
    // If a link is missing there is nothing to replace, and the item is sent without a question.
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(item.m_Value1);
    const Maybe<BuffInfo> active =
        buff ? SysPluginBuff::GetBuffInfoByBuffGroup(buff->m_GroupID, true) : Maybe<BuffInfo>();
    const Maybe<BuffData> activeRow = active ? SysPluginBuff::FuncGameData_GetBuffData(active->ID) : Maybe<BuffData>();
    if (!activeRow || !PopWindowManager::instance) return SendUse(press);
    const std::string replace =
        Format::Text(kReplaceBuff, TableValueFormat::_TableValueFormat_ItemData_Name(item.m_ID),
                     TableValueFormat::_TableValueFormat_BuffData(activeRow->m_ID, activeRow->m_NameID));
    // Both times become signed before the subtraction, so an end that has just passed gives a
    // small negative number and not a huge one: 1000 less 1003 is -3. An end at 5000 with the
    // server at 4400 leaves 600 seconds.
    const int left = static_cast<int>(active->vaild_time) - static_cast<int>(SysPlugin::GetServerTime());
    const std::string line = replace + "\n" + Format::GetTextData(kTimeLeft) + Format::SecondsFormat_WithString(left);
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kConfirmTitle), {line},
                                                {this, [this, press] { SendUse(press); }});
    // The window opens with the remaining time written out; this then gives it the same text
    // without the time, and the end time to count down to.
    PopWindowManager::instance->ShowCountDownString(replace + "\n" + Format::GetTextData(kTimeLeft),
                                                    static_cast<int>(active->vaild_time));
}

void SV_Crest_Store::UseExtraBuildQueue(std::shared_ptr<UsePress> press) {
    // One at a time, whatever count is selected. It changes the shared press, so the confirmed
    // send below uses 1 as well.
    press->useAmount = 1;
    const int end = SysPluginHome::GetSecondBuildQueueAliveEndTime();
    // No end time means that no extra queue is running, so there is nothing to ask about.
    if (end < 1 || !PopWindowManager::instance) return SendUse(press);
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kQueueTitle),
                                                {Format::Text(kQueueRunning, Format::ToRemainTimeString(end))},
                                                {this, [this, press] { SendUse(press); }});
}

// Runs for refusals as well as successes: the bag is refreshed and the hold released before the
// result is looked at, so a refused use can be tried again. With the store closed it does nothing.
void SV_Crest_Store::UseItemCallback(int result, int itemID, int, std::span<const int> gained) {
    const Ref<SV_Crest_Store> store = instance;
    if (!store) return;
    store->SetupItemDataCache();
    store->ItemList->InitList(-1);
    store->RefreshItemInfo(true);
    // Stays after the cache and list are rebuilt, so the rest covers the selection that has just
    // moved.
    store->UseAnswered(itemID);
    if (MainUIMgr::instance) MainUIMgr::instance->SetPlayerInfo();
    UseShieldCheck(result);
    // A refusal says why, where the shield's question does not; a lost connection is told where every use is.
    const bool done = result == GameResult::BASIC_SUCCESS || result == GameResult::CHECK_SUCCESS;
    if (!done && result != GameResult::CONNECTION_LOST && !StoreAndInventory::ToldByShieldCheck(result)) {
        return Msg::ShowResult(result);
    }
    const Maybe<ItemData> item = SysPluginData::GetItemData(itemID);
    if (!item) return;
    // A used summon item closes the whole store.
    if (item->m_ResourceType == ResourceType::SPECIAL_SUMMON) return store->OnClickCloseBtn();
    if (!IsChoiceCrate(item->m_ResourceType)) return;
    std::vector<int> items, counts;
    // Only choice crates get this far; `gained` is turned into matching lists of items and counts
    // for the reward window.
    ChosenRewards(gained, items, counts);
    ShowRewards(items, counts);
    store->ItemOptional->GetNode()->SetActive(false);
}

void SV_Crest_Store::ListenForRandomMove(bool listen) {
    if (!SysPlugin::instance || !SysPlugin::instance->Galaxy) return;
    const Action<int, int, int> answer(&SV_Crest_Store::RandomMoveAnswered);
    // Removed before it is added, so two presses in a row still leave one registration and one
    // answer. The callback is a static function, so the Action built here stands for the same
    // callback as the one registered earlier.
    SysPlugin::instance->Galaxy->RemoveMoveMapPlayerCallback(answer);
    if (listen) SysPlugin::instance->Galaxy->MoveMapPlayerCallback(answer);
}

// The base has moved, or the move was refused, which the teleport's answer has said: the bag counts the item again.
void SV_Crest_Store::RandomMoveAnswered(int mapid, int, int) {
    // Dropped first, so a later move that did not start from the bag is not taken for this item's.
    ListenForRandomMove(false);
    const Ref<SV_Crest_Store> store = instance;
    if (!store) return;
    // Reads the item and clears it in one step, so one answer accounts for it once.
    const int itemID = std::exchange(store->m_MovingItem, 0);
    // A negative map id skips the message, but the bag is still rebuilt below.
    if (mapid >= 0 && SysPluginData::GetItemData(itemID)) {
        Msg::Show(Format::Text(kItemUsed, TableValueFormat::_TableValueFormat_ItemData_Name(itemID)));
    }
    store->SetupItemDataCache();
    store->ItemList->InitList(-1);
    store->RefreshItemInfo(true);
    if (MainUIMgr::instance) MainUIMgr::instance->SetPlayerInfo();
}

// The answer holds the box's item id, the number opened, and then pairs of item and count. {700,
// 2, 11, 5, 12, 1} means two of box 700 opened, giving 5 of item 11 and 1 of item 12. An answer
// with the id alone counts as one box. The rewards are shown even if the store has closed
// meanwhile.
void SV_Crest_Store::UseGiftBoxCallback(std::span<const int> answer) {
    if (answer.empty()) {
        // Refused: nothing was opened, which it says, and the same boxes may be tried again at once.
        if (instance) instance->m_UseHeldUntil = 0;
        Msg::ShowNotDone();
        return;
    }
    // Several boxes opened at once are counted, as other items used together are.
    SysPluginResource::ShowUsed(answer[0], answer.size() > 1 ? answer[1] : 1);
    std::vector<int> items, counts;
    // Testing i + 1 keeps a last id without a count from reading past the end.
    for (size_t i = 2; i + 1 < answer.size(); i += 2) {
        items.push_back(answer[i]);
        counts.push_back(answer[i + 1]);
    }
    ShowRewards(items, counts);
    if (instance) {
        // What the boxes gave may be of a kind the bag did not list yet: it is listed again, on the box if any is left.
        instance->SetupItemDataCache();
        instance->ItemList->InitList(-1);
        // Comes after InitList, which fills the cells this searches and asks for the tab without
        // naming an item.
        if (SysPluginResource::Instance()->GetResourceValue(answer[0]) > 0) instance->ItemList->SelectItem(answer[0]);
        instance->RefreshItemInfo(true);
        instance->UseAnswered(answer[0]);
    }
    if (MainUIMgr::instance) MainUIMgr::instance->SetPlayerInfo();
}

void SV_Crest_Store::UseShieldCheck(int result) {
    StoreAndInventory::UseShieldCheck(result);
}

// The summon item waits out its time-out before it can be used again.
void SV_Crest_Store::SetItemCoolDown(const ItemData& item) {
    const uint32_t until = SysPluginResource::GetSummonItemTimeout();
    const uint32_t now = SysPlugin::GetServerTime();
    // The times are unsigned, so an end already past has to be caught before the subtraction
    // below, which would wrap to a huge number. An end at 1030 with the server at 1000 gives 30
    // seconds.
    if (item.m_ResourceType != ResourceType::SPECIAL_SUMMON || until < now) {
        m_ItemUseBtnRefreshTime = 0;
        return SetupDefaultItemClickEvent();
    }
    m_ItemCoolDownTime = static_cast<float>(until - now);
    m_ItemUseBtnRefreshTime = kCoolDownTick;
    UniversalButton_UseItem->SetStatus(ButtonEnum::GRAY);
    // The remaining time is read at the press and not stored in the action, so the message shows
    // the current value, rounded to the nearest second.
    UniversalButton_UseItem->OnClickBtn = {
        this, [this] { Msg::Show(Format::Text(kCoolingDown, static_cast<int>(std::nearbyint(m_ItemCoolDownTime)))); }};
}

void SV_Crest_Store::OnFixedStep() {
    RefreshItemUseBtn();
}

// m_ItemUseBtnRefreshTime above zero means that a cool-down runs; it counts down to the next
// update while m_ItemCoolDownTime counts down to the end.
void SV_Crest_Store::RefreshItemUseBtn() {
    if (m_ItemUseBtnRefreshTime <= 0) return;
    const float step = Time::kFixedStep;
    m_ItemUseBtnRefreshTime -= step;
    m_ItemCoolDownTime -= step;
    if (m_ItemUseBtnRefreshTime > 0) return;
    // The end is looked at only on an update, so the button comes back at the first update after
    // the time has run out.
    if (m_ItemCoolDownTime <= 0) {
        m_ItemUseBtnRefreshTime = 0;
        return SetupDefaultItemClickEvent();
    }
    m_ItemUseBtnRefreshTime = kCoolDownTick;
    // The cast cuts off the fraction: with 29.5 seconds left the button shows 29.
    UniversalButton_UseItem->ShowIconTextTime(Format::GetTextData(kReady),
                                              Format::SecondsFormat_WithString(static_cast<int>(m_ItemCoolDownTime)));
}
