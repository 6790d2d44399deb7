#pragma once

#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "client/ui/widgets/buttons/GreyPress.h"
#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace ui

/// The standard push button: a text, an icon with a value, or both. It takes the size of its parent's widget.
/// The kit element `ButtonHolder` is such a parent with the button in it.
class UniversalButton : public engine::Component {
public:
    /// Before anything else.
    void SetUp();
    /// SetUp, SetStatus and the click action in one.
    void SetUp(ButtonEnum::eStatus look, Action<> onClick);
    void SetStatus(ButtonEnum::eStatus look);
    ButtonEnum::eStatus GetStatus() const { return status; }
    /// Whether the touch that this click ends came down on the button while it showed grey. Read it in `OnClickBtn`.
    bool PressedGrey() const { return m_GreyPress.Now(status == ButtonEnum::GRAY); }

    void ShowText(std::string_view text);
    void ShowIconText(std::string_view iconName, std::string_view text);
    /// The value is red until IsValueEnough(true).
    void ShowIconTextValue(int resType, std::string_view text, std::string_view value);
    void ShowIconTextValue(std::string_view iconName, std::string_view text, std::string_view value);
    void ShowIconTextTime(std::string_view text, std::string_view time);
    void SetValueTablePosition(Vec3 pos);

    /// Replaces the resource's colours from the next refresh on.
    void SetEnoughClr(Color enough, Color notEnough);
    void IsValueEnough(bool isEnough);
    void RefreshValueColor();
    /// In place of the status's own sound.
    void SetCustomSound(int soundDataID) { m_ClickSoundDataID = soundDataID; }

    /// Also runs while the button is grey.
    Action<> OnClickBtn;

private:
    static constexpr int kNoSound = -1;

    void OnEnabled() override;
    void FitParent();
    void SizeText(Maybe<float> height);
    void ShowParts(bool text, bool value);
    void ShowTextOverValue(std::string_view iconName, std::string_view text, std::string_view value);
    void OnClickBtn_();

    ButtonEnum::eStatus status = ButtonEnum::GREEN;
    GreyPress m_GreyPress;
    Ref<ui::Widget> m_RefWidget;
    Ref<ui::Sprite> m_BgSprite, m_IconSprite;
    Ref<ui::Table> m_ContentTable, m_ValueTable;
    Ref<ui::Label> m_TextLabel, m_ValueLabel;
    bool m_UseSelfDefEnoughClr = false;
    Color m_EnoughClr = Color::White();
    Color m_NotEnoughClr = Color::Red();
    Maybe<ResTypeData> m_ResTypeData;
    bool m_IsValueEnough = false;
    int m_ClickSoundDataID = kNoSound;
};
