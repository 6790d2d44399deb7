/*
 * Shows saved map positions in a tabbed window whose rows can be visited, shared, edited or
 * deleted. RefreshListData copies the marks from the personal and guild plugins into one list per
 * tab, and ChangeTab binds the chosen list to row nodes that are reused and added to when short.
 * Row buttons call back into the window, which passes the work to the map, the chat or the
 * plugins. Build must run before ChangeTab, since it finds the nodes used there. Guild changes
 * arrive through callbacks that find the window through s_Open.
 */
#include "client/galaxy/bookmarks/GalaxyUIPlayerBookmarkList.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/guild/GuildManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/MapPositionText.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/text/Markup.h"

REGISTER_COMPONENT(GalaxyUIPlayerBookmarkList);
REGISTER_COMPONENT(GalaxyUIPlayerBookmarkListContent);

namespace {

constexpr TextId kGo = 100004003;
constexpr TextId kNoAuthority = 199000005;
constexpr TextId kDeleted = 202020019;
constexpr TextId kEmpty = 202020007;
constexpr TextId kTitle = 202020001;
constexpr TextId kCount = 202020006;
constexpr TextId kOfMax = 100002003;
constexpr std::array<TextId, 5> kTabTexts{202020002, 202020003, 202020004, 202020005, 202020009};
constexpr int kTagAuthority = 10;
// Limits for the counter text only; they do not cut the lists. The combined figure is the sum of
// the other two, 100 + 20 = 120, so the three have to be changed together.
constexpr int kPersonalCapacity = 100;
constexpr int kAllWithGuildCapacity = 120;
constexpr int kGuildCapacity = 20;

/// The icons of the personal pages 0 to 3, and of the guild's kinds 0 to 2.
constexpr std::array<std::string_view, 4> kPageIcons{"Icon_BookMark_Mark", "Icon_BookMark_Ally", "Icon_BookMark_Enemy",
                                                     "Icon_BookMark_Defensey"};
constexpr std::array<std::string_view, 3> kGuildIcons{"Icon_BookMark_Attack", "Icon_BookMark_Defensey",
                                                      "Icon_BookMark_Mark"};

}  // namespace

// A row

void GalaxyUIPlayerBookmarkListContent::FindParts() {
    // The name label doubles as the mark that the parts were found, so a reused row does not set
    // up its buttons again.
    if (labelName) return;
    iconType = Find<ui::Sprite>("Content/Sprite_Attributes");
    labelName = Find<ui::Label>("Content/Label_Name");
    labelLoc = Find<ui::Label>("Content/Label_Coordinate");
    labelNumber = Find<ui::Label>("Content/Label_Digital");
    bgNumber = Find("Content/Bg_Circle");
    goBtn = Find<UniversalButton>("Content/Btn_GO/UniversalButton");
    if (goBtn) {
        goBtn->SetUp(ButtonEnum::BLUE, {this, &GalaxyUIPlayerBookmarkListContent::OnContentClickGo});
        goBtn->ShowText(Format::GetTextData(kGo));
    }
    if (const Ref<Node> share = Find("Content/Btn_Share")) {
        ui::Listen(share).click = {this, &GalaxyUIPlayerBookmarkListContent::OnContentClickShare};
    }
    if (const Ref<Node> edit = Find("Content/Btn_Edit")) {
        ui::Listen(edit).click = {this, &GalaxyUIPlayerBookmarkListContent::OnContentClickEdit};
    }
    if (const Ref<Node> erase = Find("Content/Btn_Delete")) {
        ui::Listen(erase).click = {this, &GalaxyUIPlayerBookmarkListContent::OnContentClickDelete};
    }
}

// Keeps its own copies of the mark and position, so the buttons act on what the row shows even
// after the window's lists have been cleared and refilled.
void GalaxyUIPlayerBookmarkListContent::Set(const BookMarkInfo& info, const UserMapInfo& coord,
                                            Ref<GalaxyUIPlayerBookmarkList> list) {
    FindParts();
    parent = std::move(list);
    bookInfo = info;
    currCoord = coord;
    const bool guild = info.page == GalaxyUIPlayerEditBookmark::GuildPage;
    // Switched both ways, because the same row may show a guild mark on one tab and a personal one
    // on the next.
    if (labelNumber) labelNumber->GetNode()->SetActive(guild);
    if (bgNumber) bgNumber->SetActive(guild);
    if (guild) {
        // The index counts from zero and the shown number from one, so index 0 reads "1".
        if (labelNumber) labelNumber->SetText(std::to_string(SysPluginGuild::GetGuildBookMarkInfoIndex(info) + 1));
        // A kind past the end of the table leaves the icon as it was, where at() alone would
        // throw. Guild marks choose by type, personal ones by page.
        if (iconType && info.type < kGuildIcons.size()) iconType->SetSprite(kGuildIcons.at(info.type));
    } else if (iconType && info.page < kPageIcons.size()) {
        iconType->SetSprite(kPageIcons.at(info.page));
    }
    // The description is free text, so markup in it is escaped to show as plain characters.
    if (labelName) labelName->SetText(ui::EscapeMarkup(info.desc));
    if (labelLoc) labelLoc->SetText(MapPositionText(coord.map_id, coord.map_x, coord.map_y));
}

