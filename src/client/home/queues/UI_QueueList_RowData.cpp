/*
 * Draws one row of the queue list and answers the taps on it. SetSequenceData and RepeatPerSecond
 * both end in ShowStatus, which picks the look for a status; the look's method then asks the
 * UI_QueueListManager for the job's name, value, progress and time by category and order. The row
 * holds no copy of the job, only the availability time, the tap guard, the noted press and the
 * open hint's label. SetUp has to come first, because the drawing steps write through the child
 * references it finds.
 */
#include "client/home/queues/UI_QueueList_RowData.h"

#include <array>
#include <string_view>
#include <utility>

#include "client/home/queues/QueueKind.h"
#include "client/home/queues/UI_QueueList_RowData.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintLabelItem.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Pivot.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_QueueList_RowData);

namespace {

using Status = UI_QueueListManager::Status;

constexpr TextId ID_STR_LV{100006009};
constexpr TextId ID_STR_SHIPNUM{100002004};
constexpr TextId ID_STR_IDEL{100006039};
constexpr TextId ID_STR_LOCKED{100006040};
constexpr TextId kNotHired{200071005};
constexpr TextId kTimeLeft{100000014};

struct ButtonLook {
    std::string_view background;
    std::string_view icon;
};

/// By BtnType.
constexpr std::array kButtonLooks{ButtonLook{"btn_gray", "Icon_Go"}, ButtonLook{"btn_green", "Icon_Go"},
                                  ButtonLook{"btn_blue", "Icon_Help03"}, ButtonLook{"btn_blue", "Icon_SpeedUp"},
                                  ButtonLook{"btn_gray", "Icon_Lock03"}};

UI_QueueListManager& Model() {
    return UI_QueueListManager::Instance();
}

}  // namespace

void UI_QueueList_RowData::SetUp() {
    // The name label doubles as the mark that the parts were found, so a second SetUp neither
    // looks them up nor attaches the listeners again.
    if (!m_LblName) FindParts();
    m_ClickBlocked = false;
}

void UI_QueueList_RowData::FindParts() {
    m_LblName = Child<ui::Label>("Label_Queue");
    m_LblValue = Child<ui::Label>("Label_Nub");
    m_LblStatusAndTime = Child<ui::Label>("Label_Type");
    m_SpriteBtnIcon = Child<ui::Sprite>("Btn/Icon");
    m_SpriteBtnBg = Child<ui::Sprite>("Btn/Bg");
    m_Btn = Child<ui::Widget>("Btn");
    m_ObjProgressBar = Child("ProgressBar");
    m_SpriteProgressBar = Child<ui::Sprite>("ProgressBar/Progress");
    m_TimeBtn = Child("BtnTime");

    ui::Listen(Child("Btn")).click = {this, &UI_QueueList_RowData::OnBtnClick};
    ui::Listen(m_TimeBtn).click = {this, &UI_QueueList_RowData::OnTimeHintClick};
    ShowAliveTimeHint(false);
}

void UI_QueueList_RowData::DoUpdate() {
    m_ClickBlocked = false;
    // Empty references have to go first, because the loop below dereferences every one that is
    // left.
    std::erase_if(m_HintLabelList, [](const Ref<HintLabelItem>& item) { return !item; });
    for (const Ref<HintLabelItem>& item : m_HintLabelList) item->Label()->SetText(GetTimeHintString());
}

void UI_QueueList_RowData::SetSequenceData(const UI_QueueListManager::SingleQueueData& data) {
    ShowStatus(data.m_Status);
    m_AvailableTime = data.m_AvailableTime;
    // The sentinel kAlwaysAvailable is the one value that hides the time button. Any other value
    // shows it, and GetTimeHintString words those below 1 differently.
    ShowAliveTimeHint(m_AvailableTime != UI_QueueListManager::kAlwaysAvailable);
}

void UI_QueueList_RowData::RepeatPerSecond() {
    ShowStatus(Model().GetQueueStatus(CategoryToStatus(), order));
}

void UI_QueueList_RowData::ShowStatus(Status status) {
    // The table lays its rows out again only when this row appears or disappears, so a refresh
    // that keeps the row visible costs no layout.
    if (const bool shown = status != Status::Hide; shown != IsActive()) {
        SetActive(shown);
        GetNode()->FindInParents<ui::Table>()->RepositionLater();
    }
    switch (status) {
        // A hidden row keeps its old texts; the call that shows it again also fills it afresh.
        case Status::Hide: return;
        case Status::Idle: return SetIdle();
        case Status::Working: return SetWorking(false);
        case Status::NeedHelp: return SetWorking(true);
        case Status::Disable: return SetDisable();
        // Locked has no case of its own and lands here, as would a status added without one.
        default: return SetLocked();
    }
}

void UI_QueueList_RowData::SetIdle() {
    ShowWithoutJob(ID_STR_IDEL, BtnType::Go);
}

void UI_QueueList_RowData::SetLocked() {
    ShowWithoutJob(ID_STR_LOCKED, BtnType::Invalid);
}

// Reads the same as a locked row and differs only in the button, which carries the lock icon
// instead of the grey Icon_Go.
void UI_QueueList_RowData::SetDisable() {
    ShowWithoutJob(ID_STR_LOCKED, BtnType::Disable);
}

