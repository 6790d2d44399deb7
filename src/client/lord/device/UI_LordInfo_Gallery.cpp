#include "client/lord/device/UI_LordInfo_Gallery.h"

#include "client/core_bridge/Msg.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/lord/device/UI_LordInfo_Camera.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/layout/ImgView.h"
#include "platform/base/Checked.h"
#include "platform/base/Files.h"
#include "platform/device/Pictures.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/layout/Arranger.h"

REGISTER_COMPONENT(UI_LordInfo_Gallery);

namespace {

constexpr TextId kCamera{200010016}, kPicturesTooLarge{996000214};

void ClickWithSound(const Ref<Node>& node, Action<> action) {
    if (!node) return;
    ui::Listen(node).click = Action<Ref<Node>>::Ownerless([action](Ref<Node>) {
        Taps::PlayConfirm();
        if (action) action();
    });
}

}  // namespace

void UI_LordInfo_Gallery::SetUp(Action<> switchAction, Action<int> setImgAction, Action<> backAction) {
    // The folder hides the title bar of the portrait choice, which held the choice's place on the window stack.
    Stack();
    SelectedIdx = 0;
    if (!ScrollView) {
        stringList.clear();
        SetTextIfPresent(Find<ui::Label>("Inner/BtnCamera/Label"), Format::GetTextData(kCamera));
        ScrollView = GetNode()->Find("Inner/Scroll View");
        Grid = ScrollView ? ScrollView->Find("Grid") : nullptr;
        CloneUnit = ScrollView ? ScrollView->Find("CloneUnit") : nullptr;
        SwitchAction = switchAction;
        SetImgAction = setImgAction;
        BackToGameChoose = backAction;
        ClickWithSound(GetNode()->Find("Inner/Close/Btn"), BackToGameChoose);
        ClickWithSound(GetNode()->Find("Inner/BtnCamera"), SwitchAction);
        // Nothing to switch to on a machine without a camera.
        ShowIfPresent(GetNode()->Find("Inner/BtnCamera"), engine::Pictures::CameraCount() > 0);
        if (const Ref<ui::Widget> texture = CloneUnit ? CloneUnit->Find<ui::Widget>("Texture") : nullptr) {
            TextureSize = texture->Size();
        }
        if (const Ref<Node> view = GetNode()->Find("ImgView")) {
            m_ImgView = view->GetOrAddComponent<ImgView>();
            m_ImgView->SetUp();
            m_ImgView->SetConfirmEvent({this, &UI_LordInfo_Gallery::SetTargetImgFromGallery});
        }
        UI_LordInfo_Camera::NewCaptrue = true;
    }
    if (!UI_LordInfo_Camera::NewCaptrue) return;
    UI_LordInfo_Camera::NewCaptrue = false;
    ReadList();
}

void UI_LordInfo_Gallery::Stack() {
    UIManager::Instance().AddUI(GetNode(), {this, &UI_LordInfo_Gallery::OnBack});
}

// A picture's preview goes first, back to the folder; then the folder goes, as its close button does.
void UI_LordInfo_Gallery::OnBack() {
    if (m_ImgView && m_ImgView->IsActiveInHierarchy()) {
        m_ImgView->CloseView();
        return Stack();
    }
    if (BackToGameChoose) BackToGameChoose();
}

void UI_LordInfo_Gallery::ReadList() {
    if (Grid) {
        for (const Ref<Node>& entry : Grid->Children()) entry->DestroyNow();
    }
    LoadingIndex = 0;
    std::string error;
    stringList = engine::Pictures::List(LordInfoNewMgr::LordImgPath, &error);
    if (!error.empty()) Msg::Show("access authorize issue:" + error);
    m_Pictures.assign(stringList.size(), {});
    m_TooLarge = 0;
    ShowIfPresent(GetNode()->Find("Inner/Empty"), stringList.empty());
    if (!stringList.empty()) m_Reading.Start(true);
}

std::string UI_LordInfo_Gallery::GetFileName(int idx) const {
    return idx >= 0 && idx < engine::Count(stringList) ? stringList.at(static_cast<size_t>(idx)) : std::string();
}

void UI_LordInfo_Gallery::OnFrame() {
    const int count = engine::Count(stringList);
    if (LoadingIndex < count) {
        LoadEntry(LoadingIndex++);
        if (!TimeoutManager::Instance().IsTimeoutActing()) m_Reading.Start(true);
    } else if (LoadingIndex == count) {
        m_Reading.End();
        ++LoadingIndex;
        if (m_TooLarge > 0) Msg::Show(Format::Text(kPicturesTooLarge, m_TooLarge));
    }
}

// Closed while it reads the folder, it leaves no veil over the portrait choice; open again, it reads on under one.
void UI_LordInfo_Gallery::OnDisabled() {
    m_Reading.End();
}

void UI_LordInfo_Gallery::LoadEntry(int index) {
    const std::string path = GetFileName(index);
    if (path.empty() || !Grid || !CloneUnit) return;
    // A file that cannot be read or is no picture is left out without a word; a picture too large to use is counted,
    // so that the player knows why it is not there.
    bool tooLarge = false;
    const HeadImages::Picture picture = HeadImages::Decode(engine::TryReadFile(path).value_or(""), path, &tooLarge);
    m_TooLarge += tooLarge ? 1 : 0;
    if (!picture) return;
    m_Pictures.at(static_cast<size_t>(index)) = picture;
    const Ref<Node> entry = CloneUnit->Clone(Grid);
    PlaceUnder(entry, nullptr);
    // Named by the file, as a path's slashes would read as steps of a node path.
    entry->SetName(engine::Path(path).filename().string());
    entry->SetActive(true);
    if (const Ref<ui::Picture> texture = entry->Find<ui::Picture>("Texture")) {
        texture->SetTexture(picture.Get());
        // As wide as the template's picture, and as tall as the picture's shape asks.
        const float width = static_cast<float>(picture->Width());
        const float scale = width > 0 ? TextureSize.x / width : 0;
        const float height = std::trunc(scale * static_cast<float>(picture->Height()));
        texture->SetSize({TextureSize.x, std::min(height, TextureSize.y)});
    }
    ui::Listen(entry).click = {this, [this, index] { OnClickUnit(index); }};
    if (const Ref<ui::Arranger> arranger = Grid->GetComponent<ui::Arranger>()) arranger->Reposition();
}

void UI_LordInfo_Gallery::OnClickUnit(int idx) {
    if (idx < 0 || idx >= engine::Count(m_Pictures) || !m_Pictures.at(static_cast<size_t>(idx)) || !m_ImgView) return;
    m_ImgView->Init(m_Pictures.at(static_cast<size_t>(idx)).Get(), idx);
    SelectedIdx = idx;
}

void UI_LordInfo_Gallery::SetTargetImgFromGallery(int) {
    if (SetImgAction) SetImgAction(SelectedIdx);
}
