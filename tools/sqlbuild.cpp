// sqlbuild OUTPUT.db SOURCE.sql...
// Runs the SQL sources, in order, in one transaction against a new database
// file. A failing statement stops the build with the file and the message.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: sqlbuild OUTPUT.db SOURCE.sql...\n");
        return 2;
    }
    std::remove(argv[1]);
    sqlite3* db = nullptr;
    if (sqlite3_open(argv[1], &db) != SQLITE_OK) {
        std::fprintf(stderr, "sqlbuild: cannot create %s: %s\n", argv[1], sqlite3_errmsg(db));
        return 1;
    }
    char* err = nullptr;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "sqlbuild: cannot read %s\n", argv[i]);
            sqlite3_close(db);
            std::remove(argv[1]);
            return 1;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        if (sqlite3_exec(db, ss.str().c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::fprintf(stderr, "sqlbuild: %s: %s\n", argv[i], err ? err : "error");
            sqlite3_free(err);
            sqlite3_close(db);
            std::remove(argv[1]);
            return 1;
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}
