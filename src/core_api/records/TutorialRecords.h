/*
 * Plain records of whole numbers and short texts, with no logic of their own. Each one names its
 * members a second time in `FIELDS`, in the order of declaration, so a member that is added,
 * renamed or moved has to change in both places.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core_api/FixedText.h"
#include "platform/base/Fields.h"

// The tutorial and the game guide.

/// A page of the game guide.
struct TutorData {
    int m_ID = 0;
    int m_TargetType = 0;
    // Text even where it spells a number, so a reader that wants a number has to convert it.
    RowText m_TargetValue;
    int m_TitleTextID = 0;
    int m_TextID = 0;
    int m_GuideType = 0;
    int m_Page = 0;
    int m_NextID = 0;  ///< 0 on the last page.

    FIELDS(m_ID, m_TargetType, m_TargetValue, m_TitleTextID, m_TextID, m_GuideType, m_Page, m_NextID);
};

/// A step of the tutorial.
struct TutorialData {
    int m_ID = 0;
    int m_Section = 0;
    int m_EventGroupID = 0;
    int m_EventID = 0;
    int m_StepID = 0;
    int m_Type = 0;
    int m_Role1 = 0;
    int m_Role2 = 0;
    int m_ContentID = 0;
    int m_MoveToBuilding = 0;
    int m_Trigger = 0;
    int m_MaskW = 0;
    int m_MaskH = 0;
    // `FIELDS` below repeats this spelling, so the two change together.
    int m_MaskApha = 0;
    int m_ArrowRotation = 0;
    int m_HintX = 0;
    int m_HintY = 0;
    int m_HintTextID = 0;
    RowText m_HintIcon;
    RowText m_ImageName;
    int m_ImageX = 0;
    int m_ImageY = 0;
    int m_Skip = 0;
    int m_Warn = 0;

    FIELDS(m_ID, m_Section, m_EventGroupID, m_EventID, m_StepID, m_Type, m_Role1, m_Role2, m_ContentID,
           m_MoveToBuilding, m_Trigger, m_MaskW, m_MaskH, m_MaskApha, m_ArrowRotation, m_HintX, m_HintY, m_HintTextID,
           m_HintIcon, m_ImageName, m_ImageX, m_ImageY, m_Skip, m_Warn);
};

/// A figure that appears in the tutorial.
struct TutorialShip {
    int m_ID = 0;
    int m_ShipGroup = 0;
    int m_ShipID = 0;
    int m_ShipQuality = 0;
    int m_PosX = 0;
    int m_PosY = 0;
    // Two members and not an array, so `FIELDS` names each by itself.
    RowText m_ActionName1;
    RowText m_ActionName2;

    FIELDS(m_ID, m_ShipGroup, m_ShipID, m_ShipQuality, m_PosX, m_PosY, m_ActionName1, m_ActionName2);
};

/// A line of the tutorial's dialogue.
struct TutorialTextData {
    int m_ID = 0;
    int m_TextGroupID = 0;
    int m_No = 0;
    int m_TextID = 0;
    int m_RoleID = 0;
    // A whole number despite its name; `m_HintIcon` is the one text that this record holds itself.
    int m_RoleName = 0;
    RowText m_HintIcon;
    int m_Animation = 0;
    int m_RolePosition = 0;
    int m_Move = 0;
    int m_Time = 0;

    FIELDS(m_ID, m_TextGroupID, m_No, m_TextID, m_RoleID, m_RoleName, m_HintIcon, m_Animation, m_RolePosition, m_Move,
           m_Time);
};
