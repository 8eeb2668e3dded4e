// The least a septet run can cost to start: a program linked only with
// SQLite, libzip and the C++ library, printing their versions. The
// start-up measurement (bench/startup.sh) compares septet against it.

#include <sqlite3.h>
#include <zip.h>

#include <iostream>

int main() {
    std::cout << "sqlite " << sqlite3_libversion() << ", libzip " << zip_libzip_version() << '\n';
    return 0;
}
