/*
 * Predicts what a chosen count would bring, sends uses and purchases to the core and handles the
 * answers. A use runs from UseItem through SendUse, which picks the core call by currStoreType, to
 * a static callback that clears LockedForResp, ends the wait and refreshes the page. A purchase
 * runs from BuyAndUse to its callback, which then uses the bought item by the same path. The
 * callbacks are static and test _instance because an answer may arrive after the window has gone.
 * Every wait that is started must be ended once, by the answer or, if nothing was sent, by the
 * sender.
 */
#include <cmath>
#include <string>
#include <utility>

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/PopSpeedup.h"
#include "client/shop/StoreAndInventory.h"
#include "client/shop/UI_UseStateAllRes.h"
#include "client/shop/UI_UseStateDeveloping.h"
#include "client/shop/UI_UseStateHeroExp.h"
#include "client/shop/UI_UseStateSingleRes.h"
#include "client/shop/UI_UseStateVIPPoint.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/enums/StoreType.h"
#include "platform/base/Checked.h"

namespace {

constexpr TextId kItemUsed{199000018}, kConfirmTitle{100005002}, kReplaceBuff{200040012}, kTimeLeft{100000014};
constexpr TextId kShipsRepaired{203170008}, kSpend{102000003}, kShortBy{102000005};
constexpr TextId kExpTooMuch{901403}, kExpAtTop{900981};
// Results of a captain experience use that UseCaptainExpCallback words on its own; other failures
// get the general refusal.
constexpr int kCaptainExpTooMuch = 1008, kCaptainAtTop = 1003;
constexpr TextId kUseFailed{955000130};
constexpr TextId kErrorCode{100000040};

// The core has two results that mean done; testing for just one of them would report the other as
// a failure.
bool IsSuccess(int result) {
    return result == GameResult::BASIC_SUCCESS || result == GameResult::CHECK_SUCCESS;
}

int Whole(float value) {
    return engine::ToInt<int>(value);
}

// Kept outside the window so that a static callback can still end a wait when no window is left.
TimeoutManager::Waits g_UseWaits;

}  // namespace

// The value of one item

Maybe<float> PopSpeedup::ItemValue(int itemID) {
    // An item's worth is found in two steps: its m_Value1 names a buff row, and the first result
    // value of that row is what one item gives. If either row is missing the result is empty, and
    // the change handlers below then leave the display as it is.
    const Maybe<ItemData> item = SysPluginData::GetItemData(itemID);
    if (!item) return {};
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(item->m_Value1);
    if (!buff) return {};
    return buff->m_ResultTypeValue1;
}

// Moves the predicted progress of the queue to where the chosen items would bring it. With 3600 in
// total, 2700 remaining and 3 items worth 300, 900 is done and 900 is added, which gives 0.5. The
// fraction is not capped here, so a large count passes a value above 1.
void PopSpeedup::OnNormalSpeedUpValueChange(int count, int itemID) {
    if (_CurState != DEVELOGING || !objDeveloping) return;
    m_developingState = objDeveloping;
    const Maybe<float> value = ItemValue(itemID);
    if (!value) return;
    const float total = objDeveloping->GetCurrTotalTime();
    // A job without a total has no fraction to show, and dividing by zero would give a meaningless
    // one.
    if (total <= 0) return;
    const float done = total - objDeveloping->GetCurrRemainTime();
    objDeveloping->SetPredicValue((static_cast<float>(count) * *value + done) / total);
}

// Shows what the chosen items would add to the resource. Two items worth 500 on top of 3000 held,
// with a goal of 8000, announce 1000 more and a fraction of 0.5.
void PopSpeedup::OnResourceChange(int count, int itemID) {
    if ((_CurState != SINGLE_RES && _CurState != ALL_RES) || !objSingleResource) return;
    const Maybe<float> value = ItemValue(itemID);
    if (!value) return;
    const int gain = Whole(static_cast<float>(count) * *value);
    const int goal = objSingleResource->GetGoalCost();
    // Without a goal there is no fraction, but the amount gained is still shown below.
    if (goal > 0) {
        objSingleResource->SetPredicValue(static_cast<float>(gain + objSingleResource->GetCurrCount()) /
                                          static_cast<float>(goal));
    }
    objSingleResource->SetAddValue(gain);
}

