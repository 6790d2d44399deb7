/*
 * Works out how many of an item fill the gap on the open page. CheckItemUseOverCount takes the
 * unit from the item's buff row and the current and goal values from the active pane, or from
 * storage for coupons used without the pop-up, then divides the gap by the unit and caps the
 * result at the number owned. The figures stay in one shared instance: CheckItemUseMaxCount reads
 * the commended count as it was left, so CheckItemUseOverCount must run first for the same item.
 * RefreshItemSelectToolWindow makes that call itself and then picks the hint.
 */
#include "client/shop/ItemCountCtrl.h"

#include <cmath>

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/shop/PopSpeedup.h"
#include "client/shop/UI_UseStateAllRes.h"
#include "client/shop/UI_UseStateDeveloping.h"
#include "client/shop/UI_UseStateHeroExp.h"
#include "client/shop/UI_UseStateSingleRes.h"
#include "client/shop/UI_UseStateVIPPoint.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/enums/StoreType.h"
#include "platform/base/Checked.h"

namespace {

constexpr TextId kAtHighestVip{900384}, kStorageFull{326};
constexpr TextId kHintEnough{900958}, kHintFillStorage{900959}, kHintHighest{900960};
constexpr int kGiftBoxesAtOnce = 100;

// A pane counts only if it exists and its node and all the nodes above it are active, so a pane on
// a hidden page is passed over.
template <class Pane>
bool IsActive(const Ref<Pane>& pane) {
    return pane && pane->GetNode()->IsActiveInHierarchy();
}

bool IsCouponOfStorage(int itemType) {
    return itemType >= ResourceType::IRON_COUPON && itemType <= ResourceType::DARK_MATTER_COUPON;
}

// Divides as doubles, since integer division would drop the remainder before rounding: 250 lacking
// at 100 each gives 3. The unit must not be 0, which the caller tests, and a negative lack can
// give a negative count.
int CeilDivide(int lack, int unit) {
    return static_cast<int>(std::ceil(static_cast<double>(lack) / unit));
}

// The most of a resource the player may hold, from the item row of the resource's own id.
Maybe<int> StorageLimit(int resource) {
    const Maybe<ItemData> row = SysPluginData::GetItemData(resource);
    if (!row) return {};
    return row->m_ResourceLimit;
}

}  // namespace

// Created on the first call and shared from then on, so each check overwrites the figures that the
// one before it left.
ItemCountCtrl& ItemCountCtrl::Instance() {
    static ItemCountCtrl instance;
    return instance;
}

// The middle test is a range, so it depends on the order of the ResourceType values: a kind placed
// between its two ends becomes a time item too.
bool ItemCountCtrl::IsTimeItem(int itemType) {
    return itemType == ResourceType::WAITING_TIME_DEDUCTION_SHIP_TECH ||
           (itemType >= ResourceType::WAITING_TIME_DEDUCTION_COMMON &&
            itemType <= ResourceType::WAITING_TIME_DEDUCTION_FIX_SHIP) ||
           itemType == ResourceType::WAITING_TIME_DEDUCTION_STATION_TECH;
}

int ItemCountCtrl::GetCouponMatchResType(int itemType) {
    switch (itemType) {
        case ResourceType::HE3_COUPON: return ResourceType::HE3;
        case ResourceType::IRON_COUPON: return ResourceType::IRON;
        case ResourceType::GOLD_COUPON: return ResourceType::GOLD;
        case ResourceType::DARK_MATTER_COUPON: return ResourceType::DARMATTER;
        default: return 0;
    }
}

// Captain experience is looked up by HeroInfoMgr; the other kinds handled here take it from the
// buff row that m_Value1 names. Returns 0 for an item without a row, for other kinds and where no
// buff is found.
int ItemCountCtrl::SearchItemBuffUnitCost(int itemID, int itemType) {
    const Maybe<ItemData> item = SysPluginData::GetItemData(itemID);
    if (!item) return 0;
    if (itemType == ResourceType::SPECIAL_CAPTAIN_EXP) return HeroInfoMgr::GetExpNumsByItemID(itemID);
    const bool fromBuff =
        IsTimeItem(itemType) || IsCouponOfStorage(itemType) || itemType == ResourceType::VIP_POINTS_COUPON;
    if (!fromBuff || item->m_Value1 < 1) return 0;
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(item->m_Value1);
    return buff ? engine::ToInt<int>(buff->m_ResultTypeValue1) : 0;
}

// An item that gives nothing needs none; without this the need would be a division by zero.
void ItemCountCtrl::Cal_Res_COUPON() {
    // Rounded up, so the last item may give more than is lacking. When the current value has
    // passed the goal, the negative quotient becomes 0.
    needItemCount = unitCost > 0 ? std::max(0, CeilDivide(lackCost, unitCost)) : 0;
}

