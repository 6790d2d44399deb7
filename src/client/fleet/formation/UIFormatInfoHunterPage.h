#pragma once

#include <string_view>

#include "client/fleet/formation/FormatInfoEnums.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
}
class UniversalButton;

/// The formation window's waiting screen while the hunter event looks for a match, with its cancel button. The match
/// is asked for a second after the page shows; cancelling before then asks for nothing.
class UIFormatInfoHunterPage : public engine::Component {
public:
    void SetUp();
    void InitHunterPage();
    void InitBtns();
    void MatchHunter();
    void OnClickCancelBtn();
    void RegisterOnToggleFormatInfoPageCallback(Action<FormatInfoEnums::FormatInfoPage> callback) {
        OnToggleFormatInfoPageCallback = std::move(callback);
    }
    bool IsMatchPending() { return IsCallPending(&UIFormatInfoHunterPage::SignHunter); }

private:
    void SignHunter();
    /// No match comes: the page goes back to the formation.
    void OnSignRefused();

    Ref<Node> m_LoadingObj;
    Ref<ui::Label> m_LoadingLabel;
    Ref<Node> m_CancelBtnObj;
    Ref<Node> m_CancelBtnUBObj;
    Ref<UniversalButton> m_CancelBtnUB;
    Action<FormatInfoEnums::FormatInfoPage> OnToggleFormatInfoPageCallback;
};