void PopSpeedup::OnVipPointChange(int count, int itemID) {
    if (_CurState != VIP || !objVipPoint) return;
    const Maybe<float> value = ItemValue(itemID);
    // The goal is the divisor, so nothing is predicted until it is above zero.
    if (!value || objVipPoint->GetGoalExp() <= 0) return;
    const int gain = Whole(static_cast<float>(count) * *value);
    objVipPoint->SetPredicValue(static_cast<float>(gain + objVipPoint->GetCurrExp()) /
                                static_cast<float>(objVipPoint->GetGoalExp()));
}

// Works like the VIP prediction, on the captain's experience: gain plus current experience,
// divided by the goal.
void PopSpeedup::OnHeroExpChange(int count, int itemID) {
    if (_CurState != HERO_EXP || !objHeroExp) return;
    const Maybe<float> value = ItemValue(itemID);
    if (!value || objHeroExp->HeroGoalExp() <= 0) return;
    const int gain = Whole(static_cast<float>(count) * *value);
    objHeroExp->SetPredicValue(static_cast<float>(gain + objHeroExp->HeroCurrExp()) /
                               static_cast<float>(objHeroExp->HeroGoalExp()));
}

// Using items

void PopSpeedup::StartUseWait() {
    TimeoutManager& veil = TimeoutManager::Instance();
    // One above the highest panel of this window, so that the veil lies over its buttons while an
    // answer is awaited.
    veil.SetDepth(Format::GetMaxPanelDepth(GetNode()) + 1);
    g_UseWaits.Start(true);
}

void PopSpeedup::EndUseWait() {
    g_UseWaits.EndOne();
}

// For a request that never left: no answer will come to end the wait, so the sender has to take
// back the one it just started.
void PopSpeedup::EndUnsentUseWait() {
    g_UseWaits.EndLast();
}

// Entry for using held items. It does nothing while an earlier request is waiting, so two uses
// cannot overlap.
void PopSpeedup::UseItem(int itemID, int useAmount) {
    if (IsWaiting()) return;
    // A count of none, or of more than is held, is refused here, before anything is sent.
    if (useAmount < 1 || SysPluginResource::Instance()->GetResourceValue(itemID) < useAmount) return;
    SendUse(itemID, useAmount);
}

// Picks the core call that fits currStoreType and returns whether a request went out. The order of
// the tests matters: the last range has no upper end, so the specific store types have to be
// matched before it. A store type that fits none starts no wait and returns false.
bool PopSpeedup::SendUse(int itemID, int useAmount) {
    bool sent = false;
    if (IsStoreSpeedUp(currStoreType)) {
        StartUseWait();
        sent = objDeveloping && SysPlugin::SpeedUp(objDeveloping->currSequenceType, objDeveloping->currSequenceID,
                                                   itemID, useAmount, CoreCallback<&PopSpeedup::SpeedUpCallback>);
    } else if ((currStoreType >= StoreType::HE3_ADD && currStoreType <= StoreType::DARK_MATTER_ADD) ||
               currStoreType == StoreType::ACTION_POINT_ADD || currStoreType == StoreType::HOME_DURATION_RECOVER) {
        StartUseWait();
        sent = SysPluginResource::Instance()->UseItem(itemID, useAmount, &PopSpeedup::UseItemCallback, 0);
    } else if (currStoreType == StoreType::CAPTAIN_EXP_ADD) {
        StartUseWait();
        // The core takes a captain experience item as a 16-bit id.
        const int shortID = static_cast<uint16_t>(itemID);
        sent = objHeroExp && SysPluginCaptain::CaptainAddExp(objHeroExp->m_CaptainInstID, shortID, useAmount,
                                                             CoreCallback<&PopSpeedup::UseCaptainExpCallback>);
    } else if (currStoreType == StoreType::VIP_POINT_ADD) {
        StartUseWait();
        sent = SysPluginVip::VIPAddExp(static_cast<uint16_t>(itemID), useAmount,
                                       CoreCallback<&PopSpeedup::UseVIPCallback>);
    } else if (currStoreType >= StoreType::STORE_TYPE_31) {
        // A boost bought to be used was agreed to replace the running one before it was paid for.
        const Action<> use{this, [this, itemID, useAmount] { SendItemUse(itemID, useAmount); }};
        // When the question opens, nothing has been sent and no wait is running, hence false. The
        // agreed action calls SendItemUse instead of coming back here, or the player would be
        // asked again.
        if (!m_UsingBought && AskBeforeReplacing(itemID, use)) return false;
        StartUseWait();
        sent = SysPluginResource::Instance()->UseItem(itemID, useAmount, &PopSpeedup::UseItemCallback, 0);
    } else {
        return false;
    }
    if (!sent) {
        EndUnsentUseWait();
    } else {
        // Set only once a request is out, because it is the answer's callback that clears it.
        LockedForResp = true;
    }
    return sent;
}

