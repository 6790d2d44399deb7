#pragma once

#include <any>
#include <span>
#include <vector>

#include "core_api/records/BuffRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class IUseState;
class InfiniteScrollView;
class LeftTabController;
class PopSpeedupContent;
class UI_SpeedUpProgressBar;
class UI_TitleController;
class UI_UseStateAllRes;
class UI_UseStateBuffTime;
class UI_UseStateDeveloping;
class UI_UseStateHeroExp;
class UI_UseStateHomeHp;
class UI_UseStateSingleRes;
class UI_UseStateVIPPoint;

/// The pop-up that spends items and credits on a running queue or on a shortage: time, resources, action points, VIP
/// points, captain experience, buff time and the base's hit points.
///
/// A caller loads its scene, takes the component from the scene's roots, calls one page operation and sets the
/// callbacks it needs. Every callback is dropped at the next back or close.
class PopSpeedup : public engine::Component {
public:
    /// The page shown; also the index of its upper pane.
    enum State { DEVELOGING = 0, SINGLE_RES = 1, ALL_RES = 2, VIP = 3, HERO_EXP = 4, BUFF = 5, Home_HP = 6, MAX = 7 };
    /// The item id of the row that completes the queue at once for credits.
    enum FAKE_ITEM { FAKE_ITEM_ID_DONE = -2170 };

    /// The window of the loaded scene; empty while the scene is not loaded.
    static Ref<PopSpeedup> Instance();

    /// The resource types and amounts needed of the current resource page, in tab order.
    static inline std::vector<int> NeedTypeArray;
    static inline std::vector<int> NeedValueArray;

    // Pages; `activeBackBtn` says whether the title bar shows a back button.
    void ShowNormalSpeedUpPage(int sequenceType, int sequenceID, bool activeBackBtn);
    void ShowResourceUsePage(int type, int needValue, bool activeBackBtn);
    void ShowResourceUsePage(std::vector<int> types, std::vector<int> needValue, int defaultIdx, bool activeBackBtn);
    void ShowAllResourceUsePage(int startIndex, bool activeBackBtn);
    void ShowHeroExpUsePage(int aHeroID, bool activeBackBtn);
    void ShowBuffItemUsePage(const BuffItemData& TargetBuffItemData, bool activeBackBtn);
    void ShowVIPPointUsePage(bool activeBackBtn);
    void ShowHomeHpUsePage(bool activeBackBtn);

    /// After the answer to any item use, while the window is live.
    void SetItemUsedCallback(Action<> callback);
    /// After the answer to a complete-now request; dropped once it has run.
    void SetGemUsedSpeedUpCallback(Action<> callback);
    /// When the shown queue completes, before the window closes; dropped once it has run.
    void SetFreeCallback(Action<> callback);
    /// At the start of every back, the completion of the shown queue included.
    void SetBackCallback(Action<> callback);
    /// At the start of every close.
    void SetCloseCallback(Action<> callback);
    void ClearCallBacks();

    int GetCurrStoreType() const;
    int GetCurrSequenceType() const;
    int GetCurrSequenceID() const;
    /// Titles the window after tab `idx` of the all-resources page.
    void SwitchTitle(int idx);
    /// Gives the title bar the words of an opener that knows better than the page shown.
    void SetTitleText(std::string_view text);

    void OnClickCloseBtn();
    void OnClickBackBtn();
    void SwitchHomeLighting(bool on);
    void RefreshPage();
    void RefreshScrollView();

    // What the rows ask for.
    void UseItem(int itemID, int useAmount);
    void BuyAndUse(int storeItemID, int billType);
    /// Runs `buy` of a boost to be used at once, after the question whether it may replace the one that runs.
    void BuyToReplace(int itemID, Action<> buy);
    void SequenceSpeedDone();
    /// Whether a use request waits for its answer.
    bool IsLockedForResp() const;
    /// Whether a use or a purchase waits for its answer, during which the rows take no other.
    bool IsWaiting() const { return LockedForResp || currTradeID >= 0; }

    // How a store type is treated.
    static bool IsStoreSpeedUp(int storeType);
    static bool IsStoreCanCompleteGen(int storeType);
    static bool IsStoreArmySpeedUp(int storeType);
    static bool IsStoreCanVIPFree(int storeType);
    static bool IsStoreUseResource(int storeType);
    static bool IsStoreUseHomeDuration(int storeType);
    static bool IsStoreUseStack(int storeType);

