#include <cstdio>

int main() {
    std::puts("Hešovanie: the window is not built yet.");
    return 0;
}
