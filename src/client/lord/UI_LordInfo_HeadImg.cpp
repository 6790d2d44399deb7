/*
 * Runs the choice of a portrait: a grid of commander portraits, and the way to a picture of the
 * player's own. SetUp finds the parts and builds the grid, and OnEnabled then refreshes ticks and
 * red dots. A tap on an unlocked portrait merely moves the choice held in CurrentCommanderHeadID,
 * which OnConfirm sends; a tap on one for sale asks for payment, and Unlocked later opens the
 * entry. The camera and the gallery report back through callbacks, which hand the picture to the
 * open profile for posting.
 */
#include "client/lord/UI_LordInfo_HeadImg.h"

#include "platform/device/Pictures.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/lord/LordInfoNewMgr.h"
#include "client/lord/device/UI_LordInfo_Camera.h"
#include "client/lord/device/UI_LordInfo_Gallery.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/red_points/RedPointManager.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/effects/SpriteGrayScale.h"
#include "client/ui/widgets/icons/LoadIcon.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Arranger.h"

REGISTER_COMPONENT(UI_LordInfo_HeadImg);

namespace {

constexpr TextId kTitle{200010015}, kConfirm{100004001}, kCamera{200010016}, kGallery{200010017};
constexpr TextId kEnough{102000003}, kShort{102000005};

// Reads back the id that EntryName wrote: "Unit_0012" gives 12. A name without an underscore, or
// with no number after it, gives 0.
int IdOf(const Ref<Node>& entry) {
    const std::string& name = entry->Name();
    const size_t mark = name.find('_');
    return mark == std::string::npos ? 0 : engine::TryParse<int>(name.substr(mark + 1)).value_or(0);
}

// The grey component is added the first time and found again after that, so the same call can grey
// an entry and later give it its colours back. The flag takes effect with the refresh.
void SetGrey(const Ref<Node>& entry, bool grey) {
    const Ref<Node> texture = entry->Find("Texture");
    if (!texture) return;
    const Ref<TextureGrayScale> look = texture->GetOrAddComponent<TextureGrayScale>();
    look->m_IsActive = grey;
    look->RefreshGrayScale();
}

/// A portrait for sale shows its price while it is locked: once the player has asked not to be reminded of payments,
/// a tap on it pays without a question.
void ShowPrice(const Ref<Node>& entry, const CommanderData& row, bool owned) {
    const Ref<Node> price = entry->Find("Price");
    if (!price) return;
    // An owned portrait, or one unlocked in some other way, has its price hidden, whatever state
    // the template was in.
    const bool forSale = !owned && row.m_UnlockCondition == CommanderData::BY_CREDITE;
    price->SetActive(forSale);
    if (!forSale) return;
    // The second unlock value is the amount and the first is the resource to pay with; the payment
    // question takes them in the same sense.
    SetTextIfPresent(price->Find<ui::Label>("ValueLabel"), Format::LongValueFormat(row.m_UnlockValue2));
    if (const Ref<ui::Sprite> icon = price->Find<ui::Sprite>("IconSprite"))
        icon->SetSprite(ResourceType::GetSpriteName(row.m_UnlockValue1));
}

}  // namespace

// Pads the id to four digits: 7 gives "Unit_0007", while 12345 stays whole. The name is the
// entry's link to its portrait: IdOf parses it, Unlocked searches by it and the tap looks for
// "Unit" in it, so all must change together.
std::string UI_LordInfo_HeadImg::EntryName(int id) {
    return fmt::format("Unit_{:04}", id);
}

Ref<Node> UI_LordInfo_HeadImg::Grid() const {
    return GameImgList ? GameImgList->Find("Scroll View/Grid") : nullptr;
}

