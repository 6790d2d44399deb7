#pragma once

#include <string>
#include <vector>

#include "core_api/Callbacks.h"
#include "core_api/Mail.h"
#include "core_api/enums/MailEnums.h"
#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Pump.h"

namespace offline {

/// What a transport report tells: who sent which resources to whom, and where.
struct Freightage {
    int64_t senderId = 0;
    std::string senderName;
    int64_t receiverId = 0;
    std::string receiverName;
    int map = 0;
    int x = 0;
    int y = 0;
    int outcome = 0;  ///< 0 when it arrived.
    std::vector<int> types;
    std::vector<int> amounts;

    FIELDS(senderId, senderName, receiverId, receiverName, map, x, y, outcome, types, amounts);
};

/// What a mining report tells: what a fleet took from a field, and where.
struct Haul {
    int map = 0;
    int x = 0;
    int y = 0;
    int objectId = 0;  ///< The field's row of `ObjectData`.
    int outcome = 0;   ///< 0 when it gathered.
    std::vector<int> types;
    std::vector<int> amounts;
    std::vector<int> bonuses;  ///< What buffs added to each amount.
    std::vector<int> items;
    std::vector<int> counts;

    FIELDS(map, x, y, objectId, outcome, types, amounts, bonuses, items, counts);
};

/// Ships of one design in a report.
struct ShipLine {
    int design = 0;
    int count = 0;

    FIELDS(design, count);
};

/// A captain as a scout saw it.
struct SeenCaptain {
    int id = 0;
    int experience = 0;
    int stars = 0;
    std::vector<int> skills;

    FIELDS(id, experience, stars, skills);
};

/// What a scouting report tells: whose the target was, where, and what defended it.
struct Sighting {
    int objectType = 0;
    /// The owner; for a target that nobody owns, its row of `ObjectData`.
    int64_t playerId = 0;
    std::string playerName;
    std::string guildTag;
    std::vector<int> guildBadge;
    int guildId = 0;
    int map = 0;
    int x = 0;
    int y = 0;
    int portrait = 0;
    /// For a building that a guild can hold, its row of `ObjectData`, which the record carries in this place.
    int forceFieldHp = 0;
    int forceFieldMaxHp = 0;
    int defenceHp = 0;
    int defenceLevel = 0;
    int commonSkill = 0;
    int advancedSkill = 0;
    std::vector<ShipLine> ships;
    std::vector<ShipLine> rallyShips;
    std::vector<ShipLine> supportShips;
    std::vector<SeenCaptain> captains;
    std::vector<SeenCaptain> rallyCaptains;
    bool resourcesSeen = false;
    std::vector<int> types;
    std::vector<int> amounts;

    FIELDS(objectType, playerId, playerName, guildTag, guildBadge, guildId, map, x, y, portrait, forceFieldHp,
           forceFieldMaxHp, defenceHp, defenceLevel, commonSkill, advancedSkill, ships, rallyShips, supportShips,
           captains, rallyCaptains, resourcesSeen, types, amounts);
};

/// Ships of one design in a battle: how many set out, how many came back hit lightly or badly, and how many were lost.
struct WarLine {
    int design = 0;
    int before = 0;
    int light = 0;
    int heavy = 0;
    int lost = 0;

    FIELDS(design, before, light, heavy, lost);
};

/// What the report of a base battle tells: the accounts of both sides, and whom the player fought.
struct WarSummary {
    std::vector<int> accounts;  ///< Mail ids of the sides' accounts, the attacker's first.
    int next = 0;               ///< The report that goes on with this battle's accounts; 0 for none.
    int objectType = 0;
    int objectDataId = 0;
    int outcome = 0;  ///< For the player: 1 lost, 2 won.
    bool attacked = false;
    std::string foe;
    // The defender's base as the battle found it: its design, its hull and shield in hundredths of a percent, its
    // traps' buffs, and the `BattleState` that the battle began in; and its hull as the battle left it.
    int baseDesign = 0;
    int baseHp = 10'000;
    int baseHpAfter = 10'000;
    int baseShield = 10'000;
    std::vector<int> traps;
    int state = 1;

