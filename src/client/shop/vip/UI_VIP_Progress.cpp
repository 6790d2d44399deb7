/*
 * Draws the row of numbered level nodes, joined by lines, and moves a marker to the selected one.
 * Refresh throws away the earlier copies and clones the whole row again from hidden templates,
 * keeping nodes and labels in two lists with the same index. A tap finds its node in that list,
 * reports the level to the callback and then selects the node.
 */
#include "client/shop/vip/UI_VIP_Progress.h"

#include <utility>

#include "client/ui/widgets/Taps.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(UI_VIP_Progress);

void UI_VIP_Progress::FindTemplates() {
    if (m_SpriteOut) return;
    m_SpriteSelect = Child<ui::Sprite>("Select");
    m_SpriteIn = Child<ui::Sprite>("Templates/In");
    m_SpriteOut = Child<ui::Sprite>("Templates/Out");
    m_SpriteLine = Child<ui::Sprite>("Templates/Line");
    m_Label = Child<ui::Label>("Templates/Label");
    // Hides the templates through their parent; Add puts the copies under this component's own
    // node, where they can show.
    Child("Templates")->SetActive(false);
}

// The callback has to be stored before Refresh, which makes the nodes tappable only if there is
// one.
void UI_VIP_Progress::SetUp(int Total, int Curr, Action<int> ClickCallback) {
    m_TotalCnt = Total;
    m_CurrCnt = Curr;
    m_Callback = std::move(ClickCallback);
    Refresh();
}

// Each copy is noted in m_CurrChild, the list that Refresh destroys from, so a piece made another
// way would outlive the row. The depths step up from the base: outlines and empty lines, filled
// lines +1, fills +2, the pulse +3 and numbers +4.
Ref<Node> UI_VIP_Progress::Add(const Ref<Node>& source, float x, float y, Color color, int depth) {
    const Ref<Node> copy = source->Clone(GetNode());
    copy->SetActive(true);
    copy->SetLocalPosition({x, y, 0});
    if (const Ref<ui::Widget> widget = copy->GetComponent<ui::Widget>()) {
        widget->SetColor(color);
        widget->SetDepth(depth);
    }
    m_CurrChild.push_back(copy);
    return copy;
}

void UI_VIP_Progress::Refresh() {
    FindTemplates();
    // Select hangs the marker under a node of the row, so it is taken back first, or it would be
    // destroyed along with that node.
    m_SpriteSelect->GetNode()->SetParent(GetNode(), engine::Keep::World);
    // The marker goes back onto the node of the page in view once the nodes are made again.
    const int selected = std::exchange(m_lastSelectIndex, -1);
    m_BtnList.clear();
    m_LabelList.clear();
    for (const Ref<Node>& child : m_CurrChild) child->DestroyNow();
    m_CurrChild.clear();
    if (const Ref<ui::Widget> own = GetComponent<ui::Widget>()) Width = engine::ToInt<int>(own->Width());
    if (m_TotalCnt < 1) return;
    // Whole-number division: a width of 450 with 5 nodes gives 112, so the nodes run from -224 to
    // 224 around the centre. A single node gets 0, which avoids dividing by zero and puts it in
    // the middle.
    const int spacing = m_TotalCnt > 1 ? Width / (m_TotalCnt - 1) : 0;
    const float middle = 0.5f * static_cast<float>(m_TotalCnt - 1);
    const float size = static_cast<float>(m_SizeOut);
    for (int i = 0; i < m_TotalCnt; ++i) {
        const float x = static_cast<float>(spacing) * (static_cast<float>(i) - middle);
        const Ref<Node> node = Add(m_SpriteOut->GetNode(), x, 0, m_ColorOut, m_BaseDepth);
        m_BtnList.push_back(node);
        if (m_Callback) ui::Listen(node).click = {this, &UI_VIP_Progress::BtnClick};
        const Ref<Node> number =
            Add(m_Label->GetNode(), x - 2, -2, i < m_CurrCnt ? m_ColorFontIn : m_ColorFontOut, m_BaseDepth + 4);
        const Ref<ui::Label> label = number->GetComponent<ui::Label>();
        label->SetText(std::to_string(i + 1));
        m_LabelList.push_back(label);
        if (i < m_CurrCnt) {
            // With 3 levels reached out of 5, nodes 0 to 2 are filled, and node 2, the player's
            // own, gets a slightly smaller fill and the pulse.
            const bool own = i == m_CurrCnt - 1;
            const Ref<Node> fill = Add(m_SpriteOut->GetNode(), x, 0, m_ColorIn, m_BaseDepth + 2);
            const float inner = own ? size - 6 : size - 4;
            fill->GetComponent<ui::Widget>()->SetSize(inner, inner);
            if (own) {
                const Ref<Node> pulse = Add(m_SpriteIn->GetNode(), x, 0, m_ColorIn, m_BaseDepth + 3);
                pulse->GetComponent<ui::Widget>()->SetSize(inner, inner);
                if (const auto colour = pulse->GetComponent<ui::TweenColor>()) colour->SetEnabled(true);
                if (const auto scale = pulse->GetComponent<ui::TweenScale>()) scale->SetEnabled(true);
            }
        }
        if (i < m_TotalCnt - 1) {
            const float lineX = static_cast<float>(spacing) * (static_cast<float>(i) - middle + 0.5f);
            Add(m_SpriteLine->GetNode(), lineX, 0, m_ColorOut, m_BaseDepth)->GetComponent<ui::Widget>()->SetHeight(10);
            if (i < m_CurrCnt - 1) {
                Add(m_SpriteLine->GetNode(), lineX, 0, m_ColorIn, m_BaseDepth + 1)
                    ->GetComponent<ui::Widget>()
                    ->SetHeight(8);
            }
        }
    }
    // Gets past Select's test for an unchanged index only because the last index was reset to -1
    // above. If the row has become too short for the old index, nothing is selected.
    Select(selected);
}

void UI_VIP_Progress::Select(int index) {
    if (index == m_lastSelectIndex || index < 0 || index >= static_cast<int>(m_LabelList.size())) return;
    if (m_lastSelectIndex >= 0 && m_lastSelectIndex < static_cast<int>(m_LabelList.size())) {
        // The label left behind goes back to the colour of its level, reached or not.
        m_LabelList.at(m_lastSelectIndex)->SetColor(m_lastSelectIndex < m_CurrCnt ? m_ColorFontIn : m_ColorFontOut);
    }
    m_LabelList.at(index)->SetColor(m_ColorFontIn);
    m_SpriteSelect->GetNode()->SetParent(m_BtnList.at(index), engine::Keep::Local);
    m_SpriteSelect->GetNode()->SetLocalPosition({});
    m_SpriteSelect->GetNode()->SetLocalScale(2);
    m_lastSelectIndex = index;
}

void UI_VIP_Progress::BtnClick(Ref<Node> Btn) {
    Taps::PlayConfirm();
    const auto found = std::ranges::find(m_BtnList, Btn);
    if (found == m_BtnList.end()) return;
    const int index = static_cast<int>(found - m_BtnList.begin());
    // Indexes start at 0 and levels at 1, so the first node reports 1. If the callback has already
    // selected this node, the Select below does nothing.
    if (m_Callback) m_Callback(index + 1);
    Select(index);
}
