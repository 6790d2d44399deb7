#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Button;
class Widget;
}  // namespace ui

/// The panel at the end of the battle replay: victory or defeat in two stages, with replay and back. It takes one tap.
class BattleUIEnd : public engine::Component {
public:
    void Reset();
    void Enter(bool isWin);
    void EnterStage2T();
    void EnterStage2F();
    static void ReTween(const Ref<Node>& root);
    void SetBackBtnEvent(Action<> event);
    void SetReplayBtnEvent(Action<> event);
    void DisableAllBtn();

    Ref<Node> m_ObjBtnBackRoot;
    Ref<Node> m_ObjBtnReplayRoot;
    Ref<ui::Button> m_BtnBack;
    Ref<ui::Button> m_BtnReplay;
    Ref<Node> m_Stage1;
    Ref<Node> m_Stage2;
    Ref<Node> m_State2Effect1;
    Ref<Node> m_State2Effect2;
    Ref<ui::Widget> m_Bg;
    Color m_BgColorWin = Color::White();
    Color m_BgColorLose = Color::White();
    Ref<Node> m_TextWin;
    Ref<Node> m_WinLight1;
    Ref<Node> m_WinLight2;
    Ref<Node> m_TextLose;
    Ref<Node> m_LoseBgDeco;

private:
    void EnterStage2(bool isWin);

    FIELDS(m_ObjBtnBackRoot, m_ObjBtnReplayRoot, m_BtnBack, m_BtnReplay, m_Stage1, m_Stage2, m_State2Effect1,
           m_State2Effect2, m_Bg, m_BgColorWin, m_BgColorLose, m_TextWin, m_WinLight1, m_WinLight2, m_TextLose,
           m_LoseBgDeco);
};
