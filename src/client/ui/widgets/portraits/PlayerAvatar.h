#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Sprite.h"

/// A player's square picture in a list, which may be tapped.
class PlayerAvatar : public engine::Component {
public:
    void SetUp();
    /// The callback gets the player's id.
    void RegisterOnClick(Action<int64_t> OnClick) { OnClick_ = OnClick; }
    void SetPlayerID(int64_t player_id) { player_id_ = player_id; }
    void SetClickActive(bool active) { Child<ui::HitBox>(".")->SetEnabled(active); }
    /// An id below 1 is the first lord.
    void ChangeAvatarIcon(int lordID);
    /// From a built-in atlas of "Icons/Player"; one that is missing changes nothing.
    void ChangeAvatarIcon(std::string_view _atlasName, std::string_view _spriteName);
    void SetAvatarSpriteName(std::string_view spriteName) { avatarSprite_->SetSprite(spriteName); }

private:
    void Click_() { OnClick_(player_id_); }

    Ref<ui::Sprite> avatarSprite_;
    Action<int64_t> OnClick_;
    int64_t player_id_ = 0;
};
