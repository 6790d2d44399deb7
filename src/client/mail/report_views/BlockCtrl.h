#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "client/mail/report_views/BlockInfo.h"
#include "client/mail/reports/ReportBase.h"
#include "core_api/enums/MailEnums.h"
#include "platform/base/Shared.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

namespace ui {
class ScrollView;
}
class BaseWarBattleReportPlayerMail;
class BaseWarBattleReportReport;
class DetectReport;

/// Lays out the body of a mail or report as a stack of pooled blocks in a scroll view, chosen by its mail and report
/// types. Blocks are never destroyed: a new body hands the old ones back to their pools. Blocks scrolled out of view
/// are hidden, but the first and the last, which give the content its extent, always stay.
///
/// A battle at a base is told in accounts that the core sends two at a time; their rows join the body batch by batch,
/// behind the network-wait veil, and only one such fetch runs at a time.
class BlockCtrl : public engine::Component {
public:
    using MailType = core_api::MailType;
    using ReportType = core_api::ReportType;

    /// One block of the body. `PosY` is its top edge, 0 for the first and negative below; `Height` takes in the gap.
    struct BlockData {
        BlockID blockID = BlockID::Max;
        Ref<Node> Object;
        int Height = 0;
        int PosY = 0;
    };

    static constexpr int MAX_SUB_BATTLE_REPORT_COUNT = 2;
    static constexpr int kBlockGap = 6;
    /// The base-war report whose body is shown or being fetched.
    static inline Shared<BaseWarBattleReportReport> CurrentBattleReportReprt;

    /// Replaces the body. With no report it is left empty.
    void SetBlock(Shared<ReportBase> report, MailType MType);
    /// Appends a block at the bottom and gives its node.
    Ref<Node> AddBlockToTable(BlockID id) { return _AddBlockToTable(m_Table, id); }
    Ref<Node> _AddBlockToTable(const Ref<Node>& anchor, BlockID id);
    /// Measures the last block again once its content has changed its size; it takes at least `minHeight`.
    void ModifyBlockHeight(const Ref<BlockInfo>& block, BlockID id, int minHeight);
    int GetBlockCount(BlockID id) const;
    /// The `index`th block of that kind from the top; none when there is none.
    Ref<Node> GetBlock(BlockID id, int index) const;
    Ref<Node> GetBlock(int blockId, int index) const { return GetBlock(static_cast<BlockID>(blockId), index); }
    void CleanBlock();
    bool IsGettingBattleReport() const { return m_bGetSubBattleReportMail; }
    const std::vector<BlockData>& Blocks() const { return m_CurrBlockState; }

    /// Takes an instance of a kind that the body does not hold, making one when none is free. `includeUsed` takes the
    /// next in order of creation instead.
    Ref<Node> GetBlockFromPool(BlockID id, bool includeUsed);
    void ReleaseBlockToPool(BlockID id, const Ref<Node>& block, bool hide);

    /// Shows and hides the blocks by whether they lie in the view.
    void _CheckBlockVisible();

    Ref<ui::ScrollView> m_ScrollView;
    Ref<Node> m_Table;
    std::vector<Ref<Node>> m_BlockList;
    FIELDS(m_ScrollView, m_Table, m_BlockList);

private:
    struct Pool {
        std::vector<Ref<Node>> instances;
        std::vector<bool> used;
        int inUse = 0;
    };

    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    template <class T>
    Ref<T> Add(BlockID id) {
        const Ref<Node> block = AddBlockToTable(id);
        return block ? block->GetComponent<T>() : Ref<T>();
    }
    void AddText(const std::string& text, bool remeasure);
    template <class Mail>
    void AddItems(const Mail& mail);
    void ResetScroll();

    // The bodies
    void SetSystemMailBlock(const Shared<ReportBase>& report);
    void SetBackStageMailBlock(const Shared<ReportBase>& report);
    void SetGuildMailBlock(const Shared<ReportBase>& report);
    void SetTransportBlock(const Shared<ReportBase>& report);
    void SetMiningBlock(const Shared<ReportBase>& report);
    void SetBaseWarBattleBlock(const Shared<ReportBase>& report);
    void AddBanner(ReportType type, const Shared<ReportBase>& report);

    // Scouting
    void SetDetectBlock(const Shared<DetectReport>& report);
    void AddDetectTitle(const std::string& left, const std::string& right);
    void AddDetectBasicInfo(const DetectReport& report, bool isDefCenter);
    void AddDetectTroop(const DetectReport& report, int index, bool rally, bool npc);
    void AddDetectShipList(const DetectReport& report, int kind);
    std::string DetectTotal(int level, uint32_t total) const;
    void AddDetectOwnTroop(const DetectReport& report);
    void AddDetectRally(const DetectReport& report);
    void AddDetectSupport(const DetectReport& report);

    // A battle at a base
    void RequestSubBattleReport();
    void OnSubBattleReportArrived();
    Task ReadSubBattleReports();
    /// The fetch is over, its rows read or never to come: the next report can start its own.
    void EndFetch();
    /// The last batch's rows end in what the battle's plunder was, when it took any.
    void AddBattleRows(bool last);
    void AddPlunder(const BaseWarBattleReportPlayerMail& own);

    std::vector<BlockData> m_CurrBlockState;
    bool IsDraging = false;
    /// Every instance of each kind, in order of creation, with the count in use.
    std::array<Pool, static_cast<std::size_t>(BlockID::Max)> m_BlockPoolDict;

    /// The report whose accounts are fetched.
    uint32_t m_FetchedReportId = 0;
    std::vector<uint32_t> m_BattleReportIdList;
    std::vector<uint32_t> m_TmpBattleReportIdList;
    int m_TmpLoadSubBattleReportCount = 0;
    int m_TmpBattleReportIdIndex = 0;
    std::vector<uint32_t> m_TroopIdList;
    std::vector<Shared<BaseWarBattleReportPlayerMail>> m_PlayerReportList;
    std::vector<Shared<BaseWarBattleReportPlayerMail>> m_EnemyReportList;
    bool m_bGetSubBattleReportMail = false;
};
