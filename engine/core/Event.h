#pragma once
// Multicast event. Raising copies the subscriber list, so a handler may unsubscribe itself or
// others while the event is being raised; a handler removed mid-raise is not called later in
// that raise.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Removes its subscription when Reset() or when it goes out of scope.
class EventHandle {
public:
    EventHandle() = default;
    explicit EventHandle(std::function<void()> remove) : remove(std::move(remove)) {}
    EventHandle(EventHandle&& other) noexcept : remove(std::exchange(other.remove, nullptr)) {}
    EventHandle& operator=(EventHandle&& other) noexcept {
        if (this != &other) {
            Reset();
            remove = std::exchange(other.remove, nullptr);
        }
        return *this;
    }
    EventHandle(const EventHandle&) = delete;
    EventHandle& operator=(const EventHandle&) = delete;
    ~EventHandle() { Reset(); }

    void Reset() {
        if (auto r = std::exchange(remove, nullptr)) r();
    }
    // Keeps the subscription for the life of the event.
    void Release() { remove = nullptr; }
    bool IsActive() const { return static_cast<bool>(remove); }

private:
    std::function<void()> remove;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Handles refer back to the event, so it stays where it was made.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] EventHandle Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{nextId++, std::move(handler), true});
        entries.push_back(entry);
        std::weak_ptr<State> weakState = state;
        std::uint64_t id = entry->id;
        return EventHandle([weakState, id, this] {
            if (weakState.expired()) return;
            Remove(id);
        });
    }

    // Subscribes for the life of the event (a `+=` without a matching `-=`).
    void Add(Handler handler) { Subscribe(std::move(handler)).Release(); }

    void Invoke(Args... args) const {
        auto snapshot = entries;
        for (const auto& entry : snapshot)
            if (entry->live) entry->handler(args...);
    }

    void Clear() {
        for (auto& e : entries) e->live = false;
        entries.clear();
    }
    bool IsEmpty() const { return entries.empty(); }
    std::size_t Count() const { return entries.size(); }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        bool live;
    };
    struct State {};

    void Remove(std::uint64_t id) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->live = false;
                entries.erase(it);
                return;
            }
        }
    }

    std::vector<std::shared_ptr<Entry>> entries;
    std::shared_ptr<State> state = std::make_shared<State>();
    std::uint64_t nextId = 1;
};

}  // namespace engine
