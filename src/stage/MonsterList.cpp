/*
 * Keeps two vectors in step, so that index i in `places_` belongs to index i in `entries_`.
 * Removed places go on a stack, from which the next addition takes its position.
 */
#include "stage/MonsterList.h"

#include <algorithm>

namespace ql {

void MonsterList::Add(int id, Ref<MonsterActor> monster) {
    // With nothing vacated, the places in use are exactly 0 to size - 1, so the size is the next
    // free one.
    int place = size();
    if (!vacated_.empty()) {
        place = vacated_.back();
        vacated_.pop_back();
    }
    // Finds where the place belongs in ascending order. If ids 0, 1 and 2 are listed, removing 1
    // and adding 3 gives the order 0, 3, 2.
    const auto position = std::ranges::lower_bound(places_, place) - places_.begin();
    places_.insert(places_.begin() + position, place);
    entries_.emplace(entries_.begin() + position, id, monster);
}

void MonsterList::Remove(int id) {
    const auto entry = std::ranges::find(entries_, id, &Entry::first);
    if (entry == entries_.end()) return;
    const auto place = places_.begin() + (entry - entries_.begin());
    // Saved before the erase, which invalidates the iterator.
    vacated_.push_back(*place);
    places_.erase(place);
    entries_.erase(entry);
}

Ref<MonsterActor> MonsterList::Find(int id) const {
    const auto entry = std::ranges::find(entries_, id, &Entry::first);
    return entry == entries_.end() ? Ref<MonsterActor>() : entry->second;
}

}  // namespace ql
