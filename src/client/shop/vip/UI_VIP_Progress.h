#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// The VIP levels as a row of numbered nodes joined by lines: those up to the player's level filled, the player's own
/// pulsing, and a marker on the node of the page in view. A tap reports the node's level.
class UI_VIP_Progress : public engine::Component {
public:
    int Width = 900;
    int m_SizeOut = 40;
    int m_BaseDepth = 0;
    Color m_ColorIn = Color::Rgba(0xFFD35CFF), m_ColorTween = Color::Rgba(0xFFFFFFFF),
          m_ColorOut = Color::Rgba(0x3A5A7AFF);
    Color m_ColorFontIn = Color::Rgba(0x0B1A2EFF), m_ColorFontOut = Color::Rgba(0xC8F5FFFF);
    int m_TotalCnt = 0;
    int m_CurrCnt = 0;
    Action<int> m_Callback;
    FIELDS(Width, m_SizeOut, m_BaseDepth, m_ColorIn, m_ColorTween, m_ColorOut, m_ColorFontIn, m_ColorFontOut);

    void SetUp(int Total, int Curr, Action<int> ClickCallback);
    void Refresh();
    void Select(int index);
    void BtnClick(Ref<Node> Btn);
    int SelectedIndex() const { return m_lastSelectIndex; }
    const std::vector<Ref<Node>>& Nodes() const { return m_BtnList; }

private:
    void FindTemplates();
    Ref<Node> Add(const Ref<Node>& source, float x, float y, Color color, int depth);

    Ref<ui::Sprite> m_SpriteSelect, m_SpriteIn, m_SpriteOut, m_SpriteLine;
    Ref<ui::Label> m_Label;
    std::vector<Ref<Node>> m_CurrChild;
    std::vector<Ref<Node>> m_BtnList;
    std::vector<Ref<ui::Label>> m_LabelList;
    int m_lastSelectIndex = -1;
};
