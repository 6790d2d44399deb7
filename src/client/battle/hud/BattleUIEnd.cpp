/*
 * Shows the result panel in its victory or defeat form and lets the player leave it with one tap.
 * Reset hides what a result may show, while Enter only turns parts on, so Reset has to come
 * between two different outcomes or the texts and lights of both would be seen. The two setters
 * give the buttons their actions, and a tap then takes both buttons away until the next Enter.
 */
#include "client/battle/hud/BattleUIEnd.h"

#include "client/startup/helpers/Extension.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(BattleUIEnd);

void BattleUIEnd::Reset() {
    for (const Ref<Node>& part : {m_ObjBtnReplayRoot, m_ObjBtnBackRoot, m_Stage1, m_Stage2, m_State2Effect1,
                                  m_State2Effect2, m_TextWin, m_TextLose, m_WinLight1, m_WinLight2, m_LoseBgDeco})
        ShowIfPresent(part, false);
}

void BattleUIEnd::Enter(bool isWin) {
    // DisableAllBtn turns off the nodes of the buttons, while EnterStage2 turns on their roots;
    // without this step a panel used a second time could come up without its buttons.
    for (const Ref<ui::Button>& button : {m_BtnReplay, m_BtnBack}) {
        if (button) button->GetNode()->SetActive(true);
    }
    isWin ? EnterStage2T() : EnterStage2F();
}

void BattleUIEnd::EnterStage2(bool isWin) {
    for (const Ref<Node>& stage : {m_Stage1, m_Stage2}) {
        if (!stage) continue;
        stage->SetActive(true);
        ReTween(stage);
    }
    for (const Ref<Node>& part : {m_State2Effect1, m_State2Effect2, m_ObjBtnReplayRoot, m_ObjBtnBackRoot})
        ShowIfPresent(part, true);
    for (const Ref<Node>& root : {m_ObjBtnReplayRoot, m_ObjBtnBackRoot}) {
        if (root) Extension::ReTween(root, false, 0);
    }
    if (m_Bg) m_Bg->SetColor(isWin ? m_BgColorWin : m_BgColorLose);
    const std::initializer_list<Ref<Node>> shown =
        isWin ? std::initializer_list<Ref<Node>>{m_TextWin, m_WinLight1, m_WinLight2}
              : std::initializer_list<Ref<Node>>{m_TextLose, m_LoseBgDeco};
    for (const Ref<Node>& part : shown) ShowIfPresent(part, true);
}

void BattleUIEnd::EnterStage2T() {
    EnterStage2(true);
}

void BattleUIEnd::EnterStage2F() {
    EnterStage2(false);
}

void BattleUIEnd::ReTween(const Ref<Node>& root) {
    if (!root) return;
    for (const Ref<ui::Tweener>& tweener : root->FindAllInChildren<ui::Tweener>(true)) tweener->Replay(true);
}

void BattleUIEnd::SetBackBtnEvent(Action<> event) {
    if (!m_BtnBack) return;
    // Set comes before += because the second handler joins the caller's action. A button whose
    // setter was not called hides nothing when tapped.
    m_BtnBack->onClick.Set(std::move(event));
    m_BtnBack->onClick += {this, &BattleUIEnd::DisableAllBtn};
}

void BattleUIEnd::SetReplayBtnEvent(Action<> event) {
    if (!m_BtnReplay) return;
    m_BtnReplay->onClick.Set(std::move(event));
    m_BtnReplay->onClick += {this, &BattleUIEnd::DisableAllBtn};
}

void BattleUIEnd::DisableAllBtn() {
    for (const Ref<ui::Button>& button : {m_BtnReplay, m_BtnBack}) {
        if (button) button->GetNode()->SetActive(false);
    }
}
