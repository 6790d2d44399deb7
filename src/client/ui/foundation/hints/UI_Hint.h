#pragma once

#include "client/ui/foundation/hints/UI_HintBase.h"

/// The ready-made text hint for press handlers: `UI_Hint::Instance()->ShowDesc(text, direction, icon)`.
class UI_Hint : public UI_HintBase {
public:
    static constexpr std::string_view PREFAB_PATH = "prefabs/Common/PopHint";

    /// Made on demand, and destroyed when it closes.
    static Ref<UI_Hint> Instance();
    void ShowDesc(std::string_view showStr, HintWindowDirection _direction, Ref<Node> _itemObj);

private:
    void OnObjTouchUp() override;

    static inline Ref<UI_Hint> _instance;
};
