/*
 * Serves the client's mail boxes: listing, loading, marking, deleting and writing mails, and
 * reading the fields of one. Calls that change something hand their work to Request, and the
 * answer or a refusal follows from its result; loads go through Read and change nothing. The
 * mailbox is the one shared state, and its notices for loaded, added and removed mails are
 * registered here. Callers name mails by id or by a handle made from one, so an id is looked up
 * again wherever it is used.
 */
#include <algorithm>
#include <source_location>
#include <vector>

#include "core_api/Callbacks.h"
#include "core_api/Mail.h"
#include "core_api/enums/MailEnums.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/guild/Guilds.h"
#include "offline_core/mail/Mailbox.h"
#include "offline_core/player/Player.h"
#include "offline_core/session/Notices.h"

using namespace offline;
using core_api::MailType;
using core_api::ReportHandle;
using core_api::ReportType;

namespace {

// The refusal for a mail that does not exist or does not lie in the box the caller named.
constexpr Result kNoSuchMail = 701;
// The refusal for a letter nobody can receive: the target is no known neighbour, or the player has
// no guild.
constexpr Result kNoAddressee = 702;

Mailbox& Mails() {
    return The<Mailbox>();
}

/// For an answer that has no room for a result code: a refusal goes to the error notice instead.
std::function<void(Result)> OrRefusal(std::function<void()> answer) {
    // Exactly one of the two happens, so the client's callback is not called after a refusal.
    return [answer](Result result) { result == kSuccess ? answer() : ReportRefusal(result); };
}

// The location is a default argument, so it is taken where Attempt is called. Wrappers such as
// Change take one too and pass it on; otherwise the location would be theirs and not that of the
// entry.
bool Attempt(std::function<Result()> work, std::function<void()> answer,
             std::source_location by = std::source_location::current()) {
    return Request(std::move(work), OrRefusal(std::move(answer)), by);
}

bool Change(OnRespNotifyCallBack_Void callback, std::function<void()> change,
            std::source_location by = std::source_location::current()) {
    // Gives a change that cannot fail the form Request needs. A refusal can then come only from
    // Request itself.
    const auto work = [change] {
        change();
        return kSuccess;
    };
    return Attempt(work, [callback] { Call(callback); }, by);
}

/// Every mail is at hand already, so loading some only has to be answered, and changes nothing to save. A refused
/// load is not answered, yet it ends in the loaded notice as every load does, so that no one waits for it for ever.
bool Load(std::function<void()> answer) {
    return Read([] { return kSuccess; },
                [answer](Result result) {
                    if (result != kSuccess) {
                        ReportRefusal(result);
                    } else {
                        answer();
                    }
                    // Runs after the answer, so that the callback has had its mails by the time
                    // the loaded notice goes out.
                    Mails().loaded.CallNow();
                });
}

void CallWithBox(OnRespNotifyCallBack_2IntArray callback, int box, std::vector<int> ids) {
    // Ids whose mails are gone are dropped and the count shrinks with them: asked for 4 and 9 with
    // 9 deleted, the callback gets one id, 4. The box is passed on as given and is not compared
    // with the mails'.
    std::erase_if(ids, [](int id) { return !Mails().Find(id); });
    Call(callback, box, static_cast<int>(ids.size()), ids.data());
}

// Keeps the mailbox's order and drops the mails that do not match.
std::vector<int> IdsIn(int box, auto matches) {
    std::vector<int> ids = Mails().IdsIn(box);
    // The ids have just come from the mailbox, so each lookup is expected to find its mail and is
    // not tested.
    std::erase_if(ids, [&](int id) { return !matches(*Mails().Find(id)); });
    return ids;
}

bool Remove(int box, std::vector<int> ids, OnRespNotifyCallBack_Array callback,
            std::source_location by = std::source_location::current()) {
    // Work and answer each hold their own copy of the ids, so neither depends on the caller's
    // list.
    const auto work = [=] {
        Mails().Remove(box, ids);
        return kSuccess;
    };
    // A refused delete is answered with no letter gone, so that the box can show again what it still holds.
    return Request(
        std::move(work),
        [=](Result result) {
            if (result != kSuccess) ReportRefusal(result);
            // On success the answer repeats the ids that were asked for; it does not report which
            // of them the box held.
            CallWithList(callback, result == kSuccess ? ids : std::vector<int>{});
        },
        by);
}

Mail Letter(int64_t addressee, const char* title, const char* text) {
    // The letter counts as read from the start, since the player wrote it. It has no signature
    // yet; Post adds that for letters that are delivered.
    return {.isRead = true, .correspondent = addressee, .title = CopyIn(title), .text = CopyIn(text)};
}

Signature SignatureOf(PlayerId player) {
    // An unknown player still gets a signature with the id, but with the name and portrait of an
    // empty base.
    const Base base = The<Neighbours>().Find(player).value_or(Base{});
    return {.id = player, .name = base.name, .portrait = base.portrait};
}

/// What the player writes, signed.
void Post(core_api::MailType box, core_api::ReportType kind, Mail letter) {
    // Signing comes before delivery, because LetterOf knows a letter to the guild by its writer's
    // id.
    letter.writer = SignatureOf(The<Player>().Id());
    Mails().Deliver(box, kind, std::move(letter));
}

/// A letter that a player wrote: a personal mail, or one to the guild, which has no row of the mail table.
const Mail* LetterOf(ReportHandle report) {
    const Mail* mail = MailOf(report);
    if (!mail) return nullptr;
    // Guild notices share the kind GUILD. A letter differs from them by having row 0 and a writer,
    // and both are tested.
    const bool toGuild = mail->kind == static_cast<int>(ReportType::GUILD) && mail->dataId == 0 && mail->writer.id;
    return mail->kind == static_cast<int>(ReportType::PERSONAL) || toGuild ? mail : nullptr;
}

// The signature is part of the stored mail, so the pointer is good only while that mail exists.
const Signature* SignatureOf(ReportHandle report) {
    const Mail* mail = LetterOf(report);
    return mail ? &mail->writer : nullptr;
}

}  // namespace

