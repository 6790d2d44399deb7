/*
 * Declares the slot list that sits between the formation window and its preset rows. Outside code
 * registers callbacks and hands in records, captains and ships, while the rows report taps through
 * methods that forward to those callbacks. The selection is held by value, so rows made later can
 * still receive it.
 */
#pragma once

#include <string_view>
#include <vector>

#include "client/fleet/formation/FormatInfoEnums.h"
#include "client/fleet/formation/FormatInfoRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Table;
}  // namespace ui
class UIFormatInfoSaveSlotItem;

/// The formation window's five preset slots, in which the choice shown is stored or from which one is loaded.
class UIFormatInfoSaveList : public engine::Component {
public:
    using ShowStatus = FormatInfoEnums::FormatPageShowStatus;
    using HeroOrderType = FormatInfoEnums::HeroOrderType;
    using SlotStatus = FormatInfoEnums::FormatSaveSlotStatus;
    static constexpr std::string_view FORMAT_INFO_SAVE_SLOT_ITEM_PREFAB_PATH = "UI/FormatInfo/FormatInfoSaveSlotItem";

    // Empty until a list has run SetUp, so test it before use.
    static inline Ref<UIFormatInfoSaveList> Instance;

    void SetUp();
    void InitSaveList();
    // The vector is read during the call and the pointer is not kept. An element may be empty,
    // which leaves its position without a visible row.
    void SetSaveSlotInfoList(const std::vector<Maybe<FormatInfoSaveSlotInfo>>* saveSlotInfoList);
    // Call it after SetSaveSlotInfoList: the status reaches the rows that exist at that moment,
    // and a row cloned later starts with NULL_ and does not react to taps by storing or loading.
    void SetAllSaveSlotItemStatus(SlotStatus saveSlotStatus);
    void SetSelectHeroID(int firstHeroID, int secondHeroID);
    void SetFirstAndSecondHeroToSaveSlotItem();
    // The arrays run in parallel, one count for one ship ID; a row stores them when their lengths
    // match.
    void SetSelectShipIDArrOrCountArr(std::vector<int> shipIDArr, std::vector<int> shipCountArr);
    void SetShipIDArrOrShipCountArrToAllSaveSlotItem();
    void SetRecordSaveSlotItem(int index);
    void SetChangeSaveOrLoadTroopBtnSelect(bool isSaveSelect, bool isLoadSelect);
    void SetRecordHeroID(int firstHeroID, int secondHeroID);
    void SetRecordShipIDArrOrShipCountArr(int saveIndex, Maybe<std::vector<int>> shipIDArr,
                                          Maybe<std::vector<int>> shipCountArr);
    void SwitchFormatPageToNormal();
    void OnClickSaveListBtn();

    void RegisterOnSetFormatPageCallBack(Action<ShowStatus, HeroOrderType, bool, bool> callback) {
        m_OnSetFormatPageCallBack = std::move(callback);
    }
    void RegisterOnSetRecordHeroIDBySaveRecordCallback(Action<int, int> callback) {
        OnSetRecordHeroIDBySaveRecordCallback = std::move(callback);
    }
    void RegisterOnChangeSaveIndexBtnSelectCallback(Action<int> callback) {
        OnChangeSaveIndexBtnSelectCallback = std::move(callback);
    }
    void RegisterOnChangeSaveOrLoadTroopBtnSelectCallback(Action<bool, bool> callback) {
        OnChangeSaveOrLoadTroopBtnSelectCallback = std::move(callback);
    }
    void RegisterOnSetRecordShipIDArrOrShipCountArrCallBack(
        Action<int, Maybe<std::vector<int>>, Maybe<std::vector<int>>> callback) {
        OnSetRecordShipIDArrOrShipCountArrCallBack = std::move(callback);
    }

    // Refers to the live list, so SetSaveSlotInfoList, which may add or erase rows, can invalidate
    // iterators into it.
    const std::vector<Ref<UIFormatInfoSaveSlotItem>>& Items() const { return m_SaveSlotItemList; }

private:
    void Connect(const Ref<UIFormatInfoSaveSlotItem>& item);

    Ref<ui::Label> m_TitleLabel, m_SaveCountLabel, m_SaveHintLabel;
    Ref<Node> m_SaveListBtnObj;
    Ref<ui::Table> m_SaveTable;
    Ref<Node> m_SlotItemPrefab;
    // A row's position decides which record it gets on a refresh.
    std::vector<Ref<UIFormatInfoSaveSlotItem>> m_SaveSlotItemList;
    // An ID of 0 means that no captain is chosen.
    int m_FirstHeroID = 0;
    int m_SecondHeroID = 0;
    std::vector<int> m_ShipIDArr, m_ShipCountArr;

    Action<ShowStatus, HeroOrderType, bool, bool> m_OnSetFormatPageCallBack;
    Action<int, int> OnSetRecordHeroIDBySaveRecordCallback;
    Action<int, Maybe<std::vector<int>>, Maybe<std::vector<int>>> OnSetRecordShipIDArrOrShipCountArrCallBack;
    Action<int> OnChangeSaveIndexBtnSelectCallback;
    // The first flag is for saving and the second for loading; both false clears the choice.
    Action<bool, bool> OnChangeSaveOrLoadTroopBtnSelectCallback;
};
