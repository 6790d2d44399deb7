#pragma once

#include "client/guild/windows/UIGuildCreate.h"

/// The name or tag pop-up of the modification window: a new text costs credits, and the same text is refused.
class UIGuildModifyInputWindow : public UIGuildCreateInputWindow {
public:
    static constexpr int ID_STR_CONFIRM_BTN = 100004001;
    static constexpr int ID_STR_THE_SAME_NAME = 208114004;

    void SetButton() override;
    void OnClickConfirmBtn() override;
    void SetInputDefaultValue(std::string value) { m_DefalutValue = std::move(value); }
    void OnClickDoubleCheckCreateBtn();
    /// These two write the label and close only when the core has made the change.
    void OnRecvGuildChangeName(int resultCode);
    void OnRecvGuildChangeShortName(int resultCode);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void TakeRenamed(int resultCode);

    std::string m_DefalutValue;
};

/// The creation window turned to editing the player's own guild: the emblem, name and tag each for credits from their
/// own pop-ups, and the announcement, recruitment and language sent together on confirm when they changed.
class UIGuildModify : public UIGuildCreate {
public:
    static constexpr int ID_STR_GUILD_SETTING_TITLE = 208110002;
    static constexpr int ID_STR_CONFIRM_BTN = 100004001;

    void InitData() override;
    void SetTitle() override;
    void SetButton() override;
    void SetInputWindow() override;
    void OnClickEditIconBtn() override;
    void OnClickIconWindowConfirmBtn(const std::vector<uint16_t>& iconArray) override;
    void OnClickShortNameBtn() override;
    void OnClickNameBtn() override;
    void CheckCreateBtnStatus() override;

    void OnClickComfirmBtn();
    void SetGuildChangeLanguage();
    void SetNeedApplication();
    void SetGuildDeclaration();
    void OnRecvGuildChangeLanguage(int) {}

private:
    void OnDisabled() override;

    Ref<UIGuildModifyInputWindow> ModifyWindow() const;

    /// None when the player had no guild at set-up: then nothing is sent.
    bool m_HasGuild = false;
    std::string m_original_inner_declaration;
    uint16_t m_original_language_setting = 0;
    bool m_original_need_application = false;
};
