/*
 * Builds the body of a mail as a vertical stack of pooled nodes. SetBlock empties the old stack,
 * picks a body by mail type and then by report type, and the body's code appends blocks through
 * _AddBlockToTable, which draws nodes from the pools. m_CurrBlockState lists the stack from top to
 * bottom, and each entry's place is derived from the one before it, so blocks can only be added or
 * resized at the end. The culling pass walks that same list and switches nodes on and off as the
 * view moves.
 */
#include "client/mail/report_views/BlockCtrl.h"

#include "client/battle/regional/StellarWarReportBase.h"
#include "client/mail/report_views/BlockStellarWar.h"

#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/DetectReport.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(BlockCtrl);

namespace {

// Indexed by BlockID, so the order must follow the enum. The assertion below checks only the
// number of names: two swapped entries would still compile and mislabel the cloned nodes.
constexpr std::string_view kKindNames[] = {"Banner",
                                           "MailTextContent",
                                           "BattleStatistics",
                                           "MailItem",
                                           "MailBattleInfo",
                                           "MailBattleLoot",
                                           "MiningResource",
                                           "MailDetectBasicInfo",
                                           "MailDetectResources",
                                           "MailDetectTitle",
                                           "MailDetectTroop",
                                           "MailDetectTroopDetail",
                                           "StellarWar",
                                           "Debug"};
static_assert(std::size(kKindNames) == static_cast<std::size_t>(BlockID::Max), "a name for each kind of block");

// A node with such a pivot sits at its block's top edge, so ModifyBlockHeight places it without
// the half-height shift.
bool IsTopPivot(ui::Pivot pivot) {
    return pivot == ui::Pivot::TopLeft || pivot == ui::Pivot::Top || pivot == ui::Pivot::TopRight;
}

/// The widget that measures a block: its own, or the first below it for a block that has none.
Ref<ui::Widget> MeasureOf(const Ref<Node>& block) {
    if (const Ref<BlockInfo> info = block->GetComponent<BlockInfo>(); info && info->BaseWidget) return info->BaseWidget;
    for (const Ref<Node>& child : block->Children()) {
        if (const Ref<ui::Widget> widget = child->FindInChildren<ui::Widget>(true)) return widget;
    }
    // With no widget at all, a block counts as 0 high when it is added and is never culled.
    return {};
}

}  // namespace

void BlockCtrl::OnStarted() {
    m_bGetSubBattleReportMail = false;
    if (!m_ScrollView) return;
    if (const Ref<ui::Panel> panel = m_ScrollView->GetPanel())
        panel->clipMoved += {this, &BlockCtrl::_CheckBlockVisible};
    // Between these two events OnFrame culls on every frame; the last pass on stopping settles
    // what is shown where the scrolling ends.
    m_ScrollView->onDragStarted += Action<>(this, [this] { IsDraging = true; });
    m_ScrollView->onStopped += Action<>(this, [this] {
        IsDraging = false;
        _CheckBlockVisible();
    });
    ResetScroll();
}

void BlockCtrl::OnFrame() {
    if (IsDraging) _CheckBlockVisible();
}

void BlockCtrl::ResetScroll() {
    if (m_ScrollView) m_ScrollView->ResetPosition();
}

// The pools

Ref<Node> BlockCtrl::GetBlockFromPool(BlockID id, bool includeUsed) {
    const auto kind = static_cast<std::size_t>(id);
    // BlockID::Max, the default in BlockData, falls outside the pools and yields nothing, as does
    // a kind whose template is not set in m_BlockList.
    if (kind >= m_BlockPoolDict.size() || kind >= m_BlockList.size() || !m_BlockList.at(kind)) return {};
    Pool& pool = m_BlockPoolDict.at(kind);
    int pick = -1;
    if (includeUsed) {
        // The count in use doubles as an index here: with 2 in use out of 3 made, instance 2 is
        // taken whatever its mark says. When the count has reached the number made, a new one is
        // cloned.
        if (pool.inUse < engine::Count(pool.instances)) pick = pool.inUse;
    } else {
        // Culled blocks are inactive while still in the body, so the pool goes by its own marks, not by activity.
        for (int i = 0; i < engine::Count(pool.instances); ++i) {
            if (!pool.used.at(i)) {
                pick = i;
                break;
            }
        }
    }
    if (pick < 0) {
        const Ref<Node> made = m_BlockList.at(kind)->Clone(m_Table ? m_Table->Parent() : GetNode());
        // The suffix is the count in use before this one is taken: a text block made while two
        // others are in use becomes "MailTextContent_2".
        made->SetName(std::string(kKindNames[kind]) + "_" + std::to_string(pool.inUse));
        pool.instances.push_back(made);
        pool.used.push_back(false);
        pick = engine::Count(pool.instances) - 1;
    }
    pool.used.at(pick) = true;
    ++pool.inUse;
    const Ref<Node>& block = pool.instances.at(pick);
    // A released or culled instance may still be inactive from its last use.
    block->SetActive(true);
    return block;
}

