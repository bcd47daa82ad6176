#include <cstdio>

int main() {
    std::puts("Puzzle Parlor");
    return 0;
}
