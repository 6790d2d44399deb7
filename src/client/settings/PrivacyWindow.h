#pragma once

#include <string>

#include "client/ui/foundation/TweenWindow.h"
#include "platform/base/Math.h"

namespace ui {
class Label;
}  // namespace ui
class UniversalButton;

/// Asks the player to accept the publisher's agreements: a title, a text, up to two links to the documents and one
/// accept button. There is no refusing; the caller closes it once the signing is done.
class PrivacyWindow : public TweenWindow {
public:
    static constexpr float kLongDelay = 2.5f, kShortDelay = 1, kFadeIn = 0.1f;

    void SetUp() override;
    void OnClose() override;
    void OpenUI(const std::string& TitleStr, const std::string& ContentStr, const std::string& AgreeBtnStr,
                Action<> ConfirmAct, bool bDelayPlus);
    void OpenURL(const std::string& newURL);
    void SwitchAlpha(bool bVal);

private:
    void OnURL_Link01Click();
    void OnURL_Link02Click();
    void OnConfirm_();
    void SetLink_(const Ref<ui::Label>& link, int index);

    Ref<Node> m_UIPanel;
    Ref<ui::Label> m_Lbl_Title, m_Lbl_Content, m_Lbl_URL_Link01, m_Lbl_URL_Link02;
    Ref<UniversalButton> m_Btn_Confirm;
    Ref<Node> UIWebView_;
    Vec3 m_URL_Link01Pos, m_URL_Link02Pos;
    Action<> m_TmpOnConfirmAct;
};
