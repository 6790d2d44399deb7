#pragma once

// Blocks of report pages that the body stack does not place; a caller that holds the report fills them.

#include <cstdint>
#include <string_view>
#include <vector>

#include "client/mail/report_views/BlockInfo.h"
#include "core_api/enums/MailEnums.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Shared.h"

namespace ui {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace ui
class ReportBase;

/// A report's header: its date and time, and buttons that delete it or keep it among the favourites.
class BlockCommon : public BlockInfo {
public:
    void SetReport(Shared<ReportBase> report, core_api::MailType mailType);
    /// Deletes the mail, or every loaded report of its kind for mining and transport, and goes back to the list once
    /// the core has taken them away.
    static void DeleteMail(uint32_t id, int mailType, int reportType);
    static void FavoriteMail(uint32_t id, int mailType);

    Ref<ui::Label> m_DateTime;
    Ref<ui::Button> m_Delete, m_Favorite;
    Ref<ui::Sprite> m_FavIcon;
    FIELDS(m_DateTime, m_Delete, m_Favorite, m_FavIcon);

private:
    /// Keep shows itself off while an order waits under the command wait, which takes no other.
    void OnFrame() override;
};

/// A result's title in the colour of success or failure, over the banner of its style.
class BlockCommonTitle : public BlockInfo {
public:
    void SetTitle(bool success, int style, std::string_view title);
    void SetSuccess(bool success);

    Ref<ui::Label> m_Title;
    Ref<ui::Sprite> m_TitleDeco;
    Color TitleSuccessClr = Color::Bytes(179, 255, 59), TitleFailClr = Color::Bytes(255, 95, 46);
    FIELDS(m_Title, m_TitleDeco, TitleSuccessClr, TitleFailClr);
};

/// What the title rows of the three blocks below share: centred, or on the left with an icon and a day.
class BlockTitleRow : public BlockInfo {
public:
    void SetTitle(bool centred, std::string_view title, std::string_view icon, uint32_t time);

    Ref<ui::Grid> m_Grid;
    Ref<ui::Sprite> m_Icon, m_Deco, m_DecoMid;
    Ref<ui::Label> m_Title, m_Time;
    FIELDS(m_Grid, m_Icon, m_Deco, m_DecoMid, m_Title, m_Time);
};

/// A list of items with their counts and what each is worth.
class BlockItem : public BlockTitleRow {
public:
    void SetItem(const OrderedMap<uint16_t, uint32_t>& items);

    Ref<ui::Label> m_NoItemHint;
    Ref<Node> m_ItemTemplate;
    FIELDS(m_NoItemHint, m_ItemTemplate);
};

/// A row of resources; with a place, a tap on the title goes there on the galaxy map.
class BlockResource : public BlockTitleRow {
public:
    using BlockTitleRow::SetTitle;
    void SetTitle(bool centred, std::string_view title, std::string_view icon, uint32_t time,
                  const Maybe<UserMapInfo>& place);
    /// Slot i shows resource type i + 1; a bonus follows its amount after " + ".
    void SetResource(const OrderedMap<uint16_t, uint32_t>& resources, const OrderedMap<uint16_t, uint32_t>* bonus);
    void ShowRedPoint(bool show);

    Ref<ui::Sprite> m_RedPoint;
    std::vector<Ref<Node>> m_Resource;
    FIELDS(m_RedPoint, m_Resource);

private:
    void OnTitleTap(Ref<Node>);
    Maybe<UserMapInfo> m_Place;
};

/// A short row of up to three values.
class BlockSecRescource : public BlockTitleRow {
public:
    void SetResource(int count, const std::vector<uint32_t>& values);

    std::vector<Ref<Node>> m_Resource;
    FIELDS(m_Resource);
};
