#include "tour/Tour.h"

#include <map>

namespace tour {
namespace {

/// The most characters that a name may have.
constexpr std::size_t LONGEST_NAME = 13;

bool widest = false;

/// Of the letters of the interface's font, W is the widest and M the next; two names of the same length never hold
/// one another, so that a search for one never finds the other.
std::string widestName(std::size_t number) {
    std::string name(LONGEST_NAME, 'W');
    for (std::size_t letter = name.size(); number > 0; number /= 2)
        name[--letter] = number % 2 == 1 ? 'M' : 'W';
    return name;
}

} // namespace

void useWidestNames() {
    widest = true;
}

std::string named(std::string_view written) {
    if (!widest)
        return std::string(written);
    static std::map<std::string, std::string, std::less<>> names;
    auto name = names.find(written);
    if (name == names.end())
        name = names.emplace(written, widestName(names.size())).first;
    return name->second;
}

} // namespace tour