int core_api::GamePlayer_GetMailCount(int box) {
    return static_cast<int>(Mails().IdsIn(box).size());
}

void core_api::GamePlayer_GetMailList(int box, int start, int end, OnRespNotifyCallBack_Array callback) {
    // The list runs from the oldest, so that a window pages back from its newest end.
    std::vector<int> ids = Mails().IdsIn(box);
    // The mailbox lists the newest first; turned round, index 0 is the oldest mail.
    std::ranges::reverse(ids);
    std::vector<int> pairs;
    // The window takes in start and leaves out end, and is cut to the list. Each mail adds two
    // numbers, its id and its read flag: for ids 1, 2, 3, a window from 1 to 3 gives 2, flag, 3,
    // flag, so the array is twice as long as the window.
    for (int i = std::max(start, 0); i < end && i < std::ssize(ids); ++i)
        pairs.insert(pairs.end(), {ids[i], Mails().Find(ids[i])->isRead});
    CallWithList(callback, std::move(pairs));
}

core_api::Bool core_api::GamePlayer_GetMail(int box, int count, const uint32_t* ids,
                                            OnRespNotifyCallBack_2IntArray callback) {
    // The ids are copied now, so the answer does not read the caller's array.
    return Load([=, wanted = CopyIn(count, ids)] { CallWithBox(callback, box, wanted); });
}

core_api::Bool core_api::GamePlayer_GetSubBattleReportMail(int, int, const uint32_t*,
                                                           OnRespNotifyCallBack_Array callback) {
    // There are no mails under a battle report here, so the answer is an empty list; it still goes
    // through Load and its notice.
    return Load([=] { CallWithList(callback, {}); });
}

core_api::Bool core_api::GamePlayer_GetTotalMail(int box, OnRespNotifyCallBack_2IntArray callback) {
    // Unlike Load, this does not raise the loaded notice. The ids are gathered when the answer
    // runs, not when the call is made.
    return Read([] { return kSuccess; }, OrRefusal([=] { CallWithBox(callback, box, Mails().IdsIn(box)); }));
}

core_api::Bool core_api::GamePlayer_GetOtherBattleReport(int count, const uint32_t* ids,
                                                         OnRespNotifyCallBack_2IntArray callback) {
    return GamePlayer_GetMail(static_cast<int>(MailType::BATTLE_REPORT), count, ids, callback);
}

