#pragma once
#include "engine/base/Boxed.h"

#include <string>
#include <string_view>

namespace Tessarine::Events {

// A bag of values under string keys. The typed operations are templates over the boxed core that
// implementations provide.
class IBundle {
public:
    virtual ~IBundle() = default;

    template <class T> void Add(const std::string& key, T data) {
        AddBoxed(key, engine::Boxed(std::move(data)));
    }
    virtual void Remove(const std::string& key) = 0;
    template <class T> T Get(const std::string& key) const { return ConvertOrDefault<T>(key); }
    template <class T> bool TryGet(const std::string& key, T& value) const {
        value = T{};
        const engine::Boxed* stored = Find(key);
        if (stored == nullptr) {
            return false;
        }
        value = stored->Get<T>();
        return true;
    }
    virtual bool Contains(const std::string& key) const = 0;
    virtual void ClearAll() = 0;

protected:
    virtual void AddBoxed(const std::string& key, engine::Boxed data) = 0;
    // The stored value, or null when the key is absent.
    virtual const engine::Boxed* Find(const std::string& key) const = 0;

private:
    template <class T> T ConvertOrDefault(const std::string& key) const;
};

} // namespace Tessarine::Events

#include "engine/log/Log.h"

namespace Tessarine::Events {

// A failed conversion is logged as an error and answered with T's default.
template <class T> T IBundle::ConvertOrDefault(const std::string& key) const {
    const engine::Boxed* stored = Find(key);
    if (stored == nullptr) {
        return T{};
    }
    try {
        return stored->Get<T>();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return T{};
    }
}

} // namespace Tessarine::Events
