/*
 * Declares one preset row, which keeps two things apart: the record the slot holds and the choice
 * that would be stored into it. The list supplies both, along with the index, the status and the
 * callbacks, and a tap then moves data one way or the other. Until the status is SAVE or LOAD, a
 * tap just plays its sound and closes the hint.
 */
#pragma once

#include <string_view>
#include <vector>

#include "client/fleet/formation/FormatInfoEnums.h"
#include "client/fleet/formation/FormatInfoRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
}  // namespace ui
class UITroopInfoIconHero;
class UITroopInfoIconPairHero;

/// One preset slot of the formation window: empty, or its captains and ship total. A tap stores the window's
/// choice into it, after asking when it holds one already, or loads it.
class UIFormatInfoSaveSlotItem : public engine::Component {
public:
    using SlotStatus = FormatInfoEnums::FormatSaveSlotStatus;
    static constexpr std::string_view ICON_HERO_PATH = "UI/IconHero/IconHero";
    static constexpr std::string_view ICON_PAIR_HERO_PATH = "UI/IconHero/IconPairHero";

    void SetUp();
    void InitSaveSlotItem();
    void InitHeros();
    // The index is what the label falls back to when there is no record.
    void SetFormatInfoSaveSlotInfo(int index, const Maybe<FormatInfoSaveSlotInfo>& saveSlotInfo);
    void OnClickRecordBtn();
    // Stores without asking; the question is put by OnClickRecordBtn.
    void SaveRecord();
    /// What a tap stores while the slot saves: the window's choice of captains and ships, under its index.
    FormatInfoSaveSlotInfo Choice() const;
    bool Saves() const { return m_FormatSaveSlotStatus == SlotStatus::SAVE; }
    // Tells a filled slot from one whose record is present but has no first captain.
    bool IsRecordTroopYet() const;
    // The list numbers slots from 1, so the initial 0 marks a row that has no slot yet.
    void SetIndex(int index) { m_Index = index; }
    int Index() const { return m_Index; }
    void SetFormatSaveSlotStatus(SlotStatus status) { m_FormatSaveSlotStatus = status; }
    void SetSelectHerosID(int firstHeroID, int secondHeroID);
    // Unequal lengths are accepted here; Choice then leaves the ships out of the record.
    void SetSelectShipIDArrOrShipCountArr(std::vector<int> shipIDArr, std::vector<int> shipCountArr);
    static void CheckIsCurrShowHint();

    void RegisterOnSetRecordSaveSlotItemCallback(Action<int> callback) {
        OnSetRecordSaveSlotItemCallback = std::move(callback);
    }
    void RegisterOnChangeSaveOrLoadTroopBtnSelectCallback(Action<bool, bool> callback) {
        OnChangeSaveOrLoadTroopBtnSelectCallback = std::move(callback);
    }
    void RegisterOnSetRecordHeroIDBySaveRecordCallback(Action<int, int> callback) {
        OnSetRecordHeroIDBySaveRecordCallback = std::move(callback);
    }
    // Passes the slot index and the loaded ship arrays, either of which may be absent.
    void RegisterOnSetRecordShipIDArrOrShipCountArrCallBack(
        Action<int, Maybe<std::vector<int>>, Maybe<std::vector<int>>> callback) {
        OnSetRecordShipIDArrOrShipCountArrCallBack = std::move(callback);
    }
    // Called after storing; a load reaches the page switch through the captain callback instead.
    void RegisterOnSwitchFormatPageToNormalCallBack(Action<> callback) {
        m_OnSwitchFormatPageToNormalCallBack = std::move(callback);
    }

private:
    void LoadRecord();
    void AskBeforeStoring();
    void OnStoreConfirmed();
    void AfterStoring();
    void ShowHeros(int firstHeroID, int secondHeroID);

    Ref<ui::Label> m_IndexLabel, m_EmptyHintLabel, m_ShipCountLabel, m_ShipHintLabel;
    Ref<Node> m_EmptyObj, m_FullObj;
    // The holder comes from the layout, and the icon is cloned into it once and reused for later
    // records.
    Ref<Node> m_SingleHeroObj, m_IconHeroObj;
    Ref<UITroopInfoIconHero> m_IconHero;
    Ref<Node> m_PairHeroObj, m_IconPairHeroObj;
    Ref<UITroopInfoIconPairHero> m_IconPairHero;
    // Copy of the last record set; absent differs from a record with captain 0, since a tap cannot
    // store into the former.
    Maybe<FormatInfoSaveSlotInfo> m_SelectSaveSlotInfo;
    SlotStatus m_FormatSaveSlotStatus = SlotStatus::NULL_;
    int m_Index = 0;
    int m_RecordFirstHeroID = 0;
    int m_RecordSecondHeroID = 0;
    // The window's choice, waiting to be stored, and not what the slot holds now.
    int m_FirstHeroID = 0;
    int m_SecondHeroID = 0;
    std::vector<int> m_ShipIDArr, m_ShipCountArr;

    Action<int> OnSetRecordSaveSlotItemCallback;
    Action<bool, bool> OnChangeSaveOrLoadTroopBtnSelectCallback;
    Action<int, int> OnSetRecordHeroIDBySaveRecordCallback;
    Action<int, Maybe<std::vector<int>>, Maybe<std::vector<int>>> OnSetRecordShipIDArrOrShipCountArrCallBack;
    Action<> m_OnSwitchFormatPageToNormalCallBack;
};
