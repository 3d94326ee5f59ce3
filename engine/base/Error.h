#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Base of the engine's error types. kind() names the error in exception log entries.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    virtual const char* kind() const noexcept { return "Error"; }
};

#define ZR_ENGINE_ERROR(Name, Base)                                                                          \
    class Name : public Base {                                                                               \
    public:                                                                                                  \
        explicit Name(const std::string& message) : Base(message) {}                                         \
        const char* kind() const noexcept override { return #Name; }                                         \
    };

ZR_ENGINE_ERROR(KeyNotFoundError, Error)
ZR_ENGINE_ERROR(InvalidCastError, Error)
ZR_ENGINE_ERROR(ArgumentError, Error)
ZR_ENGINE_ERROR(ArgumentNullError, ArgumentError)
ZR_ENGINE_ERROR(ArgumentOutOfRangeError, ArgumentError)
ZR_ENGINE_ERROR(IndexOutOfRangeError, Error)
ZR_ENGINE_ERROR(InvalidOperationError, Error)
ZR_ENGINE_ERROR(NotSupportedError, Error)
ZR_ENGINE_ERROR(NullReferenceError, Error)
ZR_ENGINE_ERROR(MissingReferenceError, Error)
ZR_ENGINE_ERROR(FormatError, Error)
ZR_ENGINE_ERROR(SaveFileError, Error)
ZR_ENGINE_ERROR(ContentError, Error)

#undef ZR_ENGINE_ERROR

// The kind of any exception: the engine error's kind, or the demangled C++ type name.
std::string ErrorKind(const std::exception& e);

} // namespace engine
