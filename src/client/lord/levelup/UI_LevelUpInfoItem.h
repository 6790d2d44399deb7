#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ui {
class Label;
}

/// A row of a level-up panel that shows one number gained; its kinds differ only in their picture.
class UI_LevelUpInfoItem : public engine::Component {
public:
    void SetUp();

protected:
    /// "+{0}", the value with thousands separators.
    void SetValue(int value);

    Ref<ui::Label> valueLabel_;
};

class UI_CombatPowerLevelUpInfoItem : public UI_LevelUpInfoItem {
public:
    void SetCombatPower(int value) { SetValue(value); }
};

class UI_ActivePowerLevelUpInfoItem : public UI_LevelUpInfoItem {
public:
    void SetActivePower(int value) { SetValue(value); }
};

class UI_KillPointLevelUpInfoItem : public UI_LevelUpInfoItem {
public:
    void SetKillPoint(int value) { SetValue(value); }
};

/// A row that names a buff, with its second word in the row's colour, and optionally its value.
class UI_LevelUpBuffItem : public engine::Component {
public:
    /// Hides the value until one is set.
    void SetUp();
    /// Shows the first two words of the name.
    void SetBuffName(const std::string& name);
    void SetBuffText(const std::string& text);

protected:
    virtual const char* NameColour() const = 0;

    Ref<ui::Label> infoLabel_;
    Ref<ui::Label> valueLabel_;
};

class UI_CenterAdminLevelUpInfoItem : public UI_LevelUpBuffItem {
    const char* NameColour() const override { return "24CEFFFF"; }
};

class UI_VIPLevelUpInfoItem : public UI_LevelUpBuffItem {
    const char* NameColour() const override { return "FFBA00FF"; }
};
