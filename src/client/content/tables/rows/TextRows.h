#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Fields.h"

/// A text in every language.
struct Designer_TextData {
    uint32_t ID = 0;
    std::string EN;
    std::string CH;
    std::string CN;
    std::string JP;
    std::string KR;
    std::string DE;
    std::string FR;
    std::string ESP;
    std::string RUS;
    std::string PRT;
    std::string THA;
    std::string TUR;
    std::string ITA;
    std::string IDN;
    std::string VN;

    uint32_t GetDictionaryKey() const { return ID; }
    /// A `List` element with the id and the English and both Chinese cells.
    std::string ToXMLString() const;
    /// The cell of a language code such as "EN"; null for a language that has no column.
    const std::string* Cell(std::string_view language) const;

    FIELDS(ID, EN, CH, CN, JP, KR, DE, FR, ESP, RUS, PRT, THA, TUR, ITA, IDN, VN);
};

/// A sound.
struct Designer_SoundData {
    int ID = 0;
    int Type = 0;
    std::string FilePath;
    std::string FileName;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, Type, FilePath, FileName);
};

/// A kind of local push notification.
struct Designer_NotificationData {
    int ID = 0;
    int Type = 0;
    int NameID = 0;
    int ContentID = 0;
    int IniStatus = 0;  ///< 1: on by default.

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, Type, NameID, ContentID, IniStatus);
};

/// A feature switch.
struct Designer_LevelFlagData {
    int ID = 0;
    int Open = 0;  ///< Non-zero: the feature is open.

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, Open);
};

/// A device kind.
struct Designer_DeviceTypeData {
    int ID = 0;
    int NameID = 0;
    std::string IconName;
    int TabNameID = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, NameID, IconName, TabNameID);
};

/// A page of the game guide.
struct Designer_TutorData {
    int ID = 0;
    int TargetType = 0;
    std::string TargetValue;
    int TitleTextID = 0;
    int TextID = 0;
    int GuideType = 0;
    int Page = 0;
    int NextID = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, TargetType, TargetValue, TitleTextID, TextID, GuideType, Page, NextID);
};

/// A tutorial step.
struct Designer_TutorialFlowData {
    int ID = 0;
    int Section = 0;
    int EventGroupID = 0;
    int EventID = 0;
    int StepID = 0;
    int Type = 0;
    int Role1 = 0, Role2 = 0;
    int ContentID = 0;
    int MoveToBuilding = 0;
    int Trigger = 0;
    int MaskAlpha = 0;
    int MaskW = 0;
    int MaskH = 0;
    int Arrow = 0;
    int HintX = 0;
    int HintY = 0;
    int HintTextID = 0;
    std::string HintIcon;
    std::string ImageName;
    int ImageX = 0;
    int ImageY = 0;
    int Skip = 0;
    int Warn = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, Section, EventGroupID, EventID, StepID, Type, Role1, Role2, ContentID, MoveToBuilding, Trigger,
           MaskAlpha, MaskW, MaskH, Arrow, HintX, HintY, HintTextID, HintIcon, ImageName, ImageX, ImageY, Skip, Warn);
};

/// A line of tutorial dialogue.
struct Designer_TutorialTextData {
    int ID = 0;
    int TextGroupID = 0;
    int No = 0;
    int TextID = 0;
    int RoleID = 0;
    int RoleName = 0;
    std::string HintIcon;
    int Animation = 0;
    int RolePosition = 0;
    int Move = 0;
    int Time = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, TextGroupID, No, TextID, RoleID, RoleName, HintIcon, Animation, RolePosition, Move, Time);
};

/// A ship of a tutorial battle.
struct Designer_TutorialShipData {
    int ID = 0;
    int ShipGroup = 0;
    int ShipID = 0;
    int ShipQuality = 0;
    int PosX = 0;
    int PosY = 0;
    std::string ActionName1, ActionName2;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, ShipGroup, ShipID, ShipQuality, PosX, PosY, ActionName1, ActionName2);
};
