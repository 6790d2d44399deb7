#pragma once

#include "client/ui/foundation/LordInfoChangeItem.h"
#include "platform/base/Delegate.h"

/// Renaming the lord takes a rename card, one kind for the name and one for the nickname. This offers to use the card
/// that the player holds, or to buy one with stars or credits, and then opens the name window for that name.
class LordUseOrBuyItemMgr {
public:
    static constexpr int RENAME_ITEM_ID = 61;
    static constexpr int RENAME_STORE_ID_CREDIT = 2;
    static constexpr int RENAME_STORE_ID_STAR = 502;
    static constexpr int RENICKNAME_ITEM_ID = 62;
    static constexpr int RENICKNAME_STORE_ID_CREDIT = 3;
    static constexpr int RENICKNAME_STORE_ID_STAR = 503;
    /// Store types of a trade paid in credits and in stars.
    static constexpr int kCreditStore = 1;
    static constexpr int kStarStore = 8;

    static LordUseOrBuyItemMgr& Instance();

    /// The action that opens the name window for a name. Until one is registered the shared pop-up's name window
    /// opens.
    static void RegisterOnSetUpSettingNameWindow(Action<LordInfoChangeItem> action);
    /// The use pop-up when the player holds the card, else the buy pop-up; anything but a name or a nickname does
    /// nothing.
    void ShowUseOrBuyItemWindow(LordInfoChangeItem item, int startDepth);
    /// A purchase's answer opens the name window of the flow last started, whatever item the answer names.
    static void BuyAndUseItemCallback(int result, int itemId, int amount);

    /// The shared pop-up's name window, prepared for the name and shown.
    static void OpenSharedNameWindow(LordInfoChangeItem item);

    /// The card of the flow last started, 61 or 62; 0 before any.
    int UseItemID() const { return useItemID_; }

private:
    void ShowUseWindow_(LordInfoChangeItem item, int startDepth);
    void ShowBuyWindow_(LordInfoChangeItem item, int startDepth);
    /// Asks before paying and sends the trade; the name window opens at once, not waiting for the answer.
    static void PopConfirmWindow_(int resType, int storeId, LordInfoChangeItem item);
    static void OpenSettingNameWindow_(LordInfoChangeItem item);

    int useItemID_ = 0;
    static inline Action<LordInfoChangeItem> OnSetUpSettingNameWindow_;
};
