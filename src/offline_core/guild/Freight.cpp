/*
 * Governs the marches that carry goods to an ally's base. Check admits a load, the cost rule
 * charges it to the sender, and Deliver reports the outcome, pays the player if they are the
 * receiver and sends the fleet home. Whether the target is still an ally's base is asked at the
 * order and again on arrival; if it no longer is, the goods stay aboard for the way back.
 */
#include "offline_core/guild/Freight.h"

#include "offline_core/economy/Bonuses.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/guild/Guilds.h"
#include "offline_core/mail/Mailbox.h"

namespace offline {

OFFLINE_DOMAIN(Freight, Stage::Progress);

namespace {

constexpr int kFullTariff = 30;

// Rounds down: 99 at a tariff of 30 percent leaves 69.
std::int64_t AfterTariff(std::int64_t amount) {
    return amount * (100 - Freight::Tariff()) / 100;
}

bool IsReceiver(const March& march, const Target& target) {
    return target.type == ObjectType::PLAYER_BASE && target.owner != march.owner &&
           The<Neighbours>().AreAllies(march.owner, target.owner);
}

Result Check(const March& march, const Target& target) {
    if (!IsReceiver(march, target)) return kNotAMember;
    // A fleet that is already out has nothing aboard that was meant for this.
    if (march.id != 0 && march.order.state != FreeGoState::GO_TRANSPORT) return kInvalid;
    std::int64_t weight = 0;
    for (const Stack& stack : march.load) {
        if (stack.id < kHelium || stack.id > kDarkMatter || stack.amount < 1) return kInvalid;
        weight += stack.amount;
    }
    if (weight == 0) return kInvalid;
    // The capacity limits what arrives, not what is loaded: at a tariff of 30 percent, a capacity
    // of 700 admits 1000. It comes from the player's bonuses, so marches of others are not held to
    // it.
    return !march.IsOwn() || AfterTariff(weight) <= Freight::Capacity() ? kSuccess : kCargoTooHeavy;
}

/// Both ends of a transport hear how it went.
void FileReport(const March& march, bool arrived) {
    const PlayerId receiver = march.target.owner;
    // A transport between two neighbours concerns the player at neither end and gets no mail.
    if (!march.IsOwn() && !IsSelf(receiver)) return;
    const Cell cell = march.target.GetCell();
    Mail mail;
    mail.dataId = static_cast<uint32_t>(arrived ? core_api::EMailID::GUILD_TRANSPORT_SUCCESS
                                                : core_api::EMailID::GUILD_TRANSPORT_FAIED);
    Freightage& freightage = mail.freightage;
    freightage = {.senderId = march.owner,
                  .senderName = NameOf(march.owner),
                  .receiverId = receiver,
                  .receiverName = NameOf(receiver),
                  .map = cell.map,
                  .x = cell.x,
                  .y = cell.y};
    if (!arrived) freightage.outcome = static_cast<int>(core_api::FailReportType::TRANSPORT_FAIL_NOT_SAME_GUILD);
    // The sender's report tells what left their base, the receiver's what reached theirs after the tariff.
    for (const Stack& stack : arrived ? Freight::Arriving(march) : march.load) {
        freightage.types.push_back(stack.id);
        freightage.amounts.push_back(static_cast<int>(stack.amount));
    }
    The<Mailbox>().Deliver(core_api::MailType::BATTLE_REPORT, core_api::ReportType::TRANSPORT, std::move(mail));
}

void Deliver(March& march) {
    const PlayerId receiver = march.target.owner;
    // Filed before the load is cleared, since the report lists the goods that are still aboard.
    FileReport(march, IsReceiver(march, march.target));
    if (IsReceiver(march, march.target)) {
        if (IsSelf(receiver)) The<Wallet>().Grant(Freight::Arriving(march), Cause::kYield);
        // Emptied once delivered, or the fleet would set out for home with the same goods. When
        // the receiver is a neighbour, nothing is credited here.
        march.load.clear();
        if (march.IsOwn() || IsSelf(receiver)) guildNews.freightArrived.Post(march.owner, receiver);
    }
    The<Marches>().SendHome(march);
}

}  // namespace

int Freight::Capacity() {
    return PlayerBonuses().Whole(Bonus::TransportLoad);
}

int Freight::Tariff() {
    // A TradeTax bonus of 12 brings the tariff to 18 percent. The limits keep a large bonus from
    // turning it into a gain and a negative one from raising it above the full rate.
    return std::clamp(kFullTariff - PlayerBonuses().Whole(Bonus::TradeTax), 0, kFullTariff);
}

Goods Freight::Arriving(const March& march) {
    Goods load = march.load;
    // The tariff is taken only from an ally's shipment to a valid receiver; the player's own
    // fleets and other orders show their load unchanged. Each stack is rounded by itself, so at 30
    // percent three stacks of 1 arrive as nothing, although 3 in one stack would leave 2.
    const bool shipment = march.order.state == FreeGoState::GO_TRANSPORT && IsReceiver(march, march.target);
    if (!shipment || march.IsOwn()) return load;
    for (Stack& stack : load) stack.amount = static_cast<int>(AfterTariff(stack.amount));
    return load;
}

void Freight::Connect() {
    // An id of 0 means the fleet has not left yet, so its load is still to be paid from the
    // stores. A fleet already out has its goods aboard and must not pay for them twice.
    const auto cost = [](const March& march, const Target&) { return march.id == 0 ? march.load : Goods{}; };
    The<Marches>().SetRules(FreeGoState::GO_TRANSPORT, {.check = Check, .cost = cost, .arrive = Deliver});
}

}  // namespace offline
