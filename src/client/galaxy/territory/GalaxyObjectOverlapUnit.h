#pragma once

#include "client/galaxy/marches/LineRendererObjectBase.h"
#include "platform/render/Texture.h"

/// The pooled square outline of placement: the footprint of the dragged ghost and of every shown map object, the
/// territory square that follows a guild building's ghost, and the dotted square of a guild object's territory.
class GalaxyObjectOverlapUnit : public LineRendererObjectBase {
public:
    enum class Type { Dragable = 0, Static = 1, Movable = 2, GuildAreaStatic = 3, GuildAreaDragable = 4 };

    void SetUp() override;
    void Clear() override;
    /// The square of `gridNum` cells round a cell corner; its top left corner becomes the scope corner.
    void DrawGridArea(int mapID, GridPoint cell, int gridNum) override;

    void EnableDragableObject(Ref<Node> parent, int mapID, GridPoint pos, int objDataID);
    void EnableStaticObject(Ref<Node> parent, int objDataID, int mapID, GridPoint pos);
    void EnableGuildAreaMovable(Ref<Node> parent, int mapID, GridPoint pos, int objDataID);
    /// The dotted territory square of a guild object or stellar on the plane, or of a building under construction.
    void EnableGuildAreaStatic(int mapID, GridPoint pos, int objDataID);
    void SetLineRendererPropForEnable(bool valid);
    void SetLineRendererPropForTrigger(bool hit);
    /// The parent's place on the unit's map.
    Vec2 GetParentPos() const;

    /// The footprint's side in cells: twice the object's size plus one, 1 without object data.
    static int GetGridSize(int objDataID);
    static int GetGridSizeByType(int objectType);

    Type LineRendererType() const { return m_Type; }
    /// The side of the square in cells.
    int GridSize() const { return static_cast<int>(m_gridSize); }
    /// The left edge and top edge of the square drawn.
    GridPoint ScopeCoord() const { return m_ScopeCoord; }
    int ObjectTypeID() const { return m_objectTypeID; }
    void ObjectTypeID(int id) { m_objectTypeID = id; }
    bool IsMovable() const { return m_IsMovable; }
    void IsMovable(bool movable) { m_IsMovable = movable; }
    Color CurrentColor() const { return m_currentColor; }

    Ref<engine::Texture> solidLineTex, dottedLineTex;

private:
    void OnUpdate() override;
    void UseLineTexture(const Ref<engine::Texture>& texture, bool tiled);

    Color m_Color = Color::Red();
    Type m_Type = Type::Dragable;
    GridPoint m_ScopeCoord;
    int m_objectTypeID = 0;
    bool m_IsMovable = false;

    FIELDS(solidLineTex, dottedLineTex);
};
