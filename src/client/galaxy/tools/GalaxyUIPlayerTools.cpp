/*
 * Switches the map's tool pop-ups so that opening one closes the others. OnCreated fills the
 * references that are still empty from child nodes. The methods that open a pop-up go through
 * ShowOnly, which sets the camera, hides the rest and settles the scene's depth, and only then
 * hand the pop-up its data. A pop-up that was not found stays null; a request for it still hides
 * the others.
 */
#include "client/galaxy/tools/GalaxyUIPlayerTools.h"

#include <algorithm>

#include "client/galaxy/bookmarks/GalaxyUIPlayerBookmarkList.h"
#include "client/galaxy/bookmarks/GalaxyUIPlayerEditBookmark.h"
#include "client/galaxy/tools/GalaxyUIPlayerHR.h"
#include "client/galaxy/tools/GalaxyUIPlayerPosSearch.h"
#include "client/startup/flow/FlowMgr.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Panel.h"

REGISTER_COMPONENT(GalaxyUIPlayerTools);

namespace {

constexpr int kNoPanelDepth = 100;

template <class T>
void Adopt(Ref<T>& field, const Ref<Node>& root, std::string_view path) {
    // A reference that is already set wins, and the path is searched only for an empty one.
    // Without such a child the field stays null, which the other methods check for.
    if (field) return;
    const Ref<Node> child = root->Find(path);
    if (child) field = child->GetOrAddComponent<T>();
}

// A null pop-up is skipped, so callers can pass all four fields unchecked.
void Switch(const Ref<engine::Component>& popUp, bool on) {
    if (popUp) popUp->GetNode()->SetActive(on);
}

}  // namespace

void GalaxyUIPlayerTools::OnCreated() {
    if (!uiCamera) uiCamera = Find("Camera");
    Adopt(posSearch, GetNode(), "Pop_Search");
    Adopt(bookmarkList, GetNode(), "Pop_Bookmark");
    Adopt(editBookmark, GetNode(), "Pop_Editbookmark");
    Adopt(playerHR, GetNode(), "Pop_HR");
    if (!panel) panel = GetComponent<ui::Panel>();
}

// With a null `keep` all four pop-ups go off and the depth is left alone.
void GalaxyUIPlayerTools::ShowOnly(const Ref<engine::Component>& keep, bool cameraOn) {
    if (uiCamera) uiCamera->SetActive(cameraOn);
    for (const Ref<engine::Component>& popUp :
         std::initializer_list<Ref<engine::Component>>{posSearch, bookmarkList, editBookmark, playerHR}) {
        if (popUp != keep) Switch(popUp, false);
    }
    // The scene took its depths when it loaded and stays while its pop-ups come and go. One that opens goes on top of
    // the window stack, so it comes over every window opened since, as any window that opens does; one already up
    // keeps its place under what was opened over it.
    if (keep && !keep->GetNode()->IsActive()) FlowMgr::RefreshDepth(GetNode());
    // Has to follow the depth test above, which asks whether the pop-up is still off. Switched on
    // first, it would look already open and the scene would keep its old depth.
    Switch(keep, true);
}

void GalaxyUIPlayerTools::ShowPosSearch(const UserMapInfo& currPos) {
    ShowOnly(posSearch, false);
    if (posSearch) posSearch->Show(currPos);
}

void GalaxyUIPlayerTools::ShowHR(bool bShow) {
    if (!bShow) {
        HideAllUI();
        return;
    }
    ShowOnly(playerHR, false);
}

void GalaxyUIPlayerTools::ShowEditBookmark(const UserMapInfo& currPos, int page, const std::string& pointName,
                                           bool bShowDuplicateNotice, int bookmarkType) {
    ShowOnly(editBookmark, false);
    if (editBookmark) editBookmark->Show(currPos, page, pointName, bShowDuplicateNotice, bookmarkType);
}

void GalaxyUIPlayerTools::ShowBookmarkList(bool bRefreshTab, int currSelectedType) {
    // Without the tab refresh ShowOnly is skipped, so the camera, the depth and the other pop-ups
    // stay as they are while the list takes the new type.
    if (bRefreshTab) ShowOnly(bookmarkList, false);
    if (bookmarkList) bookmarkList->Show(false, currSelectedType);
}

void GalaxyUIPlayerTools::HideAllUI() {
    for (const Ref<engine::Component>& popUp :
         std::initializer_list<Ref<engine::Component>>{posSearch, bookmarkList, editBookmark, playerHR}) {
        Switch(popUp, false);
    }
}

bool GalaxyUIPlayerTools::ShowsAPopUp() const {
    const std::initializer_list<Ref<engine::Component>> popUps{posSearch, bookmarkList, editBookmark, playerHR};
    // Activity is asked for the whole hierarchy, so a pop-up that is switched on under a hidden
    // parent does not count.
    return std::ranges::any_of(
        popUps, [](const Ref<engine::Component>& popUp) { return popUp && popUp->GetNode()->IsActiveInHierarchy(); });
}

void GalaxyUIPlayerTools::ShowPopAssetTech(const std::vector<Ref<Node>>& /*transforms*/) {
    // The camera goes on although no pop-up stays open; the nodes passed in are not used.
    ShowOnly(nullptr, true);
}

void GalaxyUIPlayerTools::ShowPopSpaceBase() {
    ShowOnly(nullptr, true);
}

void GalaxyUIPlayerTools::ShowBuildSpaceBasePage(const UserMapInfo& /*selectedCoord*/) {
    // Here the camera goes off together with the pop-ups, unlike in ShowPopSpaceBase.
    ShowOnly(nullptr, false);
}

void GalaxyUIPlayerTools::ShowBuildSpaceBaseConfirmPage(const UserMapInfo& /*selectedCoord*/,
                                                        const ObjectData& /*objData*/, int /*drawData*/) {
    ShowOnly(nullptr, false);
}

int GalaxyUIPlayerTools::GetDepth() const {
    return panel ? panel->Depth() : kNoPanelDepth;
}

// The tools have no page for these, so they take them and do nothing.

void GalaxyUIPlayerTools::SetPopAssetTechData(int, const MapObjectData&, const ObjectData&, const SingularityData&) {}
void GalaxyUIPlayerTools::SetPopSpaceBaseData(int, const MapObjectData&, const ObjectData&, const PlayerSet&) {}
void GalaxyUIPlayerTools::ShowPopScout(const UserMapInfo&, const std::string&, int, int, int) {}
void GalaxyUIPlayerTools::ShowDefencePage(int64_t) {}
void GalaxyUIPlayerTools::OnPlayerSequenceChange(int64_t, int) {}
void GalaxyUIPlayerTools::OnPlayerSequenceRemove(int64_t, int) {}
void GalaxyUIPlayerTools::OnMapObjectRefresh() {}
void GalaxyUIPlayerTools::OnArmySequenceChange(int64_t) {}
void GalaxyUIPlayerTools::OnArmySequenceRemove(int64_t) {}
void GalaxyUIPlayerTools::OnMapPlayerRefresh(int, const MapPlayerData&) {}
void GalaxyUIPlayerTools::OnMapObjectRefresh(int, const MapObjectData&) {}
void GalaxyUIPlayerTools::OnGetUserDetail(const QueryUserDetailInfo&) {}
