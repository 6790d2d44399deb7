#pragma once

#include <array>
#include <span>
#include <vector>

#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "core_api/records/HomeRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

class HintWindowVer2;
class InfiniteScrollView;
class PopSpeedup;
class UniversalButton;
class UI_TitleController;

/// The ship repair window: the broken ships, how many of each stack to repair, and what the core asks for that; or,
/// while a repair runs, the ships under repair with a bar for each stack.
///
/// The core decides whether a repair fits the docks: the window only shows the capacity beside the counts.
class Factory_Repair : public engine::Component {
public:
    /// A row of the repair lists, shared by the lists, their cells and the scrapping pop-up.
    struct RepairContentData {
        RepairContentData(int id, int total) : ship_ID(id), totalCnt(total) {}
        RepairContentData(int id, int selected, int total) : ship_ID(id), currSelectedCnt(selected), totalCnt(total) {}

        int ship_ID = 0;  ///< The stack.
        int currSelectedCnt = 0;
        int totalCnt = 0;  ///< Broken, or under repair.
        ShipInstancePlugin m_ShipInstancePlugin;
        int m_FixingCostTime = 0;  ///< Seconds to repair one ship of the stack.
    };
    using Row = Shared<RepairContentData>;

    /// The stacks that the reads take, the cost entries, and the resource types that fit the cost tables.
    static constexpr int kMostStacks = 100;
    static constexpr int kMostCostEntries = 80;
    static constexpr int kResourceTypes = 10;

    static inline Ref<Factory_Repair> Instance;

    void CloseUI();
    /// Cancels the running repair without asking.
    void _Confirm_Cancel();
    void RegistereEventToSpeedUpUI(Ref<PopSpeedup> popup);
    void InitPage();
    /// The cost of the ships chosen now.
    void CalResCount();

    void OnClickRepairSelectAll(bool isInitPage);
    void OnClickRepair();
    void OnClickRepairNow();
    void ConfirmUse(int);
    void _Click_Not_Allow();
    void OnClickAddResource(int resType, int needValue);
    void ClosePopUI();
    void OnClickCancelProc();
    void CancelProc(int result);
    void OnClickSpeedUpProc();
    void CloseSpeedUp();
    void RespCall(int result);
    void UpdateImmediatelyDoneBtn();
    void ShowRepairHint(Ref<Node> button);
    /// The second value of a designer constant.
    static int GetHintParameter(int modulusIndex);
    void SwitchMode(bool repairing);
    void SwitchEmptyUI(bool empty);
    void RefreshFixingProgress(double remainingSeconds);

    const std::vector<Row>& ToRepair() const { return _ListData; }
    const std::vector<Row>& UnderRepair() const { return _ListData_Fixing; }
    int NeedCredit() const { return _needcredit; }

    /// The amount of each resource type that cost entries ask for. Only the entries that the lists hold are read, and
    /// only types that fit the table.
    static std::array<int, kResourceTypes> FoldCost(std::span<const int> types, std::span<const int> amounts,
                                                    int count);
    /// The repair progress of each row, in tenths of a second: the stacks are repaired one after another.
    static std::vector<int> SpentTenths(std::span<const Row> rows, double elapsed);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnFixedStep() override;

    void BuildObjects();
    void InitList();
    void SetSequenceData();
    void SetPageRepairingData(bool byCredits);
    void ShowCost(std::span<const int> types, std::span<const int> amounts, int count);
    void OnAddResource(int resType, int needValue);
    Task CalResCountLater();
    static Task AfterRepairSent();
    Task AfterCancel();
    void CheckTutorial();
    int ListPoolSize(int offset, int rowHeight) const;

    std::array<Ref<Node>, 4> obj_Resource;
    Maybe<SequenceData> _SquenceData;
    float LastUpdateFixingShipTime = 0;
    bool bEnoughResFix = true;
    int _CountFixWeight = 0;
    int _CountIdleWeight = 0;
    int _TotalFixWeight = 100;
    std::vector<Row> _ListData;
    std::vector<Row> _ListData_Fixing;
    int _needcredit = 0;
    static inline bool _ByRuby = false;
    float m_CheckTutorialTime = 0.3f;

    Ref<UI_TitleController> m_Title;
    Ref<HintWindowVer2> m_Hint;
    Ref<InfiniteScrollView> m_ToRepairList;
    Ref<InfiniteScrollView> m_FixingList;
    Ref<UniversalButton> m_CreditButton;
    Ref<UniversalButton> m_ResourceButton;
    Ref<UniversalButton> m_SelectAllButton;
    bool m_Built = false;
    float m_FixedTime = 0;
};
