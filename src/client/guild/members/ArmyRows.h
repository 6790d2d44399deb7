#pragma once

#include <string>

#include "client/guild/members/UI_GuildMemberInfo.h"
#include "client/ui/widgets/lists/InfiniteItem2.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Math.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The rows of the army group and permission pop-ups. Their entries are `Shared` records, which a tap changes before
// it asks the list to change all entries.

/// An army group in the change-army window: its name and member count; the chosen one is lit.
class ArmyItem : public InfiniteItem2 {
public:
    struct Data {
        std::string armyName;
        int64_t armyIndex = 0;
        int members = 0;
        bool isSelected = false;
    };

    void SetUp() override;
    /// Whether the row shows the group chosen, lit.
    bool IsChosen() const;

private:
    void OnDataChange_(std::any data, int dataIndex);
    void OnClick_();

    Ref<ui::Sprite> bgSprite_, memberIcon_;
    Ref<ui::Label> armyLabel_, memberLabel_;
};

/// The head of an army group or of the leader's place, in the chief's window and on the member pages: an icon or the
/// group's number, its name, contribution and member count, and a fold button.
class ArmyExpandItem : public InfiniteItem2 {
public:
    enum eTitleType { ICON, INDEX };
    struct Data {
        eTitleType titleType = ICON;
        int titleIndex = 0;
        std::string titleSpriteName;
        Color titleSpriteColor = Color::White();
        std::string titleText;
        uint64_t contribution = 0;
        int member = 0;
        bool showArmyInfo = false;
        bool isExpand = false;
    };

    void SetUp() override;

private:
    void OnDataChange_(std::any data, int dataIndex);
    void OnClickExpand_();

    Ref<ui::Sprite> iconSprite_;
    Ref<ui::Label> indexLabel_, titleLabel_, contributionLabel_, memberLabel_;
    Ref<Node> armyObj_, expandBtnSprite_;
};

/// A member with a check box, in the chief's window.
class ArmyMemberItem : public InfiniteItem2 {
public:
    struct Data {
        GuildMemberInfo guildMemberInfo;
        bool showHotFriend = false;
        bool isChecked = false;
    };

    void SetUp() override;

private:
    /// The list's entry as a member row; none for an entry of another kind.
    static Data* ObjectToData_(std::any& rawData);
    void OnDataChange_(std::any data, int dataIndex);
    void OnClickCheck_();

    GuildMemberParts parts_;
    Ref<Node> checkBoxIcon_;
};

/// The head of a group of permissions.
class AuthorityExpandItem : public InfiniteItem2 {
public:
    struct Data {
        GuildAuthorityData guildAuthorityData;
        bool isExpand = false;
    };

    void SetUp() override;

private:
    void OnDataChange_(std::any data, int dataIndex);
    void OnClickExpandBtn_();

    Ref<ui::Label> titleLabel_;
    Ref<Node> expandBtnSprite_;
};

/// One permission, with a mark under each of the leader, chief and member columns that holds it.
class AuthorityItem : public InfiniteItem2 {
public:
    struct Data {
        GuildAuthorityData guildAuthorityData;
        bool showBottomLine = false;
    };

    void SetUp() override;

private:
    void OnDataChange_(std::any data, int dataIndex);

    Ref<ui::Label> descriptionLabel_;
    Ref<Node> leaderIcon_, chiefIcon_, memberIcon_, bottomLine_;
};
