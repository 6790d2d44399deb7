#pragma once

#include "client/ui/foundation/LordInfoChangeItem.h"
#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Label;
}  // namespace ui
class SingleLineButton;
class WindowFrame;

/// The player's name and nickname, each with a change button that starts the rename-card flow.
class UI_LordInfo_RenameWindow : public TweenWindow {
public:
    void InitObj();
    /// Shows the names and opens; nothing while there are no own lord details.
    void SetUp() override;
    void OnClose() override;
    /// The action that opens the name window once a card is used or bought.
    void InitLordUseOrBuyItemMgr(Action<LordInfoChangeItem> openNameWindow);

private:
    void OnCloseClick_();
    void OnClickName_();
    void OnClickNickName_();

    Ref<WindowFrame> frame_;
    Ref<ui::Label> nameLabel_, nickNameLabel_;
    Ref<Node> nameButtonObj_, nickNameButtonObj_;
    Ref<SingleLineButton> nameButtonSLB_, nickNameButtonSLB_;
    int refDepth_ = 0;
};
