#pragma once
#include "engine/base/Error.h"

#include <functional>
#include <memory>
#include <utility>

namespace Corvane::Utils {

// Chooses between two accessors by one condition, evaluated on every access. A missing condition
// counts as true.
template <class T> class ConditionalVariable {
public:
    // An accessor pair. One made from a value reads that value forever; writes go to its setter (a
    // shared no-op when none is given) and never change what it reads.
    class Variable {
    public:
        using Getter = std::function<T()>;
        using Setter = std::function<void(T)>;

        Variable(Getter getFunc, Setter setFunc) : GetFunc(std::move(getFunc)), SetFunc(std::move(setFunc)) {}
        Variable(T value, Setter setFunc)
            : GetFunc(ReturnValue(std::move(value))), SetFunc(std::move(setFunc)) {}
        explicit Variable(T value) : GetFunc(ReturnValue(std::move(value))), SetFunc(DoNothing()) {}

        T Value() const { return GetFunc(); }
        void Value(T value) const { SetFunc(std::move(value)); }

        Getter GetFunc;
        Setter SetFunc;

    private:
        static Getter ReturnValue(T value) {
            return [value = std::move(value)]() { return value; };
        }
        static const Setter& DoNothing() {
            static const Setter k_DoNothing = [](T) {};
            return k_DoNothing;
        }
    };

    using VariablePtr = std::shared_ptr<Variable>;
    using Predicate = std::function<bool()>;

    ConditionalVariable(VariablePtr whenTrue, VariablePtr otherwise, Predicate test)
        : trueValue(std::move(whenTrue)), fallbackValue(std::move(otherwise)), condition(std::move(test)) {}
    ConditionalVariable(T whenTrue, T otherwise, Predicate test)
        : ConditionalVariable(std::make_shared<Variable>(std::move(whenTrue)),
                              std::make_shared<Variable>(std::move(otherwise)), std::move(test)) {}

    const VariablePtr& TrueValue() const noexcept { return trueValue; }
    void TrueValue(VariablePtr value) { trueValue = std::move(value); }
    const VariablePtr& FallbackValue() const noexcept { return fallbackValue; }
    void FallbackValue(VariablePtr value) { fallbackValue = std::move(value); }
    const Predicate& Condition() const noexcept { return condition; }

    T Value() const { return Chosen().Value(); }
    void Value(T value) const { Chosen().Value(std::move(value)); }

private:
    const Variable& Chosen() const {
        const VariablePtr& chosen = (!condition || condition()) ? trueValue : fallbackValue;
        if (!chosen) {
            throw engine::NullReferenceError("The conditional variable has no accessor for this choice");
        }
        return *chosen;
    }

    VariablePtr trueValue;
    VariablePtr fallbackValue;
    Predicate condition;
};

} // namespace Corvane::Utils
