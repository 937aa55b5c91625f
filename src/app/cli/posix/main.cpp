#include <clocale>

#include "cli_main.h"

int main(int argc, char** argv) {
    std::setlocale(LC_CTYPE, "");  // messages follow the terminal's character set
    return fendrake::CliProgram(argc, argv);
}