// Asks first when a boost of the same group is already running. True means the question is open
// and `agreed` runs on consent; false means there is nothing to ask, and the caller has to go
// ahead itself. A store without a buff group, no running boost or an unknown buff row all give
// false.
bool PopSpeedup::AskBeforeReplacing(int itemID, Action<> agreed) {
    const Maybe<TableStoreTypeData> store = SysPluginShop::GetStoreTypeData(currStoreType);
    if (!store || store->m_BuffType <= 0 || !PopWindowManager::instance) return false;
    const Maybe<BuffInfo> active = SysPluginBuff::GetBuffInfoByBuffGroup(store->m_BuffType, false);
    const Maybe<BuffData> row = active ? SysPluginBuff::FuncGameData_GetBuffData(active->ID) : Maybe<BuffData>();
    if (!row) return false;
    ConfirmBuffReplace(itemID, *active, *row, std::move(agreed));
    return true;
}

// Puts the question about replacing a boost before the payment, so that a player who declines has
// not spent anything.
void PopSpeedup::BuyToReplace(int itemID, Action<> buy) {
    // Clears an agreement left from an earlier question whose purchase never started, which would
    // otherwise count for this one.
    m_ReplaceAgreed = false;
    const Action<> agreed{this, [this, buy] {
                              // Has to be set before buy() runs, because BuyAndUse takes the flag
                              // over as soon as it starts.
                              m_ReplaceAgreed = true;
                              buy();
                          }};
    if (!AskBeforeReplacing(itemID, agreed)) buy();
}

void PopSpeedup::ConfirmBuffReplace(int itemID, const BuffInfo& active, const BuffData& activeRow, Action<> agreed) {
    if (!PopWindowManager::instance) return;
    const std::string replaces =
        Format::Text(kReplaceBuff, TableValueFormat::_TableValueFormat_ItemData_Name(itemID),
                     TableValueFormat::_TableValueFormat_BuffData(active.ID, activeRow.m_NameID));
    // vaild_time is the moment the boost ends, not a duration: an end at 1000 with the clock at
    // 940 leaves 60. A boost that has just run out would give a negative number, so the text shows
    // 0 at least.
    const int left = static_cast<int>(active.vaild_time) - SysPlugin::CurrentTime();
    const std::string timeLeft = Format::GetTextData(kTimeLeft) + Format::SecondsFormat_WithString(std::max(0, left));
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kConfirmTitle),
                                                {replaces + "\n" + timeLeft}, std::move(agreed));
    // The countdown gets the same words without the time, and the end moment to count towards.
    PopWindowManager::instance->ShowCountDownString(replaces + "\n" + Format::GetTextData(kTimeLeft),
                                                    static_cast<int>(active.vaild_time));
}

// Sends a use that the player agreed to. The question may have stood open for a while, so the lock
// is tested again here in case another use went out meanwhile.
void PopSpeedup::SendItemUse(int itemID, int useAmount) {
    if (LockedForResp) return;
    StartUseWait();
    if (SysPluginResource::Instance()->UseItem(itemID, useAmount, &PopSpeedup::UseItemCallback, 0)) {
        LockedForResp = true;
    } else {
        EndUnsentUseWait();
    }
}

// Answers

void PopSpeedup::ToastItemUsed(int itemID) {
    // An item without a data row has no name to put in the message, so nothing is shown.
    if (SysPluginData::GetItemData(itemID)) {
        Msg::Show(Format::Text(kItemUsed, TableValueFormat::_TableValueFormat_ItemData_Name(itemID)));
    }
}

