#pragma once
#include <utility>
#include <vector>

namespace engine {

// A shared pool of temporary lists of T, so code that needs a scratch list per call reuses the same
// storage: Get() gives an empty list (keeping the capacity it had when it was returned), Release() gives
// it back. Scoped() returns it at the end of the scope. Main thread only.
template <class T> class ListPool {
public:
    ListPool() = delete;

    static std::vector<T> Get() {
        std::vector<std::vector<T>>& free = Free();
        if (free.empty()) {
            return {};
        }
        std::vector<T> list = std::move(free.back());
        free.pop_back();
        return list;
    }

    static void Release(std::vector<T>&& list) {
        list.clear();
        Free().push_back(std::move(list));
    }

    static int countInactive() { return static_cast<int>(Free().size()); }

    // A list borrowed for the lifetime of the handle.
    class Lease {
    public:
        Lease() : m_List(ListPool::Get()) {}
        explicit Lease(const std::vector<T>& items) : Lease() { m_List.assign(items.begin(), items.end()); }
        ~Lease() { ListPool::Release(std::move(m_List)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<T>& operator*() noexcept { return m_List; }
        std::vector<T>* operator->() noexcept { return &m_List; }

    private:
        std::vector<T> m_List;
    };
    static Lease Scoped() { return Lease(); }
    // A borrowed copy of `items`: for walking a list that the walk may change, without allocating.
    static Lease ScopedCopy(const std::vector<T>& items) { return Lease(items); }

private:
    static std::vector<std::vector<T>>& Free() {
        static std::vector<std::vector<T>> s_Free;
        return s_Free;
    }
};

} // namespace engine
