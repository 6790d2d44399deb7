#pragma once

#include <string_view>
#include <vector>

#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "client/ui/widgets/buttons/GreyPress.h"
#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"

/// What SingleLineButton and MultiLineButton share: a status, and a price that is red until it can be paid.
/// It takes the size of its parent's widget.
class PriceButton : public engine::Component {
public:
    /// Also runs while the button is grey.
    Action<> OnClickBtn;

    void SetAtlas(Ref<ui::Atlas> atlas) { bgSprite_->SetAtlas(atlas); }
    void SetStatus(ButtonEnum::eStatus newStatus);
    ButtonEnum::eStatus GetStatus() const { return status; }
    /// Whether the touch that this click ends began while the button was grey: its look may light up while the finger
    /// still rests on it. Read it in `OnClickBtn`.
    bool PressedGrey() const { return greyPress_.Now(status == ButtonEnum::GRAY); }
    void SetIconSprite(std::string_view spriteName);
    /// Shows the resource's icon, and from now on colours the number.
    void SetIconByResType(int resType);
    void SetIconNumber(std::string_view text);
    void IsIconNumberEnough(bool isEnough);
    /// Takes its parent's size again.
    void RefreshButtonWidget();

protected:
    /// Call it once the lists below are filled.
    void SetUpParts();
    static void ShowText(const Ref<ui::Label>& label, std::string_view text);

    ButtonEnum::eStatus status = ButtonEnum::GREEN;
    std::vector<Ref<ui::Sprite>> m_Icons;
    std::vector<Ref<ui::Label>> m_Numbers, m_Texts;
    /// Sets the icon and the number side by side.
    Ref<ui::Table> m_PriceTable;

private:
    void RefreshIconNumberColor_();
    void OnClickBtn_();

    Ref<ui::Sprite> bgSprite_;
    Maybe<ResTypeData> resTypeData_;
    bool isEnough_ = false;
    GreyPress greyPress_;
};
