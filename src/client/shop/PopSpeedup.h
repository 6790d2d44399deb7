#pragma once

#include <vector>

#include "core_api/records/BuffRecords.h"
#include "platform/scene/Component.h"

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

    void OnClickCloseBtn();
    void OnClickBackBtn();
    void SwitchHomeLighting(bool on);
    void RefreshPage();
    void RefreshScrollView();

    // What the rows ask for.
    void UseItem(int itemID, int useAmount);
    void BuyAndUse(int storeItemID, int billType);
    void SequenceSpeedDone();
    /// Whether a use request waits for its answer.
    bool IsLockedForResp() const;

    // How a store type is treated.
    static bool IsStoreSpeedUp(int storeType);
    static bool IsStoreCanCompleteGen(int storeType);
    static bool IsStoreArmySpeedUp(int storeType);
    static bool IsStoreCanVIPFree(int storeType);
    static bool IsStoreUseResource(int storeType);
    static bool IsStoreUseHomeDuration(int storeType);
    static bool IsStoreUseStack(int storeType);
};