void UI_LordInfo_HeadImg::SetUp() {
    Atlas = LoadPart<ui::Atlas>("UI/IconLord/UI_IconLord");
    StaticObject = GetNode()->Find("GameChoose/Static");
    GameChoose = GetNode()->Find("GameChoose");
    GameImgList = GetNode()->Find("GameChoose/GameImgList");
    CameraFunction = GetNode()->Find("GameChoose/CameraFunction");
    CameraImgList = GetNode()->Find("GameChoose/CameraFunction/PlayerImage/CameraImgList");
    CameraImgCapture = GetNode()->Find("GameChoose/CameraFunction/PlayerImage/CameraImgCapture");
    if (CameraImgCapture) FunctionCamera = CameraImgCapture->GetOrAddComponent<UI_LordInfo_Camera>();
    if (CameraImgList) FunctionGallery = CameraImgList->GetOrAddComponent<UI_LordInfo_Gallery>();
    InitChooseFunction();
    if (const Ref<UI_TitleController> title = Find<UI_TitleController>("GameChoose/Static/Top04")) {
        title->SetUp(true);
        // The title bar gets no back action here; its close button is the way back to the main
        // panel.
        title->RegisterOnBack(nullptr);
        title->RegisterOnClose(Action<>::Ownerless([] {
            if (LordInfoNewMgr::Instance) LordInfoNewMgr::Instance->SwitchPanel(LordInfoNewMgr::PANEL_MAIN);
        }));
        title->SetTitleText(Format::GetTextData(kTitle));
        // The credits' + leads to the Credit Store, where credits for the portraits for sale are bought.
        title->RegisterOnClickResInfoCreditAddBtn(Action<>::Ownerless([] {
            if (!FlowMgr::instance) return;
            FlowMgr::instance->SaveScreen();
            FlowMgr::instance->ShowShopInfoScene(ShopInfoEnums::GEM_STORE);
        }));
    }
    const Ref<Node> grid = Grid();
    const Ref<Node> unit = GameImgList ? GameImgList->Find("Unit") : nullptr;
    // Without the grid or its template, m_IsSetUp stays false, and OnEnabled and OnDisabled then
    // do nothing.
    if (!grid || !unit) return;
    const std::vector<Ref<Node>> children = grid->Children();
    // The grid's first child is no commander but the tile for a picture of the player's own. It
    // belongs to the scene, so it is kept, and the loops over the entries start at 1.
    if (!children.empty()) {
        ui::Listen(children.front()).click = {this, [this] {
                                                  Taps::PlayConfirm();
                                                  OnClickUseDeviceImg();
                                              }};
    }
    // Clears the entries of an earlier SetUp, which would otherwise appear twice.
    for (size_t i = 1; i < children.size(); ++i) children[i]->DestroyNow();
    // Row 0 is left out: with a count of 5, rows 1 to 4 are read. The index is a position in the
    // table, not the portrait's id, which comes from the row.
    for (int index = 1; index < SysPluginLord::GetCommanderDataCount(); ++index) {
        const Maybe<CommanderData> row = SysPluginLord::GetCommanderDataByIndex(index);
        if (!row) continue;
        const Ref<Node> entry = unit->Clone(grid);
        PlaceUnder(entry, nullptr);
        entry->SetName(EntryName(row->m_ID));
        entry->SetActive(true);
        ShowIfPresent(entry->Find("Sprite"), false);
        LoadIcon::LoadTexture(entry->Find("Texture"),
                              Format::Fill("Icons/Portrait/{0}.png", std::string(row->m_IconName)));
        if (const Ref<ui::Sprite> frame = entry->Find<ui::Sprite>("Static/Frame"); frame && Atlas)
            frame->SetAtlas(Atlas);
        // One answer decides the grey look, the lock and the price, and Unlocked has to undo all
        // three.
        const bool owned = SysPluginPlayer::IsCommanderHeadUnLock(row->m_ID);
        SetGrey(entry, !owned);
        ShowIfPresent(entry->Find("Locker"), !owned);
        ShowPrice(entry, *row, owned);
        // The action holds its own entry, so the tap knows which portrait was meant.
        ui::Listen(entry).click = {this, [this, entry] { OnClickGameImgListUnit(entry); }};
    }
    if (const Ref<ui::Arranger> arranger = grid->GetComponent<ui::Arranger>()) arranger->Reposition();
    if (const Ref<UniversalButton> confirm = Find<UniversalButton>("GameChoose/GameImgList/Confirm/UniversalButton")) {
        confirm->SetUp(ButtonEnum::BLUE, {this, &UI_LordInfo_HeadImg::OnConfirm});
        confirm->ShowText(Format::GetTextData(kConfirm));
    }
    // Set once the grid is complete, since OnEnabled relies on its entries. If the panel is
    // already visible, an OnEnabled that came earlier has returned at its first check, so it is
    // run again here.
    m_IsSetUp = true;
    if (GetNode()->IsActiveInHierarchy()) OnEnabled();
}

void UI_LordInfo_HeadImg::OnEnabled() {
    if (!m_IsSetUp) return;
    BackToThis();
    // The choice starts from the portrait in use, so one that was tapped but not confirmed last
    // time is dropped.
    CurrentCommanderHeadID = SysPluginLord::GetLordID();
    const Ref<Node> grid = Grid();
    if (!grid) return;
    const std::vector<Ref<Node>> entries = grid->Children();
    for (size_t i = 1; i < entries.size(); ++i) {
        const int id = IdOf(entries[i]);
        // Entries whose name leads to no commander keep their marks untouched.
        if (!SysPluginLord::GetCommanderDataByID(id)) continue;
        ShowIfPresent(entries[i]->Find("Check"), id == CurrentCommanderHeadID);
        // The dots are read before the request below reports the new portraits as seen, so this
        // opening still shows them.
        ShowIfPresent(entries[i]->Find("Redpoint"), SysPluginPlayer::IsNewCommanderHead(id));
    }
    // Nothing waits for it: a mark that did not go out leaves the dots, to be seen again at the next opening.
    Unawaited(SysPluginPlayer::SendReqHaveSawNewCommanderHead());
}

