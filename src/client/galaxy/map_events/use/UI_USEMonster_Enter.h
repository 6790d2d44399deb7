#pragma once

#include "client/core_bridge/TextId.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

/// The main screen's entry of the monster event: the gauge in per cent, or a warning once the monsters are out. A tap
/// opens the event window, after the core's fresh list when the monsters are out (at once while the connection is being
/// restored, whose sign-in drops that list).
class UI_USEMonster_Enter : public engine::Component {
public:
    static constexpr TextId ID_STR_TOKILLMONSTER{202050001}, ID_STR_HASMONSTER{202050002};

    void ChangeState(bool bHasMonster, int nPercent);
    void SendQueryMsgBeforeOpen();
    void OpenUSEUI();
    bool CheckInQuery() const { return m_QueryDataFlag; }
    void OnClickEnter();

    /// Raised when the window's scene has loaded.
    Event<> OnOpenUSEUIEvent;

private:
    void OnCreated() override;
    void Bind();
    void OnLoaded();

    Ref<ui::Sprite> icon;
    Ref<ui::Label> labelWarning, labelPercent;
    Ref<ui::ProgressBar> progressBar;
    bool m_QueryDataFlag = false;
};
