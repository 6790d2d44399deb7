/*
 * Builds a column of tabs from templates cloned into a grid and keeps one of them highlighted.
 * Both SetUp forms fill iconList, wire each tab's button through Activate and finish in
 * SetStartIndex, which moves the highlight at once. A click goes through OnPageClick instead: the
 * page's callback runs first, then the highlight slides and the colours change. Indices are looked
 * up through TabAt, so one outside iconList changes no tab.
 */
#include "client/ui/foundation/pages/UI_RightPageController.h"

#include "client/startup/sound/SoundMgr.h"
#include "client/ui/widgets/layout/SafeAreaAdaptor.h"
#include "platform/base/Checked.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Anchors.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

constexpr Color COLOR_ICON_UNSELECTED = Color::Rgb(0xCFCFCF);
constexpr Color COLOR_ICON_SELECTED = Color::Rgb(0xFFAE00);
constexpr Vec2 kTabSize{130, 90};

// A null tab or a path it lacks is skipped, so a template may leave out its separator line or its
// hint.
void ShowPart(Ref<Node> tab, std::string_view path, bool shown) {
    if (const Ref<Node> part = tab ? tab->Find(path) : nullptr) part->SetActive(shown);
}

}  // namespace

REGISTER_COMPONENT(UI_RightPageController);

void UI_RightPageController::ResetPos_() {
    const Ref<ui::Panel> panel = GetNode()->FindInParents<ui::Panel>();
    if (const Ref<ui::Widget> column = GetComponent<ui::Widget>(); panel && column) {
        // The node is the centre of the first tab.
        constexpr float kFirstTabBelowTop = 120;
        const Ref<ui::Anchors> anchors = column->Anchors();
        // Measured from the panel's top right corner, the column spans x from -130 to 0 and y from
        // 45 - 120 = -75 down to -45 - 120 = -165.
        anchors->Set(ui::Edge::Left, panel->GetNode(), 1, -kTabSize.x);
        anchors->Set(ui::Edge::Right, panel->GetNode(), 1, 0);
        anchors->Set(ui::Edge::Top, panel->GetNode(), 1, kTabSize.y / 2 - kFirstTabBelowTop);
        anchors->Set(ui::Edge::Bottom, panel->GetNode(), 1, -kTabSize.y / 2 - kFirstTabBelowTop);
    }
    GetOrAddComponent<SafeAreaAdaptor>();
}

void UI_RightPageController::Init_() {
    grid = Child<ui::Grid>("Content/Grid");
    iconPrefab = Find("Content/Fleet");
    deco_Top = Find("BG/line");
    Anim_Right_BG = Child<ui::TweenPosition>("Content/SelectedLine");
}

// Returns null for an index out of range, which lets callers pass -1 or one past the end without a
// check.
Ref<Node> UI_RightPageController::TabAt(int index) const {
    return index >= 0 && index < engine::Count(iconList) ? iconList[index] : nullptr;
}

void UI_RightPageController::SetUp(const std::vector<std::string>& listTitleName,
                                   const std::vector<std::string>& listSpriteName, int startIndex) {
    Init_();
    // Tabs from an earlier call are hidden and then reused, and a clone is made only where the
    // list is too short. After five titles and then three, the last two tabs stay in iconList,
    // hidden.
    for (const Ref<Node>& tab : iconList) tab->SetActive(false);
    for (int i = 0; i < engine::Count(listTitleName); ++i) {
        if (!TabAt(i)) iconList.push_back(iconPrefab->Clone(grid->GetNode()));
        const Ref<Node> tab = iconList[i];
        tab->Child<ui::Label>("Btn/Normal/Label")->SetText(listTitleName[i]);
        if (i < engine::Count(listSpriteName)) tab->Child<ui::Sprite>("Btn/Normal/icon")->SetSprite(listSpriteName[i]);
        Activate(tab, tab->Child("Btn"), i);
    }
    grid->Reposition();
    SetStartIndex(startIndex);
}

