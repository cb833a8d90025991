// Sorting players into the orders of the data set.
#include "tools/gsimport/orderings.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <tuple>

#include "tools/gsimport/name_text.h"

namespace gs::importer {

namespace {

// Folded names of a header, computed once per sort.
struct NameKey {
    std::string last;
    std::string first;
    bool operator<(const NameKey& other) const {
        // The first names decide only when the folded last names are equal.
        return std::tie(last, first) < std::tie(other.last, other.first);
    }
};

// The folded names of a header.
NameKey nameKeyOf(const PlayerHeader& header) {
    return {foldedName(header.lastName.trimmed()), foldedName(header.firstName.trimmed())};
}

// Header record numbers (1-based) of the chosen headers, sorted by a key and then by number.
template <class Key>
std::vector<int> sortedRecords(const std::vector<PlayerHeader>& headers,
                               const std::vector<Key>& keys, bool (*chosen)(const PlayerHeader&)) {
    // Numbers are collected in ascending order, which the stable sort below needs to settle ties
    // by record number.
    std::vector<int> records;
    for (size_t i = 0; i < headers.size(); ++i) {
        if (chosen(headers[i])) records.push_back(static_cast<int>(i) + 1);
    }
    // keys is indexed by record number less one, so it must have an entry for every header,
    // including those not chosen.
    std::stable_sort(records.begin(), records.end(),
                     [&](int a, int b) { return keys[a - 1] < keys[b - 1]; });
    return records;
}

// Which headers belong in a list.
bool anyPlayer(const PlayerHeader&) {
    return true;
}
bool isBatter(const PlayerHeader& header) {
    // Record number 0 stands for no batting seasons, as it does for pitching below.
    return header.batRecord != 0;
}
bool isPitcher(const PlayerHeader& header) {
    return header.pitRecord != 0;
}

}  // namespace

std::vector<int> headerRecordOrder(const std::vector<ImportedPlayer>& players) {
    // Kept parallel to players: names[a] belongs to players[a], since only the indices in order
    // are moved by the sort.
    std::vector<NameKey> names;
    names.reserve(players.size());
    for (const ImportedPlayer& player : players)
        names.push_back(nameKeyOf(player.header));
    std::vector<int> order(players.size());
    std::iota(order.begin(), order.end(), 0);
    // This sort is not stable, so the source id is compared last to fix the order of players with
    // the same first season and folded name.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const ImportedPlayer& x = players[a];
        const ImportedPlayer& y = players[b];
        return std::tie(x.header.firstYear, names[a], x.sourceId) <
               std::tie(y.header.firstYear, names[b], y.sourceId);
    });
    return order;
}

InitialIndexRecord initialIndexOf(const std::vector<int>& list,
                                  const std::vector<PlayerHeader>& headers) {
    InitialIndexRecord index;
    for (int record : list) {
        const int initial = nameInitial(headers[record - 1].lastName.trimmed());
        // Counts are cumulative: a name under C adds one to the entries for C through Z. A list
        // with one A name and two C names gives 1, 1, 3 and then 3 up to Z, so the C names are the
        // list's positions 2 to 3, and the last entry equals the list's length.
        for (int k = initial; k <= 26; ++k)
            ++index.entry[k - 1];
    }
    return index;
}

Orderings buildOrderings(const std::vector<PlayerHeader>& headers) {
    std::vector<NameKey> names;
    std::vector<std::tuple<int, int, NameKey>> byPositionYear;
    std::vector<std::tuple<int, NameKey>> byPositionName;
    names.reserve(headers.size());
    for (const PlayerHeader& header : headers) {
        names.push_back(nameKeyOf(header));
        // Tuples compare from left to right, so position comes first, then first season, then
        // name; the sort adds the record number as the final tie-break.
        byPositionYear.emplace_back(header.primaryPosition, header.firstYear, names.back());
        byPositionName.emplace_back(header.primaryPosition, names.back());
    }
    const std::vector<int> batters = sortedRecords(headers, names, isBatter);
    const std::vector<int> pitchers = sortedRecords(headers, names, isPitcher);
    const std::vector<int> everyone = sortedRecords(headers, names, anyPlayer);
    const std::vector<int> positionYear = sortedRecords(headers, byPositionYear, anyPlayer);
    const std::vector<int> positionName = sortedRecords(headers, byPositionName, anyPlayer);

    Orderings orderings;
    // The counts tell how many rows of the sort index are filled in the batter and pitcher
    // columns.
    orderings.batterCount = static_cast<int>(batters.size());
    orderings.pitcherCount = static_cast<int>(pitchers.size());
    orderings.sortIndex.resize(headers.size());
    for (size_t i = 0; i < headers.size(); ++i) {
        SortIndexRecord& row = orderings.sortIndex[i];
        // These two lists may be shorter than the header list; rows past their end keep the
        // record's initial value. The other three lists contain every header, so they need no such
        // test.
        if (i < batters.size()) row.batterByName = batters[i];
        if (i < pitchers.size()) row.pitcherByName = pitchers[i];
        row.playerByPositionYear = positionYear[i];
        row.playerByPositionName = positionName[i];
        row.playerByName = everyone[i];
    }
    // Each list passed here must already be in name order for the counts to mark positions in it.
    orderings.initialIndex = {initialIndexOf(batters, headers), initialIndexOf(pitchers, headers),
                              initialIndexOf(everyone, headers)};
    return orderings;
}

}  // namespace gs::importer
