#pragma once

#include "platform/scene/Component.h"

namespace ui {

/// Added by the layout pass to a node whose place or size depends on the window's shape. It applies only the difference
/// that a new shape makes, so whatever code has done to the node stays.
class ScreenFit : public engine::Component {
public:
    /// How the position and the size change for each unit by which the screen is wider, or taller, than designed.
    struct Response {
        Vec2 position;
        Vec2 size;

        bool operator==(const Response&) const = default;
    };

    void SetResponse(const Response& toWidth, const Response& toHeight);
    const Response& ToWidth() const { return m_ToWidth; }
    const Response& ToHeight() const { return m_ToHeight; }
    void Refit();

protected:
    void OnEnabled() override { Refit(); }
    void OnCreated() override;

private:
    Response m_ToWidth;
    Response m_ToHeight;
    Vec2 m_FittedExcess;
    FIELDS(m_ToWidth, m_ToHeight, m_FittedExcess);
};

}  // namespace ui
