/*
 * Queues notices for players and hands them out in the order of their ids. post replaces, inserts
 * and then trims, so a player's queue stays bounded. take empties the queue as it reads, while
 * handOver keeps a notice until its id is acknowledged or it expires, so one lost on the way is
 * handed out again.
 */
#include "server/store/NoticeStore.h"

#include "server/store/Database.h"
#include "server/store/SocialStore.h"

namespace server {

void NoticeStore::post(const Notice& notice) {
    // An invitation to a live duel has no game yet: it replaces its sender's last one.
    database_.execute("DELETE FROM notices WHERE user = ? AND game = ? AND (game <> 0 OR other = ?)",
                      {notice.user, notice.game, notice.other});
    // Inserted before the limits are applied, so the new notice counts towards them and may itself
    // be dropped: a stranger's invitation does not survive when friends' notices already fill
    // MAX_PER_PLAYER.
    database_.execute(
        "INSERT INTO notices (user, kind, mode, game, tournament, other, until) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {notice.user, notice.kind, notice.mode, notice.game, notice.tournament, notice.other, notice.until});
    // LIMIT -1 OFFSET n passes over the newest n and selects all older ones. Both kinds of
    // invitation share this one limit per sender.
    database_.execute(
        "DELETE FROM notices WHERE id IN (SELECT id FROM notices WHERE user = ? AND other = ? "
        "AND kind IN (?, ?) ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {notice.user, notice.other, NoticeKind::NewGame, NoticeKind::LiveDuel, MAX_INVITATIONS_PER_SENDER});
    // Friends' notices are kept first, then those of running games, and strangers' invitations last.
    database_.execute("DELETE FROM notices WHERE id IN (SELECT n.id FROM notices n "
                      "LEFT JOIN relations r ON r.user = n.user AND r.other = n.other AND r.kind = ? "
                      "WHERE n.user = ? ORDER BY r.kind IS NOT NULL DESC, n.kind IN (?, ?), n.id DESC "
                      "LIMIT -1 OFFSET ?)",
                      {Relation::Friend, notice.user, NoticeKind::NewGame, NoticeKind::LiveDuel, MAX_PER_PLAYER});
}

std::vector<DeliveredNotice> NoticeStore::take(UserId user, Time now) {
    // Read before the deletion, which also clears notices that have expired unseen.
    std::vector<DeliveredNotice> notices = current(user, now);
    database_.execute("DELETE FROM notices WHERE user = ?", {user});
    return notices;
}

std::vector<DeliveredNotice> NoticeStore::handOver(UserId user, const std::vector<int>& acknowledged, Time now) {
    // Matching the user as well keeps an id from removing another player's notice.
    for (const int id : acknowledged)
        database_.execute("DELETE FROM notices WHERE user = ? AND id = ?", {user, id});
    database_.execute("DELETE FROM notices WHERE user = ? AND until <= ?", {user, now});
    return current(user, now);
}

std::vector<DeliveredNotice> NoticeStore::current(UserId user, Time now) {
    std::vector<DeliveredNotice> notices;
    // The left join keeps a notice whose other party is not among the users and gives it an empty
    // name. The column numbers below depend on the order of this SELECT.
    for (const Row& row :
         database_.query("SELECT n.kind, n.mode, n.game, n.tournament, n.other, n.until, coalesce(u.name, ''), n.id "
                         "FROM notices n LEFT JOIN users u ON u.id = n.other "
                         "WHERE n.user = ? AND n.until > ? ORDER BY n.id",
                         {user, now}))
        notices.push_back({{user, static_cast<NoticeKind>(row.number(0)), static_cast<Mode>(row.number(1)),
                            row.number(2), row.number(3), row.number(4), row.time(5)},
                           row.text(6),
                           row.bigNumber(7)});
    return notices;
}

} // namespace server
