#include "client/galaxy/bookmarks/GalaxyUIPlayerEditBookmark.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/bookmarks/GalaxyUIPlayerBookmarkList.h"
#include "client/guild/GuildManager.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/AudioManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/MapPositionText.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/base/Format.h"
#include "platform/base/Utf8.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/TextInput.h"

REGISTER_COMPONENT(GalaxyUIPlayerEditBookmark);

namespace {

constexpr TextId kOk = 100004001;
constexpr TextId kCancel = 100004002;
constexpr TextId kPersonalTab = 204000001;
constexpr TextId kGuildTab = 200000002;
constexpr TextId kPersonalTitle = 202020008;
constexpr TextId kGuildTitle = 202020009;
constexpr std::array<TextId, 3> kPersonalKinds{202020003, 202020004, 202020005};
constexpr std::array<TextId, 3> kGuildKinds{202020010, 202020011, 202020003};
constexpr std::array<int, 3> kGuildLimits{2661, 2662, 2663};
constexpr TextId kOfMax = 100002003;
constexpr TextId kFull = 202020018;
constexpr TextId kSaved = 202020020;
constexpr TextId kReplaced = 202020017;
constexpr TextId kReplaceTitle = 100005001;
constexpr TextId kReplaceLine1 = 202020014;
constexpr TextId kReplaceLine2 = 202020015;
constexpr TextId kReplaceLine3 = 202020016;
constexpr TextId kNoAuthority = 199000005;
constexpr int kPersonalLimit = 100;
/// What a bookmark's record holds of its name.
constexpr size_t kNameBytes = 20;
constexpr int kCloseAudio = 1006;
constexpr std::array<std::string_view, 3> kKindPaths{"Content/MarkType/Grid/Table/01_Marked/Btn",
                                                     "Content/MarkType/Grid/Table/02_Friend/Btn",
                                                     "Content/MarkType/Grid/Table/03_Enemy/Btn"};

const Color kSelected = Color::Bytes(255, 174, 0, 255);
const Color kUnselected = Color::Bytes(59, 65, 67, 255);

int GuildLimit(int kind) {
    return static_cast<int>(SysPluginData::GetModulusValue(kGuildLimits.at(kind)));
}

// The veil over a personal bookmark's add from the editor, which its answer or its refusal ends, a late one included,
// and no other part's: one wait for each add, the oldest ended first, so that the late answer of an add whose veil ran
// out leaves standing the wait of one sent since.
TimeoutManager::Waits g_PersonalAdd;

}  // namespace

void GalaxyUIPlayerEditBookmark::OnCreated() {
    Build();
}

void GalaxyUIPlayerEditBookmark::Build() {
    if (okBtn) return;
    inputDesc = Child<ui::TextInput>("Content/Coordinate/Input");
    // The box keeps what the record holds, cut between letters and before a tag that would lose its end, so that the
    // name it shows is the name saved.
    inputDesc->onChange += {this, [this] {
                                const std::string kept = engine::utf8::FitBytes(inputDesc->Value(), kNameBytes);
                                if (kept != inputDesc->Value()) inputDesc->SetValueQuietly(kept);
                            }};
    textLoc = Child<ui::Label>("Content/Coordinate/Title/Label");
    okBtn = Child<UniversalButton>("Content/Btn/UniversalButton");
    okBtn->SetUp(ButtonEnum::BLUE, {this, &GalaxyUIPlayerEditBookmark::OnClickOK});
    okBtn->ShowText(Format::GetTextData(kOk));
    m_LabelTitle = Find<ui::Label>("Content/Title/Label");
    m_ButtonIndividual = Child("Content/Tab/BtnAll/TabButton_02");
    m_ButtonGuild = Child("Content/Tab/BtnGuild/TabButton_02");
    if (const auto label = m_ButtonIndividual->Find<ui::Label>("Label"))
        label->SetText(Format::GetTextData(kPersonalTab));
    if (const auto label = m_ButtonGuild->Find<ui::Label>("Label")) label->SetText(Format::GetTextData(kGuildTab));
    ui::Listen(m_ButtonIndividual).click = {this, [this] {
                                                m_CurrentBookmarkType = BookmarkType::Individual;
                                                ChangeSelectButton();
                                            }};
    ui::Listen(m_ButtonGuild).click = {this, [this] {
                                           m_CurrentBookmarkType = BookmarkType::Guild;
                                           ChangeSelectButton();
                                       }};
    const std::array<void (GalaxyUIPlayerEditBookmark::*)(), 3> picks{
        &GalaxyUIPlayerEditBookmark::OnClickSelectFavorite, &GalaxyUIPlayerEditBookmark::OnClickSelectFriend,
        &GalaxyUIPlayerEditBookmark::OnClickSelectEnemy};
    for (size_t i = 0; i < kinds.size(); ++i) {
        const Ref<Node> button = Child(kKindPaths.at(i));
        KindButton& kind = kinds.at(i);
        kind.img = button->Find<ui::Sprite>("Img");
        kind.icon = button->Find("Icon");
        kind.icon1 = button->Find("Icon1");
        kind.label = button->Find<ui::Label>("Label");
        kind.num = button->Find<ui::Label>("Num");
        kind.SelectedObj = button->Find("Selected");
        ShowIfPresent(kind.SelectedObj, false);
        ui::Listen(button).click = {this, picks.at(i)};
    }
    if (const auto box = GetComponent<ui::HitBox>()) box->SetSize(ui::Root::ScreenSize());
    ChangeSelectButton();
    SetUp();
    AddClickBackgroundEvent({this, [this] { OnClickCloseView(); }});
    if (const Ref<Node> close = Find("Content/Close/Btn")) {
        ui::Listen(close).click = {this, &GalaxyUIPlayerEditBookmark::OnClickCloseView};
    }
}

