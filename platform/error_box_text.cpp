/*
 * Turns a caught exception into an error box's text, and shapes messages and the title taken from
 * the program's path.
 */
#include "error_box_text.h"

#include <cctype>
#include <utility>

#include "user_texts.h"

// The base is initialised before the member, so it copies message before the move empties it.
MessageError::MessageError(std::string message)
    : std::runtime_error(message), message_(std::move(message))
{
}

std::string WithPeriod(std::string_view message)
{
    std::string text(message);
    // Compares character codes: a final '!' or '.' gets no period, while letters, '?' and, through
    // the unsigned cast, UTF-8 bytes do.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

std::string ApplicationTitle(std::string_view programPath)
{
    const std::size_t slash = programPath.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? programPath
                                                            : programPath.substr(slash + 1);
    // Cuts at the first dot, so "/a/ROLL.x.y" becomes "ROLL", then "Roll".
    name = name.substr(0, name.find('.'));
    std::string title(name);
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    return title;
}

std::optional<std::string> FaultOf(std::exception_ptr thrown)
{
    try {
        // The pointer must not be null; derived types are caught before std::exception.
        std::rethrow_exception(thrown);
    } catch (const ExitUnwind &) {
        return std::nullopt;
    } catch (const MessageError &error) {
        return error.Message();  // what() would end at a NUL
    } catch (const std::exception &error) {
        return error.what();
    } catch (...) {
        return DesignedText(UserTextFor("fault.unknown"));
    }
}
