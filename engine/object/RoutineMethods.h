#pragma once
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace engine {

// Routines started by method name. A behaviour type registers each routine method a caller may
// name (from its module's register function); Start runs it on a behaviour of that type (or a type
// derived from it) like StartRoutine, and Stop stops every routine started by that name on that
// behaviour. An unknown name logs an error naming it and the behaviour's type, and starts nothing.
struct RoutineMethods {
    using Factory = std::function<bool(Behaviour&, Routine&)>;
    template <class T> static void Register(const std::string& methodName, Routine (T::*method)()) {
        Register(methodName, [method](Behaviour& b, Routine& out) {
            T* t = dynamic_cast<T*>(&b);
            if (t != nullptr) out = (t->*method)();
            return t != nullptr;
        });
    }
    static void Register(const std::string& methodName, Factory factory);

    static RoutineHandle Start(Behaviour& behaviour, const std::string& methodName);
    static void Stop(Behaviour& behaviour, const std::string& methodName);
};

} // namespace engine