void UI_QueueList_RowData::ShowWithoutJob(TextId status, BtnType button) {
    m_ObjProgressBar->SetActive(false);
    m_LblStatusAndTime->SetText(Format::GetTextData(status));
    m_LblName->SetText(GetQueueName());
    // Only a job has a value to show. SetWorking turns the label on again, so the two methods have
    // to stay a pair on this label and on the progress bar.
    m_LblValue->SetActive(false);
    SetBtnType(button);
}

// Every figure is read from the model at each call, so repeating the call is what moves the bar
// and the remaining time. The flag changes nothing but the button.
void UI_QueueList_RowData::SetWorking(bool bNeedHelp) {
    m_LblName->SetText(Model().GetQueueJobName(CategoryToStatus(), order));
    m_LblValue->SetActive(true);
    m_LblValue->SetText(GetQueueJobValue());
    m_ObjProgressBar->SetActive(true);
    m_SpriteProgressBar->SetFillAmount(Model().GetQueueJobProgress(CategoryToStatus(), order));
    m_LblStatusAndTime->SetText(GetQueueJobTimeString());
    SetBtnType(bNeedHelp ? BtnType::Help : BtnType::SpeedUp);
}

void UI_QueueList_RowData::SetBtnType(BtnType i_btnType) {
    // The enum's value is the index: SpeedUp is 3 and gives btn_blue with Icon_SpeedUp. The order
    // of the table and of BtnType must match, and a type without an entry makes at() throw.
    const ButtonLook& look = kButtonLooks.at(static_cast<size_t>(i_btnType));
    m_SpriteBtnBg->SetSprite(look.background);
    m_SpriteBtnIcon->SetSprite(look.icon);
    // Set at every call, so the grey goes away by itself once the wait ends or the row gets
    // another button.
    m_Btn->SetGrey(i_btnType == BtnType::Help && UI_QueueListManager::SingleQueueData::HelpAwaited());
    // Has to follow SetGrey, since it notes the look that line has just given the button.
    m_BtnPress.NoteLook(m_Btn->IsGrey());
}

std::string UI_QueueList_RowData::GetQueueName() const {
    // Ships are named by their order, while build and tech rows take the entry under 1 whatever
    // their order is. A kind that is not found gives an empty name.
    const QueueKind* kind = QueueKind::Find(CategoryToStatus(), category == Category::Ship ? order : 1);
    return kind ? Format::GetTextData(kind->name) : std::string();
}

std::string UI_QueueList_RowData::GetQueueJobValue() const {
    return Format::Text(category == Category::Ship ? ID_STR_SHIPNUM : ID_STR_LV,
                        Model().GetQueueJobValue(CategoryToStatus(), order));
}

std::string UI_QueueList_RowData::GetQueueJobTimeString() const {
    return Format::SecondsFormat_WithString(Model().GetQueueJobRemainderTime(CategoryToStatus(), order));
}

std::string UI_QueueList_RowData::GetTimeHintString() const {
    // A time of 0 or less gets the kNotHired text alone; from 1 up the remaining time follows the
    // caption in bold.
    if (m_AvailableTime < 1) return "[000000]" + Format::GetTextData(kNotHired);
    return "[000000]" + Format::GetTextData(kTimeLeft) + "[b]" + Format::ToRemainTimeString(m_AvailableTime) +
           "[/b][-]";
}

void UI_QueueList_RowData::OnBtnClick() {
    // A Help that shows grey takes no tap: the list sets its look once a frame, so in the frame in which the answer
    // came it still shows grey while the wait has ended. Nor does a touch that came down on it grey, though the answer
    // lit it under the finger.
    const bool grey = m_Btn && m_Btn->IsGrey();
    // Returns before the guard is set, so a refused tap does not use up the one action allowed
    // until the next DoUpdate.
    if (grey || m_BtnPress.Now(grey)) return UI_QueueListManager::DoClickSound(Status::Disable);
    // The guard keeps a hasty second tap from acting twice; a locked row only says what opens it, at every tap.
    const bool locked = Model().GetQueueStatus(CategoryToStatus(), order) == Status::Locked;
    // The exchange sets the guard and yields its old value: the first tap reads false and goes on,
    // a second reads true and stops here unless the queue is locked. DoUpdate and SetUp clear it.
    if (std::exchange(m_ClickBlocked, true) && !locked) return;
    Model().JumpTo(CategoryToStatus(), order);
}

void UI_QueueList_RowData::OnTimeHintClick(Ref<Node> go) {
    const Ref<HintLabelItem> item = HintLabelItem::Create(GetTimeHintString(), 300);
    item->SetFontSize(20);
    const Ref<ui::Label> label = item->Label();
    label->SetPivot(ui::Pivot::Right);
    label->SetOverflow(ui::Overflow::ResizeBoth);
    label->SetColor(Color::White());
    label->SetLineSpacing(3);
    // Replaces the list rather than adding to it, so DoUpdate rewrites only the hint opened last.
    m_HintLabelList = {item};
    PopWindowManager::instance->hintWindow->PopUp(go->Position(), {item->GetNode()}, ui::Pivot::Right, true);
}

UI_QueueListManager::Type UI_QueueList_RowData::CategoryToStatus() const {
    switch (category) {
        case Category::Build: return UI_QueueListManager::Type::Build;
        case Category::Tech: return UI_QueueListManager::Type::Tech;
        case Category::Ship: return UI_QueueListManager::Type::Ship;
    }
    // Reached only by a category outside the three above, since each case returns.
    return UI_QueueListManager::Type::Max;
}
