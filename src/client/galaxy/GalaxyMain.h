#pragma once

#include "core_api/records/MapRecords.h"
#include "core_api/records/MarchRecords.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
}

/// The controller of the galaxy scene.
class GalaxyMain : public engine::Component {
public:
    static inline Ref<GalaxyMain> instance;
    void SetGalaxyCameraShow(bool bShow);
    void SetGalaxyUIRootShow(bool bShow);
    void RefreshScene();
    void KeepViewAsStartPosition();
    void UpdatePlayerObjectFX(int64_t playerID);
    void FollowQuestJump();
    void ClearResourceSearch();
    void ShowFoundTarget(int x, int y, int64_t targetID);
    void ChangeView(UserMapInfo newPos, bool forceZoom2);
    Vec3 CoordToPos(int mapID, float x, float y);
    void RefreshBookMark();
    void CheckCreateTutorialObj();
    Maybe<MarchObjectData> GetTutorialMOD(int64_t ID);

    /// The cell at the centre of the view.
    Maybe<UserMapInfo> currViewPos;
    Vec3 GetTroopScreenPos(int64_t objID);
    Ref<engine::Component> GetMapObjectInfo(int64_t objID);
    Ref<Node> m_TutorialHeroObj;
    Ref<engine::Camera> GetGalaxyCamera();
    Vec2 PosToCoord(int mapID, Vec2 ground);
    void ReturnViewToHome();
    void PosSearch();
    void PopBookmark(bool refreshTab, int selectedType);
    void RefreshMiniMap();
    void RefreshPlayerMarchObject(int64_t playerID);
    void RefreshBookMark(int type, int mapID, int x, int y);
    void ShowPopUpTool(bool show);
    bool HasExistMapObject(int mapID, int mapX, int mapY);
    Maybe<UserMapInfo> currPlayerPos;
};
