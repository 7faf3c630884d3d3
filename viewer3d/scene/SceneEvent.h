#pragma once

// A synchronous event of the scene classes: handlers run in the order they were connected,
// inside the call that raises the event. A handler may connect or disconnect handlers while
// it runs; the change takes effect from the next raise.

#include <functional>
#include <utility>
#include <vector>

namespace viewer3d {

template <class... Args>
class SceneEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Returns the number to disconnect with.
    int connect(Handler handler)
    {
        m_handlers.emplace_back(++m_lastId, std::move(handler));
        return m_lastId;
    }
    void disconnect(int id)
    {
        std::erase_if(m_handlers, [id](const auto& entry) { return entry.first == id; });
    }
    void disconnectAll() { m_handlers.clear(); }

    void raise(Args... args) const
    {
        const auto handlers = m_handlers;
        for (const auto& entry : handlers)
            entry.second(args...);
    }
    void operator()(Args... args) const { raise(args...); }

private:
    std::vector<std::pair<int, Handler>> m_handlers;
    int m_lastId = 0;
};

} // namespace viewer3d