// Common end of the answers for items, VIP points and captain experience, whether the use
// succeeded or not: a refused one also has to bring the page back to what is really held.
void PopSpeedup::AfterUseAnswer() {
    RefreshPage();
    ItemUsedCallback();
    if (useState) useState->Refresh();
}

void PopSpeedup::SpeedUpCallback(int result, int item_id) {
    // The lock and the wait are released before anything else, on failure too; otherwise the page
    // would stay blocked after a refused use.
    if (_instance) _instance->LockedForResp = false;
    EndUseWait();
    // A refused use reaches the player through the core's error notice, and one that the lost connection took with it
    // through the words for that; only a done one is told as used.
    Msg::ShowIfLost(result);
    // The message does not need the window, so it comes before the test for it. During the start
    // tutorial it is left out.
    if (IsSuccess(result) && !TutorialFlowMgr::Instance().IsInStartTutorial()) ToastItemUsed(item_id);
    if (!_instance) return;
    _instance->ItemUsedCallback();
    _instance->RefreshPage();
}

void PopSpeedup::UseItemCallback(int result, int, int, std::span<const int>) {
    if (_instance) _instance->LockedForResp = false;
    EndUseWait();
    // The result is handed on even when the window has gone; only the refresh below needs it.
    StoreAndInventory::UseShieldCheck(result);
    if (_instance) _instance->AfterUseAnswer();
}

void PopSpeedup::UseVIPCallback(int addValue, int levelled, int itemID) {
    if (_instance) _instance->LockedForResp = false;
    EndUseWait();
    if (_instance) _instance->AfterUseAnswer();
    // The answer carries no result: points were added only when some came. One that brings none, a refusal or an
    // answer that the lost connection took, leaves the item held, and says so, also once the page has gone.
    if (addValue > 0) return ToastItemUsed(itemID);
    // No points but a level reached shows neither message.
    if (levelled != 1) Msg::ShowNotDone();
}

void PopSpeedup::UseCaptainExpCallback(int result, int captainID, int itemID) {
    if (_instance) _instance->LockedForResp = false;
    EndUseWait();
    // With the window gone the store type reads 0, so the answer takes the general branch below,
    // which tells only success from refusal.
    const int storeType = _instance ? _instance->currStoreType : 0;
    if (storeType == StoreType::CAPTAIN_EXP_ADD) {
        // Zero counts as done here beside BASIC_SUCCESS.
        if (result == 0 || result == GameResult::BASIC_SUCCESS) {
            ToastItemUsed(itemID);
        } else if (result == kCaptainExpTooMuch) {
            // The same result is worded in two ways: a captain at level 29 of 30 is told that the
            // experience is too much, one at 30 of 30 that the top is reached.
            const bool belowCap =
                HeroInfoMgr::Instance().GetHeroCurLv(captainID) < SysPluginCaptain::GetCaptainTableMaxLV(captainID);
            Msg::Show(belowCap ? kExpTooMuch : kExpAtTop);
        } else if (result == kCaptainAtTop) {
            Msg::Show(kExpAtTop);
        } else {
            Msg::ShowRefusal(kUseFailed, result);
        }
    } else if (result != 0 && result != GameResult::BASIC_SUCCESS) {
        Msg::ShowRefusal(kUseFailed, result);
    } else {
        ToastItemUsed(itemID);
    }
    if (_instance) _instance->AfterUseAnswer();
}

// Buying and completing

void PopSpeedup::BuyAndUse(int storeItemID, int billType) {
    // What is bought is used at once, which a use still waiting for its answer would leave undone.
    if (IsWaiting()) return;
    const Maybe<TableStoreData> offer = SysPluginShop::GetStoreData(storeItemID);
    if (!offer) return;
    // The answer's own arguments beyond the result are not read, so the offer is remembered here
    // for BuyAndUseItemCallback.
    currTradeID = storeItemID;
    // Takes the agreement over and clears it in one step, so that it covers this purchase and no
    // later one.
    m_TradeReplaces = std::exchange(m_ReplaceAgreed, false);
    StartUseWait();
    if (!SentOrTold(SysPluginShop::Store_Trade(offer->m_SellGroup, storeItemID, 1, billType,
                                               CoreCallback<&PopSpeedup::BuyAndUseItemCallback>))) {
        // No answer will come for a trade that was not sent, so both the remembered offer and the
        // wait are undone here.
        currTradeID = -1;
        EndUnsentUseWait();
    }
}

