#pragma once

#include <string>
#include <vector>

#include "client/core_bridge/records/MapObjectData.h"
#include "client/galaxy/PlayerSet.h"
#include "core_api/records/LordRecords.h"
#include "core_api/records/MapRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Panel;
}
class GalaxyUIPlayerBookmarkList;
class GalaxyUIPlayerEditBookmark;
class GalaxyUIPlayerHR;
class GalaxyUIPlayerPosSearch;

/// The root of the map's tool scene. It shows one of its four pop-ups at a time, when the map scene asks: the
/// coordinate search, the bookmark list, the bookmark editor and the resource search.
class GalaxyUIPlayerTools : public engine::Component {
public:
    void ShowPosSearch(const UserMapInfo& currPos);
    /// False hides every pop-up.
    void ShowHR(bool bShow);
    void ShowEditBookmark(const UserMapInfo& currPos, int page, const std::string& pointName, bool bShowDuplicateNotice,
                          int bookmarkType);
    /// Without `bRefreshTab` only the list's contents are refreshed; a hidden list stays hidden.
    void ShowBookmarkList(bool bRefreshTab, int currSelectedType);
    /// Leaves the camera as it is.
    void HideAllUI();
    bool ShowsAPopUp() const;
    void ShowPopAssetTech(const std::vector<Ref<Node>>& transforms);
    void ShowPopSpaceBase();
    void ShowBuildSpaceBasePage(const UserMapInfo& selectedCoord);
    void ShowBuildSpaceBaseConfirmPage(const UserMapInfo& selectedCoord, const ObjectData& objData, int drawData);
    /// The panel's depth; 100 without a panel.
    int GetDepth() const;

    // Requests and map news that the tools take and have no use for.

    void SetPopAssetTechData(int mapID, const MapObjectData& data, const ObjectData& objData,
                             const SingularityData& singularity);
    void SetPopSpaceBaseData(int mapID, const MapObjectData& data, const ObjectData& objData, const PlayerSet& player);
    void ShowPopScout(const UserMapInfo& coord, const std::string& targetName, int objType, int time, int techIndex);
    void ShowDefencePage(int64_t playerID);
    void OnPlayerSequenceChange(int64_t changePlayerID, int changePlayerTroop);
    void OnPlayerSequenceRemove(int64_t changePlayerID, int changePlayerTroop);
    void OnMapObjectRefresh();
    void OnArmySequenceChange(int64_t marchID);
    void OnArmySequenceRemove(int64_t marchID);
    void OnMapPlayerRefresh(int mapID, const MapPlayerData& data);
    void OnMapObjectRefresh(int mapID, const MapObjectData& data);
    void OnGetUserDetail(const QueryUserDetailInfo& data);

    Ref<Node> uiCamera;
    Ref<GalaxyUIPlayerPosSearch> posSearch;
    Ref<GalaxyUIPlayerBookmarkList> bookmarkList;
    Ref<GalaxyUIPlayerEditBookmark> editBookmark;
    Ref<GalaxyUIPlayerHR> playerHR;
    Ref<ui::Panel> panel;

private:
    void OnCreated() override;
    /// Every pop-up but `keep` off, and the camera as asked.
    void ShowOnly(const Ref<engine::Component>& keep, bool cameraOn);

    FIELDS(uiCamera, posSearch, bookmarkList, editBookmark, playerHR, panel);
};
