#pragma once

#include <map>
#include <vector>

#include "client/ui/foundation/UI_Mode.h"
#include "client/ui/widgets/buttons/GreyPress.h"
#include "platform/scene/Component.h"

class UI_SV_CrestLottery_ItemPage;
class UI_SV_CrestLottery_MainPage;
class UI_TitleController;

/// The recruitment window: two pools of captains and items, the silver one paid with silver keys and the golden one
/// with gold keys, each with a free draw that comes back on a timer. It sends a draw to the core, splits the answer
/// into rewards and hands them to the reveal, and keeps the key and credit counts up to date.
class UI_SV_CrestLottery : public engine::Component {
public:
    static constexpr int SliverStoreID = 1405;
    static constexpr int GoldStoreID = 1406;

    static Ref<UI_SV_CrestLottery> Instance() { return instance_; }

    void SetUp();
    /// Sends a draw of `lotteryNum` from pool `data_id`; ignored while another request is out.
    void MeritLottery(uint16_t data_id, uint16_t meritNum, uint8_t lotteryNum);
    /// Buys `cnt` of a store row; ignored while another request is out.
    void Store_Trade(int SellGroup, int SelectedID, int cnt);
    static void RecvStoreTrade(int result, int store_item_id, int amount);
    /// The draw's answer: pairs of item and value, or nothing when the core refused it.
    static void OnMeritLotteryCB_(int size, const int* array);
    /// The draw's answer once the window has closed: its reveal over what shows, or the refusal told.
    static void RevealAfterClose_(int size, const int* array);
    static void DrawAfterClose_(int result, int store_item_id);
    /// Splits an answer into item ids and values; a trailing odd value is dropped.
    static void SplitRewards(int size, const int* array, std::vector<int>& itemIDs, std::vector<int>& itemNums);
    /// The key and credit counts, and which captains the player has not got yet.
    void SetResource();
    /// Whether that captain was still locked at the last refresh, so a reveal of it shows a new captain.
    bool GetGainHero(int id) const;
    /// The drop-rate page of pool `id`, over the main page.
    void ShowItemPage(int id);
    void ShowMainPage();
    /// A draw's reveal takes the screen: a drop-rate page still open, as when the answer came late, gives way to the
    /// pools' page, so that nothing of the window shows off the window stack once the reveal gives the window back.
    void CloseItemPage();
    /// For the tutorial's steps: the pools' page, and the title bar with its close button.
    Ref<UI_SV_CrestLottery_MainPage> TutorialMainPage() const { return MainPage; }
    Ref<UI_TitleController> TutorialTitle() const { return _Cpn; }
    void OnClickCloseBtn();
    void ClickAddCredit();
    /// The opening tutorial's overlay stays unseen from a draw's tap until its reveal ends, or until a refused draw
    /// comes back without one.
    static void RestoreTutorialOverlay();
    UI_Mode::ENUM_Mode Mode() const { return _UIMode._Mode; }
    /// The merit store opens over the window: while a request of the window awaits its answer, whose reveal would
    /// play through the store, its button shows grey and takes no tap.
    void ShowMeritStoreButton();

    std::map<int, bool> GainHeroList;
    int callDataID = 0;
    int callTime = 0;

private:
    /// The core's lock flags as the last refresh read them, before any was marked new for a reveal.
    std::map<int, bool> m_LockedAtRefresh;
    void OnCreated() override;
    void OnDestroyed() override;
    void SetGainHeroList();
    void OpenMeritStore();

    static inline Ref<UI_SV_CrestLottery> instance_;
    UI_Mode _UIMode;
    Ref<UI_SV_CrestLottery_MainPage> MainPage;
    Ref<UI_SV_CrestLottery_ItemPage> ItemPage;
    Ref<UI_TitleController> _Cpn;
    Ref<Node> m_MeritStoreButton;
    GreyPress m_MeritStorePress;
};
