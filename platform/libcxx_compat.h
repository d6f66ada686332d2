// What the browser build's C++ library (emscripten 3.1.6's libc++ 13) lacks
// of C++20 and the program uses: std::bit_cast, and std::to_chars for
// doubles, shortest and fixed with a precision.  Included where those are
// used; with any other library it declares nothing.
#pragma once

#include <bit>
#include <charconv>

#if defined(_LIBCPP_VERSION) && !defined(__cpp_lib_bit_cast)
namespace std {

template <class To, class From>
constexpr To bit_cast(const From &from) noexcept
{
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

}  // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define ROLLWHEEL_DOUBLE_TO_CHARS 1

namespace rollwheel_compat {
// The C library's printf (always the "C" locale in wasm) writes exactly;
// these choose what it writes.
std::to_chars_result ShortestDouble(char *first, char *last, double value);
std::to_chars_result FixedDouble(char *first, char *last, double value, int precision);
}  // namespace rollwheel_compat

namespace std {

// The shortest text that reads back as `value`, in fixed or exponent form,
// whichever is shorter (fixed on a tie).
inline to_chars_result to_chars(char *first, char *last, double value)
{
    return rollwheel_compat::ShortestDouble(first, last, value);
}

// As printf's "%.*f" (only the fixed format is provided).
inline to_chars_result to_chars(char *first, char *last, double value, chars_format format,
                                int precision)
{
    if (format != chars_format::fixed)
        return {last, errc::invalid_argument};
    return rollwheel_compat::FixedDouble(first, last, value, precision);
}

}  // namespace std
#endif