core_api::Bool core_api::GamePlayer_GetMailRequest(int, int, const uint32_t*) {
    return Read(nullptr, [] { return kSuccess; });
}

core_api::Bool core_api::GamePlayer_IsHasMailID(int id) {
    return Mails().Find(id) != nullptr;
}

core_api::Bool core_api::GamePlayer_IsHasMailInfo(int box, int id) {
    // The id must exist and lie in this very box; GamePlayer_IsHasMailID asks only for the first.
    return Mails().Find(id) && Mails().Find(id)->box == box;
}

core_api::Bool core_api::GamePlayer_RemoveMail(int box, int count, const uint32_t* ids,
                                               OnRespNotifyCallBack_Array callback) {
    return Remove(box, CopyIn(count, ids), callback);
}

core_api::Bool core_api::GamePlayer_RemoveAllMail(int box, OnRespNotifyCallBack_Void callback) {
    // The ids are gathered inside the work, so the box is emptied of what it holds at that moment.
    return Change(callback, [=] { Mails().Remove(box, Mails().IdsIn(box)); });
}

core_api::Bool core_api::GamePlayer_ReadAllMail(int box, OnRespNotifyCallBack_Void callback) {
    return Change(callback, [=] { Mails().MarkRead(box, Mails().IdsIn(box)); });
}

core_api::Bool core_api::GamePlayer_RemoveAllReadMail(int box, OnRespNotifyCallBack_Void callback) {
    // Whether a mail is read is also decided when the work runs.
    return Change(callback, [=] { Mails().Remove(box, IdsIn(box, [](const Mail& mail) { return mail.isRead; })); });
}

core_api::Bool core_api::GamePlayer_MarkMail(int box, int count, const uint32_t* ids,
                                             OnRespNotifyCallBack_Void callback) {
    return Change(callback, [box, listed = CopyIn(count, ids)] { Mails().MarkRead(box, listed); });
}

core_api::Bool core_api::GamePlayer_AddFavoriteMail(int box, uint32_t id, OnRespNotifyCallBack_UInt2 callback) {
    const auto work = [=] {
        Mail* mail = Mails().Find(id);
        // A mail in another box is refused just as a missing one is, so a stale box number moves
        // nothing.
        if (!mail || mail->box != box) return kNoSuchMail;
        Mails().MoveToFavourites(*mail);
        return kSuccess;
    };
    return Attempt(work, [=] { Call(callback, box, id); });
}

core_api::Bool core_api::GamePlayer_DeleteBattleMailType(uint8_t type, OnRespNotifyCallBack_Array callback) {
    const int box = static_cast<int>(MailType::BATTLE_REPORT);
    // Type 1 picks transports and type 2 mining reports. Another value is not refused: it is
    // matched against MAX.
    const ReportType kind = type == 1 ? ReportType::TRANSPORT : type == 2 ? ReportType::MINING : ReportType::MAX;
    // The matching ids are picked before the request, not inside it. An empty list is sent through
    // all the same, so the callback still gets its answer.
    return Remove(box, IdsIn(box, [kind](const Mail& mail) { return mail.kind == static_cast<int>(kind); }), callback);
}

core_api::Bool core_api::GamePlayer_SendPersonalMail(int64_t target, const char* title, const char* text,
                                                     OnRespNotifyCallBack_Void callback) {
    // The letter goes to its addressee alone: the player's own box keeps no copy of it.
    const auto work = [letter = Letter(target, title, text)] {
        // The addressee is looked up first, so a refused letter leaves no answer to wait for.
        if (!The<Neighbours>().Find(letter.correspondent)) return kNoAddressee;
        Mails().ExpectAnswer(letter.correspondent, letter.title);
        return kSuccess;
    };
    return Attempt(work, [=] { Call(callback); });
}

core_api::Bool core_api::GamePlayer_SendGuildMail(const char* title, const char* text,
                                                  OnRespNotifyCallBack_Void callback) {
    const auto work = [letter = Letter(0, title, text)] {
        if (!The<Guilds>().Own()) return kNoAddressee;
        // The letter is signed and put into the player's own guild box, unlike a personal letter,
        // which is not delivered here.
        Post(MailType::GUILD_MAIL, ReportType::GUILD, letter);
        return kSuccess;
    };
    return Attempt(work, [=] { Call(callback); });
}

