/*
 * Gathers fixed names and numbers: a language key, language codes, chat channels and table names.
 * There is nothing to construct or call, and no state. The language codes and LanguageChannel are
 * parallel lists, so a language added to one needs the same place in the other. Being constexpr,
 * the members need no definition in a .cpp file.
 */
#pragma once

/// Constants that the whole client shares.
struct GlobalConst {
    static constexpr const char* PLAYERPREFS_LANGUAGE = "game_language";

    // A code's place, counted from 0, plus 4 gives its channel: "EN" is at 0 and has 4, "JP" is at
    // 3 and has 7. These are plain character pointers, so compare their text, as == between two of
    // them compares addresses.
    static constexpr const char* LANGUAGE_ENGLISH = "EN";
    // This code and the next differ in one letter: "CH" is traditional Chinese and "CN"
    // simplified. Their channels are CHT, 5, and CHS, 6.
    static constexpr const char* LANGUAGE_CHINESE_TRADITIONAL = "CH";
    static constexpr const char* LANGUAGE_CHINESE_SIMPLE = "CN";
    static constexpr const char* LANGUAGE_JAPANESE = "JP";
    static constexpr const char* LANGUAGE_KOREAN = "KR";
    static constexpr const char* LANGUAGE_GERMAN = "DE";
    static constexpr const char* LANGUAGE_FRENCH = "FR";
    // The codes vary in length from here on, so none may be cut or padded to two letters. The
    // channel's name can differ too: "ESP" goes with ESN, "PRT" with PTB and "TUR" with TRK.
    static constexpr const char* LANGUAGE_SPANISH = "ESP";
    static constexpr const char* LANGUAGE_RUSSIAN = "RUS";
    static constexpr const char* LANGUAGE_PORTUGUESE = "PRT";
    static constexpr const char* LANGUAGE_THAI = "THA";
    static constexpr const char* LANGUAGE_INDONESIAN = "IDN";
    static constexpr const char* LANGUAGE_VIETNAMESE = "VN";
    static constexpr const char* LANGUAGE_TURKISH = "TUR";
    static constexpr const char* LANGUAGE_ITALIAN = "ITA";
    // The last code, at place 15, goes with ARA, 19. A new language belongs after it, with its
    // channel after ARA; anywhere earlier, it would shift the channels that follow.
    static constexpr const char* LANGUAGE_ARABIC = "AE";

    /// The chat channel of each language, in the order of the codes above.
    enum LanguageChannel { ENG = 4, CHT, CHS, JPN, KOR, DEU, FRA, ESN, RUS, PTB, THA, IDN, VIT, TRK, ITA, ARA };

    /// The files of the client's designer tables, less folder and extension.
    struct DataTableFileName {
        // Each value repeats the name of its constant, and the list is alphabetical. The string is
        // what has to match the file, including its case where the file system tells cases apart,
        // so renaming the constant alone does not move a table.
        static constexpr const char* ActivityData = "ActivityData";
        static constexpr const char* AreaData = "AreaData";
        static constexpr const char* BuffData = "BuffData";
        static constexpr const char* BuffItemData = "BuffItemData";
        static constexpr const char* BuffStyle = "BuffStyle";
        static constexpr const char* BuffView = "BuffView";
        static constexpr const char* BuildData = "BuildData";
        // CaptainDataLV and CaptainLV are separate tables. Since every constant here has the same
        // type, the compiler does not notice when one is used for the other.
        static constexpr const char* CaptainDataLV = "CaptainDataLV";
        static constexpr const char* CaptainDataRank = "CaptainDataRank";
        static constexpr const char* CaptainLV = "CaptainLV";
        static constexpr const char* CaptainQuality = "CaptainQuality";
        static constexpr const char* CaptainType = "CaptainType";
        static constexpr const char* CashData = "CashData";
        static constexpr const char* CommanderData = "CommanderData";
        static constexpr const char* ConditionType = "ConditionType";
        static constexpr const char* CoordinateGroup = "CoordinateGroup";
        static constexpr const char* CycleData = "CycleData";
        static constexpr const char* DailyCheckInData = "DailyCheckInData";
        static constexpr const char* DailyRewardData = "DailyRewardData";
        static constexpr const char* DrawingData = "DrawingData";
        static constexpr const char* EarlyWarning = "EarlyWarning";
        static constexpr const char* FleetData = "FleetData";
        static constexpr const char* ItemData = "ItemData";
        static constexpr const char* LevelData = "LevelData";
        static constexpr const char* LevelFlag = "LevelFlag";
        static constexpr const char* MapSetting = "MapSetting";
        static constexpr const char* MeritLotteryData = "MeritLotteryData";
        // The prefix "New" is part of the table's name here and in the six entries that follow;
        // the list has no counterparts without it.
        static constexpr const char* NewEffect = "NewEffect";
        static constexpr const char* NewGroundSet = "NewGroundSet";
        static constexpr const char* NewModuleData = "NewModuleData";
        static constexpr const char* NewModuleQuality = "NewModuleQuality";
        static constexpr const char* NewObjectArray = "NewObjectArray";
        static constexpr const char* NewShipData = "NewShipData";
        static constexpr const char* NewShipQuality = "NewShipQuality";
        static constexpr const char* NotificationData = "NotificationData";
        static constexpr const char* ObjectData = "ObjectData";
        static constexpr const char* ObjectType = "ObjectType";
        static constexpr const char* QuestData = "QuestData";
        static constexpr const char* RankingReward = "RankingReward";
        static constexpr const char* RazeruReraData = "RazeruReraData";
        static constexpr const char* ReactorData = "ReactorData";
        static constexpr const char* ResourceType = "ResourceType";
        static constexpr const char* ScoresData = "ScoresData";
        static constexpr const char* ShipType = "ShipType";
        static constexpr const char* SkillData = "SkillData";
        static constexpr const char* SkillUpgrade = "SkillUpgrade";
        static constexpr const char* SoundData = "SoundData";
        static constexpr const char* SourceData = "SourceData";
        static constexpr const char* StarExperience = "StarExperience";
        static constexpr const char* StoreData = "StoreData";
        static constexpr const char* StoreType = "StoreType";
        static constexpr const char* TechnologyData = "TechnologyData";
        static constexpr const char* TechnologyType = "TechnologyType";
        static constexpr const char* TextData = "TextData";
        static constexpr const char* TriggeredBox = "TriggeredBox";
        // "TutorData" stands apart from the three names that begin with "Tutorial", so a search
        // for that longer word misses it.
        static constexpr const char* TutorData = "TutorData";
        static constexpr const char* TutorialFlow = "TutorialFlow";
        static constexpr const char* TutorialShip = "TutorialShip";
        static constexpr const char* TutorialText = "TutorialText";
        static constexpr const char* USEData = "USEData";
        static constexpr const char* VIPData = "VIPData";
    };
};
