#pragma once

#include <string_view>

#include "platform/scene/Component.h"

class ReportWarpper;

/// On the debug block of a report body: buttons that open, over the mail window, the report sections that no body
/// places, the battle-between-players panels and the testers' battle panels, each filled from the report shown.
class BlockDebugPages : public engine::Component {
public:
    static constexpr std::string_view kSectionsPage = "UI/Mail/Debug/ReportSections";
    static constexpr std::string_view kPvpPage = "UI/Mail/Debug/PvpDetail";
    static constexpr std::string_view kTestsPage = "UI/Mail/Debug/TestPanels";

    void OpenSections();
    void OpenPvp();
    void OpenTests();
    /// The page now open; none when it is closed.
    Ref<Node> OpenPage() const { return m_Page; }

private:
    void OnCreated() override;
    Ref<Node> Open(std::string_view page);
    void Close();

    Ref<Node> m_Page;
};
