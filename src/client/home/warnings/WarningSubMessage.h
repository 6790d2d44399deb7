#pragma once

#include <map>
#include <vector>

#include "client/home/warnings/EarlyWarningMgr.h"
#include "core_api/records/ShipRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Table;
}  // namespace ui
class EarlyWarningMessage;

/// The fold-out part under one warning of the early-warning window. Each kind lives on a copy of its template and is
/// reused by the window for the next warning that wants that kind; a reused one keeps its last contents until filled.
class WarningSubMessage : public engine::Component {
public:
    virtual void SetData() {}
    /// Folds or unfolds it.
    virtual void ToggleActive();
    virtual void Reposition() {}
    virtual void Clear();
    /// Unfolded.
    bool IsActive() const;
    /// Moves it under the message, folded.
    void SetParent(Ref<EarlyWarningMessage> message);
    Ref<EarlyWarningMessage> Parent() const { return m_Parent; }

protected:
    const EarlyWarning* Warning() const;

    Ref<EarlyWarningMessage> m_Parent;
};

/// The ships of the march, most valuable first.
class WarningSubMessageTransport : public WarningSubMessage {
public:
    struct ShipCountData {
        Maybe<NewShipData> shipData;
        int Count = 0;
    };

    void SetData() override;
    void Reposition() override;
    /// Higher quality first, then higher level; an entry without a row ties with anything.
    static bool Before(const ShipCountData& a, const ShipCountData& b);
    static void SetIconShip(int shipID, const Ref<Node>& icon, int depth);

private:
    Ref<ui::Table> m_Table;
};

/// The resources that the march carries.
class WarningSubMessageResource : public WarningSubMessage {
public:
    void SetData() override;
    void Reposition() override;

private:
    void FindParts();

    Ref<ui::Table> m_Table;
    std::map<int, Ref<ui::Label>> mResources;
};

/// A fixed note that the march has been sent off.
class WarningSubMessageDispatching : public WarningSubMessage {
public:
    void OnCreated() override;

private:
    Ref<ui::Label> m_Label;
};
