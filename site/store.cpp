/*
 * Chooses the database behind the site by the address's prefix; the data folder matters only when
 * SQLite is chosen.
 */
#include "store.h"

#include "postgresStore.h"
#include "sqliteStore.h"

#include <filesystem>

std::unique_ptr<Store> openStore(const std::string& database, const std::string& dataFolder, int connections,
                                 std::string* error)
{
    if (database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0)
        return openPostgresStore(database, connections, error);
    // With an error_code, a failure is reported here instead of thrown; a folder that already
    // exists is no failure.
    std::error_code made;
    std::filesystem::create_directories(dataFolder, made);
    if (made) {
        *error = dataFolder + ": " + made.message();
        return nullptr;
    }
    return openSqliteStore(dataFolder + "/site.db", connections, error);
}
