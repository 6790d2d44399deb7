/*
 * Fills a panel with one row per entry of `m_CurrentBuff` and keeps each row's countdown moving.
 * Init has to run first, since it finds the table and the template row that new rows are copied
 * from. The owner then sets `m_CurrentBuff` and calls SetUpData, and OnFrame rewrites times and
 * bars from the same list. Rows and buffs are matched by index alone.
 */
#include "client/home/buffs/UI_HomeBufferHint.h"

#include <algorithm>

#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/home/buffs/UI_HomeBufferHint.h"
#include "client/home/buffs/UI_HomeBufferIcon.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(UI_HomeBufferHint);

namespace {

constexpr TextId BUFHINTMORESTRID{200040001};

}  // namespace

void UI_HomeBufferHint::Init() {
    Child<ui::Label>("Btn/Label")->SetText(Format::GetTextData(BUFHINTMORESTRID));
    ui::Listen(Child("Btn")).click = {this, &UI_HomeBufferHint::OnClick_ShowMore};
    ui::Listen(Child("BlockBoard")).click = {this, &UI_HomeBufferHint::OnClickBg};
    m_InfoTable = Child<ui::Table>("Fortress/ScrollView/Table");
    m_Info = m_InfoTable->Child("BuffStatus");
    // The template stays hidden; SetUpData switches on the copies it needs.
    m_Info->SetActive(false);
}

void UI_HomeBufferHint::OnEnabled() {
    ui::Tweener::PlayGroup(GetNode());
    FlowMgr::RefreshDepth(GetNode());
}

void UI_HomeBufferHint::AddRow(int buffId) {
    const Ref<Node> node = ui::AddChild(m_InfoTable->GetNode(), m_Info);
    m_Rows.push_back({node, node->Child<ui::Label>("Label_Time"), node->Child<ui::Label>("Label_Name"),
                      node->Child<ui::ProgressBar>("Battery/Progress"),
                      UI_HomeBufferIcon::Create(node->Child("Battery/BuffIcon"), buffId)});
}

void UI_HomeBufferHint::SetUpData() {
    for (size_t i = 0; i < m_CurrentBuff.size(); ++i) {
        const int id = m_CurrentBuff[i].ID;
        // Rows are reused: after three buffs, a list of two rewrites rows 0 and 1 and hides row 2,
        // and a list of four adds one row.
        if (i == m_Rows.size()) AddRow(id);
        const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(id);
        m_Rows[i].name->SetText(buff ? TableValueFormat::_TableValueFormat_BuffData(id, buff->m_DescriptionID) : "");
        // The icon is empty when its template could not be loaded.
        if (m_Rows[i].icon) m_Rows[i].icon->SetBuffID(id);
    }
    for (size_t i = 0; i < m_Rows.size(); ++i) m_Rows[i].node->SetActive(i < m_CurrentBuff.size());
    m_InfoTable->Reposition();
}

void UI_HomeBufferHint::OnFrame() {
    if (m_Rows.empty()) return SetActive(false);
    // The list is public and may change length after SetUpData, so the shorter length bounds the
    // index.
    for (size_t i = 0; i < std::min(m_Rows.size(), m_CurrentBuff.size()); ++i) {
        const int left = Format::TimeLeft(m_CurrentBuff[i].vaild_time);
        const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(m_CurrentBuff[i].ID);
        m_Rows[i].time->SetText(Format::SecondsFormat_WithString(left));
        // With 900 seconds left of a `m_ContinueValue` of 3600 the bar stands at 0.25; the cast
        // keeps the fraction.
        m_Rows[i].progress->SetValue(buff ? static_cast<float>(left) / buff->m_ContinueValue : 0);
    }
}

void UI_HomeBufferHint::OnClick_ShowMore() {
    MainUIMgr::instance->BtnClick_HomeBuff(nullptr);
    SetActive(false);
}