void GalaxyUIPlayerEditBookmark::OnClose() {
    TweenWindow::OnClose();
    OnClickCloseView();
}

void GalaxyUIPlayerEditBookmark::OnEnabled() {
    s_Open = this;
    GuildManager::RegistGuildBookmarkUpdate(&GalaxyUIPlayerEditBookmark::OnGuildBookmarkUpdateCallback);
    GuildManager::RegisterOnArmyGroupChangeSetting(&GalaxyUIPlayerEditBookmark::OnRecvGuildJobModify);
}

void GalaxyUIPlayerEditBookmark::OnDisabled() {
    TweenWindow::OnDisabled();
    m_AwaitingGuildPush = false;
    m_AwaitingPersonalAdd = false;
    GuildManager::RegistGuildBookmarkUpdate(nullptr);
    GuildManager::RegisterOnArmyGroupChangeSetting(nullptr);
}

void GalaxyUIPlayerEditBookmark::OnDestroyed() {
    GuildManager::RegisterOnArmyGroupChangeSetting(nullptr);
}

void GalaxyUIPlayerEditBookmark::Show(const UserMapInfo& point, int page, const std::string& name,
                                      bool showDuplicateNotice, int bookmarkType) {
    Fill(point, page, name, showDuplicateNotice, bookmarkType);
    PlayTweenWindow();
}

void GalaxyUIPlayerEditBookmark::Fill(const UserMapInfo& point, int page, const std::string& name,
                                      bool showDuplicateNotice, int bookmarkType) {
    Build();
    m_ButtonGuild->Parent()->SetActive(GalaxyUIPlayerBookmarkList::isGuildAuthority());
    SetSelected(0);
    currPos = point;
    currSelectedType = page;
    textLoc->SetText(MapPositionText(point.map_id, point.map_x, point.map_y));
    inputDesc->SetPlaceholder(name);
    inputDesc->SetValue(name);
    bShowDuplicateNotice = showDuplicateNotice;
    const BookmarkType wanted = bookmarkType == 1 ? BookmarkType::Guild : BookmarkType::Individual;
    if (wanted == m_CurrentBookmarkType) {
        OnBookmarkTypeChanged();
    } else {
        m_CurrentBookmarkType = wanted;
        ChangeSelectButton();
    }
}

void GalaxyUIPlayerEditBookmark::SelectButton(const Ref<Node>& tab, bool selected) {
    ShowIfPresent(tab->Find("TabSelected"), selected);
    ShowIfPresent(tab->Find("TabUnselected"), !selected);
}

void GalaxyUIPlayerEditBookmark::ChangeSelectButton() {
    SelectButton(m_ButtonIndividual, m_CurrentBookmarkType == BookmarkType::Individual);
    SelectButton(m_ButtonGuild, m_CurrentBookmarkType == BookmarkType::Guild);
    OnBookmarkTypeChanged();
}

void GalaxyUIPlayerEditBookmark::OnBookmarkTypeChanged() {
    const bool guild = m_CurrentBookmarkType == BookmarkType::Guild;
    for (size_t i = 0; i < kinds.size(); ++i) {
        KindButton& kind = kinds.at(i);
        ShowIfPresent(kind.num ? kind.num->GetNode() : nullptr, guild);
        ShowIfPresent(kind.icon, guild);
        ShowIfPresent(kind.icon1, !guild);
        if (kind.label) kind.label->SetText(Format::GetTextData(guild ? kGuildKinds.at(i) : kPersonalKinds.at(i)));
        if (guild && kind.num) {
            kind.num->SetText(Format::Text(kOfMax, SysPluginGuild::GetGuildbookmarkCountByType(static_cast<uint8_t>(i)),
                                           GuildLimit(static_cast<int>(i))));
        }
    }
    if (m_LabelTitle) m_LabelTitle->SetText(Format::GetTextData(guild ? kGuildTitle : kPersonalTitle));
    if (currSelectedType >= 0 && currSelectedType < 3) SetSelected(currSelectedType);
}

