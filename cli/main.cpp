#include <iostream>

int main() { std::cerr << "sondrel-cli: non ancora disponibile\n"; return 2; }
