#pragma once

#include <sqlite3.h>

// clang-format off
#define TARVOLEN_FONCTIONS_SQLITE(F) \
    F(open_v2) F(close_v2) F(errmsg) F(exec) F(busy_timeout) F(get_autocommit) F(last_insert_rowid) \
    F(prepare_v2) F(step) F(finalize) F(column_count) F(column_name) F(column_type) F(column_int64) \
    F(column_double) F(column_text) F(column_bytes) F(libversion) F(reset) F(changes) F(stmt_readonly) \
    F(bind_null) F(bind_int64) F(bind_double) F(bind_text) F(bind_parameter_count) F(progress_handler) \
    F(db_mutex) F(mutex_enter) F(mutex_leave) F(create_function_v2) F(value_type) F(value_int64) F(result_int64) \
    F(result_null) F(extended_result_codes) F(file_control) F(backup_init) F(backup_step) F(backup_finish) \
    F(db_config)
// clang-format on

/// The entry points of the SQLite library, which is loaded at run time.
struct TApiSqlite
{
// NOLINTNEXTLINE(bugprone-macro-parentheses): it pastes and declares a name
#define TARVOLEN_DECLARER(nom) decltype(&sqlite3_##nom) nom = nullptr;
    TARVOLEN_FONCTIONS_SQLITE(TARVOLEN_DECLARER)
#undef TARVOLEN_DECLARER
};

/// Loads the library at the first call. A failure throws ESqlite, and is final for the process.
const TApiSqlite& ChargerSqlite();
