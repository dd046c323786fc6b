#pragma once
// The latest entries of something that happens for the whole run (sounds played, events sent),
// for tests and tools to read back: at least the last `Keep` entries, never more than twice
// that, so a long run's memory stays flat.
//
//   RecentRecord<PlayedSound> played;
//   played.Add({clip->name, volume});
//   played.Items().back();

#include <cstddef>
#include <vector>

namespace engine {

template <class T, std::size_t Keep = 1024>
class RecentRecord {
public:
    void Add(T entry) {
        // Trimmed in halves, so an entry costs the same however long the run.
        if (items.size() == 2 * Keep) items.erase(items.begin(), items.begin() + Keep);
        items.push_back(std::move(entry));
    }
    const std::vector<T>& Items() const { return items; }

private:
    std::vector<T> items;
};

}  // namespace engine
