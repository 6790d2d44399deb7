#pragma once

#include "client/startup/flow/TimeoutManager.h"

#include <string>
#include <vector>

#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/tools/TestManager.h"

/// Fills the player's mailbox with one mail of every kind that the server writes, by sending the developers' mail
/// commands a few at a time. The list is made once the shop's goods are in, since some mails name real products.
class TestMail : public TestManager::TestUnit {
public:
    enum ETestMailType { SYSTEM, GUILD, PERSONAL };
    static constexpr int MAX_SEND_COUNT = 5;
    static constexpr float kVeilSeconds = 10;

    TestMail(TestManager::ETestMode mode, float period) : TestUnit(TestManager::MAIL, mode, period) {}

    void Init() override;
    void Release() override;
    bool CheckResult() override { return true; }
    void Excute() override;
    void SetParam(std::span<const int> params) override;

    /// The list is made and every command of it sent.
    bool Finish() const { return m_ListBuilt && m_currentIndex >= static_cast<int>(m_addSysMailCheatList.size()); }
    ETestMailType Type() const { return m_testMailType; }
    const std::vector<std::string>& Commands() const { return m_addSysMailCheatList; }

    static std::vector<std::string> SystemCommands();
    static std::vector<std::string> GuildCommands();
    /// The current products of a page, by their order on it.
    static std::vector<ShopInfoItemInfo> GetProductsBySellType(int sellType);
    static void OnGetMallCallback(int result);

private:
    static inline bool m_bGetMall = false;

    std::vector<std::string> m_addSysMailCheatList;
    int m_currentIndex = 0;
    bool m_ListBuilt = false;
    float m_WaitedSeconds = 0;
    ETestMailType m_testMailType = SYSTEM;
    /// The veil while the case waits for the shop and sends its mail, which ends no wait of another part's.
    TimeoutManager::Waits m_Veil;
};
