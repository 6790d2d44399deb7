#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "driver/Driver.h"
#include "platform/ui/Panel.h"

/// Counts, while it lives, the messages that tell the player that the connection was lost before an order was done.
class ToldLost {
public:
    ToldLost() { SysPlugin::instance->MessageEvent += m_Hear; }
    ~ToldLost() {
        if (SysPlugin::instance) SysPlugin::instance->MessageEvent -= m_Hear;
    }
    ToldLost(const ToldLost&) = delete;
    ToldLost& operator=(const ToldLost&) = delete;

    int Count() const { return *m_Count; }

private:
    std::shared_ptr<int> m_Count = std::make_shared<int>(0);
    Action<const std::string&, int> m_Hear =
        Action<const std::string&, int>::Ownerless([count = m_Count](const std::string& text, int) {
            *count += text.find("connection was lost before that was done") != std::string::npos;
        });
};

/// The whole game, signed in, with nothing open.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        driver.WaitFor("the sign-in", [] { return SysPlugin::instance && SysPlugin::instance->IsDataComplete(); });
        driver.Wait(2);
        FlowMgr::instance->BigLoadingEnd();
        driver.Wait(0.5);
    }

    static PopWindowManager& Host() { return *PopWindowManager::instance; }
    /// The codes of the languages that the picker offers, in its order.
    static std::vector<std::string> PickerLanguages() {
        int count = 0;
        std::vector<int> ids;
        SysPluginPlayer::GetAllLanguages(count, ids);
        std::vector<std::string> codes;
        for (const int id : ids) codes.push_back(SysPluginPlayer::GetLanguageData(id)->m_ShortName);
        return codes;
    }
    /// Says yes to the store's question before a payment, once it asks to buy `what` ("Monthly Supply for $9.99").
    void PayInTheStore(std::string_view what) {
        driver.Play(
            fmt::format("expect \"DoubleCheckWindow > MsgLabel\" \"Buy {}?*\"\ntap \"DoubleCheckWindow > Buy\"", what));
    }
    /// Passes when every panel under `over` is drawn above all those under `under`, else names the first that is not.
    static testing::AssertionResult LiesOver(const Ref<Node>& over, const Ref<Node>& under) {
        int below = std::numeric_limits<int>::min();
        for (const Ref<ui::Panel>& panel : under->FindAllInChildren<ui::Panel>(true))
            below = std::max(below, panel->Depth());
        for (const Ref<ui::Panel>& panel : over->FindAllInChildren<ui::Panel>(true)) {
            if (panel->Depth() <= below)
                return testing::AssertionFailure() << panel->GetNode()->Path() << " at " << panel->Depth()
                                                   << " lies under " << under->Path() << ", up to " << below;
        }
        return testing::AssertionSuccess();
    }
    /// An action that notes its name in `ran`.
    Action<> Note(std::string name) {
        return Action<>::Ownerless([log = &ran, name] { log->push_back(name); });
    }

    std::vector<std::string> ran;
    Driver driver;
};
