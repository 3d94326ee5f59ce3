#pragma once
#include "core/variables/ConditionalVariable.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace Corvane::Utils {

// The first entry whose condition holds gives the accessor, else the fallback. The last choice is
// always remembered; with StaticCache on it is reused until ClearCache().
template <class T> class QueryVariable {
public:
    using Entry = ConditionalVariable<T>;
    using VariablePtr = typename Entry::VariablePtr;

    template <class Range>
    QueryVariable(VariablePtr fallbackValue, const Range& entries)
        : variables(std::begin(entries), std::end(entries)), fallbackVariable(std::move(fallbackValue)) {}
    QueryVariable(VariablePtr fallbackValue, std::initializer_list<Entry> entries)
        : variables(entries), fallbackVariable(std::move(fallbackValue)) {}

    const std::vector<Entry>& Variables() const noexcept { return variables; }
    std::vector<Entry>& Variables() noexcept { return variables; }
    const VariablePtr& FallbackVariable() const noexcept { return fallbackVariable; }
    void FallbackVariable(VariablePtr value) { fallbackVariable = std::move(value); }

    T Value() { return Chosen().Value(); }
    void Value(T value) { Chosen().Value(std::move(value)); }

    void ClearCache() noexcept { staticCachedValue.reset(); }

    bool StaticCache = false;

private:
    const typename Entry::Variable& Chosen() {
        const VariablePtr chosen = (StaticCache && staticCachedValue) ? staticCachedValue : GetVariable();
        if (!chosen) {
            // No entry matched and no fallback was set: nothing can be read or written.
            throw engine::InvalidOperationError("The query variable has no matching entry and no fallback");
        }
        return *chosen;
    }

    // An entry without a condition matches, as it does in ConditionalVariable.
    VariablePtr GetVariable() {
        VariablePtr result = fallbackVariable;
        for (const Entry& entry : variables) {
            if (!entry.Condition() || entry.Condition()()) {
                result = entry.TrueValue();
                break;
            }
        }
        staticCachedValue = result;
        return result;
    }

    std::vector<Entry> variables;
    VariablePtr fallbackVariable;
    VariablePtr staticCachedValue;
};

// Builds a query fluently; every call returns the builder, and the query is the same object throughout.
template <class T> class QueryVariableBuilder {
public:
    using Query = Corvane::Utils::QueryVariable<T>;
    using Variable = typename ConditionalVariable<T>::Variable;

    QueryVariableBuilder()
        : queryVariable(std::make_shared<Query>(nullptr, std::vector<ConditionalVariable<T>>{})) {}

    QueryVariableBuilder& AddConditional(T value, std::function<bool()> condition) {
        queryVariable->Variables().emplace_back(std::make_shared<Variable>(std::move(value)), nullptr,
                                                std::move(condition));
        return *this;
    }
    QueryVariableBuilder& Fallback(T value) {
        queryVariable->FallbackVariable(std::make_shared<Variable>(std::move(value)));
        return *this;
    }
    QueryVariableBuilder& StaticCache(bool staticCache) {
        queryVariable->StaticCache = staticCache;
        return *this;
    }
    const std::shared_ptr<Query>& QueryVariable() const noexcept { return queryVariable; }

private:
    std::shared_ptr<Query> queryVariable;
};

} // namespace Corvane::Utils
