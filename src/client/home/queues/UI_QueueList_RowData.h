#pragma once

#include <string>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "client/home/queues/IUI_QueueList_Item.h"
#include "client/home/queues/UI_QueueListManager.h"
#include "client/ui/widgets/buttons/GreyPress.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace ui {
class Label;
class Sprite;
class Widget;
}  // namespace ui
class HintLabelItem;

/// One queue in the list: its name or its job, and a button that suits its status.
class UI_QueueList_RowData : public IUI_QueueList_Item {
public:
    enum class BtnType { Invalid, Go, Help, SpeedUp, Disable };

    void SetUp() override;
    /// Once a second: arms the button again, and counts an open hint down.
    void DoUpdate();
    void SetSequenceData(const UI_QueueListManager::SingleQueueData& data);
    /// Shows the model's status, leaving the availability button as it is.
    void RepeatPerSecond();

    void SetIdle();
    void SetWorking(bool bNeedHelp);
    void SetLocked();
    void SetDisable();
    void SetBtnType(BtnType i_btnType);
    void ShowAliveTimeHint(bool show) { m_TimeBtn->SetActive(show); }

    std::string GetQueueName() const;
    std::string GetQueueJobValue() const;
    std::string GetQueueJobTimeString() const;
    std::string GetTimeHintString() const;

    void OnBtnClick();
    void OnTimeHintClick(Ref<Node> go);

    UI_QueueListManager::Type CategoryToStatus() const;
    int Order() const { return order; }

private:
    void FindParts();
    void ShowStatus(UI_QueueListManager::Status status);
    void ShowWithoutJob(TextId status, BtnType button);

    int order = 1;
    Ref<ui::Label> m_LblName;
    Ref<ui::Label> m_LblValue;
    Ref<ui::Label> m_LblStatusAndTime;
    Ref<ui::Sprite> m_SpriteBtnIcon;
    Ref<ui::Sprite> m_SpriteBtnBg;
    /// Grey while an ask for help waits for its answer.
    Ref<ui::Widget> m_Btn;
    GreyPress m_BtnPress;
    Ref<Node> m_ObjProgressBar;
    Ref<ui::Sprite> m_SpriteProgressBar;
    Ref<Node> m_TimeBtn;
    /// The button acts once between two refreshes.
    bool m_ClickBlocked = false;
    int m_AvailableTime = UI_QueueListManager::kAlwaysAvailable;
    std::vector<Ref<HintLabelItem>> m_HintLabelList;
    FIELDS(order);
};
