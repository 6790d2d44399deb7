#pragma once

#include <string>

#include "client/core_bridge/records/MapObjectData.h"
#include "core_api/records/LordRecords.h"
#include "core_api/records/MapRecords.h"
#include "platform/scene/Component.h"

/// The map's tool panel: resource and coordinate search, bookmarks and space-base building.
class GalaxyUIPlayerTools : public engine::Component {
public:
    void ShowHR(bool bShow);
    void ShowPosSearch(UserMapInfo currPos);
    void ShowBookmarkList(bool bRefreshTab, int currSelectedType);
    void ShowEditBookmark(UserMapInfo currPos, int page, const std::string& pointName, bool bShowDuplicateNotice,
                          int bookmarkType);
    void ShowBuildSpaceBasePage(UserMapInfo selectedCoord);
    void ShowBuildSpaceBaseConfirmPage(UserMapInfo selectedCoord, const ObjectData& objData, int drawData);
    void OnGetUserDetail(const QueryUserDetailInfo& data);
    void HideAllUI();
    void OnMapPlayerRefresh(int mapID, const MapPlayerData& mapPlayerData);
    void OnMapObjectRefresh(int mapID, const ::MapObjectData& mapObjData);
    void OnArmySequenceChange(int64_t marchID);
    void OnArmySequenceRemove(int64_t marchID);
};