void GalaxyUIPlayerBookmarkListContent::OnContentClickGo() {
    if (parent) parent->OnContentGo(currCoord);
}

void GalaxyUIPlayerBookmarkListContent::OnContentClickShare() {
    Taps::PlayConfirm();
    if (parent) parent->OnContentShare(std::string(bookInfo.desc), currCoord);
}

void GalaxyUIPlayerBookmarkListContent::OnContentClickEdit() {
    Taps::PlayConfirm();
    if (parent) parent->OnContentEdit(bookInfo, false);
}

void GalaxyUIPlayerBookmarkListContent::OnContentClickDelete() {
    Taps::PlayConfirm();
    if (parent) parent->OnContentDelete(bookInfo);
}

// The list

bool GalaxyUIPlayerBookmarkList::isGuildAuthority() {
    // Membership is tested first, so the job is looked up only when guild info exists.
    return GuildManager::IsSelfGuildInfoExist() &&
           GuildManager::CheckJobAuthority(kTagAuthority, GuildManager::GetSelfJob());
}

void GalaxyUIPlayerBookmarkList::OnCreated() {
    Build();
}

void GalaxyUIPlayerBookmarkList::Build() {
    // Both OnCreated and Show come here. The stored template row marks the work as done, which
    // keeps the drag handler below from being added twice.
    if (contentOrig) return;
    SetUp();
    AddClickBackgroundEvent({this, &GalaxyUIPlayerBookmarkList::OnClickCloseView});
    listGrid = Child<ui::Grid>("Content/Scrollview/Grid");
    contentOrig = listGrid->GetNode()->ChildAt(0);
    contentOrig->SetActive(false);
    // The template is also the first row, so three marks need only two clones.
    listContent = {contentOrig->GetOrAddComponent<GalaxyUIPlayerBookmarkListContent>()};

    TabSelected.clear();
    const Ref<Node> tabs = Child("Content/Tab");
    // A tab's number is its place among the children, so their order in the scene must match
    // kTabTexts and the lists in ChangeTab.
    for (int i = 0; i < tabs->ChildCount(); ++i) {
        const Ref<Node> tab = tabs->ChildAt(i);
        if (const auto label = tab->Find<ui::Label>("Label"); label && i < static_cast<int>(kTabTexts.size())) {
            label->SetText(Format::GetTextData(kTabTexts.at(i)));
        }
        // Added even when null, so that the index here stays equal to the tab number.
        TabSelected.push_back(tab->Find("TabSelected"));
        if (TabSelected.back()) TabSelected.back()->SetActive(false);
        // The number is captured by value; each tab keeps its own after the loop has moved on.
        ui::Listen(tab).click = {this, [this, i] { ChangeTab(i); }};
    }
    objListEmpty = Child("Content/Empty");
    if (const auto label = objListEmpty->Find<ui::Label>("Label")) label->SetText(Format::GetTextData(kEmpty));
    labelCnt = Find<ui::Label>("Content/LabelCnt");
    if (const auto title = Find<UITitleBgCtrl>("Content/TitleBg01"))
        title->SetUp(Format::GetTextData(kTitle), nullptr, {this, &GalaxyUIPlayerBookmarkList::OnClickCloseView});
    ui_ScrollView_ = Find<ui::ScrollView>("Content/Scrollview");
    if (ui_ScrollView_) {
        scrollViewOriginPos_ = ui_ScrollView_->GetNode()->LocalPosition();
        ui_ScrollView_->onDragFinished += {this, &GalaxyUIPlayerBookmarkList::UpdateScrollViewPosition_};
    }
    if (const auto box = GetComponent<ui::HitBox>()) box->SetSize(ui::Root::ScreenSize());
}

void GalaxyUIPlayerBookmarkList::OnEnabled() {
    PlayTweenWindow();
    // The guild callbacks are given no window, so they reach the open one through this.
    s_Open = this;
    GuildManager::RegistGuildBookmarkList(&GalaxyUIPlayerBookmarkList::OnGuildBookmarkListCallback);
    GuildManager::RegistGuildBookmarkUpdate(&GalaxyUIPlayerBookmarkList::OnGuildBookmarkUpdateCallback);
}

