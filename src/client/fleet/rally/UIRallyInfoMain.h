#pragma once

#include "client/fleet/rally/RallyInfoEnums.h"
#include "platform/scene/Component.h"

class RallyInfoMgr;
class UIRallyInfoWarDetailsPage;
class UIRallyInfoWarPage;

/// The window of the guild's war: the list of its rallies and of the rallies against its members, and the page of
/// one of them. Opening it counts them all as seen.
class UIRallyInfoMain : public engine::Component {
public:
    /// The first one set up.
    static inline Ref<UIRallyInfoMain> Instance;

    void SetUp();
    void InitWarDetailsPage();
    void InitWarPage();
    void ToggleRallyInfoPage(RallyInfoEnums::RallyPage page);

    const Ref<UIRallyInfoWarPage>& GetWarPage() const { return m_WarPage; }
    const Ref<UIRallyInfoWarDetailsPage>& GetWarDetailsPage() const { return m_WarDetailsPage; }

    /// Given by whoever opened it; may be empty.
    Action<> OnClickCloseBtn;

private:
    Ref<Node> m_WarPageObj;
    Ref<UIRallyInfoWarPage> m_WarPage;
    Ref<Node> m_WarDetailsPageObj;
    Ref<UIRallyInfoWarDetailsPage> m_WarDetailsPage;
};
