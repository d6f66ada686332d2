// Writes the table of user texts as JSON (user_texts_json.h) to the file
// named, for the page's bundler.
#include <cstdio>
#include <fstream>

#include "user_texts_json.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: user_texts_dump FILE.json\n");
        return 2;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << UserTextsJson();
    file.close();
    if (!file) {
        std::fprintf(stderr, "user_texts_dump: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