void GalaxyUIPlayerBookmarkList::OnDisabled() {
    TweenWindow::OnDisabled();
    // Unregisters both callbacks. s_Open is not cleared here, which is why the callbacks also
    // check that the window is active.
    GuildManager::RegistGuildBookmarkList(nullptr);
    GuildManager::RegistGuildBookmarkUpdate(nullptr);
}

// The requested tab counts only the first time; later calls return to the tab last selected.
void GalaxyUIPlayerBookmarkList::Show(bool /*bRefreshTab*/, int tab) {
    Build();
    RefreshListData();
    ChangeTab(currSelected_Tab < 0 ? tab : currSelected_Tab);
}

void GalaxyUIPlayerBookmarkList::RefreshListData() {
    // Every list is emptied first, or a second refresh would show each mark twice.
    for (auto* list : {&subListBkmAll, &subListBkmFavorite, &subListBkmFriend, &subListBkmEnemy, &subListBkmGuild}) {
        list->clear();
    }
    const int personal = SysPluginGalaxy::GetGetBookMarkCount();
    for (int i = 0; i < personal; ++i) {
        const Maybe<BookMarkInfo> mark = SysPluginGalaxy::GetBookMarkInfo(i);
        if (!mark) continue;
        // Pages other than 0 to 2 have no tab of their own, so a mark on page 3 appears only under
        // the tab for all.
        subListBkmAll.push_back(*mark);
        if (mark->page == 0) subListBkmFavorite.push_back(*mark);
        if (mark->page == 1) subListBkmFriend.push_back(*mark);
        if (mark->page == 2) subListBkmEnemy.push_back(*mark);
    }
    // The guild list was emptied above, so its tab shows nothing while guild bookmarks are closed.
    if (!GuildManager::isOpenBookmark()) return;
    const int guild = SysPluginGuild::GetGuildbookmarkCount();
    for (int i = 0; i < guild; ++i) {
        const Maybe<BookMarkInfo> mark = SysPluginGuild::GetGuildBookMarkInfo(i);
        if (!mark) continue;
        subListBkmAll.push_back(*mark);
        subListBkmGuild.push_back(*mark);
    }
}

void GalaxyUIPlayerBookmarkList::CreateContent(int count) {
    // Rows are added but never removed: with three rows, a count of 5 clones two and a count of 2
    // clones none.
    while (static_cast<int>(listContent.size()) < count) {
        const Ref<Node> row = contentOrig->Clone(contentOrig->Parent());
        row->SetLocalScale(contentOrig->LocalScale());
        row->SetLocalRotation(contentOrig->LocalRotation());
        listContent.push_back(row->GetOrAddComponent<GalaxyUIPlayerBookmarkListContent>());
    }
}

void GalaxyUIPlayerBookmarkList::ChangeTab(int tab) {
    if (tab < All || tab > Guild) return;
    // The place in this array is the tab number, and the range check above is what keeps the
    // lookup within its five entries.
    const std::array<const std::vector<BookMarkInfo>*, 5> lists{&subListBkmAll, &subListBkmFavorite, &subListBkmFriend,
                                                                &subListBkmEnemy, &subListBkmGuild};
    const std::vector<BookMarkInfo>& list = *lists.at(tab);
    int capacity = kPersonalCapacity;
    if (tab == All && GuildManager::isOpenBookmark()) capacity = kAllWithGuildCapacity;
    if (tab == Guild) capacity = kGuildCapacity;

    objListEmpty->SetActive(list.empty());
    const int count = static_cast<int>(list.size());
    CreateContent(count);
    // Goes through all rows, not just the first count, so those left over from a longer list are
    // hidden.
    for (int i = 0; i < static_cast<int>(listContent.size()); ++i) {
        const Ref<GalaxyUIPlayerBookmarkListContent>& row = listContent.at(i);
        row->GetNode()->SetActive(i < count);
        if (i < count) {
            const BookMarkInfo& mark = list.at(i);
            row->Set(mark, UserMapInfo(mark.map_id, mark.map_x, mark.map_y), this);
        }
    }
    // The grid is laid out after the rows are switched on or off, and the scroll view is reset
    // after that, so it starts from the new layout.
    listGrid->Reposition();
    if (ui_ScrollView_) ui_ScrollView_->ResetPosition();
    UpdateScrollViewPosition_();

    // The selected tab is negative before the first choice. The old highlight goes off before the
    // new one comes on, so choosing the same tab again leaves it lit.
    if (currSelected_Tab >= 0 && currSelected_Tab < static_cast<int>(TabSelected.size()) &&
        TabSelected.at(currSelected_Tab)) {
        TabSelected.at(currSelected_Tab)->SetActive(false);
    }
    currSelected_Tab = tab;
    if (tab < static_cast<int>(TabSelected.size()) && TabSelected.at(tab)) TabSelected.at(tab)->SetActive(true);
    if (labelCnt) {
        labelCnt->SetText(engine::Concat(Format::GetTextData(kCount), " ", Format::Text(kOfMax, count, capacity)));
    }
}

