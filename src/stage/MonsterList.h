#pragma once

#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace ql {

class MonsterActor;

/// A room's monsters by sequence id, in the order added; one added after removals takes the place of the one removed
/// last. That order breaks ties between targets. Loop over a copy where the loop may add or remove a monster.
class MonsterList {
public:
    using Entry = std::pair<int, Ref<MonsterActor>>;

    void Add(int id, Ref<MonsterActor> monster);
    void Remove(int id);
    /// Empty for an id that isn't listed.
    Ref<MonsterActor> Find(int id) const;

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const Entry& at(int position) const { return entries_.at(position); }
    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<Entry> entries_;
    /// The place of each entry, ascending.
    std::vector<int> places_;
    std::vector<int> vacated_;
};

}  // namespace ql
