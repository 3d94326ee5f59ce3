#pragma once
// The JSON form of a list held by shared pointer (the editor list of a list variable): the list's own
// array form, or null for none.
#include "engine/assets/JsonCodec.h"

#include <memory>
#include <vector>

namespace engine {

template <class T, class A> struct JsonCodec<std::shared_ptr<std::vector<T, A>>> {
    using List = std::vector<T, A>;
    static constexpr bool k_PlainCopy = false;
    static void Read(const Json& j, std::shared_ptr<List>& v, ReadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        auto list = std::make_shared<List>();
        JsonCodec<List>::Read(j, *list, ctx);
        v = std::move(list);
    }
    static Json Write(const std::shared_ptr<List>& v, WriteContext& ctx) {
        return v ? JsonCodec<List>::Write(*v, ctx) : Json(nullptr);
    }
    static void Copy(const std::shared_ptr<List>& s, std::shared_ptr<List>& t, CopyContext& ctx) {
        if (!s) {
            t.reset();
            return;
        }
        auto list = std::make_shared<List>();
        JsonCodec<List>::Copy(*s, *list, ctx);
        t = std::move(list);
    }
};

} // namespace engine
