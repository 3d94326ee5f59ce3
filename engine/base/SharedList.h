#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace engine::detail {

// A copy-on-write list for the main thread. A snapshot shares the current items without copying or
// allocating; a change while snapshots are out copies the items once, so the snapshots keep seeing the
// list as it was. The reference count is deliberately not atomic: events and listener lists belong to
// the main thread, and an atomic count would cost more than the rest of a small raise.
template <class Item> class SharedList {
    struct Node {
        std::size_t refs = 1;
        std::vector<Item> items;
    };

public:
    class Snapshot {
    public:
        explicit Snapshot(Node* node) noexcept : m_Node(node) { Retain(m_Node); }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        ~Snapshot() { Release(m_Node); }

        const Item* begin() const noexcept { return m_Node ? m_Node->items.data() : nullptr; }
        const Item* end() const noexcept {
            return m_Node ? m_Node->items.data() + m_Node->items.size() : nullptr;
        }
        std::size_t size() const noexcept { return m_Node ? m_Node->items.size() : 0; }

    private:
        Node* m_Node;
    };

    SharedList() noexcept = default;
    SharedList(const SharedList& other) noexcept : m_Node(other.m_Node) { Retain(m_Node); }
    SharedList(SharedList&& other) noexcept : m_Node(std::exchange(other.m_Node, nullptr)) {}
    SharedList& operator=(const SharedList& other) noexcept {
        SharedList copy(other);
        std::swap(m_Node, copy.m_Node);
        return *this;
    }
    SharedList& operator=(SharedList&& other) noexcept {
        SharedList moved(std::move(other));
        std::swap(m_Node, moved.m_Node);
        return *this;
    }
    ~SharedList() { Release(m_Node); }

    Snapshot snapshot() const noexcept { return Snapshot(m_Node); }

    std::size_t size() const noexcept { return m_Node ? m_Node->items.size() : 0; }
    bool empty() const noexcept { return size() == 0; }
    const Item& operator[](std::size_t index) const { return m_Node->items[index]; }

    const std::vector<Item>& items() const noexcept {
        static const std::vector<Item> k_None;
        return m_Node ? m_Node->items : k_None;
    }

    // The items for writing: unshared first when a snapshot (or a copy of the list) holds them.
    std::vector<Item>& Mutable() {
        if (m_Node == nullptr) {
            m_Node = MakeNode({});
        } else if (m_Node->refs > 1) {
            Node* copy = MakeNode(m_Node->items);
            Release(m_Node);
            m_Node = copy;
        }
        return m_Node->items;
    }

    void Clear() noexcept {
        Release(m_Node);
        m_Node = nullptr;
    }

private:
    static Node* MakeNode(std::vector<Item> items) {
        return new Node{1, std::move(items)}; // owned by the reference count; freed in Release
    }
    static void Retain(Node* node) noexcept {
        if (node != nullptr) {
            ++node->refs;
        }
    }
    static void Release(Node* node) noexcept {
        if (node != nullptr && --node->refs == 0) {
            delete node;
        }
    }

    Node* m_Node = nullptr;
};

} // namespace engine::detail
