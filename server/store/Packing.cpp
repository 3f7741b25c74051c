/*
 * Turns games, tournaments and tallies into a line of decimal numbers, each followed by a space,
 * and back. One walk over the members serves both directions: pack runs it with a transfer that
 * appends each number, unpack with one that replaces each number by the next from the line. The
 * line carries no names or version, so the order in which the visit overloads list the members is
 * the stored format. Moving or adding a member there makes lines already stored read wrongly or
 * throw.
 */
#include "server/store/Packing.h"

#include <charconv>
#include <stdexcept>

namespace server {
namespace {

/// Walks over every number of a struct, in one order for both directions.
class Archive {
public:
    virtual ~Archive() = default;

    // The fold over the comma runs from left to right, so the numbers follow the order of the
    // arguments. The overloads for structs call back into this operator, which lets them nest to
    // any depth.
    void operator()(auto&... members) { (visit(members), ...); }

protected:
    /// Writes the number or replaces it by the one read.
    virtual void transfer(std::int64_t& number) = 0;

private:
    template <class T>
    requires std::is_scalar_v<T>
    void visit(T& value) {
        auto number = static_cast<std::int64_t>(value);
        transfer(number);
        // Written back in both directions; when packing it stores what was there already, but it
        // is why the walk needs members that are not const.
        value = static_cast<T>(number);
    }

    // No count is stored for a fixed array, so a change of N changes the format.
    template <class T, std::size_t N>
    void visit(std::array<T, N>& items) {
        for (T& item : items)
            visit(item);
    }

    template <class T>
    void visit(std::vector<T>& items) {
        std::size_t size = items.size();
        // The count goes ahead of the items, so 7, 8 and 9 become "3 7 8 9 ". When unpacking, this
        // call replaces size by the stored count; items already in the vector are then
        // overwritten, and those past the count stay, so start from a fresh struct.
        visit(size);
        // Growing one by one keeps a damaged count from taking all memory.
        for (std::size_t i = 0; i < size; ++i)
            visit(i < items.size() ? items[i] : items.emplace_back());
    }

    void visit(Time& time) {
        std::int64_t seconds = time.time_since_epoch().count();
        transfer(seconds);
        time = Time(std::chrono::seconds(seconds));
    }

    void visit(Tally& t) {
        (*this)(t.hits, t.misses, t.starsWon, t.starsLost, t.challengesWon, t.challengesLost, t.gamesWon, t.gamesLost);
    }

    void visit(Seat& s) {
        (*this)(s.user, s.presence, s.hidden, s.tally, s.wildcards, s.square, s.stars, s.lastMove, s.lastRound,
                s.points, s.liveRoundsCounted);
    }

    void visit(Challenge& c) {
        (*this)(c.id, c.stamp, c.challenger, c.challenged, c.questions, c.phase, c.winner, c.lostStar);
    }

    void visit(Game& g) {
        (*this)(g.mode, g.state, g.live, g.tournament, g.created, g.deadline, g.seats, g.turn, g.winner, g.round,
                g.challenges, g.cells, g.roundCategories);
    }

    void visit(Wildcard& w) { (*this)(w.uses, w.changed); }
    void visit(Cell& c) { (*this)(c.category, c.holder, c.hits, c.badge); }
    void visit(Challenge::Side& s) { (*this)(s.user, s.hits); }
    void visit(Match& m) { (*this)(m.first, m.second, m.game, m.winner, m.surrendered); }
    void visit(Tournament& t) { (*this)(t.size, t.created, t.players, t.rounds); }
};

class Packer : public Archive {
public:
    std::string line(auto& value) {
        (*this)(value);
        // Moves the text out, so a Packer serves for one line only.
        return std::move(line_);
    }

private:
    void transfer(std::int64_t& number) override { line_.append(std::to_string(number)).push_back(' '); }

    std::string line_;
};

class Unpacker : public Archive {
public:
    // Only a view is kept, so the line must outlive the walk.
    explicit Unpacker(std::string_view line) : rest_(line) {}

private:
    void transfer(std::int64_t& number) override {
        const char* end = rest_.data() + rest_.size();
        const std::from_chars_result read = std::from_chars(rest_.data(), end, number);
        // Each number needs a character after it: "12 5 " gives 12 and then 5, while in "12 5" the
        // 5 touches the end and counts as cut off. An empty rest or a number too large for 64 bits
        // fails through ec.
        if (read.ec != std::errc() || read.ptr == end)
            throw std::runtime_error("a record in the database is damaged");
        rest_ = {read.ptr + 1, end};
    }

    std::string_view rest_;
};

} // namespace

// Taken by value because the walk writes to what it visits.
std::string pack(Game game) {
    return Packer().line(game);
}

std::string pack(Tournament tournament) {
    return Packer().line(tournament);
}

std::string pack(Tally tally) {
    return Packer().line(tally);
}

// When this throws, the members read before the damaged place have already been replaced.
void unpack(std::string_view line, Game& game) {
    Unpacker{line}(game);
}

void unpack(std::string_view line, Tournament& tournament) {
    Unpacker{line}(tournament);
}

void unpack(std::string_view line, Tally& tally) {
    Unpacker{line}(tally);
}

} // namespace server
