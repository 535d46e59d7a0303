// The tables of the server, the same on SQLite and PostgreSQL.
#pragma once

namespace mv::server {

class Database;

/// Makes whatever of the schema is missing; safe to run from several processes at once.
void MakeSchema(Database& database);

}  // namespace mv::server
