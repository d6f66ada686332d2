// Texts of the error box that every failing event handler shows.
#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// An error whose message may hold any character, NUL included: what() is a
// C string and ends at the first NUL, Message() is the whole message.
class MessageError : public std::runtime_error {
public:
    explicit MessageError(std::string message);
    const std::string &Message() const { return message_; }

private:
    std::string message_;
};

// The message as the box shows it: a period is added to a message that ends
// in a character above '.' (a letter or a digit, say).
std::string WithPeriod(std::string_view message);

// The application's title, from the program file's name: the name up to its
// first dot, its first character unchanged and every later one in lower case.
std::string ApplicationTitle(std::string_view programPath);

// Thrown out of a waiting command once Exit was clicked; the handler guard
// takes it.
struct ExitUnwind {};

// The fault a handler stopped with, as the error box words it (a
// MessageError's whole message, NULs included); nothing when it stopped for
// Exit, where an outer command unwinds in its own wait.
std::optional<std::string> FaultOf(std::exception_ptr thrown);

// Runs the handler; the fault it stopped with, as FaultOf words it.  A
// template, so that the handler is called in place (the page nests one per
// Start on the browser engine's small stack).
template <class Handler>
std::optional<std::string> FaultIn(Handler &&handler)
{
    try {
        handler();
    } catch (...) {
        return FaultOf(std::current_exception());
    }
    return std::nullopt;
}
