#pragma once

#include <vector>

#include "core_api/records/ItemRecords.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

class SV_Crest_Panel_GetHero;
class SV_Crest_Panel_LotteryAnim;
class SV_Crest_Panel_LotteryList;

/// The reveal of a draw over the captain hall: it takes the rewards and builds their list unseen, and when the hall's
/// flight has ended shows the rows one by one while ships cross the hall. A newly gained captain interrupts the list
/// with its showcase; the list's return button hands the hall back. From the draw until the recruitment window shows
/// again it stands on the window stack in the window's place, so that the back key never finds nothing stacked there.
class SV_Crest_LotteryAnimMgr : public engine::Component {
public:
    /// One reward: its item row and its value, a captain's type id for a captain.
    struct LotteryItem {
        ItemData data_;
        int num_ = 0;
    };

    static Ref<SV_Crest_LotteryAnimMgr> Instance() { return instance_; }

    void SetUp();
    void SetData(const std::vector<int>& itemIDs, const std::vector<int>& itemNums);
    /// Called by the hall once its camera has arrived; expects every row to be built.
    void PlayItemList();
    /// Called by the hall once the recruitment window shows again: leaves the window stack to it, and hides.
    void Leave();

    int PlayIndex = 0;
    float delay_one = 0.4f;
    float delay_multi = 0.15f;
    float delay_ship = 0.5f;

    const std::vector<LotteryItem>& Items() const { return itemDataList_; }
    const std::vector<LotteryItem>& NewCaptains() const { return newItemList_; }
    bool RowsBuilt() const { return m_Built >= static_cast<int>(itemDataList_.size()); }
    Ref<SV_Crest_Panel_GetHero> Showcase() const { return Panel_GetHero; }
    /// From a draw's rewards until the window is back.
    bool HoldsADraw() const { return m_Holding; }

private:
    void OnDestroyed() override;
    /// The back key: what the return button shown at the moment does.
    void OnBack();
    static bool IsCaptain(const LotteryItem& item);
    static bool IsSingleDraw();
    Task BuildRows();
    Task Reveal();
    Task ShipFlights();

    static inline Ref<SV_Crest_LotteryAnimMgr> instance_;
    Ref<SV_Crest_Panel_LotteryAnim> Panel_LotteryAnim;
    Ref<SV_Crest_Panel_LotteryList> Panel_LotteryList;
    Ref<SV_Crest_Panel_GetHero> Panel_GetHero;
    std::vector<LotteryItem> itemDataList_;
    std::vector<LotteryItem> newItemList_;
    int m_Built = 0;
    bool m_Holding = false;
    FIELDS(delay_one, delay_multi, delay_ship);
};