    // The panes, which the count rules read too.
    Ref<UI_UseStateDeveloping> objDeveloping;
    Ref<UI_UseStateSingleRes> objSingleResource;
    Ref<UI_UseStateAllRes> objAllResource;
    Ref<UI_UseStateVIPPoint> objVipPoint;
    Ref<UI_UseStateHeroExp> objHeroExp;
    Ref<UI_UseStateBuffTime> objBuffTime;
    Ref<UI_UseStateHomeHp> objHomeHp;
    /// The developing pane as the last time-item row saw it.
    Ref<UI_UseStateDeveloping> m_developingState;
    /// The page shown.
    State _CurState = DEVELOGING;

private:
    /// Where the pane of one resource stands: alone at the top, or under the four tabs when both show.
    void PlaceSingleResourcePane(bool underTabs);
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void ActiveBackBtn_(bool isActive);
    void ActiveCloseBtn_(bool isActive);
    void LeftTabEnable(bool enable);
    void SetLeftTab(const std::vector<int>& types);
    /// Shows the pane of the current state, and each amount in one place only.
    IUseState* SetStateObj();
    void ShowEachAmountOnce();
    void SwitchItemTypeList(int tab, int value);
    /// A tap on the pane above: the left tab of that resource, if there is one.
    void OnResourceTabTapped(int type);
    void SetTitle(int storeType);
    void LoadStoreOffer(int sequenceID);
    /// A rebuild for an answer keeps the list where the player has scrolled it; a new page or tab shows it from the
    /// top.
    void UpdateUserData(int sequenceID, bool keepPlace = false);
    void UpdateResource();
    void FindResourceStrip();
    void RefreshRes();
    /// Raises the veil over the window for a use or a purchase sent.
    void StartUseWait();
    /// Ends the wait of the use or purchase answered, the oldest that `StartUseWait` began, and no other part's, as an
    /// upgrade's raised once the veil ran out, nor a second use's sent after it.
    static void EndUseWait();
    /// Ends the wait that `StartUseWait` has just begun, for a use or purchase that could not be sent.
    static void EndUnsentUseWait();
    void ListenToQueueCompletion(bool listen);
    void HookRows(void (PopSpeedup::*handler)(int, int));
    Task WaitForItemFinish(void (PopSpeedup::*handler)(int, int));
    void ReArmQueueTimer(int queueType);

    void OnNormalSpeedUpValueChange(int count, int itemID);
    void OnResourceChange(int count, int itemID);
    void OnVipPointChange(int count, int itemID);
    void OnHeroExpChange(int count, int itemID);
    /// The value of one item, when the item and its buff are known.
    static Maybe<float> ItemValue(int itemID);

    bool SendUse(int itemID, int useAmount);
    /// A boost that would replace a running one of its group asks first, and `agreed` runs on OK; false when none
    /// runs.
    bool AskBeforeReplacing(int itemID, Action<> agreed);
    void ConfirmBuffReplace(int itemID, const BuffInfo& active, const BuffData& activeRow, Action<> agreed);
    void SendItemUse(int itemID, int useAmount);
    static void SpeedUpCallback(int result, int item_id);
    static void UseItemCallback(int result, int item_id, int amount, std::span<const int> gained);
    static void UseVIPCallback(int a, int b, int itemID);
    static void UseCaptainExpCallback(int result, int captainID, int itemID);
    static void BuyAndUseItemCallback(int result, int item_id, int amount);
    static void SequenceSpeedDoneCallback(int result);
    static void GetStoreTypeResItemListCallback(std::span<const int> ids);
    static void RecvStoreItemList(std::span<const int> storeItemIDs);
    void OnRespSeqCompleteNotify(std::span<const int> values);
    void AfterUseAnswer();
    static void ToastItemUsed(int itemID);

    void OnClickCreditAddBtn_();
    void ClickAddCredit();
    void OnPress(Ref<Node> pressed, bool isPressed);

    static inline Ref<PopSpeedup> _instance;

    Ref<UI_TitleController> m_TitleCtrl;
    Ref<UI_SpeedUpProgressBar> speedUpProgressBar;
    Ref<Node> progressBarPoint;
    Ref<ui::Sprite> IconNoItem;
    Ref<ui::Label> LabelNoItem;
    std::vector<Ref<Node>> StateObj;
    int currSelected_AllResourceType = -1;
    bool LockedForResp = false;
    Action<> ItemUsedCallback, GemUsedSpeedUpCallback, FreeCallback, BackCallback, CloseCallback;
    std::vector<std::any> itemList;
    std::vector<int> listCurrFilterItemID;
    Ref<InfiniteScrollView> m_InfiniteScrollView;
    std::vector<Ref<ui::Label>> m_Label_Resource;
    Ref<LeftTabController> m_TabCtrl;
    Ref<Node> m_Resources;
    int currStoreType = 0;
    IUseState* useState = nullptr;
    int currTradeID = -1;
    /// The player agreed, before paying, that the boost being bought replaces the running one; the purchase on its
    /// way takes that along, and its use does not ask again.
    bool m_ReplaceAgreed = false, m_TradeReplaces = false, m_UsingBought = false;
    int CurSequenceType = 30;
    TaskHandle m_RowHook;

    /// Where the single resource's pane stands alone, as the template placed it.
    Maybe<Vec3> m_SingleResourceHome;
    FIELDS(objDeveloping, objSingleResource, objAllResource, objVipPoint, objHeroExp, objBuffTime, objHomeHp,
           speedUpProgressBar, progressBarPoint, IconNoItem, LabelNoItem);
};
