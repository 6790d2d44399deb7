/*
 * Describes the rows for items, resources, stores, offers, VIP levels and guild tables. They are
 * plain data with a key and a FIELDS list; a few add small helpers, such as building an icon path
 * or converting an item row to ItemData. The key is ID except in the VIP table, which uses the
 * level. Other numbers, such as groups and types, are ordinary fields and have to be searched for.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Fields.h"

// A declaration is enough to name the return type of ToItemData(). Code that calls it needs the
// full definition of ItemData.
struct ItemData;

/// An item.
struct Designer_ItemData {
    int ID = 0;
    int NameID = 0;
    int DescriptionID = 0;
    int ResourceType = 0;
    int ResourceGrade = 0;
    int Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0;
    int ResourceLimit = 0;
    std::string IconName;
    int Usable = 0;  ///< Non-zero: usable from the bag.

    uint32_t GetDictionaryKey() const { return ID; }
    // Builds a new string on each call: an IconName of coin gives Icons/Item/coin. An empty
    // IconName still gives Icons/Item/, so test IconName and not the path to see whether there is
    // an icon.
    std::string GetIconPath() const { return "Icons/Item/" + IconName; }
    // Refers into the row, so the result must not outlive it.
    const std::string& GetIconName() const { return IconName; }
    ItemData ToItemData() const;

    FIELDS(ID, NameID, DescriptionID, ResourceType, ResourceGrade, Value1, Value2, Value3, Value4, ResourceLimit,
           IconName, Usable);
};

/// A resource kind.
struct Designer_ResourceTypeData {
    int ID = 0;
    int NameID = 0;
    int DescriptionID = 0;
    int Tabs = 0;
    int Search = 0;
    int ResultCheck = 0;
    std::string IconName1, IconName2, IconName3;
    int Position = 0;
    // Kept as text; the row does not turn it into a colour.
    std::string FontColor;
    int IconInfo = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, NameID, DescriptionID, Tabs, Search, ResultCheck, IconName1, IconName2, IconName3, Position, FontColor,
           IconInfo);
};

/// A source (where an item can be obtained).
struct Designer_SourceData {
    int ID = 0;
    int NameID = 0;
    int DescriptionID = 0;
    std::string IconName;
    int Group = 0;
    int GotoType = 0;
    int GotoRef = 0;

    uint32_t GetDictionaryKey() const { return ID; }
    // Uses the same folder as Designer_ItemData, so a source and an item with equal icon names
    // share one picture.
    std::string GetIconPath() const { return "Icons/Item/" + IconName; }

    FIELDS(ID, NameID, DescriptionID, IconName, Group, GotoType, GotoRef);
};

/// One article of a store.
struct Designer_StoreData {
    int ID = 0;
    int SellGroup = 0;
    int SellItemID = 0;
    int SellItemValue = 0;
    int TradeItemValue = 0;
    int TradeItemValue2 = 0;
    int Switch = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, SellGroup, SellItemID, SellItemValue, TradeItemValue, TradeItemValue2, Switch);
};

/// A store page.
struct Designer_StoreTypeData {
    int ID = 0;
    int NameID = 0;
    int DescriptionID = 0;
    // The spelling Resurce is also the field name in FIELDS. Correcting it in the member alone
    // would not compile, and correcting both changes the name that generic code sees.
    int TradeResurceType = 0;
    int TradeResurceType2 = 0;
    int TradeGroup = 0;
    int ResourceType1 = 0, ResourceType2 = 0;
    int BuffType = 0;
    int TabIndex = 0;
    std::string TradeBanner;

    uint32_t GetDictionaryKey() const { return ID; }
    /// The store type that sells a kind of resource; 0 for none.
    static int GetRefStoreTypeByResType(int ResType);

    FIELDS(ID, NameID, DescriptionID, TradeResurceType, TradeResurceType2, TradeGroup, ResourceType1, ResourceType2,
           BuffType, TabIndex, TradeBanner);
};

/// A real-money product.
struct Designer_CashData {
    int ID = 0;
    // Separate from the key: find() takes ID, and a search by CashID has to walk the rows.
    int CashID = 0;
    int Diamond = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, CashID, Diamond);
};

/// A triggered offer (a gift box offered when a condition is met).
struct Designer_TriggeredBoxData {
    int ID = 0;
    int BoxID = 0;
    std::string IconName;
    int TriggeredType = 0;
    int TriggeredValue1 = 0, TriggeredValue2 = 0, TriggeredValue3 = 0;
    int Time = 0;
    int Repeat = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, BoxID, IconName, TriggeredType, TriggeredValue1, TriggeredValue2, TriggeredValue3, Time, Repeat);
};

/// A VIP level, keyed by `LV`.
struct Designer_VIPData {
    int LV = 0;
    int EXP = 0;
    int DailyGift = 0;
    int CashPack = 0;
    std::string NewSign;  ///< The buff marks that are new at this level, separated by ";".
    // Thirty separate members, so there is no index to loop over. Code that wants them all must
    // name each one or go through the visited fields by name. A further one has to be added here
    // and in FIELDS.
    int BuffDataID1 = 0, BuffDataID2 = 0, BuffDataID3 = 0, BuffDataID4 = 0, BuffDataID5 = 0, BuffDataID6 = 0,
        BuffDataID7 = 0, BuffDataID8 = 0, BuffDataID9 = 0, BuffDataID10 = 0, BuffDataID11 = 0, BuffDataID12 = 0,
        BuffDataID13 = 0, BuffDataID14 = 0, BuffDataID15 = 0, BuffDataID16 = 0, BuffDataID17 = 0, BuffDataID18 = 0,
        BuffDataID19 = 0, BuffDataID20 = 0, BuffDataID21 = 0, BuffDataID22 = 0, BuffDataID23 = 0, BuffDataID24 = 0,
        BuffDataID25 = 0, BuffDataID26 = 0, BuffDataID27 = 0, BuffDataID28 = 0, BuffDataID29 = 0, BuffDataID30 = 0;

    uint32_t GetDictionaryKey() const { return LV; }
    std::vector<std::string> ParserNewBuff() const;
    // Takes the mark as text, so a numeric index has to be converted first.
    bool IsNewBuff(const std::string& buffIdx) const;

    FIELDS(LV, EXP, DailyGift, CashPack, NewSign, BuffDataID1, BuffDataID2, BuffDataID3, BuffDataID4, BuffDataID5,
           BuffDataID6, BuffDataID7, BuffDataID8, BuffDataID9, BuffDataID10, BuffDataID11, BuffDataID12, BuffDataID13,
           BuffDataID14, BuffDataID15, BuffDataID16, BuffDataID17, BuffDataID18, BuffDataID19, BuffDataID20,
           BuffDataID21, BuffDataID22, BuffDataID23, BuffDataID24, BuffDataID25, BuffDataID26, BuffDataID27,
           BuffDataID28, BuffDataID29, BuffDataID30);
};

/// A merit lottery draw.
struct Designer_MeritLotteryData {
    int ID = 0;
    int NameID = 0;
    int CostResourceType = 0;
    int Cost = 0;
    int DropGroupID = 0;
    std::string IconName;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, NameID, CostResourceType, Cost, DropGroupID, IconName);
};

/// A level of the guild reactor (guild gift).
struct Designer_ReactorData {
    int ID = 0;
    // Not the key, unlike LV in Designer_VIPData: find() with a level would compare it with ID.
    int LV = 0;
    int EXP = 0;
    int Energy = 0;
    int ItemDataID1 = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, LV, EXP, Energy, ItemDataID1);
};

/// A guild log entry kind.
struct Designer_LeagueLogData {
    int ID = 0;
    int NameID = 0;
    int ValueType1 = 0, ValueType2 = 0, ValueType3 = 0;
    // A number here, where other rows in this file have a string. Adding it to a path literal
    // would move the pointer instead of appending digits, so convert it first.
    int IconName = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, NameID, ValueType1, ValueType2, ValueType3, IconName);
};
