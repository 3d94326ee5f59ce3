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
        explicit Snapshot(Node* node) noexcept : node_(node) { Retain(node_); }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        ~Snapshot() { Release(node_); }

        const Item* begin() const noexcept { return node_ ? node_->items.data() : nullptr; }
        const Item* end() const noexcept {
            return node_ ? node_->items.data() + node_->items.size() : nullptr;
        }
        std::size_t size() const noexcept { return node_ ? node_->items.size() : 0; }

    private:
        Node* node_;
    };

    SharedList() noexcept = default;
    SharedList(const SharedList& other) noexcept : node_(other.node_) { Retain(node_); }
    SharedList(SharedList&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    SharedList& operator=(const SharedList& other) noexcept {
        SharedList copy(other);
        std::swap(node_, copy.node_);
        return *this;
    }
    SharedList& operator=(SharedList&& other) noexcept {
        SharedList moved(std::move(other));
        std::swap(node_, moved.node_);
        return *this;
    }
    ~SharedList() { Release(node_); }

    Snapshot snapshot() const noexcept { return Snapshot(node_); }

    std::size_t size() const noexcept { return node_ ? node_->items.size() : 0; }
    bool empty() const noexcept { return size() == 0; }
    const Item& operator[](std::size_t index) const { return node_->items[index]; }

    const std::vector<Item>& items() const noexcept {
        static const std::vector<Item> kNone;
        return node_ ? node_->items : kNone;
    }

    // The items for writing: unshared first when a snapshot (or a copy of the list) holds them.
    std::vector<Item>& Mutable() {
        if (node_ == nullptr) {
            node_ = MakeNode({});
        } else if (node_->refs > 1) {
            Node* copy = MakeNode(node_->items);
            Release(node_);
            node_ = copy;
        }
        return node_->items;
    }

    void Clear() noexcept {
        Release(node_);
        node_ = nullptr;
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

    Node* node_ = nullptr;
};

} // namespace engine::detail
