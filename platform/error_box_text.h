// Texts of the error box that every failing event handler shows.
#pragma once

#include <string>
#include <string_view>

// The message as the box shows it: a period is added to a message that ends
// in a character above '.' (a letter or a digit, say).
std::string WithPeriod(std::string_view message);

// The application's title, from the program file's name: the name up to its
// first dot, its first character unchanged and every later one in lower case.
std::string ApplicationTitle(std::string_view programPath);