// The red points elsewhere are brought up to date as the panel goes, since opening it may have
// cleared some.
void UI_LordInfo_HeadImg::OnDisabled() {
    if (m_IsSetUp) RedPointManager::Instance().UpdateWhenEnterGalaxyOrHome();
}

void UI_LordInfo_HeadImg::OnClickGameImgListUnit(Ref<Node> entry) {
    if (!entry) return;
    const int id = IdOf(entry);
    const Maybe<CommanderData> row = SysPluginLord::GetCommanderDataByID(id);
    if (!row) return;
    // An unlocked portrait is just chosen: nothing is sent until OnConfirm.
    if (SysPluginPlayer::IsCommanderHeadUnLock(id)) {
        const std::vector<Ref<Node>> entries = Grid()->Children();
        // The ticks are taken off all portraits before one is set, so that no two are ticked.
        for (size_t i = 1; i < entries.size(); ++i) ShowIfPresent(entries[i]->Find("Check"), false);
        if (engine::Contains(entry->Name(), "Unit")) ShowIfPresent(entry->Find("Check"), true);
        CurrentCommanderHeadID = id;
        ShowIfPresent(entry->Find("Redpoint"), false);
        return;
    }
    switch (row->m_UnlockCondition) {
        case CommanderData::BY_ACTIVITY:
        // These cannot be paid for here, so the player is merely told that the portrait is locked.
        case CommanderData::BY_ITEM: Msg::Show(TextId{ID_STR_HEAD_LOCKED}); break;
        case CommanderData::BY_CREDITE:
            // The id is copied, as the answer comes after this method has ended, and the profile
            // is looked up then because it may have been closed. The entry stays locked until
            // Unlocked is called.
            CreditConfirmWindow::ShowWindow(row->m_UnlockValue1, row->m_UnlockValue2, Action<int>::Ownerless([id](int) {
                                                if (LordInfoNewMgr::Instance) LordInfoNewMgr::Instance->LordUnlock(id);
                                            }),
                                            kEnough, kShort);
            break;
        // A locked portrait with any other condition does not react to a tap.
        default: break;
    }
}

void UI_LordInfo_HeadImg::OnConfirm() {
    const Ref<LordInfoNewMgr> profile = LordInfoNewMgr::Instance;
    if (!profile) return;
    // Sends the choice even if it is still the portrait in use, and the panel is left without
    // waiting for the answer.
    profile->SendGameImgToServer(CurrentCommanderHeadID);
    profile->SwitchPanel(LordInfoNewMgr::PANEL_MAIN);
}

// Undoes the locked look and then repeats the tap. The core must already count the portrait as
// unlocked by then, because the tap asks again and would otherwise put the payment question once
// more.
void UI_LordInfo_HeadImg::Unlocked(int id) {
    const Ref<Node> grid = Grid();
    const Ref<Node> entry = grid ? grid->Find(EntryName(id)) : nullptr;
    if (!entry) return;
    ShowIfPresent(entry->Find("Locker"), false);
    ShowIfPresent(entry->Find("Price"), false);
    SetGrey(entry, false);
    // The portrait was bought to be worn: it is the choice that OK confirms.
    OnClickGameImgListUnit(entry);
}

// A picture of the player's own