void UI_RightPageController::SetUp(const std::vector<Ref<Node>>& listPrefab, int startIndex) {
    // The list is emptied before its nodes are destroyed, and they go at once, so the grid lays
    // out just the new clones.
    for (const Ref<Node>& tab : std::exchange(iconList, {})) tab->DestroyNow();
    Init_();
    for (int i = 0; i < engine::Count(listPrefab); ++i) {
        if (!listPrefab[i]) continue;
        const Ref<Node> tab = iconList.emplace_back(listPrefab[i]->Clone(grid->GetNode()));
        // Here the whole clone is the button, so it needs a hit area of its own.
        if (!tab->GetComponent<ui::HitBox>()) tab->AddComponent<ui::HitBox>()->SetSize(kTabSize);
        Activate(tab, tab, i);
    }
    grid->Reposition();
    SetStartIndex(startIndex);
}

void UI_RightPageController::Activate(Ref<Node> tab, Ref<Node> button, int index) {
    tab->SetActive(true);
    button->GetOrAddComponent<ui::Button>()->onClick.Set({this, [this, index] { OnPageClick(index); }});
    ChangeSelectedColor(index, false);
}

void UI_RightPageController::SetStartIndex(int startIndex) {
    SetSelectedPos(startIndex);
    Select(startIndex);
}

void UI_RightPageController::OnPageClick(int index) {
    // The click is silent when no callback is registered.
    if (OnClick_) SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    OnClick_(index);
    // The callback may have closed the page and taken this node with it.
    if (!GetNode()) return;
    // This has to come before Select, which stores the new index: PlaySelectedAnim would then find
    // the tab already selected and never slide.
    PlaySelectedAnim(index);
    Select(index);
}

void UI_RightPageController::Select(int index) {
    ChangeSelectedColor(std::exchange(currSelectedIndex, index), false);
    ChangeSelectedColor(index, true);
}

void UI_RightPageController::SetSelectedPos(int toIndex) {
    // An index past the end puts the highlight on the last tab, so 9 with four tabs gives 3. A
    // negative index or an empty list leaves it where it is.
    const Ref<Node> tab = TabAt(std::min(toIndex, engine::Count(iconList) - 1));
    if (!tab) return;
    // A slide still running would overwrite the position set next.
    Anim_Right_BG->SetEnabled(false);
    Anim_Right_BG->SetValue(tab->LocalPosition());
}

void UI_RightPageController::PlaySelectedAnim(int toIndex) {
    if (toIndex == currSelectedIndex || !TabAt(toIndex)) return;
    // Starting from the present value lets a click during a slide carry on from there without a
    // jump.
    Anim_Right_BG->from = Anim_Right_BG->Value();
    Anim_Right_BG->to = TabAt(toIndex)->LocalPosition();
    Anim_Right_BG->Replay();
}

void UI_RightPageController::ChangeSelectedColor(int changedIndex, bool bSelected) {
    const Ref<Node> tab = TabAt(changedIndex);
    if (!tab) return;
    ShowPart(tab, "line", !bSelected);
    // The separator above a tab belongs to the tab before it; the first tab has deco_Top above it
    // instead.
    changedIndex == 0 ? ShowPart(deco_Top, ".", !bSelected) : ShowPart(TabAt(changedIndex - 1), "line", !bSelected);
    ShowPart(tab, "Btn/Normal/Label", bSelected);
    for (const Ref<ui::Sprite>& sprite : tab->FindAllInChildren<ui::Sprite>()) {
        // The shortened text matches both "icon" and "Icon" in node names.
        if (engine::Contains(sprite->GetNode()->Name(), "con"))
            sprite->SetColor(bSelected ? COLOR_ICON_SELECTED : COLOR_ICON_UNSELECTED);
    }
}

void UI_RightPageController::SetHint(int tabIndex, bool bShow) {
    ShowPart(TabAt(tabIndex), "hint", bShow);
}

void UI_RightPageController::ClearHint() {
    for (const Ref<Node>& tab : iconList) ShowPart(tab, "hint", false);
}
