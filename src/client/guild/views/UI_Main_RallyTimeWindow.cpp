/*
 * Builds a panel with one button for each rally waiting time and passes the tapped one to
 * GuildManager. The window clones its prefab once per time, and each clone reports a tap back
 * through its registered action; the window, not the item, then changes the looks. The choice is
 * stored at the tap itself, so the two buttons that leave the panel simply hide it. SetUp has to
 * run before a choice can be made, since it creates the items and wires the buttons.
 */
#include "client/guild/views/UI_Main_RallyTimeWindow.h"
#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/text/Format.h"

#include "client/guild/GuildManager.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(UI_RallyTime);
REGISTER_COMPONENT(UI_Main_RallyTimeWindow);

namespace {

constexpr TextId kFirstTime{208114011}, kTitle{99}, kDescription{108}, kSetting{110};
/// The one-minute time is for testing, and has no text of its own.
constexpr TextId kOneMinute{955000098};

}  // namespace

void UI_RallyTime::SetUp() {
    activeLabel_ = Child<ui::Label>("Btn/Active/Label");
    selectedLabel_ = Child<ui::Label>("Btn/Selected/Label");
    selectedObj_ = Child("Btn/Selected");
    timeBtn_ = Child("Btn");
    timeBtn_->GetOrAddComponent<ui::Button>()->onClick.Set({this, [this] { OnTimeSelect_(timeBtn_); }});
}

void UI_RallyTime::SetTimeType(RallyTimeType type) {
    timeType_ = type;
    // Apart from the one-minute time, the texts have consecutive ids: a type with the value 2,
    // say, reads text 208114013.
    const std::string text = type == RallyTimeType::MIN_1
                                 ? Format::GetTextData(kOneMinute)
                                 : GuildManager::GetTabelText(kFirstTime + static_cast<int>(type));
    activeLabel_->SetText(text);
    selectedLabel_->SetText(text);
}

void UI_RallyTime::Select() {
    selectedObj_->SetActive(true);
    ui::Tweener::PlayGroup(timeBtn_, 0, true);
}

void UI_RallyTime::UnSelect() {
    ui::Tweener::PlayGroup(timeBtn_, 0, false);
    selectedObj_->SetActive(false);
}

void UI_RallyTime::OnTimeSelect_(Ref<Node>) {
    // The item leaves its own look alone: the window has to unselect the others first, so it is
    // handed the item and calls Select itself.
    if (OnSelect_) OnSelect_(this);
}

bool UI_RallyTime::IsSelected() const {
    // The active state of the selected look is the item's only record of being selected, so other
    // code must not switch that object.
    return selectedObj_->IsActive();
}

std::string UI_RallyTime::Text() const {
    return activeLabel_->Text();
}

void UI_Main_RallyTimeWindow::SetUp() {
    SetTextAt(GetNode(), "Panel/Content/Label_Title", GuildManager::GetTabelText(kTitle));
    SetTextAt(GetNode(), "Panel/Content/Label", GuildManager::GetTabelText(kDescription));
    SetTextAt(GetNode(), "Panel/Content/Setting/Btn/Active/Label", GuildManager::GetTabelText(kSetting));
    Child("Panel/Content/Setting/Btn")
        ->GetOrAddComponent<ui::Button>()
        ->onClick.Set({this, &UI_Main_RallyTimeWindow::OnSetting_});
    Child("Panel/Content/Close/Btn")
        ->GetOrAddComponent<ui::Button>()
        ->onClick.Set({this, &UI_Main_RallyTimeWindow::OnClose_});
    const Ref<ui::Arranger> grid = Child<ui::Arranger>("Panel/Content/Scrollview/Grid");
    // Rows already under the grid go first and the list is emptied with them, so a repeated SetUp
    // keeps no references to destroyed rows.
    for (const Ref<Node>& old : grid->GetNode()->Children()) old->DestroyNow();
    ui_RallyTimeList_.clear();
    for (int type = 0; type < static_cast<int>(UI_RallyTime::RallyTimeType::MAX); ++type) {
        const Ref<Node> node = timeTypePrefab->Clone(grid->GetNode());
        PlaceUnder(node, nullptr);
        node->SetActive(true);
        const Ref<UI_RallyTime> item = node->Child<UI_RallyTime>(".");
        // SetUp finds the labels that SetTimeType writes and the object that Select and UnSelect
        // switch, so it comes first.
        item->SetUp();
        item->SetTimeType(static_cast<UI_RallyTime::RallyTimeType>(type));
        item->RegisterOnSelect({this, &UI_Main_RallyTimeWindow::OnSelectTimeType_});
        type == 0 ? item->Select() : item->UnSelect();
        ui_RallyTimeList_.push_back(item);
    }
    grid->Reposition();
}

void UI_Main_RallyTimeWindow::OnSelectTimeType_(Ref<UI_RallyTime> item) {
    for (const Ref<UI_RallyTime>& each : ui_RallyTimeList_) each->UnSelect();
    item->Select();
    GuildManager::SetRallyTimeType(item->GetTimeType());
}

void UI_Main_RallyTimeWindow::OnSetting_() {
    GetNode()->SetActive(false);
}

void UI_Main_RallyTimeWindow::OnClose_() {
    GetNode()->SetActive(false);
}
