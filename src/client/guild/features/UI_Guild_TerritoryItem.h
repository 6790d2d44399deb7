#pragma once

#include <cstdint>

#include "client/content/pooling/ObjectPoolBase.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Maybe.h"

class UniversalButton;
namespace ui {
class Label;
}

/// One row of the guild territory window: a slot for a base, a satellite, a resource planet, or the total of one kind
/// of resource star. Its section decides its status; the row lays itself out and handles its four buttons: the hint,
/// the jump to the building, reinforcing a building under construction, and placing a new one.
class UI_Guild_TerritoryItem : public ObjectPoolBase {
public:
    enum EItemCategory : int {
        MainBase,
        SubBase_1,
        SubBase_2,
        Energy,
        Metal,
        Stardust,
        Animatter,
        Satellite,
        EneragyStar,
        MetalStar,
        StardustStar,
        AnimatterStar,
    };
    enum EStatus : int {
        Locked,
        UnlockedCantBuild,
        CanBuild,
        OnBuildingNotJoin,
        OnBuildingJoin,
        Normal,
        Fired,
        InValid
    };

    static constexpr std::string_view kBuildButtonPath = "prefabs/Common/ButtonController/UniversalButton";

    void SetUp() override;
    void SetLabelName();
    void SetStatusByCategory();
    void SetStatus(EStatus status);
    EStatus GetStatus() const { return m_status; }
    void SetIcon();
    void SetLocation(int posX, int posY);
    /// The share in whole percent, 0 for a building with no hit points.
    void SetDurability(int currHP, int maxHP);
    void SetProgress(uint32_t startTime, uint32_t reduceTime);
    void SetRemainderAmount(int64_t amount);
    void SetStarOutput(int amount);
    bool CheckIfCanBuild() const;
    void SetBuildingInfo(UserMapInfo info) { m_buildingInfo = info; }
    void SetCategoryToSatellite() { Category = Satellite; }
    /// 0 for a category outside the list.
    int GetObjID() const;
    Maybe<ObjectData> GetObjData() const;
    bool CheckIsResourcePlanet() const { return Category >= Energy && Category <= Animatter; }
    bool CheckIsGuildBuilding() const {
        return (Category >= MainBase && Category <= SubBase_2) || Category == Satellite;
    }
    bool CheckIsResourceStar() const { return Category >= EneragyStar && Category <= AnimatterStar; }
    void OnRecovery() { OnRecoveryObject(); }

    void OnClickInfo();
    void OnClickLocation();
    void OnClickPlus();
    void OnBuildButtonClick();

    EItemCategory Category = MainBase;

private:
    void ResetLayout();
    void LayOut(const ObjectData& data);
    void GuildResCompleteEvent_Callback();
    void OnDestroyMe() override;

    EStatus m_status = Locked;
    Ref<ui::Label> m_LabelName, m_LableLocked, m_LabelOutput, m_LabelLocation, m_LabelState, m_LabelDurability;
    Ref<Node> m_ObjResStar, m_ObjBase, m_BtnBuild, m_BtnPlus, m_BtnInfo, m_IconBase, m_iconPlus;
    Ref<UniversalButton> m_BtnBuildButton;
    Maybe<UserMapInfo> m_buildingInfo;

    FIELDS(Category);
};
ENUM_NAMES(UI_Guild_TerritoryItem::EItemCategory, MainBase, SubBase_1, SubBase_2, Energy, Metal, Stardust, Animatter,
           Satellite, EneragyStar, MetalStar, StardustStar, AnimatterStar);
