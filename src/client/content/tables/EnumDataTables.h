/*
 * Numbers the tables and ties each number to a file name and a row class. Retrieve() does the
 * lookup, and the two static getters build on it, falling back to an empty name and a null class.
 */
#pragma once

#include <string_view>

#include "platform/base/Maybe.h"

/// The designer tables that the client reads itself, in the order they are loaded.
enum class EnumDataTables {
    None,
    TextData,
    ActivityData,
    AreaData,
    BuffData,
    BuffItemData,
    BuffStyleData,
    BuffViewData,
    BuildData,
    CaptainLVData,
    CaptainTypeData,
    CashData,
    CommanderData,
    ConditionTypeData,
    CoordinateGroupData,
    DailyCheckInData,
    DrawingData,
    ItemData,
    LevelData,
    LevelFlagData,
    MapSettingData,
    MeritLotteryData,
    NewEffectData,
    NewGroundSetData,
    NewModuleData,
    NewModuleQualityData,
    NewObjectArrayData,
    NewShipData,
    NotificationData,
    ObjectData,
    ObjectTypeData,
    QuestData,
    RankingRewardData,
    ReactorData,
    ResourceTypeData,
    ScoresData,
    ShipTypeData,
    SkillData,
    SkillUpgradeData,
    SourceData,
    StarExperienceData,
    StoreData,
    StoreTypeData,
    TechnologyData,
    TechnologyTypeData,
    TriggeredBoxData,
    TutorData,
    TutorialFlowData,
    TutorialTextData,
    VIPData,
    RazerureraData,
    USEData,
    CycleData,
    EarlyWarningData,
    DailyRewardData,
    // Must stay last, because kDataTableCount is taken from it.
    SoundData,
};

// None is 0 and not counted, so this is 55 and the tables run from 1 to 55 inclusive. An array
// indexed by the enum needs 56 places.
inline constexpr int kDataTableCount = static_cast<int>(EnumDataTables::SoundData);

/// What is known of a table before it is read.
class EnumClassValue {
public:
    // Lets Or({}) build the fallback value in the getters below.
    EnumClassValue() = default;
    // Keeps only a view of the name, so its characters must outlive this object.
    explicit EnumClassValue(const std::type_info& classType, std::string_view fileName = {})
        : _fileName(fileName), _classType(&classType) {}

    std::string_view FileName() const { return _fileName; }
    /// The row class; null when there is none.
    const std::type_info* ClassType() const { return _classType; }

    /// Nothing for `None`.
    static Maybe<EnumClassValue> Retrieve(EnumDataTables table);
    static std::string_view GetFileName(EnumDataTables table) { return Retrieve(table).Or({}).FileName(); }
    static const std::type_info* GetClassType(EnumDataTables table) { return Retrieve(table).Or({}).ClassType(); }

private:
    std::string_view _fileName;
    const std::type_info* _classType = nullptr;
};
