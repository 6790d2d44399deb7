#pragma once

#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

class DeclarationItem;
class GuildInfoItem2;
class UI_TitleController;
namespace ui {
class Sprite;
}

/// The first page of the older guild window: the guild's summary and inner declaration, and the buttons of its
/// features. Five of them ask the owner, through the registered actions, to do what the page cannot; an action
/// that was never given makes its button silent.
class UI_Guild_Main_InfoPage : public engine::Component {
public:
    /// No step sets it.
    static inline bool bJunmpHelpScene = false;

    void SetUp(Ref<UI_TitleController> titleCtrl);
    /// Takes the guild's news of names, flag, language, dismissal and declaration until PageLeave.
    void PageEnter();
    void PageLeave();
    void SetGuildInfo_(const GuildInfo& guildInfo);
    void SetHelpBtnRedPoint(bool isHint);
    bool HelpBtnRedPointShown() const;

    void RegisterOnTransferToReactorScene(Action<> action) { OnTransferToReactorScene_ = std::move(action); }
    void RegisterOnTransferToMailScene(Action<> action) { OnTransferToMailScene_ = std::move(action); }
    void RegisterOnTransferToWarScene(Action<> action) { OnTransferToWarScene_ = std::move(action); }
    void RegisterOnTransferToApplicationListScene(Action<> action) {
        OnTransferToPendingListScene_ = std::move(action);
    }
    void RegisterOnTransferToHelpScene(Action<> action) { OnTransferToHelpScene_ = std::move(action); }

    void TransferToReactorScene_();
    void TransferToTechnologyScene_();
    void TransferToShopScene_();
    void TransferToMailScene_();
    void TransferToWarScene_();
    void TransferToHelpScene_();
    void TransferToStellarListScene_();
    void TransferToMessageBoardScene_();
    void TransferToPendingListScene_();
    void ClickColseBtn_();

private:
    void SetUpPage_();
    void RunIfSet_(const Action<>& action);
    void RefillFromOwnGuild_();

    void OnRecvGuildDeclaration_(uint32_t guildID, bool bInner, const std::string& pDeclaration);
    void OnRecvGuildChangeName_(int) { RefillFromOwnGuild_(); }
    void OnRecvGuildChangeCodeName_(int) { RefillFromOwnGuild_(); }
    void OnRecvGuildChangeLanguage_(int) { RefillFromOwnGuild_(); }
    void OnRecvGuildChangeIcon_(int) { RefillFromOwnGuild_(); }
    void OnRecvDismissGuild_(uint32_t) {}
    void OnRecvGuildLeaderChangeName_() { RefillFromOwnGuild_(); }
    void OnDestroyed() override;

    Ref<UI_TitleController> titleCtrl_;
    Ref<GuildInfoItem2> guildInfoItem2_;
    Ref<DeclarationItem> declarationItem_;
    Ref<Node> reactorBtn_, technologyBtn_, shopBtn_, mailBtn_, warBtn_, helpBtn_, stellarListBtn_;
    Ref<ui::Sprite> helpBtnRedPoint_;
    bool isMemberJob_ = false;
    Action<> OnTransferToReactorScene_, OnTransferToMailScene_, OnTransferToWarScene_, OnTransferToPendingListScene_,
        OnTransferToHelpScene_;
};
