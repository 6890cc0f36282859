#pragma once
// The store in a PostgreSQL database (libpq, PQexecParams only), which
// several instances of the site share: a small pool of connections, each
// used by one thread at a time and opened again when it breaks.
#include "store.h"

#include <memory>
#include <string>

std::unique_ptr<Store> openPostgresStore(const std::string& address, int connections, std::string* error);
