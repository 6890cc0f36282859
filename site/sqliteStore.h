#pragma once
// The store in one SQLite file: WAL, so readers never wait for the writer;
// a busy timeout; one writer at a time (BEGIN IMMEDIATE). A few connections
// are shared by the server's threads.
#include "store.h"

#include <memory>
#include <string>

std::unique_ptr<Store> openSqliteStore(const std::string& path, int connections, std::string* error);