void ItemCountCtrl::Cal_EXP_COUPON() {
    Cal_Res_COUPON();
}

void ItemCountCtrl::Cal_Speed_Up() {
    // Time goes through engine::Divide and not CeilDivide, so do not take its rounding to be the
    // same as that of coupons.
    needItemCount = unitCost > 0 ? std::max(0, engine::Divide(lackCost, unitCost)) : 0;
}

// Sets the commended count to the smaller of need and stock: a need of 3 with 2 owned commends 2,
// while GetNeedItemCount still tells 3. With `computed` false the need is cleared, since it would
// otherwise be the one worked out for an earlier item.
int ItemCountCtrl::Finish(bool computed) {
    if (!computed) needItemCount = 0;
    commendItemCount = std::min(needItemCount, ownItemCount);
    return commendItemCount;
}

// For a coupon that gives 250, with 400 held and a goal of 1000, the gap is 600 and the need 3; a
// player who owns 2 is offered 2. The results also stay in the fields for the getters and
// CheckItemUseMaxCount.
int ItemCountCtrl::CheckItemUseOverCount(int itemID, int itemType) {
    ownItemCount = SysPluginResource::Instance()->GetResourceValue(itemID);
    commendItemCount = unitCost = goalCost = currCost = lackCost = 0;
    const Maybe<ItemData> item = SysPluginData::GetItemData(itemID);
    if (!item) return 0;
    // Without a buff row the unit stays 0, and the need then comes to 0 as well.
    if (item->m_Value1 >= 1) {
        if (const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(item->m_Value1)) {
            unitCost = engine::ToInt<int>(buff->m_ResultTypeValue1);
        }
    }
    const Ref<PopSpeedup> popUp = PopSpeedup::Instance();

    if (itemType >= ResourceType::HE3_COUPON && itemType <= ResourceType::DARK_MATTER_COUPON) {
        const int resource = GetCouponMatchResType(itemType);
        // The goal depends on where the coupon is used: the single-resource pane brings its own,
        // while the all-resources pane and a use without the pop-up fill up to the storage limit.
        if (!popUp) {
            const Maybe<int> limit = StorageLimit(resource);
            if (!limit) return Finish(false);
            currCost = SysPluginResource::Instance()->GetResourceValue(resource);
            goalCost = *limit;
        } else if (!popUp->objSingleResource && !popUp->objAllResource) {
            return Finish(false);
        } else if (IsActive(popUp->objSingleResource)) {
            currCost = popUp->objSingleResource->GetCurrCount();
            goalCost = popUp->objSingleResource->GetGoalCost();
        } else if (IsActive(popUp->objAllResource)) {
            const Maybe<int> limit = StorageLimit(resource);
            if (!limit) return Finish(false);
            // This pane is asked by the coupon's kind, not by the resource id that the storage
            // calls take.
            currCost = popUp->objAllResource->GetResourceCount(itemType);
            goalCost = *limit;
        } else {
            return Finish(false);
        }
        lackCost = goalCost - currCost;
        Cal_Res_COUPON();
        return Finish(true);
    }
    if (itemType == ResourceType::VIP_POINTS_COUPON) {
        if (!popUp || !IsActive(popUp->objVipPoint)) return Finish(false);
        currCost = popUp->objVipPoint->GetCurrExp();
        goalCost = popUp->objVipPoint->GetGoalExp();
        lackCost = goalCost - currCost;
        Cal_EXP_COUPON();
        return Finish(true);
    }
    if (itemType == ResourceType::SPECIAL_CAPTAIN_EXP) {
        if (!popUp || !IsActive(popUp->objHeroExp)) return Finish(false);
        currCost = popUp->objHeroExp->HeroCurrExp();
        goalCost = popUp->objHeroExp->HeroGoalExp();
        lackCost = goalCost - currCost;
        Cal_EXP_COUPON();
        return Finish(true);
    }
    if (IsTimeItem(itemType)) {
        if (!popUp || !IsActive(popUp->objDeveloping)) return Finish(false);
        const int remaining = engine::ToInt<int>(popUp->objDeveloping->GetCurrRemainTime());
        const int storeType = popUp->GetCurrStoreType();
        // Research and building have a free time that needs no items: with 900 remaining and 300
        // free, only 600 is to be covered. Once the remainder is within the free time nothing is
        // commended. Other jobs count their whole remaining time.
        if (storeType == StoreType::TECH_SPEED || storeType == StoreType::BUILD_SPEED) {
            const int free = storeType == StoreType::TECH_SPEED ? SysPluginTech::GetTechResearchFreeTime()
                                                                : SysPluginHome::GetBuildFreeTime();
            lastWaitingTime = remaining - free;
            if (lastWaitingTime <= 0) return Finish(false);
            lackCost = lastWaitingTime;
        } else {
            lackCost = remaining;
        }
        Cal_Speed_Up();
        return Finish(true);
    }
    // Other kinds have no gap to fill, so nothing is commended.
    return Finish(false);
}

