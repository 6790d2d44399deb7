#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"

struct TriggeredBoxEnums {
    enum TriggeredBoxState : uint8_t { NONE = 0, NEW = 1, SHOWED = 2, DONE = 3 };
};

/// A gift box on offer for a while: the pack it sells and what the pack holds. A refresh replaces the manager's
/// record with a new one; the icons and pages that hold the older one keep it as it was.
struct TriggeredBoxInfo {
    int m_TriggerID = 0;
    uint8_t m_State = TriggeredBoxEnums::NONE;
    uint32_t m_ExpiredTime = 0;  ///< Server seconds.
    int m_MallCashPackDataID = 0;
    std::string m_IconName;
    Maybe<std::vector<int>> m_ItemIDArr;
    Maybe<std::vector<int>> m_ItemCountArr;
};

/// Keeps the gift boxes that the core offers for a while, the queue of those that pop up by themselves, and the box
/// whose page was opened last; it finishes a purchase whose page has closed meanwhile.
class TriggeredBoxMgr {
public:
    using BoxMap = std::map<int, Shared<TriggeredBoxInfo>>;

    static TriggeredBoxMgr& Instance();
    /// Hears the core's news again and forgets the boxes and the queue.
    void SetUp();

    /// Reads every box the core lists again.
    void DetectTriggeredBoxList();
    /// Reads one box again; an expired or finished one leaves.
    void SetTriggeredBox(int triggerID);
    const BoxMap& GetTriggeredBoxInfoMap() const { return m_TriggeredBoxInfoMap; }
    int GetTriggeredBoxCount() const { return static_cast<int>(m_TriggeredBoxInfoMap.size()); }
    /// Empty when there is no such box.
    Shared<TriggeredBoxInfo> GetTriggeredBoxInfoByTriggerID(int triggerID) const;
    void RemoveTriggeredBoxInfoByTriggerID(int triggerID) { m_TriggeredBoxInfoMap.erase(triggerID); }
    void RemoveTriggeredBoxInfoByMallCashPackDataID(int packId);
    void SetSelectTriggeredID(int triggerID) { m_SelectTriggeredID = triggerID; }
    void SetTriggeredBoxStateByTriggerID(int triggerID, uint8_t state);
    /// 0 for a box that is not held.
    uint8_t GetTriggeredBoxStateByTriggerID(int triggerID) const;

    /// The box that may pop up next; 0 when none.
    int GetCurrPopTriggeredBoxID() const;
    void RemoveCurrPopTriggeredBoxID();
    const std::list<int>& GetTriggeredBoxPopList() const { return m_TriggeredBoxPopList; }

    /// The one action that opens an offer's window.
    void RegisterOnShowTriggeredBoxWindowCallback(Action<Shared<TriggeredBoxInfo>> callback);

    static void OnGetTriggeredBoxCallback(int id, int state, int expiredTime);
    // The purchase of a page that has closed.
    static void OnItemOrderAfterCloseTriggeredBoxPage(int result, int id);
    static void OnFinishGooglePayment(const std::string& result);
    static void OnItemBuyAfterCloseTriggeredBoxPage(int result, int goodsID, int dropID);

private:
    BoxMap m_TriggeredBoxInfoMap;
    std::list<int> m_TriggeredBoxPopList;
    int m_SelectTriggeredID = 0;
    Action<Shared<TriggeredBoxInfo>> OnShowTriggeredBoxWindowCallback;
};