void GalaxyUIPlayerEditBookmark::SetSelected(int kind) {
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
        ShowIfPresent(kinds.at(i).SelectedObj, i == kind);
        if (kinds.at(i).img) kinds.at(i).img->SetColor(i == kind ? kSelected : kUnselected);
    }
    currSelectedType = kind;
}

void GalaxyUIPlayerEditBookmark::OnClickSelectFavorite() {
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    SetSelected(0);
}

void GalaxyUIPlayerEditBookmark::OnClickSelectFriend() {
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    SetSelected(1);
}

void GalaxyUIPlayerEditBookmark::OnClickSelectEnemy() {
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    SetSelected(2);
}

Maybe<BookMarkInfo> GalaxyUIPlayerEditBookmark::FindAtPoint() const {
    const bool guild = m_CurrentBookmarkType == BookmarkType::Guild;
    const int count = guild ? SysPluginGuild::GetGuildbookmarkCount() : SysPluginGalaxy::GetGetBookMarkCount();
    for (int i = 0; i < count; ++i) {
        const Maybe<BookMarkInfo> mark =
            guild ? SysPluginGuild::GetGuildBookMarkInfo(i) : SysPluginGalaxy::GetBookMarkInfo(i);
        if (mark && mark->map_id == currPos.map_id && mark->map_x == currPos.map_x && mark->map_y == currPos.map_y) {
            return mark;
        }
    }
    return {};
}

bool GalaxyUIPlayerEditBookmark::AddPersonalBookmark(int kind, const std::string& name) {
    // The editor stays behind the network veil until the answer: a refused bookmark keeps the name as typed.
    g_PersonalAdd.Start(true);
    m_AwaitingPersonalAdd =
        SysPluginGalaxy::AddBookMark(kind, currPos.map_id, currPos.map_x, currPos.map_y, name,
                                     CoreCallback<&GalaxyUIPlayerEditBookmark::OnPersonalBookmarkAdded>);
    if (!m_AwaitingPersonalAdd) g_PersonalAdd.EndLast();
    return m_AwaitingPersonalAdd;
}

void GalaxyUIPlayerEditBookmark::OnPersonalBookmarkAdded() {
    SysPluginGalaxy::OnRespAddBookMark();
    g_PersonalAdd.EndOne();
    const Ref<GalaxyUIPlayerEditBookmark> editor = s_Open;
    if (!editor || !editor->IsActiveInHierarchy() || !std::exchange(editor->m_AwaitingPersonalAdd, false)) return;
    editor->OnClickCloseView();
}

void GalaxyUIPlayerEditBookmark::OnRefused(int /*result*/) {
    // An add's answer comes only when it was done: a refused one is answered by the error notice alone, which the
    // player has just read. The notice names no request, so only one that comes while an add is away is taken for it.
    if (g_PersonalAdd.Awaited() == 0) return;
    g_PersonalAdd.EndOne();
    // The editor stays open with the name as typed, for another OK; with no add left away, no later answer is its own.
    const Ref<GalaxyUIPlayerEditBookmark> editor = s_Open;
    if (editor && g_PersonalAdd.Awaited() == 0) editor->m_AwaitingPersonalAdd = false;
}

void GalaxyUIPlayerEditBookmark::AddGuildBookmark() {
    // A bookmark that did not go leaves the editor open, to save it again.
    m_AwaitingGuildPush = SentOrTold(
        SysPluginGuild::AddGuildBookmark(GalaxyUIPlayerEditBookmark::GuildPage, currPos.map_id, currPos.map_x,
                                         currPos.map_y, static_cast<uint8_t>(currSelectedType), inputDesc->Value()));
}

