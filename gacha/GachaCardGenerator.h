#pragma once
#include "core/runtime/Singleton.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/object/Ref.h"
#include "gacha/GachaCard.h"
#include "gacha/GachaCardTemplates.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

class ShopProductSO;
namespace GachaSystem::Core {

// A sequence of `count` cards of kind T, each made from the templates when the enumeration reaches it,
// so every card is a copy of its own. Each enumeration (begin) makes a new run of cards.
template <class T> class GachaCardRepeat {
public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = engine::Ref<T>;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        iterator(const GachaCardRepeat* owner, int32_t left) : m_Owner(owner), m_Left(left) { Make(); }
        const engine::Ref<T>& operator*() const { return m_Current; }
        iterator& operator++() {
            --m_Left;
            Make();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return m_Left <= 0; }

    private:
        void Make() {
            const GachaCardTemplates* templates = m_Owner != nullptr ? m_Owner->m_Templates.get() : nullptr;
            m_Current = m_Left > 0 && templates != nullptr
                            ? templates->template Generate<T>(m_Owner->m_Params)
                            : engine::Ref<T>();
        }

        const GachaCardRepeat* m_Owner = nullptr;
        int32_t m_Left = 0;
        engine::Ref<T> m_Current;
    };

    GachaCardRepeat(engine::Ref<GachaCardTemplates> templates, int32_t count, GachaCard::Params params)
        : m_Templates(std::move(templates)), m_Count(count), m_Params(std::move(params)) {}

    iterator begin() const { return iterator(this, m_Count); }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    engine::Ref<GachaCardTemplates> m_Templates;
    int32_t m_Count;
    GachaCard::Params m_Params;
};

// The scene's maker of loose cards from its card templates.
class GachaCardGenerator : public Singleton<GachaCardGenerator> {
public:
    // The cards a shop product stands for. No product is turned into cards: there is never a list.
    virtual std::optional<std::vector<engine::Ref<GachaCard>>> Generate(const ShopProductSO& product);

    // `count` cards of kind T with the same parameters; nothing for a count of 0 or less.
    template <class T> GachaCardRepeat<T> GenerateRepeat(int32_t count, GachaCard::Params _params) const {
        return GachaCardRepeat<T>(cardTemplates, count, std::move(_params));
    }

    const engine::Ref<GachaCardTemplates>& CardTemplates() const noexcept { return cardTemplates; }
    void CardTemplates(engine::Ref<GachaCardTemplates> value) { cardTemplates = std::move(value); }

    static void Reflect(engine::TypeBuilder<GachaCardGenerator>& t);

private:
    engine::Ref<GachaCardTemplates> cardTemplates;
};

} // namespace GachaSystem::Core
