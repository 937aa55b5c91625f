#include <clocale>
#include <iostream>

#include "cli_main.h"
#include "file_size_signal.h"
#include "messages.h"

int main(int argc, char** argv) {
    std::setlocale(LC_CTYPE, "");  // messages follow the terminal's character set
    fendrake::TCommonLibrary library;
    try {
        fendrake::IgnoreFileSizeSignal();
        return fendrake::RunCli(argc, argv, std::cin, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "fendrake-cli: " << e.what() << std::endl;
        return 1;
    }
}
