#pragma once

#include <string_view>

#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/portraits/Lord_Head.h"

/// Makes the portraits of players.
class IconLordCreater {
public:
    static constexpr std::string_view ICON_LORD_PREFAB_PATH = "UI/IconLord/IconLord";

    /// It shows nobody until its SetImgHead.
    static Ref<Lord_Head> Create(uint64_t /*playerId*/, Ref<Node> parent, float size = 1) {
        const Ref<Lord_Head> head = AddPart<Lord_Head>(parent, ICON_LORD_PREFAB_PATH, size);
        head->SetUp();
        return head;
    }
};