    FIELDS(accounts, next, objectType, objectDataId, outcome, attacked, foe, baseDesign, baseHp, baseShield, traps,
           state, baseHpAfter);
};

/// One player's account of a base battle.
struct WarAccount {
    int key = 0;
    int64_t playerId = 0;
    std::string playerName;
    int map = 0;
    int x = 0;
    int y = 0;
    int fightMap = 0;
    int fightX = 0;
    int fightY = 0;
    int outcome = 0;  ///< 1 lost, 2 won.
    std::vector<WarLine> ships;
    std::vector<SeenCaptain> captains;
    std::vector<int> buffs;
    int objectType = 0;
    int objectDataId = 0;
    int powerLost = 0;
    /// How much of a side's losses stand, in hundredths of a percent, which the report's rows scale the ships lost and
    /// badly hit by: the whole, as nothing in this world spares a ship that a fight destroyed or broke.
    int damageRate = 0;
    int portrait = 0;
    int guildId = 0;
    int captainExperience = 0;
    std::vector<int> troops;   ///< Mail ids of the records of the troops that fought on this side.
    std::vector<int> plunder;  ///< By resource type, from helium.
    std::vector<int> kills;    ///< The foe's ships destroyed.
    int attackers = 0;         ///< Mail id of the list of the attacking side's players.
    int defenders = 0;         ///< Mail id of the list of the defending side's players.

    FIELDS(key, playerId, playerName, map, x, y, fightMap, fightX, fightY, outcome, ships, captains, buffs, objectType,
           objectDataId, powerLost, damageRate, portrait, guildId, captainExperience, troops, plunder, kills, attackers,
           defenders);
};

/// A troop of a side in a base battle.
struct WarTroop {
    int64_t player = 0;
    std::string playerName;
    bool leader = false;
    std::vector<int> captains;
    std::vector<WarLine> ships;

    FIELDS(player, playerName, leader, captains, ships);
};

/// The troops that fought on one side of a base battle, under one leader.
struct WarMembers {
    int64_t leader = 0;
    std::vector<WarTroop> troops;

    FIELDS(leader, troops);
};

/// A player on one side of a base battle.
struct WarPlayer {
    std::string name;
    int level = 0;
    int vip = 0;
    int map = 0;
    int x = 0;
    int y = 0;

    FIELDS(name, level, vip, map, x, y);
};

/// The players of one side of a base battle.
struct WarRoster {
    int next = 0;  ///< The list that goes on with this one; 0 for none.
    std::vector<WarPlayer> players;

    FIELDS(next, players);
};

/// One ship of a side of a stellar war: its design and its power.
struct StellarShip {
    int design = 0;
    int power = 0;

    FIELDS(design, power);
};

/// A player who scored in a stellar war, or the kills a player made.
struct StellarScore {
    std::string name;
    int value = 0;

    FIELDS(name, value);
};

/// What the report of a fight over a star circle or a gate tells: where, at which round and wave (from 0), and each
/// side's ships, scores and kills, the attacker's first.
struct StellarFight {
    int objectId = 0;  ///< The object's row of `ObjectData`.
    int round = 0;
    int wave = 0;
    std::vector<StellarShip> attackShips, defenceShips;
    std::vector<StellarScore> attackScores, defenceScores;
    std::vector<StellarScore> attackKills, defenceKills;

    FIELDS(objectId, round, wave, attackShips, defenceShips, attackScores, defenceScores, attackKills, defenceKills);
};

/// An item that comes with a mail.
struct Attachment {
    int item = 0;
    int count = 0;

    FIELDS(item, count);
};

/// Who wrote a letter, as they were when they wrote it.
struct Signature {
    int64_t id = 0;
    std::string name;
    int portrait = 0;

    FIELDS(id, name, portrait);
};

struct Mail {
    int id = 0;
    int box = 0;   ///< A `MailType`.
    int kind = 0;  ///< A `ReportType`.
    uint32_t dataId = 0;
    Time time = 0;
    bool isRead = false;
    int64_t correspondent = 0;
    std::string title;
    std::string text;
    Signature writer;       ///< Of a letter.
    Freightage freightage;  ///< Of a transport report.
    Haul haul;              ///< Of a mining report.
    Sighting sighting;      ///< Of a scouting report.
    WarSummary summary;     ///< Of the report of a base battle.
    WarAccount account;     ///< Of a side's account of it.
    WarMembers members;     ///< Of the troops of a side.
    WarRoster roster;       ///< Of the players of a side.
    StellarFight stellar;   ///< Of a stellar-war report.
    /// The report that a part of a report belongs to, and goes with; 0 for a mail of its own.
    int parent = 0;
    std::vector<Attachment> attachments;
    std::string params;  ///< Of a system or guild mail: the values that its designer row's texts take, parted by "|".

    FIELDS(id, box, kind, dataId, time, isRead, correspondent, title, text, writer, freightage, haul, sighting, summary,
           account, members, roster, stellar, parent, attachments, params);
};

/// A neighbour's answer to a letter of the player's, written when it is due.
struct Answer {
    int64_t from = 0;
    std::string title;
    Time due = 0;