void GalaxyUIPlayerBookmarkList::UpdateScrollViewPosition_() {
    if (!ui_ScrollView_) return;
    // A list that fits is not held inside its view; it springs back to where it started.
    const bool tall = ui_ScrollView_->CanScroll();
    ui_ScrollView_->keepInside = tall;
    if (!tall) ui_ScrollView_->ResetPosition();
}

void GalaxyUIPlayerBookmarkList::OnContentGo(const UserMapInfo& coord) {
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) galaxy->ChangeView(coord, true);
    OnClickCloseView();
}

void GalaxyUIPlayerBookmarkList::OnContentShare(const std::string& name, const UserMapInfo& coord) {
    OnClickCloseView();
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    const Ref<SysPlugin> hub = SysPlugin::instance;
    if (!hud || !hub || !hub->Chat) return;
    // The chat text uses the converted map point, not the raw coordinates: a mark "Base" on map 3
    // shown at 120, 45 becomes "Base (3:120:45)".
    const Point shown = Format::GetMapBigPoint(coord.map_id, coord.map_x, coord.map_y);
    hud->ShowChatPage(hub->Chat->currentChannel(),
                      engine::Compose("{0} ({1}:{2}:{3})", name, coord.map_id, shown.x, shown.y));
}

void GalaxyUIPlayerBookmarkList::OnContentEdit(const BookMarkInfo& info, bool bShowDuplicateNotice) {
    const bool guild = info.page == GalaxyUIPlayerEditBookmark::GuildPage;
    // Only guild marks need the right; personal ones go straight to the editor.
    if (guild && !isGuildAuthority()) {
        Msg::Show(kNoAuthority);
        return;
    }
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) {
        // One argument carries either the guild kind or the personal page, and the final 1 or 0
        // says which it is.
        galaxy->PopEditBookmark(UserMapInfo(info.map_id, info.map_x, info.map_y), guild ? info.type : info.page,
                                std::string(info.desc), bShowDuplicateNotice, guild ? 1 : 0);
    }
    // The window is only hidden here, unlike Go and Share, which ask GalaxyMain to close it.
    GetNode()->SetActive(false);
}

void GalaxyUIPlayerBookmarkList::OnContentDelete(const BookMarkInfo& info) {
    if (info.page == GalaxyUIPlayerEditBookmark::GuildPage) {
        if (!isGuildAuthority()) {
            Msg::Show(kNoAuthority);
            return;
        }
        // No reply handler is passed for a guild mark; the list is reread when one of the
        // registered guild callbacks fires.
        SentOrTold(SysPluginGuild::DeleteGuildBookmark(info.map_id, info.map_x, info.map_y));
        return;
    }
    // The lists are left alone until the reply, so the mark stays visible while the request is
    // under way.
    SentOrTold(SysPluginGalaxy::DelBookMark(info.id, CoreCallback<&GalaxyUIPlayerBookmarkList::OnRespDelBookMark>));
}

void GalaxyUIPlayerBookmarkList::OnRespDelBookMark(int /*index*/) {
    Msg::Show(kDeleted);
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) {
        galaxy->PopBookmark(false, 0);
        galaxy->RefreshBookMark();
    }
}

// Rereads the marks and rebinds the current tab, which also resets the scroll position. Before any
// tab was chosen it falls back to the first.
void GalaxyUIPlayerBookmarkList::Refresh() {
    RefreshListData();
    ChangeTab(currSelected_Tab < 0 ? 0 : currSelected_Tab);
}

void GalaxyUIPlayerBookmarkList::OnGuildBookmarkListCallback(int /*value*/) {
    if (s_Open && s_Open->IsActiveInHierarchy()) s_Open->Refresh();
}

// The values passed are ignored: whatever changed, the whole list is read again.
void GalaxyUIPlayerBookmarkList::OnGuildBookmarkUpdateCallback(int, int, int, int) {
    if (s_Open && s_Open->IsActiveInHierarchy()) s_Open->Refresh();
}

// The shared way out for the background, the title bar, Go, Share and OnClose; it does nothing
// when there is no GalaxyMain.
void GalaxyUIPlayerBookmarkList::OnClickCloseView() {
    if (const Ref<GalaxyMain> galaxy = GalaxyMain::instance) galaxy->CloseGalaxyUITool();
}

void GalaxyUIPlayerBookmarkList::OnClose() {
    TweenWindow::OnClose();
    OnClickCloseView();
}

void GalaxyUIPlayerBookmarkList::ResetTween() {
    PlayTweenWindow();
}
