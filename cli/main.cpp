// sondrel-cli: the batch tool over job files (see comandi/cli.hpp).
#include <iostream>
#include <string>
#include <vector>

#include "comandi/cli.hpp"

int main(int argc, char** argv)
{
    const std::vector<std::string> argomenti(argv + (argc > 0 ? 1 : 0), argv + argc);
    return sondrel::cli::Esegui(argomenti, std::cout, std::cerr);
}
