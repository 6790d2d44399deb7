#pragma once

/// Works out, for an item and the page of the speed-up pop-up that is open, how many items fill the gap, how many to
/// offer at most, which hint applies and whether a use must be refused. Each call leaves its results in the fields,
/// which the getters read back.
class ItemCountCtrl {
public:
    static ItemCountCtrl& Instance();

    /// The count to offer, also kept as the commended count.
    int CheckItemUseOverCount(int itemID, int itemType);
    /// The highest count a chooser should allow.
    int CheckItemUseMaxCount(int itemID, int itemType);
    /// True after a toast when the use must be refused.
    bool CheckItemCannotUse(int itemType);
    void RefreshItemSelectToolWindow(int itemID, int itemType);
    int GetNeedItemCount() const { return needItemCount; }
    int GetNewCommendItemCount() const { return newCommendItemCount; }
    int GetHintCode() const { return hintCode; }
    /// The resource that a coupon type fills, or 0.
    static int GetCouponMatchResType(int itemType);
    /// What one item gives.
    static int SearchItemBuffUnitCost(int itemID, int itemType);

    /// Time items: the kinds that take time off a job.
    static bool IsTimeItem(int itemType);

private:
    void Cal_Res_COUPON();
    void Cal_Speed_Up();
    void Cal_EXP_COUPON();
    int Finish(bool computed);

    int needItemCount = 0;
    int ownItemCount = 0;
    int commendItemCount = 0;
    int newCommendItemCount = 0;
    int unitCost = 0;
    int goalCost = 0;
    int currCost = 0;
    int lackCost = 0;
    int hintCode = 0;
    int lastWaitingTime = 0;
    bool isHeroUpgradeToTheLargestLV = false;
    bool isHeroIsFullExp = false;
    bool isUpgradeToTheLargestVIP = false;
    bool isFullVipPoint = false;
};
