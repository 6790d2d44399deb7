#pragma once

#include <string>
#include <vector>

#include "client/galaxy/bookmarks/GalaxyUIPlayerEditBookmark.h"
#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/MapRecords.h"

namespace ui {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace ui
class GalaxyUIPlayerBookmarkList;
class UniversalButton;

/// One row of the bookmark list.
class GalaxyUIPlayerBookmarkListContent : public engine::Component {
public:
    void Set(const BookMarkInfo& info, const UserMapInfo& coord, Ref<GalaxyUIPlayerBookmarkList> list);
    void OnContentClickGo();
    void OnContentClickShare();
    void OnContentClickEdit();
    void OnContentClickDelete();

    Ref<GalaxyUIPlayerBookmarkList> parent;
    Ref<ui::Sprite> iconType;
    Ref<ui::Label> labelName;
    Ref<ui::Label> labelLoc;
    Ref<ui::Label> labelNumber;
    Ref<Node> bgNumber;
    Ref<UniversalButton> goBtn;
    UserMapInfo currCoord;
    BookMarkInfo bookInfo;

private:
    void FindParts();
};

/// The list of the player's and the guild's bookmarks, in five tabs, with go, share, edit and delete for each row.
/// It remembers its tab for as long as it lives, so later requests for another tab show the one last used.
class GalaxyUIPlayerBookmarkList : public TweenWindow {
public:
    enum Tab { All, Favorite, Friend, Enemy, Guild };

    void Show(bool bRefreshTab, int tab);
    void RefreshListData();
    void ChangeTab(int tab);
    void CreateContent(int count);
    void UpdateScrollViewPosition_();
    void OnContentGo(const UserMapInfo& coord);
    void OnContentDelete(const BookMarkInfo& info);
    void OnContentEdit(const BookMarkInfo& info, bool bShowDuplicateNotice);
    void OnContentShare(const std::string& name, const UserMapInfo& coord);
    void OnClickCloseView();
    void OnClose() override;
    void ResetTween();
    static void OnRespDelBookMark(int index);
    static void OnGuildBookmarkListCallback(int value);
    static void OnGuildBookmarkUpdateCallback(int type, int mapID, int x, int y);
    /// Whether the player may write guild bookmarks.
    static bool isGuildAuthority();

    Ref<Node> contentOrig;
    Ref<ui::Grid> listGrid;
    int currSelected_Tab = -1;
    Ref<Node> objListEmpty;
    Ref<ui::Label> labelCnt;
    std::vector<Ref<GalaxyUIPlayerBookmarkListContent>> listContent;
    std::vector<BookMarkInfo> subListBkmAll, subListBkmFavorite, subListBkmFriend, subListBkmEnemy, subListBkmGuild;
    std::vector<Ref<Node>> TabSelected;
    Ref<ui::ScrollView> ui_ScrollView_;
    Vec3 scrollViewOriginPos_;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Build();
    void Refresh();

    static inline Ref<GalaxyUIPlayerBookmarkList> s_Open;
};
