#pragma once

#include "client/ui/foundation/text/Format.h"
#include "core_api/records/MapRecords.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class GalaxyMarchController;
class GalaxyUIObjectInfo;
class GalaxyUnitBeh;
namespace engine {
class Camera;
}

/// The model of one map object at one zoom level.
struct PrefabInfo {
    std::string m_PrefabName;
    bool m_Is2D = false;
    Vec3 m_Scale{1, 1, 1};
    float m_ModelHeight = 0;
    float m_UIHeight = 0;
};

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

    /// The screen margin, in viewport units, within which plates and objects count as on screen.
    static constexpr float SHOW_MAP_OBJ_FADEOUT = 0.75f;
    static PrefabInfo GetPrefabInfo(const Maybe<ObjectData>& objData, int zoomLevel);
    int GetMaxZoomLevel() const;
    int GetCurrZoomLevel() const;
    float GetMapObjZoomValue(float nearValue, float farValue, int minZoomLevel, int maxZoomLevel);
    Ref<engine::Camera> GetGalaxyUICamera();
    bool CheckPosShowInScreen(Vec3 targetPos, float rightOffset, float leftOffset, float topOffset, float bottomOffset);
    int64_t GetCurrentMapObjectKey(int mapX, int mapY) const;
    Ref<GalaxyUnitBeh> GetMapObject(int64_t key);
    Ref<GalaxyMarchController> GetMapMarchController(int64_t marchID);
    bool IsGuildPlayerMapObject(int64_t ownerID, int objType) const;
    GalaxyMarchTeamTag GetGalaxyMarchTeamTag(const MarchObjectData& marchObjData);
    void GroundClick(Vec3 position);
    Vec3 GetClickedPos();
    void OnMouseDrag();
    bool ShowMapObjectInfo(int mapID, int mapX, int mapY);
};
