#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace Corvane {

// Values kept in the preference store by code-held objects: no cache, no event, no editor presence.
// Key and default may be fixed values or functions asked on every access.
class PlayerPrefPersistent {
public:
    PlayerPrefPersistent() = delete;

    template <class T> class PersitstentValue {
        template <class X>
        static constexpr bool IsKeyForm =
            std::is_invocable_r_v<std::string, std::decay_t<X>&> || std::is_convertible_v<X, std::string>;
        template <class X>
        static constexpr bool IsDefaultForm =
            std::is_invocable_r_v<T, std::decay_t<X>&> || std::is_convertible_v<X, T>;

        template <class V, class X> static std::function<V()> AsFunction(X&& x) {
            if constexpr (std::is_invocable_r_v<V, std::decay_t<X>&>) {
                return std::function<V()>(std::forward<X>(x));
            } else {
                return [value = V(std::forward<X>(x))]() { return value; };
            }
        }

    public:
        // The four forms: key as text or function, default as a value or function. A value is wrapped
        // into a function that returns it. (One template, so a lambda never competes with a
        // conversion to T, as a captureless lambda would with bool.)
        template <class K, class D>
        requires(IsKeyForm<K>&& IsDefaultForm<D>) PersitstentValue(K&& key, D&& defaultValue)
            : getKey(AsFunction<std::string>(std::forward<K>(key))),
              getDefaultValue(AsFunction<T>(std::forward<D>(defaultValue))) {}
        virtual ~PersitstentValue() = default;

        T Value() const { return GetValue(); }
        void Value(const T& value) { SetValue(value); }

    protected:
        virtual void SetValue(T value) = 0;
        virtual T GetValue() const = 0;

        std::function<std::string()> getKey;
        std::function<T()> getDefaultValue;
    };

    class Float final : public PersitstentValue<float> {
    public:
        using PersitstentValue<float>::PersitstentValue;

    protected:
        void SetValue(float value) override;
        float GetValue() const override;
    };

    class Int final : public PersitstentValue<std::int32_t> {
    public:
        using PersitstentValue<std::int32_t>::PersitstentValue;

    protected:
        void SetValue(std::int32_t value) override;
        std::int32_t GetValue() const override;
    };

    class String final : public PersitstentValue<std::string> {
    public:
        using PersitstentValue<std::string>::PersitstentValue;

    protected:
        void SetValue(std::string value) override;
        std::string GetValue() const override;
    };

    // Any non-zero stored int reads as true.
    class Boolean final : public PersitstentValue<bool> {
    public:
        using PersitstentValue<bool>::PersitstentValue;

    protected:
        void SetValue(bool value) override;
        bool GetValue() const override;
    };
};

} // namespace Corvane