    FIELDS(from, title, due);
};

struct MailboxState {
    std::vector<Mail> mails;  ///< The newest first.
    int lastId = 0;
    std::vector<Answer> answers;
    /// When the allied leader writes to a new player; 0 once written.
    Time letterDue = 0;
    int lastBattle = 0;  ///< The number of the latest battle reported.

    FIELDS(mails, lastId, answers, letterDue, lastBattle);
};

/// The player's mails. A letter that the player writes goes to its addressee only; a neighbour answers it a little
/// later, and the allied leader writes to a new player once, while the neighbours are about.
class Mailbox : public SavedDomain<MailboxState> {
public:
    static constexpr int kAnswerSeconds = 30;
    static constexpr int kLetterSeconds = 120;

    void Connect() override;
    void StartNewPlayer() override;
    void Tick() override;

    void ExpectAnswer(int64_t from, const std::string& title);
    /// The letters that the player wrote, by addressee and title, until their answers come.
    const std::vector<Answer>& Awaited() const { return m_State.answers; }
    /// A letter from a neighbour to the player.
    void Receive(int64_t from, std::string title, std::string text);
    /// For tests: no mail at all, and ids from 1.
    void Clear() { m_State = {}; }
    /// The mails of a box that have not been read.
    std::vector<int> UnreadIn(int box) const;

    /// Files a mail and gives the player what is attached to it, once. Returns the mail's id.
    int Deliver(core_api::MailType box, core_api::ReportType kind, Mail mail);
    /// Files a part of a report, which shows in no box and goes when its report goes. Returns its id.
    int Attach(int parent, core_api::ReportType kind, Mail part);
    Mail* Find(int64_t id);
    /// Every mail and part of a report that is kept, in no order.
    const std::vector<Mail>& All() const { return m_State.mails; }
    /// The id of the latest mail or part filed.
    int LastId() const { return m_State.lastId; }
    std::vector<int> IdsIn(int box) const;
    /// These two pass over a mail that is not in that box.
    void MarkRead(int box, const std::vector<int>& ids);
    void Remove(int box, const std::vector<int>& ids);
    void MoveToFavourites(Mail& mail);
    /// Numbers the battles that the reports tell, from 1 and round again after 255, as a report holds it in a byte.
    int NextBattle();

    Notification<OnMailChangeCallBack> added;
    Notification<OnMailChangeCallBack> removed;
    Notification<OnRespNotifyCallBack_Void> loaded;
};

/// A report's handle is its mail's id; it finds nothing once the mail is gone.
Mail* MailOf(core_api::ReportHandle handle);
/// The mail of a report of that kind, or null once it is gone or of another kind.
const Mail* MailOf(core_api::ReportHandle handle, core_api::ReportType kind);
/// The part of a report's record that its kind fills in, or null once the mail is gone or of another kind.
template <class Part>
const Part* PartOf(core_api::ReportHandle handle, core_api::ReportType kind, Part Mail::* part) {
    const Mail* mail = MailOf(handle);
    return mail && mail->kind == static_cast<int>(kind) ? &(mail->*part) : nullptr;
}
/// One of a report's first `slots` entries; 0 past its end.
int SlotOf(const std::vector<int>& list, int index, int slots);
/// A field of a report's part, or its empty value once the mail is gone or of another kind.
template <class Part, class Value>
Value FieldOf(const Part* part, Value Part::* field) {
    return part ? part->*field : Value{};
}
/// A text of a report's part, or null once the mail is gone or of another kind.
template <class Part>
const char* TextOf(const Part* part, std::string Part::* field) {
    return part ? (part->*field).c_str() : nullptr;
}
/// One of the first `slots` entries of a list in a report's part; 0 past its end, or without the part.
template <class Part>
int SlotOf(const Part* part, std::vector<int> Part::* list, int index, int slots) {
    return part ? SlotOf(part->*list, index, slots) : 0;
}
/// Writes attached item `index` of a mail out to the places given; false past the last, or without a mail.
bool ReadAttachment(const Mail* mail, int index, int* item, int* count);
/// Writes a mail's parameters as they read to the player, one after the other, cut to fit `size` with its ending
/// zero; false when it has none.
bool WriteParams(const Mail* mail, char* dest, int size);
/// Files a guild's notice to the player: a row of the mail table and the values that its texts take.
void SendGuildNotice(core_api::EMailID row, std::vector<std::string> values);
/// Writes a cell out to the places given.
void WriteCell(int map, int x, int y, int16_t* map_id, int16_t* map_x, int16_t* map_y);
/// Null unless that mail is of that kind.
core_api::ReportHandle HandleOf(uint32_t id, core_api::ReportType kind);

}  // namespace offline