void BlockCtrl::ReleaseBlockToPool(BlockID id, const Ref<Node>& block, bool hide) {
    const auto kind = static_cast<std::size_t>(id);
    if (kind >= m_BlockPoolDict.size() || !block) return;
    Pool& pool = m_BlockPoolDict.at(kind);
    for (int i = 0; i < engine::Count(pool.instances); ++i) {
        // The mark is checked along with the node, so that releasing a block twice does not lower
        // the count twice.
        if (pool.instances.at(i) == block && pool.used.at(i)) {
            pool.used.at(i) = false;
            --pool.inUse;
        }
    }
    if (const Ref<BlockInfo> info = block->GetComponent<BlockInfo>()) info->Release();
    block->SetActive(!hide);
}

// The stack

Ref<Node> BlockCtrl::_AddBlockToTable(const Ref<Node>& anchor, BlockID id) {
    const Ref<Node> block = GetBlockFromPool(id, false);
    if (!block) return {};
    // The block becomes a sibling of the anchor, not its child; all stack positions are therefore
    // local to the anchor's parent.
    if (anchor && anchor->Parent()) block->SetParent(anchor->Parent(), engine::Keep::Local);
    block->SetLocalScale(1);
    BlockData data{.blockID = id, .Object = block};
    const Ref<BlockInfo> info = block->GetComponent<BlockInfo>();
    const Ref<ui::Widget> measure = MeasureOf(block);
    const int height = measure ? engine::ToInt(measure->Height()) : 0;
    // The gap is part of the block's height, but only for blocks that carry a BlockInfo.
    data.Height = info ? height + kBlockGap : height;
    if (info) info->m_BlockID = id;
    // Y runs downwards into the negative. After a first block 100 high, stored as 106 with its
    // gap, the second gets PosY -106; if that one is stored as 56, its node is centred at -106 -
    // 28 = -134.
    if (!m_CurrBlockState.empty()) data.PosY = m_CurrBlockState.back().PosY - m_CurrBlockState.back().Height;
    block->SetLocalPosition({0, static_cast<float>(data.PosY - engine::Divide(data.Height, 2)), 0});
    m_CurrBlockState.push_back(data);
    return block;
}

// Works on the last entry alone and takes the node from it, so `block` must be the one added last.
// Call it before anything is added below, since the entries that follow would not move.
void BlockCtrl::ModifyBlockHeight(const Ref<BlockInfo>& block, BlockID id, int minHeight) {
    if (!block || m_CurrBlockState.empty()) return;
    const BlockData last = m_CurrBlockState.back();
    m_CurrBlockState.pop_back();
    BlockData data{.blockID = id, .Object = last.Object};
    const int height = block->BaseWidget ? engine::ToInt(block->BaseWidget->Height()) + kBlockGap : kBlockGap;
    // The minimum is compared with the gap already counted: a widget 40 high gives 46, and a
    // minimum of 100 raises it to 100.
    data.Height = std::max(height, minHeight);
    if (!m_CurrBlockState.empty()) data.PosY = m_CurrBlockState.back().PosY - m_CurrBlockState.back().Height;
    const bool top = block->BaseWidget && IsTopPivot(block->BaseWidget->Pivot());
    const int y = top ? data.PosY : data.PosY - engine::Divide(data.Height, 2);
    if (data.Object) data.Object->SetLocalPosition({0, static_cast<float>(y), 0});
    m_CurrBlockState.push_back(data);
}