void core_api::GamePlayer_RegistGetMailInfoEnd(OnRespNotifyCallBack_Void callback) {
    Mails().loaded.Register(callback);
}

void core_api::GamePlayer_RegistMailAddNotify(OnMailChangeCallBack notify) {
    Mails().added.Register(notify);
}

void core_api::GamePlayer_RegistMailRemoveNotify(OnMailChangeCallBack notify) {
    Mails().removed.Register(notify);
}

// Nothing is streamed to a replay here, so there is nothing to stop.
void core_api::GamePlayer_PlayerBaseWarCancelWatch() {}

ReportHandle core_api::GamePlayer_GetSystemReport(uint32_t id) {
    return HandleOf(id, ReportType::SYSTEM);
}

ReportHandle core_api::GamePlayer_GetPersonalMail(uint32_t id) {
    return HandleOf(id, ReportType::PERSONAL);
}

uint32_t core_api::Repo_ReportID(ReportHandle report) {
    return FieldOf(MailOf(report), &Mail::id);
}

uint32_t core_api::Repo_ReportTime(ReportHandle report) {
    return static_cast<uint32_t>(FieldOf(MailOf(report), &Mail::time));
}

uint16_t core_api::Repo_Type(ReportHandle report) {
    return static_cast<uint16_t>(FieldOf(MailOf(report), &Mail::kind));
}

uint32_t core_api::Repo_MailDataID(ReportHandle report) {
    return FieldOf(MailOf(report), &Mail::dataId);
}

void core_api::Repo_SetMailDataID(ReportHandle report, uint32_t mailDataID) {
    // A row other than 0 set on a letter to the guild makes LetterOf pass it over, and its sender,
    // title and text are then no longer given out. Personal mails are known by their kind alone
    // and are not affected.
    if (Mail* mail = MailOf(report)) mail->dataId = mailDataID;
}

int64_t core_api::Repo_PersionalSenderID(ReportHandle report) {
    const Signature* writer = SignatureOf(report);
    return writer ? writer->id : 0;
}

int16_t core_api::Repo_PersionalLordID(ReportHandle report) {
    const Signature* writer = SignatureOf(report);
    return writer ? static_cast<int16_t>(writer->portrait) : 0;
}

const char* core_api::Repo_PersionalSenderPlayerName(ReportHandle report) {
    const Signature* writer = SignatureOf(report);
    return writer ? writer->name.c_str() : nullptr;
}

const char* core_api::Repo_PersionalTitle(ReportHandle report) {
    return TextOf(LetterOf(report), &Mail::title);
}

const char* core_api::Repo_PersionalMessage(ReportHandle report) {
    return TextOf(LetterOf(report), &Mail::text);
}

/// NeighbourLetter neighbour title text: that neighbour writes to the player.
OFFLINE_TEST_ENTRY(NeighbourLetter) {
    // The argument counts from the first neighbour, so 0 is that one.
    const PlayerId writer = kFirstNeighbour + arguments.Int(0);
    Require(The<Neighbours>().Find(writer).has_value(), "there is no such neighbour");
    Mails().Receive(writer, std::string(arguments.Text(1)), std::string(arguments.Text(2)));
}

/// ClearMail: the player's boxes are empty, and new mail counts its ids from 1 again.
OFFLINE_TEST_ENTRY(ClearMail) {
    Mails().Clear();
}

/// SystemMail row [values [item count]...]: the game sends the player that mail, the values parted by "|".
OFFLINE_TEST_ENTRY(SystemMail) {
    Mail mail;
    mail.dataId = arguments.Int(0);
    if (arguments.Count() > 1) mail.params = std::string(arguments.Text(1));
    // Attachments are read in pairs from argument 2 on; a last item without a count is ignored.
    for (std::size_t i = 2; i + 1 < arguments.Count(); i += 2) {
        mail.attachments.push_back({arguments.Int(i), arguments.Int(i + 1)});
    }
    Mails().Deliver(MailType::SYSTEM_MAIL, ReportType::SYSTEM, mail);
}
