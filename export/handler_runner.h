// How the drawing window's functions run their commands: inside the panel's
// handler guard, which turns a fault into the error box.
#pragma once

#include <functional>

// Runs one command; false when it stopped with a fault.
using HandlerRunner = std::function<bool(const std::function<void()> &)>;
