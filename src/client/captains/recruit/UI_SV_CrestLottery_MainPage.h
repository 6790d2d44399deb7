#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"

class UniversalButton;

namespace ui {
class Label;
}

/// The recruitment window's two pools: per pool a free draw, a paid single draw and a multi draw of up to ten keys,
/// the counts of free draws and the countdown to the next, and what a tap costs. It redraws its buttons every frame.
class UI_SV_CrestLottery_MainPage : public engine::Component {
public:
    static constexpr int MultiTicketsMax = 10;

    void SetUp();
    /// A tap on a draw button of pool `meritLotteryDataID` (1 silver, 2 golden) for `count` draws: a free draw if one
    /// is due, else a key draw if the keys are there, else an offer of one key for credits.
    void ClickLottery(int meritLotteryDataID, int count);
    /// After a key was bought: one draw with it.
    void RecvBuyItemToLottery(int item_id);
    void OnUseMeritLotteryComplete(const std::vector<int>& itemIDs, const std::vector<int>& itemNums);
    /// The drop-rate page of pool `id`, in place of this page.
    void ShowItemPage(int id);
    Ref<Node> GetTutorialStep57_Obj() const;

private:
    /// One pool's branch of the page.
    struct Pool {
        int id = 0;
        int key = 0;
        int freeLeft = 0;
        int freeDue = 0;
        int storeID = 0;
        std::string_view branch;
        Ref<Node> posOne, posTwo1, posTwo2;
        Ref<ui::Label> count;
        Ref<UniversalButton> free, single, multi;
    };

    void OnFrame() override;
    void SetLottery();
    void SetPool(Pool& pool);
    void Reset_BtnPos();

    std::array<Pool, 2> m_Pools;
};
