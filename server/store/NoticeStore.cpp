#include "server/store/NoticeStore.h"

#include "server/store/Database.h"

namespace server {

void NoticeStore::post(const Notice& notice) {
    database_.execute("DELETE FROM notices WHERE user = ? AND game = ?", {notice.user, notice.game});
    database_.execute(
        "INSERT INTO notices (user, kind, mode, game, tournament, other, until) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {notice.user, notice.kind, notice.mode, notice.game, notice.tournament, notice.other, notice.until});
    database_.execute("DELETE FROM notices WHERE user = ? AND id NOT IN "
                      "(SELECT id FROM notices WHERE user = ? ORDER BY id DESC LIMIT ?)",
                      {notice.user, notice.user, MAX_PER_PLAYER});
}

std::vector<DeliveredNotice> NoticeStore::take(UserId user, Time now) {
    std::vector<DeliveredNotice> notices = current(user, now);
    database_.execute("DELETE FROM notices WHERE user = ?", {user});
    return notices;
}

std::vector<DeliveredNotice> NoticeStore::handOver(UserId user, const std::vector<int>& acknowledged, Time now) {
    for (const int id : acknowledged)
        database_.execute("DELETE FROM notices WHERE user = ? AND id = ?", {user, id});
    database_.execute("DELETE FROM notices WHERE user = ? AND until <= ?", {user, now});
    return current(user, now);
}

std::vector<DeliveredNotice> NoticeStore::current(UserId user, Time now) {
    std::vector<DeliveredNotice> notices;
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
