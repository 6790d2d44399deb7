/*
 * Shows the player's two names and passes a tap on either change button to LordUseOrBuyItemMgr,
 * together with which name is meant and the depth to open at. InitObj finds the widgets, and SetUp
 * must follow it, since it fills the labels and measures the depth that the taps use. Closing only
 * hides the node, so the same widgets serve the next SetUp.
 */
#include "client/lord/pages/UI_LordInfo_RenameWindow.h"

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/lord/LordInfoMgr.h"
#include "client/lord/LordUseOrBuyItemMgr.h"
#include "client/lord/pages/LordPageParts.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_LordInfo_RenameWindow);

namespace {

constexpr TextId kTitle{200010010}, kChangeName{35}, kChangeNickName{36}, kNameHint{200010002}, kNickNameHint{900388};
constexpr int kWidth = 490, kHeight = 320;
constexpr std::string_view kNoNickName = "-";

}  // namespace

void UI_LordInfo_RenameWindow::InitObj() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &UI_LordInfo_RenameWindow::OnCloseClick_});
    // The frame is set up once; a later InitObj finds frame_ filled and skips the block.
    if (!frame_ && (frame_ = Find<WindowFrame>("Content/WindowFrame"))) {
        frame_->SetUp();
        frame_->RegisterOnClickCloseBtn({this, &UI_LordInfo_RenameWindow::OnCloseClick_});
        frame_->SetSize(kWidth, kHeight);
        frame_->SetTitle(Format::GetTextData(kTitle));
    }
    nameButtonObj_ = GetNode()->Find("Content/RenameInfo/Name/NameButton");
    nickNameButtonObj_ = GetNode()->Find("Content/RenameInfo/NickName/NickNameButton");
    nameButtonSLB_ = lord_pages::SetUpTextButton(nameButtonObj_, ButtonEnum::BLUE, kChangeName,
                                                 {this, &UI_LordInfo_RenameWindow::OnClickName_});
    nickNameButtonSLB_ = lord_pages::SetUpTextButton(nickNameButtonObj_, ButtonEnum::BLUE, kChangeNickName,
                                                     {this, &UI_LordInfo_RenameWindow::OnClickNickName_});
    nameLabel_ = Find<ui::Label>("Content/RenameInfo/Name/NameLabel");
    nickNameLabel_ = Find<ui::Label>("Content/RenameInfo/NickName/NickNameLabel");
}

// The action is handed on to LordUseOrBuyItemMgr through a static function; this window keeps no
// copy and does not call it itself.
void UI_LordInfo_RenameWindow::InitLordUseOrBuyItemMgr(Action<LordInfoChangeItem> openNameWindow) {
    LordUseOrBuyItemMgr::RegisterOnSetUpSettingNameWindow(std::move(openNameWindow));
}

void UI_LordInfo_RenameWindow::SetUp() {
    LordInfoMgr& lords = LordInfoMgr::Instance();
    // Leaves before the opening tween too, so without lord details neither the texts nor the depth
    // change.
    if (!lords.MyLord()) return;
    SetTextIfPresent(nameLabel_, LordInfoMgr::GetMyNameWithoutGuild());
    // A lord without a nickname shows a dash under its heading rather than nothing.
    const std::string nickName = SysPluginPlayer::GetUserNickName();
    // The choice yields a string_view, which for a real nickname points into the local string;
    // that string lives until SetUp returns.
    SetTextIfPresent(nickNameLabel_, nickName.empty() ? kNoNickName : nickName);
    SetTextAt(GetNode(), "Content/RenameInfo/Name/Hint", Format::GetTextData(kNameHint));
    SetTextAt(GetNode(), "Content/RenameInfo/NickName/Hint", Format::GetTextData(kNickNameHint));
    // Measured anew at each opening. If the highest panel here lies at 40, the card window is
    // asked for at 41 and so comes up in front.
    refDepth_ = Format::GetMaxPanelDepth(GetNode());
    PlayTweenWindow();
}

// Ends in the same handler as the background and the frame's close button, so each of these ways
// plays the sound and hides the window.
void UI_LordInfo_RenameWindow::OnClose() {
    TweenWindow::OnClose();
    OnCloseClick_();
}

void UI_LordInfo_RenameWindow::OnCloseClick_() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    GetNode()->SetActive(false);
}

void UI_LordInfo_RenameWindow::OnClickName_() {
    LordUseOrBuyItemMgr::Instance().ShowUseOrBuyItemWindow(LordInfoChangeItem::NAME, refDepth_ + 1);
}

void UI_LordInfo_RenameWindow::OnClickNickName_() {
    LordUseOrBuyItemMgr::Instance().ShowUseOrBuyItemWindow(LordInfoChangeItem::NICKNAME, refDepth_ + 1);
}