int BlockCtrl::GetBlockCount(BlockID id) const {
    int count = 0;
    for (const BlockData& data : m_CurrBlockState) count += data.blockID == id ? 1 : 0;
    return count;
}

Ref<Node> BlockCtrl::GetBlock(BlockID id, int index) const {
    for (const BlockData& data : m_CurrBlockState) {
        // The index counts down only on blocks of the right kind, because && skips the decrement
        // for others. With index 1 the first match lowers it to 0 and the second is returned.
        if (data.blockID == id && index-- == 0) return data.Object;
    }
    return {};
}

void BlockCtrl::CleanBlock() {
    // Nodes go back to their pools before the list is cleared, as the list is what tells which
    // instances this body holds.
    for (const BlockData& data : m_CurrBlockState) ReleaseBlockToPool(data.blockID, data.Object, true);
    m_CurrBlockState.clear();
}

void BlockCtrl::_CheckBlockVisible() {
    if (!m_ScrollView) return;
    const Ref<Node> space = m_ScrollView->GetNode();
    const Rect view = m_ScrollView->ViewRect();
    const int last = engine::Count(m_CurrBlockState) - 1;
    for (int i = 0; i <= last; ++i) {
        const BlockData& data = m_CurrBlockState.at(i);
        if (!data.Object) continue;
        const Ref<ui::Widget> widget = MeasureOf(data.Object);
        // A block is tested in the scroll view's own space, where the view rectangle lies. One
        // without a widget has no rectangle to test and stays on.
        const bool visible = i == 0 || i == last || !widget || widget->RectIn(space).Overlaps(view);
        if (data.Object->IsActive() != visible) data.Object->SetActive(visible);
    }
}

// Choosing the body

void BlockCtrl::SetBlock(Shared<ReportBase> report, MailType MType) {
    ResetScroll();
    CleanBlock();
    // The key belongs to the battle shown before; AddBattleRows sets it anew once rows of a battle
    // have been added.
    if (UIMailMainMgr2::instance) UIMailMainMgr2::instance->SetBattleKey(0);
    if (!report) {
        ResetScroll();
        _CheckBlockVisible();
        return;
    }
    const auto type = static_cast<ReportType>(report->Type());
    // The mail type decides first: the report type is consulted on its own only when the mail is
    // not a guild, backstage or system one. A transport can thus arrive by either way and ends in
    // the same body.
    if (MType == MailType::GUILD_MAIL) {
        if (type == ReportType::GUILD) SetGuildMailBlock(report);
        if (type == ReportType::TRANSPORT) SetTransportBlock(report);
    } else if (MType == MailType::BACKSTAGE_MAIL) {
        SetBackStageMailBlock(report);
    } else if (MType == MailType::SYSTEM_MAIL) {
        SetSystemMailBlock(report);
    } else if (type == ReportType::BATTLE || type == ReportType::PLAYER_BASE_WAR_REPORT_REPORT) {
        SetBaseWarBattleBlock(report);
    } else if (type == ReportType::DETECT) {
        SetDetectBlock(report.As<DetectReport>());
    } else if (type == ReportType::MINING) {
        SetMiningBlock(report);
    } else if (type == ReportType::TRANSPORT) {
        SetTransportBlock(report);
    } else if (type == ReportType::STELLAR_WAR) {
        AddBanner(type, report);
        if (const Ref<BlockStellarWar> war = Add<BlockStellarWar>(BlockID::StellarWar))
            war->SetUp(report.As<StellarWarReportBase>());
    }
    const std::size_t kind = report->Type();
    if (kind < SysPluginMail::bShowReportFlag.size() && SysPluginMail::bShowReportFlag.at(kind)) {
        if (const Ref<Node> debug = AddBlockToTable(BlockID::Debug)) debug->SetActive(false);
    }
    // Culling depends on where the view stands, so the scroll returns to the top first, with the
    // stack complete. Rows of a base battle that come in later get their own pass from
    // AddBattleRows.
    ResetScroll();
    _CheckBlockVisible();
}