void GalaxyUIPlayerEditBookmark::OnClickOK() {
    const bool guild = m_CurrentBookmarkType == BookmarkType::Guild;
    // Only members whose job holds the bookmark authority write the guild's bookmarks.
    if (guild && !GalaxyUIPlayerBookmarkList::isGuildAuthority()) {
        Msg::Show(kNoAuthority);
        return;
    }
    const Maybe<BookMarkInfo> found = FindAtPoint();
    const std::string text = inputDesc->Value();
    const int kind = currSelectedType;
    if (!found) {
        if (!guild) {
            if (SysPluginGalaxy::GetGetBookMarkCount() >= kPersonalLimit) {
                Msg::Show(kFull);
            } else if (AddPersonalBookmark(kind, text)) {
                return;
            }
            OnClickCloseView();
            return;
        }
        if (SysPluginGuild::GetGuildbookmarkCountByType(static_cast<uint8_t>(kind)) >= GuildLimit(kind)) {
            Msg::Show(kFull);
            OnClickCloseView();
            return;
        }
        AddGuildBookmark();
        return;
    }
    if (bShowDuplicateNotice) {
        const std::string where = MapPositionText(found->map_id, found->map_x, found->map_y);
        const std::string message =
            engine::Concat(Format::GetTextData(kReplaceLine1), "\r\n", Format::Text(kReplaceLine2, where), "\r\n",
                           Format::GetTextData(kReplaceLine3));
        const BookMarkInfo old = *found;
        const UserMapInfo point = currPos;
        const Action<> replace = Action<>::Ownerless([guild, old, point, kind, text] {
            if (guild) {
                const bool sent = SentOrTold(SysPluginGuild::AddGuildBookmark(GalaxyUIPlayerEditBookmark::GuildPage,
                                                                              point.map_id, point.map_x, point.map_y,
                                                                              static_cast<uint8_t>(kind), text));
                if (s_Open) s_Open->m_AwaitingGuildPush = sent;
                if (!sent) return;
            } else {
                // The old bookmark goes only where the new one can follow: one that cannot go out keeps it. The
                // replacement's answer is not the editor's, which waits for its own add alone.
                if (!SentOrTold(SysPluginGalaxy::DelBookMark(old.id, nullptr))) return;
                if (!SentOrTold(SysPluginGalaxy::AddBookMark(kind, point.map_id, point.map_x, point.map_y, text,
                                                             CoreCallback<&SysPluginGalaxy::OnRespAddBookMark>)))
                    return;
            }
            Msg::Show(kReplaced);
        });
        if (const Ref<PopWindowManager> popups = PopWindowManager::instance) {
            popups->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kReplaceTitle), {message}, replace,
                                    nullptr, Format::GetTextData(kOk), Format::GetTextData(kCancel));
        }
        OnClickCloseView();
        return;
    }
    if (guild) {
        AddGuildBookmark();
        return;
    }
    SentOrTold(SysPluginGalaxy::EditBookMark(found->id, kind, currPos.map_id, currPos.map_x, currPos.map_y, text,
                                             CoreCallback<&GalaxyUIPlayerEditBookmark::OnRespEditBookMark>));
    OnClickCloseView();
}

void GalaxyUIPlayerEditBookmark::OnRespEditBookMark(int /*index*/, int page) {
    Msg::Show(kSaved);
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy) return;
    // The list that the edit came from shows again, at the bookmark's page, on the map as the player left it. An
    // answer that comes after a window or another of the tools was opened only refreshes it: shown, it would go on
    // top of the window stack, under what the player opened meanwhile.
    const bool bareMap = UIManager::Instance().Count() == 0 && !galaxy->ShowsAToolPopUp();
    galaxy->PopBookmark(bareMap, page + 1);
    galaxy->RefreshBookMark();
}

void GalaxyUIPlayerEditBookmark::OnGuildBookmarkUpdateCallback(int /*type*/, int mapID, int x, int y) {
    // Other members' bookmarks arrive here too; only the answer to this editor's own request closes it.
    const Ref<GalaxyUIPlayerEditBookmark> editor = s_Open;
    if (!editor || !editor->IsActiveInHierarchy() || !editor->m_AwaitingGuildPush) return;
    if (mapID != editor->currPos.map_id || x != editor->currPos.map_x || y != editor->currPos.map_y) return;
    editor->m_AwaitingGuildPush = false;
    Msg::Show(kSaved);
    editor->OnClickCloseView();
}

void GalaxyUIPlayerEditBookmark::OnRecvGuildJobModify(int64_t playerID, int64_t /*armyGroup*/) {
    const Ref<GalaxyUIPlayerEditBookmark> editor = s_Open;
    if (!editor || playerID != SysPluginPlayer::GetUserID()) return;
    // Filled again where it stands: opened again, it would go on top of the window stack over the question it asked,
    // which still lies over it.
    editor->Fill(editor->currPos, editor->currSelectedType, editor->inputDesc->Placeholder(),
                 editor->bShowDuplicateNotice, 0);
}

void GalaxyUIPlayerEditBookmark::OnClickCloseView(Ref<Node> clicked) {
    if (clicked) AudioManager::Instance().PlayAudio(kCloseAudio);
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) galaxy->CloseGalaxyUITool();
}
