/*
 * Holds method bodies that do nothing but pass their own qualified name to NotBuilt. They read
 * none of their arguments, touch no pop-up and no camera, and share no state, so the order of
 * calls does not matter here.
 */
#include "client/galaxy/tools/GalaxyUIPlayerTools.h"
#include "platform/base/NotBuilt.h"

void GalaxyUIPlayerTools::ShowHR(bool) {
    // The name is plain text that nothing ties to the method, so renaming the method means
    // changing the string as well.
    NotBuilt("GalaxyUIPlayerTools::ShowHR");
}

void GalaxyUIPlayerTools::ShowPosSearch(UserMapInfo) {
    NotBuilt("GalaxyUIPlayerTools::ShowPosSearch");
}

void GalaxyUIPlayerTools::ShowBookmarkList(bool, int) {
    NotBuilt("GalaxyUIPlayerTools::ShowBookmarkList");
}

void GalaxyUIPlayerTools::ShowEditBookmark(UserMapInfo, int, const std::string&, bool, int) {
    NotBuilt("GalaxyUIPlayerTools::ShowEditBookmark");
}

void GalaxyUIPlayerTools::ShowBuildSpaceBasePage(UserMapInfo) {
    NotBuilt("GalaxyUIPlayerTools::ShowBuildSpaceBasePage");
}

void GalaxyUIPlayerTools::ShowBuildSpaceBaseConfirmPage(UserMapInfo, const ObjectData&, int) {
    NotBuilt("GalaxyUIPlayerTools::ShowBuildSpaceBaseConfirmPage");
}

void GalaxyUIPlayerTools::OnGetUserDetail(const QueryUserDetailInfo&) {
    NotBuilt("GalaxyUIPlayerTools::OnGetUserDetail");
}

void GalaxyUIPlayerTools::HideAllUI() {
    NotBuilt("GalaxyUIPlayerTools::HideAllUI");
}

void GalaxyUIPlayerTools::OnMapPlayerRefresh(int, const MapPlayerData&) {
    NotBuilt("GalaxyUIPlayerTools::OnMapPlayerRefresh");
}

// The leading `::` takes the record from the global namespace, whatever the class itself may
// declare under that name.
void GalaxyUIPlayerTools::OnMapObjectRefresh(int, const ::MapObjectData&) {
    NotBuilt("GalaxyUIPlayerTools::OnMapObjectRefresh");
}

void GalaxyUIPlayerTools::OnArmySequenceChange(int64_t) {
    NotBuilt("GalaxyUIPlayerTools::OnArmySequenceChange");
}

void GalaxyUIPlayerTools::OnArmySequenceRemove(int64_t) {
    NotBuilt("GalaxyUIPlayerTools::OnArmySequenceRemove");
}