void UI_LordInfo_HeadImg::InitChooseFunction() {
    ChooseFunction = GetNode()->Find("ChooseFunction");
    // Without the chooser there is nothing to wire, and OnClickUseDeviceImg then shows nothing.
    if (!ChooseFunction) return;
    SetTextIfPresent(ChooseFunction->Find<ui::Label>("Panel/TitleBase/TitleLabel"), Format::GetTextData(kTitle));
    SetTextIfPresent(ChooseFunction->Find<ui::Label>("Panel/BtnCamera/Label"), Format::GetTextData(kCamera));
    SetTextIfPresent(ChooseFunction->Find<ui::Label>("Panel/BtnGallery/Label"), Format::GetTextData(kGallery));
    // Ties a button to a method, with the tap sound in front; a button that the panel does not
    // have is passed over.
    const auto bind = [this](std::string_view path, void (UI_LordInfo_HeadImg::*method)()) {
        if (const Ref<Node> button = ChooseFunction->Find(path)) {
            ui::Listen(button).click = {this, [this, method] {
                                            Taps::PlayConfirm();
                                            (this->*method)();
                                        }};
        }
    };
    bind("Panel/BtnCamera", &UI_LordInfo_HeadImg::OnClickCamera);
    bind("Panel/BtnGallery", &UI_LordInfo_HeadImg::OnClickGallery);
    // A machine without a camera is offered the pictures folder alone, in the middle of the panel.
    if (engine::Pictures::CameraCount() == 0) {
        ShowIfPresent(ChooseFunction->Find("Panel/BtnCamera"), false);
        if (const Ref<Node> gallery = ChooseFunction->Find("Panel/BtnGallery")) {
            const Vec3 at = gallery->LocalPosition();
            // Just the sideways position changes: a button at (-120, 30, 0) moves to (0, 30, 0).
            gallery->SetLocalPosition({0, at.y, at.z});
        }
    }
    // The close button returns to the grid of portraits, while a tap outside the chooser goes all
    // the way to the main panel.
    bind("Panel/TitleBase/BtnClose", &UI_LordInfo_HeadImg::BackToThis);
    if (const Ref<Node> outside = ChooseFunction->Find("ColliderPanel/Collider_OutSide")) {
        ui::Listen(outside).click = Action<Ref<Node>>::Ownerless([](Ref<Node>) {
            Taps::PlayConfirm();
            if (LordInfoNewMgr::Instance) LordInfoNewMgr::Instance->SwitchPanel(LordInfoNewMgr::PANEL_MAIN);
        });
    }
}

// The chooser comes on top of the grid, which is not hidden until the camera or the gallery is
// picked.
void UI_LordInfo_HeadImg::OnClickUseDeviceImg() {
    ShowIfPresent(ChooseFunction, true);
}

// The resting state, with the grid shown and the chooser, camera and gallery hidden. It sets all
// seven parts, so it works from whichever view was open; a new view must be hidden here too.
void UI_LordInfo_HeadImg::BackToThis() {
    ShowIfPresent(StaticObject, true);
    ShowIfPresent(ChooseFunction, false);
    ShowIfPresent(GameChoose, true);
    ShowIfPresent(GameImgList, true);
    ShowIfPresent(CameraFunction, false);
    ShowIfPresent(CameraImgList, false);
    ShowIfPresent(CameraImgCapture, false);
}

// StaticObject is not touched: reached from the gallery, which hides it, the camera runs without
// it until BackToThis.
void UI_LordInfo_HeadImg::OnClickCamera() {
    ShowIfPresent(ChooseFunction, false);
    ShowIfPresent(GameChoose, true);
    ShowIfPresent(GameImgList, false);
    ShowIfPresent(CameraFunction, true);
    ShowIfPresent(CameraImgList, false);
    ShowIfPresent(CameraImgCapture, true);
    if (FunctionCamera) FunctionCamera->SetUp({this, &UI_LordInfo_HeadImg::ImgChangeFromCamera});
}

void UI_LordInfo_HeadImg::OnClickGallery() {
    ShowIfPresent(StaticObject, false);
    ShowIfPresent(ChooseFunction, false);
    ShowIfPresent(GameChoose, true);
    ShowIfPresent(GameImgList, false);
    ShowIfPresent(CameraFunction, true);
    ShowIfPresent(CameraImgList, true);
    ShowIfPresent(CameraImgCapture, false);
    if (FunctionGallery) {
        // The three callbacks are the gallery's ways out: over to the camera, with a picked
        // picture, or back to the grid.
        FunctionGallery->SetUp({this, &UI_LordInfo_HeadImg::OnClickCamera},
                               {this, &UI_LordInfo_HeadImg::ImgChangeFromGallery},
                               {this, &UI_LordInfo_HeadImg::BackToThis});
    }
}

void UI_LordInfo_HeadImg::ImgChangeFromGallery(int idx) {
    SelectGalleryIdx = idx;
    const Ref<LordInfoNewMgr> profile = LordInfoNewMgr::Instance;
    if (!profile) return;
    // An index of -1 stands for no picture: nothing is posted, but the main panel opens all the
    // same.
    if (idx != -1 && FunctionGallery) profile->SendGalleryToServer(FunctionGallery->GetFileName(idx));
    profile->SwitchPanel(LordInfoNewMgr::PANEL_MAIN);
}

void UI_LordInfo_HeadImg::ImgChangeFromCamera() {
    // Comes before the check, so that the grid is back even when no picture was taken.
    BackToThis();
    // Leaving the camera without a picture taken posts nothing and keeps the portrait.
    if (LordInfoNewMgr::CameraImgFile.empty()) return;
    // CameraImgFile is how the camera hands over its picture. UploadTextureFile empties it once it
    // has an address to post to, so that the next visit to the camera does not post the same
    // picture again.
    if (LordInfoNewMgr::Instance) LordInfoNewMgr::Instance->SendCaptureToServer();
}
