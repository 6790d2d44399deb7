#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

/// Lets a UIGrayScaleController above it turn its widget grey.
class UIGrayScale : public engine::Component {
public:
    bool Ignore = false;

    void SetGray(bool gray);

private:
    /// The widget's own material, while it is grey.
    Maybe<Ref<engine::Material>> normalMat_;
    FIELDS(Ignore, normalMat_);
};

/// Turns the marked widgets at and below its node grey, and back.
class UIGrayScaleController : public engine::Component {
public:
    /// A change shows within a frame.
    bool Gray = false;

    void SetGray(bool gray);
    void TryChangeGray_();

private:
    void OnCreated() override { grayScalesArray_ = GetNode()->FindAllInChildren<UIGrayScale>(); }
    void OnFrame() override { TryChangeGray_(); }

    bool prevGray_ = false;
    std::vector<Ref<UIGrayScale>> grayScalesArray_;
    FIELDS(Gray, prevGray_);
};
