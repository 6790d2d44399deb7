/*
 * Shows a scrolling list of headed paragraphs and sizes the window to fit it. The blocks are
 * cloned from a hidden template and kept in `_InfoList`; each PopUp hides them all, then fills and
 * shows as many as it has headings. SetUp must come first, because PopUp works on the children it
 * looks up.
 */
#include "client/ui/foundation/dialogs/PopDetailInfoWindow.h"

#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFit.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(PopDetailInfoWindow);

namespace {

/// Heights of the window: a block of one line, and as much as the screen holds well.
constexpr float kLeast = 240, kMost = 560;

}  // namespace

void PopDetailInfoWindow::SetUp() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &PopDetailInfoWindow::OnClose});
    Child<ui::Button>("Content/Top/Close/Btn")->onClick.Set({this, &PopDetailInfoWindow::OnClose});
    _Title = Child<ui::Label>("Content/Top/LabelTitle");
    _Scrollview = Child<ui::ScrollView>("Content/Mid/Scrollview");
    _Table = Child<ui::Table>("Content/Mid/Scrollview/Table");
    _InfoCloner = Child("Content/Mid/InfoCloner");
    _InfoCloner->SetActive(false);
    SetActive(false);
}

void PopDetailInfoWindow::PopUp(std::string_view title, const std::vector<std::string>& titleArray,
                                const std::vector<std::string>& contentArray) {
    FlowMgr::RefreshDepth(GetNode());
    for (const Ref<Node>& block : _InfoList) block->SetActive(false);
    _Title->SetText(title);
    // The headings set the count: with three headings and two contents the third block gets an
    // empty text, and contents beyond the last heading are ignored.
    for (size_t i = 0; i < titleArray.size(); ++i) {
        const Ref<Node> block = BlockAt(i);
        block->Child<ui::Label>("Title")->SetText(titleArray[i]);
        block->Child<ui::Label>("Content")->SetText(i < contentArray.size() ? contentArray[i] : "");
        block->SetActive(true);
    }
    SetActive(true);
    // The table places the blocks before the window is fitted to them, and the scroll goes back to
    // its start once both are done.
    _Table->Reposition();
    WindowFit::ToScroll(Child<ui::Widget>("Content"), _Scrollview, kLeast, kMost);
    _Scrollview->ResetPosition();
    PlayTweenWindow();
}

// Grows the list by one block at most, so `index` may not exceed its size; PopUp keeps to this by
// counting up from 0. With two blocks kept and three headings, 0 and 1 are reused and 2 is cloned
// as "InfoCloner_3".
Ref<Node> PopDetailInfoWindow::BlockAt(size_t index) {
    if (index == _InfoList.size()) {
        _InfoList.push_back(ui::AddChild(_Table->GetNode(), _InfoCloner));
        _InfoList.back()->SetName(fmt::format("InfoCloner_{}", _InfoList.size()));
    }
    return _InfoList[index];
}

void PopDetailInfoWindow::OnClose() {
    TweenWindow::OnClose();
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    Close();
}

// Hides the window before the callback runs, so a callback that calls PopUp again leaves it shown.
void PopDetailInfoWindow::Close() {
    SetActive(false);
    _OnCloseCallback.CallOnce();
}
