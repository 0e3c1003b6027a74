// sondrel-genera-lavoro N: writes a job of N varied sections (see lavoro_generato.hpp) on standard
// output, for timing the batch tool on large jobs.
#include <iostream>
#include <string>

#include "lavoro_generato.hpp"

int main(int argc, char** argv)
{
    int n = 0;
    try {
        n = argc == 2 ? std::stoi(argv[1]) : 0;
    } catch (const std::exception&) {
        n = 0;
    }
    if (n < 1 || n > 32000) {
        std::cerr << "Uso: sondrel-genera-lavoro N   (N sezioni, da 1 a 32000)\n";
        return 2;
    }
    std::cout << sondrel::prova::LavoroGenerato(n);
    return std::cout ? 0 : 1;
}
