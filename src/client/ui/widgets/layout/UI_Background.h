/*
 * Keeps one texture for each type and swaps the chosen one into the material, which SetUp must
 * have fetched before SetType is called.
 */
#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

/// A page's 3D backdrop, in one of three colours.
class UI_Background : public engine::Component {
public:
    // The values are positions in BgTextures, so the order of both must agree: GOLD takes entry 1.
    enum BackgroundType { NORMAL, GOLD, GREEN };

    std::vector<Ref<engine::Texture>> BgTextures;
    BackgroundType BgType = NORMAL;

    void SetUp();
    // A type without a texture in the list fails on the range check.
    void SetType(BackgroundType type) { _BackgroundMat->SetTexture("_bg", BgTextures.at(type)); }

private:
    void OnStarted() override;

    Ref<engine::Material> _BackgroundMat;
    FIELDS(BgTextures, BgType);
};

ENUM_NAMES(UI_Background::BackgroundType, NORMAL, GOLD, GREEN);
