/*
 * Shows a lord's square icon and passes taps on with the player's id. SetUp finds the sprite and
 * connects the click, so it comes before the rest. The change by lord looks up the names of atlas
 * and sprite and leaves the work to the change by name.
 */
#include "client/ui/widgets/portraits/PlayerAvatar.h"

#include <algorithm>
#include "client/core_bridge/facades/player/SysPluginLord.h"

#include "core_api/records/LordRecords.h"
#include "platform/assets/Resources.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(PlayerAvatar);

void PlayerAvatar::SetUp() {
    avatarSprite_ = Find<ui::Sprite>("Logo");
    ui::Listen(GetNode()).click = {this, &PlayerAvatar::Click_};
}

void PlayerAvatar::ChangeAvatarIcon(int lordID) {
    // An id that has no lord data leaves the icon as it is.
    if (const Maybe<LordData> lord = SysPluginLord::GetLordData(std::max(lordID, 1)))
        ChangeAvatarIcon(lord->m_SquareIconAtlas, lord->m_SquareIcon);
}

void PlayerAvatar::ChangeAvatarIcon(std::string_view _atlasName, std::string_view _spriteName) {
    if (!avatarSprite_ || _atlasName.empty() || _spriteName.empty()) return;
    const Ref<ui::Atlas> atlas = engine::LoadBuiltIn<ui::Atlas>(engine::Compose("{0}/{1}", "Icons/Player", _atlasName));
    if (!atlas) return;
    // The atlas goes first, as the sprite's name belongs to it.
    avatarSprite_->SetAtlas(atlas);
    SetAvatarSpriteName(_spriteName);
}
