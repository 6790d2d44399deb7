#pragma once

#include <string>

#include "client/ui/foundation/TweenWindow.h"

class UI_InputController;
class WindowFrame;
namespace ui {
class Label;
}

/// The pop-up in which the leader types a new guild name or tag. A text that is too short, too long, has too many
/// ideographs, markup or control characters, or is the one the guild has, is refused before anything is sent.
class UI_InfoChangeWindow : public TweenWindow {
public:
    enum class InfoChangeType { ChangeGuildName, ChangeGuildCodeName };

    static constexpr int MIN_LIMIT_GUILD_NAME_LENGTH = 5;
    static constexpr int MAX_LIMIT_GUILD_NAME_LENGTH = 20;
    static constexpr int MIN_LIMIT_GUILD_CODE_NAME_LENGTH = 3;
    static constexpr int MAX_LIMIT_GUILD_CODE_NAME_LENGTH = 4;

    void SetUp() override;
    void OnClose() override { OnCloseBtnClick(); }
    /// Opens it for one of the two texts.
    void SetUp(InfoChangeType type);
    void OnClickEnterMsg();
    void OnCloseBtnClick();

    Ref<WindowFrame> _WindowFrame;
    Ref<UI_InputController> _InputController;
    Ref<ui::Label> _LabelMsgHint, _LabelMsgTips, _LabelBtnEnter;
    Ref<Node> _BtnEnter;

private:
    void Send_(const std::string& text, bool name);
    void OnAnswer_(int result);
    void Listen_(bool on);

    InfoChangeType _InfoChangeType = InfoChangeType::ChangeGuildName;
    bool _IsInit = false;
    FIELDS(BaseTweenBackground, BaseTweenContent, _WindowFrame, _InputController, _LabelMsgHint, _LabelMsgTips,
           _LabelBtnEnter, _BtnEnter);
};
