/*
 * Builds the two columns of damage rows and fills them by index. A column is first made with its
 * full number of rows, which start out empty, and the data setters then bring single rows to life,
 * so rows that get no data stay blank. RebuildRows, which does the cloning, also serves the
 * commander grid of BlockPvpCmd.
 */
#include "client/mail/report_views/BlockPvpStat.h"

#include "client/mail/report_views/BlockPvpCmd.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Arranger.h"

REGISTER_COMPONENT(BlockPvpStat);
REGISTER_COMPONENT(BlockPvpStatSingle);

namespace {

constexpr Color kPartner{0, 0, 1, 1};

void Set(const Ref<ui::Label>& label, int value) {
    if (label) label->SetText(std::to_string(value));
}

}  // namespace

template <class Row>
std::vector<Ref<Row>> RebuildRows(const Ref<Node>& grid, const Ref<Node>& item, int count) {
    std::vector<Ref<Row>> rows;
    if (!grid || !item) return rows;
    // The children are taken as a list first and removed from the back, so the removal does not
    // disturb the walk. Inactive children are spared, which keeps a template that lies in the grid
    // itself for the next rebuild.
    const std::vector<Ref<Node>> children = grid->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->IsActiveInHierarchy()) {
            (*child)->SetActive(false);
            (*child)->Destroy();
        }
    }
    for (int i = 0; i < count; ++i) {
        // The copies join the template's parent and take over its scale, rotation and position;
        // the arranger sets their places afterwards.
        const Ref<Node> copy = item->Clone(item->Parent());
        copy->SetLocalScale(item->LocalScale());
        copy->SetLocalRotation(item->LocalRotation());
        copy->SetLocalPosition(item->LocalPosition());
        copy->SetActive(true);
        // A copy without the Row component still adds a null entry, so the indexes keep matching
        // the caller's data; the data setters test for it.
        rows.push_back(copy->GetComponent<Row>());
    }
    if (const Ref<ui::Arranger> arranger = grid->GetComponent<ui::Arranger>()) arranger->Reposition();
    return rows;
}

// The template's body stands in this source file, so other files can link only against the row
// types instantiated here; a further row type needs its own line.
template std::vector<Ref<BlockPvpStatSingle>> RebuildRows(const Ref<Node>&, const Ref<Node>&, int);
template std::vector<Ref<BlockPvpCmdSingle>> RebuildRows(const Ref<Node>&, const Ref<Node>&, int);

// A row

void BlockPvpStatSingle::SetEmpty(bool IsEmpty, bool IsPartner) {
    if (m_SwitchBtn) {
        m_SwitchBtn->SetEnabled(!IsEmpty);
        const Ref<Node> button = m_SwitchBtn->GetNode();
        for (const std::string_view part : {"Ship", "Bar", "Cmd/Actived"}) {
            if (const Ref<Node> found = button->Find(part)) found->SetActive(!IsEmpty);
        }
        if (const Ref<Node> none = button->Find("Cmd/None")) none->SetActive(IsEmpty);
    }
    // The tint marks a partner's row and is left alone on an empty one, whose commander part is
    // hidden.
    if (!IsEmpty && m_CmdBg) m_CmdBg->SetColor(IsPartner ? kPartner : Color::White());
}

void BlockPvpStatSingle::SetStat(std::string_view Name, const UnitStatistics& Stat, bool IsPartner) {
    SetEmpty(false, IsPartner);
    if (m_ShipName) m_ShipName->SetText(Name);
    Set(m_Wp1, Stat.DMG_PHY);
    Set(m_Wp2, Stat.DMG_OPT);
    Set(m_Dot, Stat.DMG_DOT);
    Set(m_Kill, Stat.UNIT_DESTROY);
}

void BlockPvpStatSingle::SetHP(int Cur, int Max) {
    // The product is taken in 64 bits, since a hull above about 10.7 million times 200 would
    // overflow an int. 45 of 60 gives 75 percent and a bar 150 wide; a Max of 0 gives 0 for both.
    const int percent = Max == 0 ? 0 : engine::Divide(int64_t{Cur} * 100, Max);
    const int width = Max == 0 ? 0 : engine::Divide(int64_t{Cur} * static_cast<int>(kFullBar), Max);
    if (m_Percent) m_Percent->SetText(Format::Percent(percent));
    if (m_HPBar) m_HPBar->SetWidth(static_cast<float>(std::max(width, 0)));
}

// The columns

void BlockPvpStat::SetAtkCount(int MaxCnt, int) {
    m_AtkSingleList = RebuildRows<BlockPvpStatSingle>(m_AtkGrid, m_AtkItem, std::max(MaxCnt, 0));
}

void BlockPvpStat::SetDefCount(int MaxCnt, int) {
    m_DefSingleList = RebuildRows<BlockPvpStatSingle>(m_DefGrid, m_DefItem, std::max(MaxCnt, 0));
}

void BlockPvpStat::SetAtkData(int Idx, std::string_view ShipName, const UnitStatistics& Stat, int CurHP, int MaxHP,
                              bool IsPartner) {
    // Without a row at Idx from the last SetAtkCount the data is dropped.
    if (Idx < 0 || Idx >= engine::Count(m_AtkSingleList) || !m_AtkSingleList.at(Idx)) return;
    m_AtkSingleList.at(Idx)->SetStat(ShipName, Stat, IsPartner);
    m_AtkSingleList.at(Idx)->SetHP(CurHP, MaxHP);
}

void BlockPvpStat::SetDefData(int Idx, std::string_view ShipName, const UnitStatistics& Stat, int CurHP, int MaxHP,
                              bool IsPartner) {
    if (Idx < 0 || Idx >= engine::Count(m_DefSingleList) || !m_DefSingleList.at(Idx)) return;
    m_DefSingleList.at(Idx)->SetStat(ShipName, Stat, IsPartner);
    m_DefSingleList.at(Idx)->SetHP(CurHP, MaxHP);
}