// Ends a purchase and, if it succeeded, uses the one item bought. Without a window only the wait
// is ended: the item is not used.
void PopSpeedup::BuyAndUseItemCallback(int result, int, int) {
    if (!_instance) {
        EndUseWait();
        return;
    }
    PopSpeedup& window = *_instance;
    // Read and reset together, so the id is free again before the use below starts.
    const int traded = std::exchange(window.currTradeID, -1);
    window.UpdateUserData(window.objDeveloping ? window.objDeveloping->currSequenceID : 0, true);
    // Has to come before the use, because UseItem returns without doing anything while IsWaiting()
    // is true.
    EndUseWait();
    if (IsSuccess(result)) {
        if (const Maybe<TableStoreData> offer = SysPluginShop::GetStoreData(traded)) {
            if (SysPluginData::GetItemData(offer->m_SellItemID)) {
                // Set just around this call, which reads it in SendUse: a replacement agreed
                // before paying is not asked about again, while later uses ask as usual.
                window.m_UsingBought = window.m_TradeReplaces;
                window.UseItem(offer->m_SellItemID, 1);
                window.m_UsingBought = false;
            }
        }
    } else {
        Msg::ShowRefusal(kErrorCode, result);
    }
}

// Offers to finish the shown job for credits. The price, the credits held and the job are read now
// and copied into the action, so a confirm that is answered later still refers to this job, even
// if the window has gone or shows another.
void PopSpeedup::SequenceSpeedDone() {
    if (!objDeveloping) return;
    const int type = objDeveloping->currSequenceType, id = objDeveloping->currSequenceID;
    const int price = SysPluginSequence::GetSequenceSpeedDoneCost(type, id);
    const int credits = SysPluginResource::Instance()->GetResourceValue(ResourceType::CREDIT);
    const int queueKind = CurSequenceType;
    CreditConfirmWindow::ShowWindow(
        ResourceType::CREDIT, price, Action<int>::Ownerless([=](int) {
            // With 80 credits against a price of 100 nothing is sent.
            if (credits < price) return;
            SentOrTold(
                SysPluginSequence::SequenceSpeedDone(type, id, CoreCallback<&PopSpeedup::SequenceSpeedDoneCallback>));
            if (queueKind == SequenceType::SHIP_FIX) {
                Msg::Show(Format::Text(kShipsRepaired, SysPluginShip::Instance()->FixingShipNums));
            }
        }),
        kSpend, kShortBy);
}

void PopSpeedup::SequenceSpeedDoneCallback(int result) {
    // A finish that the core refused, or whose answer the lost connection took, leaves the job running: it is told,
    // and the window that asked for it stays as it was.
    if (result != GameResult::BASIC_SUCCESS) return Msg::ShowRefusal(kErrorCode, result);
    if (!_instance || !_instance->GemUsedSpeedUpCallback) return;
    // The callback is taken out before it runs, so it runs once, and one that it sets while
    // running is not wiped afterwards.
    const Action<> done = std::exchange(_instance->GemUsedSpeedUpCallback, nullptr);
    done();
}

// Closes the page when the shown job has finished. Completions of other jobs leave it open.
void PopSpeedup::OnRespSeqCompleteNotify(std::span<const int> values) {
    if (values.size() < 2 || !objDeveloping) return;
    // Each completion is a triple of queue type, job id and value; any of the batch may be the shown queue.
    bool shown = false;
    // Steps from triple to triple: in {5, 12, 0, 7, 30, 0} it compares 5 with 12, then 7 with 30.
    // The bound asks for the type and id only, as the third value is not read.
    for (size_t i = 0; i + 1 < values.size(); i += 3) {
        shown =
            shown || (values[i] == objDeveloping->currSequenceType && values[i + 1] == objDeveloping->currSequenceID);
    }
    if (!shown) return;
    // Emptied before it is called, so a second notice for the same job cannot run it again. It
    // runs before the page goes back.
    const Action<> free = std::exchange(FreeCallback, nullptr);
    free();
    OnClickBackBtn();
}
