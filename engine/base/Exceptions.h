/*
 * Defines a family of exception types that all derive from one root, so a handler can catch a
 * single failure class or the whole group. The root stores its text in std::runtime_error, and a
 * macro stamps out the derived classes, each with a default text and a constructor for a custom
 * one. The macro is undefined at the end so that it does not leak into including files.
 */
#pragma once
// Failure classes of synchronous code. Each carries the system's fixed text exactly as given.
#include <stdexcept>
#include <string>

namespace Engine {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    // Returns a fresh string built from the C string of what(), so it outlives the exception but
    // ends at the first embedded null character.
    const std::string Message() const { return what(); }
};

// Base must already be declared and take a string, because both constructors pass their text up to
// it.
#define ENGINE_DECLARE_EXCEPTION(Name, Base, Default)                                                        \
    class Name : public Base {                                                                               \
    public:                                                                                                  \
        Name() : Base(Default) {}                                                                            \
        explicit Name(const std::string& message) : Base(message) {}                                         \
    };

// The two argument failures below derive from this one, so a handler for it must come after
// theirs.
ENGINE_DECLARE_EXCEPTION(ArgumentException, Exception, "Value does not fall within the expected range.")
ENGINE_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException, "Value cannot be null.")
ENGINE_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException,
                         "Specified argument was out of the range of valid values.")
ENGINE_DECLARE_EXCEPTION(InvalidOperationException, Exception,
                         "Operation is not valid due to the current state of the object.")
ENGINE_DECLARE_EXCEPTION(KeyNotFoundException, Exception, "The given key was not present in the dictionary.")
ENGINE_DECLARE_EXCEPTION(FormatException, Exception, "Input string was not in a correct format.")
ENGINE_DECLARE_EXCEPTION(NullReferenceException, Exception, "Object reference not set to an instance of an object.")
ENGINE_DECLARE_EXCEPTION(InvalidCastException, Exception, "Specified cast is not valid.")
ENGINE_DECLARE_EXCEPTION(NotImplementedException, Exception, "The method or operation is not implemented.")
ENGINE_DECLARE_EXCEPTION(OperationCanceledException, Exception, "The operation was canceled.")
ENGINE_DECLARE_EXCEPTION(TimeoutException, Exception, "The operation has timed out.")
ENGINE_DECLARE_EXCEPTION(IOException, Exception, "I/O error occurred.")
ENGINE_DECLARE_EXCEPTION(NotSupportedException, Exception, "Specified method is not supported.")

#undef ENGINE_DECLARE_EXCEPTION

} // namespace Engine
