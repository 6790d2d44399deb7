#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Sprite;
class TextList;
class TweenAlpha;
class TweenScale;
class Widget;
}  // namespace ui

/// A small bubble of text lines that opens beside a tapped control, and closes at a tap on its back cover.
///
/// It finds its parts when it first starts, so it must have been active once before it is used.
class HintWindowVer2 : public engine::Component {
public:
    void AddTxtContent(const std::vector<std::string>& lines);
    /// Without an anchor it opens where it was last placed.
    void PlayOpenClose(bool open, Ref<Node> anchor);
    /// Mode 2 is the narrower bubble of the repairing page; any other mode the width it started with.
    void SwitchMode_FactoryRepair(int mode);
    void OnBBGClick();

private:
    void OnStarted() override;
    void FindParts();

    Ref<ui::Widget> m_Wid_Window;
    Ref<ui::TextList> m_TxtList;
    Ref<ui::Sprite> m_Sp_BBG;
    Ref<ui::TweenAlpha> m_TweenAlpha;
    Ref<ui::TweenScale> m_TweenScale;
    Ref<ui::Sprite> Sp_BG;
    int m_Sp_BG_Width = 0;
    int m_TxtLbl_Width = 0;
    bool m_Found = false;
};
