// The table of user texts and the designed values as JSON, for what is
// built from them outside C++ (the page, web/bundle.py):
//   {"texts": {id: English with its designed values filled in, ...},
//    "counts": {id: [English for one, for other], ...},
//    "keys": {id: [{"text", "ctrl", "shift", "alt", "meta", "key"}, ...], ...},
//    "values": {id: number, ...}}
#pragma once

#include <string>

std::string UserTextsJson();