int ItemCountCtrl::CheckItemUseMaxCount(int itemID, int itemType) {
    const int owned = SysPluginResource::Instance()->GetResourceValue(itemID);
    const Ref<PopSpeedup> popUp = PopSpeedup::Instance();
    if (IsTimeItem(itemType) || itemType == ResourceType::VIP_POINTS_COUPON ||
        itemType == ResourceType::SPECIAL_CAPTAIN_EXP) {
        const bool paneShown =
            popUp && (IsActive(popUp->objDeveloping) || IsActive(popUp->objHeroExp) || IsActive(popUp->objVipPoint));
        // A commended 0 is a valid answer here: with a pane shown and nothing lacking, the highest
        // count is 0, not the stock.
        return paneShown && commendItemCount >= 0 ? commendItemCount : owned;
    }
    if (IsCouponOfStorage(itemType)) {
        const bool resourcePage = !popUp || IsActive(popUp->objSingleResource) || IsActive(popUp->objAllResource);
        // Here a commended 0 falls back to the whole stock, unlike the kinds above.
        return resourcePage && commendItemCount > 0 ? commendItemCount : owned;
    }
    // 250 boxes owned gives 100, 30 owned gives 30.
    if (itemType == ResourceType::GIFT_BOX) return std::min(kGiftBoxesAtOnce, owned);
    return owned;
}

// Shows the toast itself when it refuses, so call it when the player tries to use an item, not
// merely to test a state.
bool ItemCountCtrl::CheckItemCannotUse(int itemType) {
    if (itemType == ResourceType::VIP_POINTS_COUPON) {
        const Ref<PopSpeedup> popUp = PopSpeedup::Instance();
        if (popUp && popUp->objVipPoint) {
            isUpgradeToTheLargestVIP = popUp->objVipPoint->IsUpgradeToTheLargestVIP();
        } else {
            // Without the pop-up the same test is made on the core's VIP state alone.
            isUpgradeToTheLargestVIP = UI_UseStateVIPPoint::IsAtLastVipLevel();
        }
        if (isUpgradeToTheLargestVIP) {
            Msg::Show(kAtHighestVip);
            return true;
        }
        return false;
    }
    if (IsCouponOfStorage(itemType)) {
        const int resource = GetCouponMatchResType(itemType);
        const Maybe<int> limit = StorageLimit(resource);
        // An unknown limit is no reason to refuse the use.
        if (!limit) return false;
        if (SysPluginResource::Instance()->GetResourceValue(resource) >= *limit) {
            Msg::Show(kStorageFull);
            return true;
        }
    }
    return false;
}

// The count comes first because it sets the unitCost tested below. The hint is cleared before that
// test, so an item without a unit does not keep the hint of an earlier one.
void ItemCountCtrl::RefreshItemSelectToolWindow(int itemID, int itemType) {
    newCommendItemCount = CheckItemUseOverCount(itemID, itemType);
    hintCode = 0;
    const Ref<PopSpeedup> popUp = PopSpeedup::Instance();
    if (unitCost <= 0) return;
    if (IsTimeItem(itemType)) {
        if (popUp && IsActive(popUp->objDeveloping)) hintCode = kHintEnough;
    } else if (IsCouponOfStorage(itemType)) {
        // Follows the goals of CheckItemUseOverCount: the single-resource pane has an amount to
        // reach, the other two cases fill the storage. With neither pane active there is no hint.
        if (!popUp) {
            hintCode = kHintFillStorage;
        } else if (IsActive(popUp->objSingleResource)) {
            hintCode = kHintEnough;
        } else if (IsActive(popUp->objAllResource)) {
            hintCode = kHintFillStorage;
        }
    } else if (itemType == ResourceType::VIP_POINTS_COUPON) {
        // VIP points get a hint only at the highest level; below it the code stays 0.
        if (popUp && IsActive(popUp->objVipPoint)) {
            isUpgradeToTheLargestVIP = popUp->objVipPoint->IsUpgradeToTheLargestVIP();
            if (isUpgradeToTheLargestVIP) hintCode = kHintHighest;
        }
    } else if (itemType == ResourceType::SPECIAL_CAPTAIN_EXP) {
        if (popUp && IsActive(popUp->objHeroExp)) hintCode = popUp->objHeroExp->IsMaxLV() ? kHintHighest : kHintEnough;
    }
}
