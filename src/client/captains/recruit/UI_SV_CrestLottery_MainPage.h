#pragma once

#include <array>
#include <vector>

#include "client/ui/widgets/buttons/GreyPress.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class SV_Crest_LotteryAnimMgr;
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
    /// The silver pool's daily free draws: a designer constant plus what the recruitment building's level adds;
    /// nothing while the building's rows or its buff are missing.
    static Maybe<float> DailyFreeDraws();
    /// Whether the window stands over the captain hall, whose flight and panels reveal its draws.
    static bool OverHall();
    /// A tap on a draw button of pool `meritLotteryDataID` (1 silver, 2 golden) for `count` draws: a free draw if one
    /// is due, else a key draw if the keys are there, else an offer of one key for credits.
    void ClickLottery(int meritLotteryDataID, int count);
    /// After a key was bought: one draw with it.
    void RecvBuyItemToLottery(int item_id);
    /// The pool that a key draws from, 0 for an item that is no key.
    static int PoolOfKey(int item_id);
    void OnUseMeritLotteryComplete(const std::vector<int>& itemIDs, const std::vector<int>& itemNums);
    /// The drop-rate page of pool `id`, in place of this page.
    void ShowItemPage(int id);
    Ref<Node> GetTutorialStep57_Obj() const;
    /// The reveal over the captain hall; empty until its scene has loaded, and without the hall.
    Ref<SV_Crest_LotteryAnimMgr> PanelReveal() const { return ui_LotteryAnimMgr; }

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
    /// Over the captain hall, the pools stand on the hall's two plates.
    void ReSetViewUI();
    void LoadPanelReveal();

    std::array<Pool, 2> m_Pools;
    Ref<SV_Crest_LotteryAnimMgr> ui_LotteryAnimMgr;
    /// The draw buttons' grey of a draw or a purchase that waits, apart from a key draw's grey for want of keys, whose
    /// tap offers a key.
    GreyPress m_WaitPress;
};
