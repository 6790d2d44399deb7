/*
 * Stores the player's mails in one saved list and hands them out by id. Letters and notices go
 * through Deliver, which grants the attachments, numbers the mail and puts it at the front; Attach
 * adds parts of a report at the back under the same id counter. Tick sends letters and answers
 * whose time has come, so they depend on it being called. The free functions treat a report handle
 * as a mail id and look it up afresh on each call.
 */
#include "offline_core/mail/Mailbox.h"

#include <algorithm>
#include <cstring>

#include "core_api/enums/RedpointType.h"
#include "offline_core/economy/Wallet.h"
#include "offline_core/frame/Wording.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/NeighbourLife.h"
#include "offline_core/quests/RedPoints.h"

namespace offline {

OFFLINE_DOMAIN(Mailbox, Stage::Progress);

namespace {

using core_api::MailType;

constexpr uint32_t kWelcomeRow = 3;
constexpr Attachment kWelcomeGifts[] = {{3101, 5}, {1101, 2}};
constexpr std::string_view kAnswerTitle = "Re: {0}";
constexpr std::string_view kAnswerText =
    "Thank you for your letter, commander. Our fleets stand ready; call on us whenever you need them.";
constexpr std::string_view kLetterTitle = "Welcome, neighbour";
constexpr std::string_view kLetterText =
    "Our guild holds the sectors around your base. Send word if pirates trouble you, and we will come.";

}  // namespace

void Mailbox::Connect() {
    using namespace core_api::redpoint_type;
    const std::pair<int, MailType> kBoxes[] = {{MAIL_PERSONAL, MailType::PERSONAL_MAIL},
                                               {MAIL_SYSTEM, MailType::SYSTEM_MAIL},
                                               {MAIL_BATTLE, MailType::BATTLE_REPORT},
                                               {MAIL_GUILD, MailType::GUILD_MAIL},
                                               {MAIL_BACKSTAGE, MailType::BACKSTAGE_MAIL}};
    for (const auto& [type, box] : kBoxes) {
        // Box is captured by value because kBoxes ends with this call, while the source is kept
        // and asks for the unread mails later.
        The<RedPoints>().AddSource(type, [box] { return The<Mailbox>().UnreadIn(static_cast<int>(box)); });
    }
}

void Mailbox::StartNewPlayer() {
    Mail welcome{.dataId = kWelcomeRow};
    welcome.attachments.assign(std::begin(kWelcomeGifts), std::end(kWelcomeGifts));
    Deliver(MailType::SYSTEM_MAIL, core_api::ReportType::SYSTEM, std::move(welcome));
    m_State.letterDue = Now() + kLetterSeconds;
}

void Mailbox::Tick() {
    // While neighbours are off, due letters and answers stay in the state and go out on the first
    // tick after they are on again.
    if (!The<NeighbourLife>().IsEnabled()) return;
    if (m_State.letterDue != 0 && Now() >= m_State.letterDue) {
        m_State.letterDue = 0;
        Receive(kFirstNeighbour, Worded(kLetterTitle), Worded(kLetterText));
    }
    // Due answers leave the saved list before any is delivered, so the second loop walks its own
    // copy and each answer is sent once.
    std::vector<Answer> due;
    std::erase_if(m_State.answers, [&](const Answer& answer) {
        if (answer.due > Now()) return false;
        due.push_back(answer);
        return true;
    });
    for (const Answer& answer : due) {
        // A title that already answers, in English or in the player's language, is not answered twice.
        const std::string pattern = Worded(kAnswerTitle);
        // The text before "{0}" marks an answer: with "Re: {0}" the title "Re: Hello" stays as it
        // is, while "Hello" becomes "Re: Hello". A wording that begins with "{0}" leaves an empty
        // prefix, which would match any title, so it is ruled out.
        const auto answers = [&](std::string_view title) {
            const std::string_view prefix = title.substr(0, title.find("{0}"));
            return !prefix.empty() && answer.title.starts_with(prefix);
        };
        const bool answered = answers(kAnswerTitle) || answers(pattern);
        Receive(answer.from, answered ? answer.title : engine::Compose(pattern, answer.title), Worded(kAnswerText));
    }
}

void Mailbox::ExpectAnswer(int64_t from, const std::string& title) {
    m_State.answers.push_back({from, title, Now() + kAnswerSeconds});
}

void Mailbox::Receive(int64_t from, std::string title, std::string text) {
    // A sender that is not found still gets the letter through, with the name and portrait of a
    // default Base. Both are copied into the mail, so later changes to the neighbour do not alter
    // it.
    const Base base = The<Neighbours>().Find(from).value_or(Base{});
    Mail letter{.correspondent = from,
                .title = std::move(title),
                .text = std::move(text),
                .writer = {.id = from, .name = base.name, .portrait = base.portrait}};
    Deliver(MailType::PERSONAL_MAIL, core_api::ReportType::PERSONAL, std::move(letter));
}

std::vector<int> Mailbox::UnreadIn(int box) const {
    std::vector<int> ids;
    for (const Mail& mail : m_State.mails) {
        if (mail.box != box || mail.isRead) continue;
        // A letter past its days no longer shows in its box, nor counts on its badge.
        const bool kept = box == static_cast<int>(MailType::FAVORITE_MAIL);
        // Expired mails are only left out of this count: they stay stored, and IdsIn still lists
        // them. Favourites do not expire here.
        if (kept || mail.time + core_api::kMailShownSeconds >= Now()) ids.push_back(mail.id);
    }
    return ids;
}

int Mailbox::Deliver(core_api::MailType box, core_api::ReportType kind, Mail mail) {
    // What a mail brings is the player's as it arrives; the mail only shows what came.
    Goods brought;
    for (const Attachment& attachment : mail.attachments) Add(brought, {attachment.item, attachment.count});
    The<Wallet>().Grant(brought, Cause::kReward);
    // Ids start at 1, which leaves 0 free to mean that a mail has no parent.
    mail.id = ++m_State.lastId;
    mail.box = static_cast<int>(box);
    mail.kind = static_cast<int>(kind);
    mail.time = Now();
    added.Post(mail.box, mail.id);
    // Inserting at the front shifts the whole list, so a pointer from Find must not be used after
    // this.
    m_State.mails.insert(m_State.mails.begin(), std::move(mail));
    return m_State.mails.front().id;
}

// Unlike Deliver, this grants no attachments and posts no notification. The parent should be the
// id of the report itself, since Remove matches parts by their direct parent.
int Mailbox::Attach(int parent, core_api::ReportType kind, Mail part) {
    part.id = ++m_State.lastId;
    part.box = static_cast<int>(core_api::MailType::MAX);
    part.kind = static_cast<int>(kind);
    part.time = Now();
    part.parent = parent;
    m_State.mails.push_back(std::move(part));
    return m_State.mails.back().id;
}

// The pointer leads into the list itself and holds only until the next Deliver, Attach or Remove.
Mail* Mailbox::Find(int64_t id) {
    const auto found = std::ranges::find(m_State.mails, id, &Mail::id);
    return found == m_State.mails.end() ? nullptr : &*found;
}

std::vector<int> Mailbox::IdsIn(int box) const {
    std::vector<int> ids;
    for (const Mail& mail : m_State.mails) {
        if (mail.box == box) ids.push_back(mail.id);
    }
    return ids;
}

void Mailbox::MarkRead(int box, const std::vector<int>& ids) {
    for (const int id : ids) {
        if (Mail* mail = Find(id); mail && mail->box == box) mail->isRead = true;
    }
}

void Mailbox::Remove(int box, const std::vector<int>& ids) {
    for (const int id : ids) {
        const auto isListed = [=](const Mail& mail) { return mail.id == id && mail.box == box; };
        // An id that is not in this box must stop here: its parts would otherwise be erased under
        // a report that stays, and an id of 0 would match every mail without a parent.
        if (std::erase_if(m_State.mails, isListed) == 0) continue;
        removed.Post(box, id);
        std::erase_if(m_State.mails, [=](const Mail& mail) { return mail.parent == id; });
    }
}

void Mailbox::MoveToFavourites(Mail& mail) {
    // Posted before the box changes, so that listeners are told the old box; the id stays the
    // same, and the report's parts stay tied to it.
    removed.Post(mail.box, mail.id);
    mail.box = static_cast<int>(core_api::MailType::FAVORITE_MAIL);
    added.Post(mail.box, mail.id);
}

Mail* MailOf(core_api::ReportHandle handle) {
    // The handle is a number in pointer form and must never be dereferenced.
    return The<Mailbox>().Find(reinterpret_cast<std::intptr_t>(handle));
}

const Mail* MailOf(core_api::ReportHandle handle, core_api::ReportType kind) {
    const Mail* mail = MailOf(handle);
    return mail && mail->kind == static_cast<int>(kind) ? mail : nullptr;
}

int SlotOf(const std::vector<int>& list, int index, int slots) {
    // Both limits apply: with three entries and two slots, index 2 gives 0.
    return index >= 0 && index < slots && index < static_cast<int>(list.size()) ? list[index] : 0;
}

bool ReadAttachment(const Mail* mail, int index, int* item, int* count) {
    // On failure the places given are left untouched.
    if (!mail || index < 0 || index >= static_cast<int>(mail->attachments.size())) return false;
    if (item) *item = mail->attachments[index].item;
    if (count) *count = mail->attachments[index].count;
    return true;
}

bool WriteParams(const Mail* mail, char* dest, int size) {
    if (!mail || mail->params.empty() || !dest || size < 1) return false;
    // The values read as a list, one after the other.
    std::string shown = mail->params;
    std::ranges::replace(shown, '|', ' ');
    // One byte is kept for the ending zero: "12|340" with a size of 4 is written as "12 ", and a
    // size of 1 gives an empty text.
    const std::size_t length = std::min(shown.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(dest, shown.data(), length);
    dest[length] = '\0';
    return true;
}

void SendGuildNotice(core_api::EMailID row, std::vector<std::string> values) {
    Mail mail{.dataId = static_cast<uint32_t>(row)};
    // Values {"7", "40"} are stored as "7|40", so a value must not itself contain "|".
    for (std::size_t i = 0; i < values.size(); ++i) mail.params += (i > 0 ? "|" : "") + values[i];
    The<Mailbox>().Deliver(core_api::MailType::GUILD_MAIL, core_api::ReportType::GUILD, std::move(mail));
}

void WriteCell(int map, int x, int y, int16_t* map_id, int16_t* map_x, int16_t* map_y) {
    // Each value is narrowed to 16 bits, and a null place is skipped.
    if (map_id) *map_id = static_cast<int16_t>(map);
    if (map_x) *map_x = static_cast<int16_t>(x);
    if (map_y) *map_y = static_cast<int16_t>(y);
}

core_api::ReportHandle HandleOf(uint32_t id, core_api::ReportType kind) {
    const Mail* mail = The<Mailbox>().Find(id);
    return mail && mail->kind == static_cast<int>(kind) ? reinterpret_cast<core_api::ReportHandle>(std::intptr_t{id})
                                                        : nullptr;
}

int Mailbox::NextBattle() {
    constexpr int kNumbers = 255;
    // Runs from 0 to 1 at first, then up to 255 and back to 1, so 0 is never given out.
    m_State.lastBattle = m_State.lastBattle % kNumbers + 1;
    return m_State.lastBattle;
}

}  // namespace offline
